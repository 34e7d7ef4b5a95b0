#pragma once
// The run of a beam: the segments of one member that follow each other
// joint to joint between two supports, as the beam check chapters walk it.

#include <cstdint>

#include "engineering/geometry/beam_run_span.h"

namespace dralip::member_checks {

// The first and last segment of the run that `beam` belongs to (first ≤
// last), and the support face offsets (m) at the run's start and end. A
// neighbour of any record number joins when its joint and member number
// match; a wall-panel line, a support or a joint number of 0 ends the run.
// Reads ".BEA" into WorkBuffers.Beam[1] and Beam[2], and leaves the record
// of `beam` in Beam[0].
void BeamRunEnds(std::int32_t beam, std::int32_t& first, std::int32_t& last, double& startOffset, double& endOffset);

// The run's first and last segment of the last BeamRunSpan.
struct BeamRunState {
    std::int32_t RunFirstBeam = 0, RunLastBeam = 0;
};
extern BeamRunState BeamRun;

// Walks the run of `beam` with the stricter rule of the span checks (the
// printer's rules of engineering::WalkBeamRunSpan: the neighbour must be the
// next record down or up, and a jump of more than 0.1 t in the dead-load
// shear across the joint ends the run at a segment of another member). mode
// 0 keeps to segments of the member of `beam`, 1 lets the run go on into
// others, any other value keeps `beam` alone. Leaves the run in BeamRun.
// Reads ".BEA" into WorkBuffers.Beam[1] and Beam[2] and ".KMX" into
// BeamRebar[1].
engineering::BeamRunSpan BeamRunSpan(std::int32_t beam, std::int32_t mode);

}  // namespace dralip::member_checks
