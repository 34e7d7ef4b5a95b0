#pragma once
// The steel that acts at the two supports of a beam, for the capacity
// checks: the beam's run (the segments that continue each other without a
// column between them) is found, and the bars of its first and last segment
// and of the beams beyond its two ends that reach over the supports are
// summed. Reads ".BEA" and ".KMX" (and ".MED" for the existing bars) into the
// shared work buffers: WorkBuffers.BeamRebar[0] is left holding the run's
// last segment, BeamRebar[1] the last neighbour read.

#include <cstdint>
#include <span>

#include "engineering/capacity/span_support_steel.h"
#include "virmon/beam/beam_run_lengths.h"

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

// What BeamCapacity gives.
struct BeamCapacityValues {
    double BottomAtStart = 0, TopAtStart = 0, BottomAtEnd = 0, TopAtEnd = 0, ClearSpan = 0;
    std::int16_t Width = 0, DepthAtStart = 0, DepthAtEnd = 0, StartColumn = 0, EndColumn = 0;
};

// BeamCapacity with the designed bars worked out ahead, on any thread: what
// it gives and leaves, and the ".KMX" records it read.
struct BeamCapacityAhead {
    bool Ready = false;
    BeamCapacityValues Values;
    BeamCapacityState Shared;
    std::int32_t ChainFirst = 0, ChainLast = 0;
    engineering::SpanSteelReads Reads;
};

// BeamCapacity(beam, 0, ...) of a beam in the beam table whose run (as
// BeamRunLengths gives it, with its first and last span) is given, from the
// records in place in the held copies of ".BEA" and ".KMX" (as
// rt::HeldRecordBytes gives them); touches no file and nothing the program
// keeps, so threads may work beams out side by side while nothing writes the
// copies. False where it cannot (out.Ready false): a beam outside the table,
// a record the copies lack.
bool BeamCapacityInPlace(std::int32_t beam, const BeamRunLengthValues& run, std::int32_t first, std::int32_t last,
                         std::span<const std::uint8_t> heldBeams, std::span<const std::uint8_t> heldBars,
                         BeamCapacityAhead& out);
// On the files' thread: gives what BeamCapacity(beam, 0, ...) gives and
// leaves what it leaves but for the work buffers (the shares, BeamLine's
// chain and the corrosion), from a ready `ahead` whose ".KMX" records the
// file holds as they were when it was worked out (but for what
// engineering::SameSupportSteelBars leaves out).
void TakeBeamCapacity(const BeamCapacityAhead& ahead, double& bottomAtStart, double& topAtStart, double& bottomAtEnd,
                      double& topAtEnd, double& clearSpan, std::int16_t& width, std::int16_t& depthAtStart,
                      std::int16_t& depthAtEnd, std::int16_t& startColumn, std::int16_t& endColumn);
// The records BeamCapacity would leave in WorkBuffers.Beam[0] (of ".BEA"),
// BeamRebar[0] and BeamRebar[1] (of ".KMX") as they stand; 0: it leaves
// that buffer as it was.
struct BeamCapacityBuffers {
    std::int32_t Beam = 0, Bars0 = 0, Bars1 = 0;
};
BeamCapacityBuffers BuffersLeftBy(const BeamCapacityAhead& ahead);

}  // namespace virmon
