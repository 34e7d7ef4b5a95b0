#pragma once
// The ends of a beam run that rest on carrying beams: the vertical overlap
// of the run's section with its carrier's limits the effective depth there,
// and a small overlap asks for hanger bars.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Bit 1: hanger bars at the run's start; bit 2: at its end.
struct EndSupportDepth {
    std::int32_t HangerFlags = 0;
};

// For the run first..last of beam `beam`, with the first span's record
// `f` and the last span's `l`: lowers leftDepth and rightDepth (cm) to the
// overlaps with the carriers and returns the hanger flags.
EndSupportDepth BeamEndSupportDepth(std::int32_t beam, std::int32_t first, std::int32_t last,
                                    const model::BeamRecord& f, const model::BeamRecord& l, double& leftDepth,
                                    double& rightDepth);

}  // namespace virmon
