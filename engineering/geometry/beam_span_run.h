#pragma once
// The run of beam segments between two supports. The analysis cuts a beam
// into segments wherever another member meets it; each segment has its row
// in the beam table and its record in ".BEA", and the segments of one beam
// carry one member number. From any one segment the walk goes backwards and
// forwards along the records' links to the first and last segment of the
// run, with its lengths, support half widths, end haunches and end axes.
// The viewer's quantity take-off and the printed chapters walk alike and
// take this result as it is.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct BeamSpanRun {
    std::int32_t First = 0, Last = 0;      // first and last segment
    double Length = 0;                     // m: the plan lengths of all its segments
    // m: the length less the parts of the end supports that reach into the
    // span, or the sum of those parts when the length does not exceed it by
    // more than 0.1 m.
    double Clear = 0;
    double StartSupportSize = 0, EndSupportSize = 0;     // m: half the end support's width, 0 without one
    std::int32_t StartHaunchMark = 0, EndHaunchMark = 0;  // 1: the first segment has a start haunch, the last an end haunch
    std::int32_t StartAxis = 0, EndAxis = 0;          // the first segment's start axis, the last one's end axis
    // The last segment's record and the last neighbour's record read.
    model::BeamRecord LastRecord, NeighbourRecord;
};

// Walks from `segment` (a row of the beam table and record of ".BEA"; links
// beyond lastRecord are no segments) at most 100 steps each way, forwards
// only below segment + 10. joinMode 1 also joins a neighbour of another
// member number whose record number is the adjacent one; any other value
// joins only the segments of one member. A segment outside 1 to lastRecord
// is a run of itself with no length.
BeamSpanRun FindBeamSpanRun(std::int32_t segment, std::int32_t joinMode, std::int32_t lastRecord);

}  // namespace engineering
