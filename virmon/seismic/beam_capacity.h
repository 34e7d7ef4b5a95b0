#pragma once
// The steel that acts at the two supports of a beam, for the capacity
// checks: the beam's run (the segments that continue each other without a
// column between them) is found, and the bars of its first and last segment
// and of the beams beyond its two ends that reach over the supports are
// summed. Reads ".BEA" and ".KMX" (and ".MED" for the existing bars) into the
// shared work buffers: WorkBuffers.BeamRebar[0] is left holding the run's
// last segment, BeamRebar[1] the last neighbour read.

#include <cstdint>

namespace virmon {

struct BeamCapacityState {
    // Elements 1..6 (cm²): top at the start, bottom at the start, bottom in
    // the span, top at the end, bottom at the end, top in the span.
    float BeamEndBarAreas[7] = {};
    // Elements 1..4 (mm): largest top and bottom bar at the start, largest
    // top and bottom bar at the end.
    float BeamEndBarDiameters[5] = {};
};

extern BeamCapacityState BeamCapacityShared;

// Bar areas at the supports of the run of `beam` (0..30001; std::out_of_range
// outside), with the run's first and last segment left in
// BeamLine.ChainFirst / ChainLast. barSource 1: the existing bars, others:
// the designed bars. Areas cm², clearSpan m, width and depths cm (a haunch at
// the run's end included), the columns at the run's two ends (0 none).
// model::ExistingRebar.CorrosionPercent is left as the run's first segment
// has it (0 with the designed bars). Beam 0, or one outside the beam table,
// gives zeros.
void BeamCapacity(std::int32_t beam, std::int32_t barSource, double& bottomAtStart, double& topAtStart,
                  double& bottomAtEnd, double& topAtEnd, double& clearSpan, std::int16_t& width,
                  std::int16_t& depthAtStart, std::int16_t& depthAtEnd, std::int16_t& startColumn,
                  std::int16_t& endColumn);

// Difference (cm) between the top faces of two beams at the joint they
// share; 50 when either is 0.
double BeamDepthOf(std::int32_t beamA, std::int32_t beamB);
// Difference (cm) between the bottom faces (top less depth, less the haunch
// depth at a haunched end) of two beams at their shared joint; 50 when
// either is 0.
double BeamPairJoint(std::int32_t beamA, std::int32_t beamB);

}  // namespace virmon
