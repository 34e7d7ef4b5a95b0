#pragma once
// The span of a beam run: the segments that follow each other record by
// record, joint to joint without a support between them, walked from one
// segment towards the run's start and towards its end, and what the span
// design and the span checks take from the run: the largest moment and where
// it lies, the lengths, and the end shears and moments of the first and the
// last segment. The viewer's beam design and the printed beam chapters walk
// alike; where they differ, the difference is a rule of BeamRunSpanRules.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct BeamRunSpanRules {
    // The largest moment before the walk has seen a segment (t·m).
    double LeastLargest = -1000;
    // The dead-load shear jump across a joint is compared in single precision.
    bool JumpInSinglePrecision = true;
    // Both walks take the support bottom moments into the largest moment: at
    // each segment the one of the end it walks through, and the neighbour's at
    // the joint before the walk goes on. Else only the walk towards the end
    // takes them: a segment's start bottom moment past the first segment
    // where it has no start support, and its end bottom moment before the walk
    // goes on.
    bool BottomsBothWays = true;
    // At most so many segments join on each side; 0: as many as the records hold.
    int MaxJoins = 0;
};

inline constexpr BeamRunSpanRules ViewerBeamRunSpanRules{-1000, true, true, 0};
inline constexpr BeamRunSpanRules PrinterBeamRunSpanRules{-100, false, false, 0};

struct BeamRunSpan {
    std::int32_t First = 0, Last = 0;  // the run's first and last segment
    std::int32_t LargestSegment = 0;   // the segment whose span moment gave Largest (the walked one when none)
    double Largest = 0;                // t·m
    double ClearSpan = 0;              // the axis length less the inner face offsets at the run's ends, m
    double Span = 0;                   // ClearSpan + StartHalfSupport + EndHalfSupport (0.1 when 0), m
    double LargestAt = 0;              // from the run's start crossing less StartHalfSupport, m
    double StartHalfSupport = 0, EndHalfSupport = 0;  // (outer + inner face offset) / 2, m
    double StartDeadShear = 0, EndDeadShear = 0;      // t
    double StartLiveShear = 0, EndLiveShear = 0;      // t
    double StartMoment = 0, EndMoment = 0;            // dead + live, t·m
    double StartSeismicShear = 0, EndSeismicShear = 0;  // largest |shear| of the earthquake cases, t
    double StartFaceMoment = 0, EndFaceMoment = 0;      // |top support moment| − its face deduction (with its sign), t·m
};

// From `beam` (a row of the beam table and record of ".BEA" and ".KMX"; links
// to 0 or beyond lastRecord end the walk). A neighbour joins when it is no
// wall line, the joint has no support, the joint numbers match, it is the
// next record down (towards the start) or up (towards the end), and the mode
// lets it: 0 a segment of the member of `beam`, 1 any, other values none.
// Across a joint between two side beams, a jump of more than 0.1 t in the
// dead-load shear ends the run at a segment of another member; a wall-panel
// segment ends it at both of its ends. `walk`, `neighbour` and `bars` are the
// record buffers the walk reads into; they hold the last segment's records
// afterwards.
BeamRunSpan WalkBeamRunSpan(std::int32_t beam, std::int32_t lastRecord, std::int32_t mode,
                            const BeamRunSpanRules& rules, model::BeamRecord& walk, model::BeamRecord& neighbour,
                            model::BeamRebarRecord& bars);

}  // namespace engineering
