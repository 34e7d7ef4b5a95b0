#pragma once
// The outer ends of a beam run that rest on carrying beams: the vertical
// overlap of the run's section with its carrier's limits the effective
// depth there, and a small overlap asks for hanger bars. One routine for
// the viewer's rebar detail and shear and torsion report and the printed
// shear and torsion chapter.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

// What the two programs take differently.
struct EndSupportDepthRules {
    // The carrier's start joint: from the prepared member list (the
    // viewer's, filled from the carrier's record at load) or read from the
    // carrier's own record.
    bool JointFromPreparedMembers = false;
    // The beams that count as a carrier or a neighbour: every row of the
    // beam table, or only the rows up to the project's beam total.
    bool UpToBeamTotal = true;
};
inline constexpr EndSupportDepthRules ViewerEndSupportDepth{true, false};
inline constexpr EndSupportDepthRules PrintedEndSupportDepth{false, true};

// For the run first..last of beam `beam` (its storey), with the first
// span's record `f` and the last span's `l`: an end with no column, no
// neighbour in line at about its level and its dead-load shear towards a
// carrier has its depth (cm) lowered to the overlap with the carrier, or
// set to 10 when the two do not overlap. Returns the hanger flags: 1 at the
// start, 2 at the end, where a quarter of the span's depth exceeds the
// overlap.
std::int32_t BeamEndSupportDepth(std::int32_t beam, std::int32_t first, std::int32_t last, const model::BeamRecord& f,
                                 const model::BeamRecord& l, double& leftDepth, double& rightDepth,
                                 const EndSupportDepthRules& rules);

}  // namespace engineering
