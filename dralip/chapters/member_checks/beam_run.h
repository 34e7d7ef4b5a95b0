#pragma once
// The run of a beam: the segments of one member that follow each other
// joint to joint between two supports, as the beam check chapters walk it.

#include <cstdint>

namespace dralip::member_checks {

// The first and last segment of the run that `beam` belongs to (first ≤
// last), and the support face offsets (m) at the run's start and end. A
// neighbour of any record number joins when its joint and member number
// match; a wall-panel line, a support or a joint number of 0 ends the run.
// Reads ".BEA" into WorkBuffers.Beam[1] and Beam[2], and leaves the record
// of `beam` in Beam[0].
void BeamRunEnds(std::int32_t beam, std::int32_t& first, std::int32_t& last, double& startOffset, double& endOffset);

// What BeamRunSpan gathers along a run.
struct BeamRunSpanValues {
    double LargestValue = -100;     // the largest result value along the run (".BEA" 660, ".KMX" 12 and 28)
    double SpanWithSupports = 0;    // Lc = Ln + t + u, m (0.1 when 0)
    double ClearSpan = 0;           // Ln, m
    double LargestValueAt = 0;      // from the start crossing less t, m
    double StartShearG = 0, EndShearG = 0;  // t: dead load case at the run's start and end
    double StartShearQ = 0, EndShearQ = 0;  // live load case
    double StartMomentGQ = 0, EndMomentGQ = 0;  // t·m: dead + live
    double StartSeismicShear = 0, EndSeismicShear = 0;  // t: largest |shear| of the earthquake cases
    double StartFaceMoment = 0, EndFaceMoment = 0;  // ".KMX" |8| − 16 of the first, |24| − 32 of the last
    double StartHalfSupport = 0;    // t = (offset 16 + offset 20) / 2 of the first segment, m
    double EndHalfSupport = 0;      // u = (offset 24 + offset 28) / 2 of the last
};

// The runs's first and last segment of the last BeamRunSpan.
struct BeamRunState {
    std::int32_t RunFirstBeam = 0, RunLastBeam = 0;
};
extern BeamRunState BeamRun;

// Walks the run of `beam` with the stricter rule of the span checks: the
// neighbour must be the next record down or up, and a jump of more than
// 0.1 t in the dead-load shear across the joint ends the run at a segment
// of another member. mode 0 keeps to segments of the member of `beam`, 1
// lets the run go on into others, any other value keeps `beam` alone.
// Reads ".BEA" into WorkBuffers.Beam[1] and Beam[2] and ".KMX" into
// BeamRebar[1].
BeamRunSpanValues BeamRunSpan(std::int32_t beam, std::int32_t mode);

}  // namespace dralip::member_checks
