#pragma once
// Trimming the ends of a beam's plan outline to what it frames into: the
// outline of the column at the end, or the faces of a beam crossing the end;
// and pulling the axis end points level with the face corners. Plan
// co-ordinates in metres, single precision.
//
// The trim state lives for the whole run (reset with `BeamTrim =
// BeamTrimState{}` in tests): the column whose outline the work polygon
// holds (so consecutive lines at the same column reuse it), the node of the
// end in work and the candidate beams. The caller (the member record
// preparation) copies the work polygon into SavedStartOutline after the
// start-end calls and into SavedEndOutline after the end-end calls; the
// alignment reads those copies.

#include <cstdint>

#include "platform/rt/table.h"

namespace common {

struct SavedOutline {
    rt::Table<float, 0, 500> X;
    rt::Table<float, 0, 500> Y;
    std::int32_t Count = 0;
};

struct BeamTrimState {
    std::int32_t TrimColumn = 0;
    std::int32_t TrimNode = 0;
    rt::Table<std::int32_t, 1, 100> TrimCandidates;
    std::int32_t TrimCandidateCount = 0;
    float TrimOriginX = 0;
    float TrimOriginY = 0;
    SavedOutline SavedStartOutline;
    SavedOutline SavedEndOutline;
};

extern BeamTrimState BeamTrim;

// The work polygon (points 1..count and the count) copied aside.
void SaveWorkPolygon(SavedOutline& to);

// Moves (px, py) to the foot of the perpendicular on the line A-C and
// returns the smaller of the foot's distances from A and C: positive when
// the foot lies on the segment (0.001 of tolerance), negative otherwise.
// A segment shorter than 0.000001 gives -10 and leaves the point.
float SegmentFootDistance(float ax, float ay, float cx, float cy, float& px, float& py);

// Moves the near end of one line of beam `beam`'s outline (the line from
// (x1, y1) to (x2, y2) on axis `axis`) to the face of the column at that
// end, or to the face of a beam crossing it. mode 10 / 20: the axis line at
// the start / end (left alone where a column stands); 1 / 2: a face line at
// the start / end. The beam's result record must be in the main work buffer.
// Leaves the end's column outline in the work polygon (empty without one).
void TrimBeamOutlineEnd(std::int32_t beam, std::int32_t mode, std::int32_t axis, float& x1, float& y1, float& x2,
                        float& y2);

// Pulls the axis end points 0, 1 and 4, 5 of the beam's outline onto the
// axis line level with the face corners where those project beyond them.
void AlignBeamOutlineEnds(std::int32_t beam, std::int32_t unused1 = 0, std::int32_t unused2 = 0);

}  // namespace common
