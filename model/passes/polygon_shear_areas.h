#pragma once
// The two shear areas of a polygon section (TransferValue1 for forces along
// x, TransferValue2 along y), found by strip integration of the shear flow
// over the section outline in the work polygon.

#include <cstdint>

#include "model/results/records.h"

namespace model {

// The shear areas of the outline in the work polygon (points 1..n, closed),
// stored in `record` (the column's ".COL" record as the caller read it) and
// the record written back as record `column` of ".COL" (file number 3).
// An outline of more than 100 points, or a cut line crossing it more than
// 50 times, is beyond the section arrays: the member is left out with a
// line in ".ERR" and its record is not written. Returns false then.
bool PolygonShearAreas(std::int32_t column, VerticalMemberRecord& record);

// Cuts the clip outline (the copy PolygonShearAreas makes of the work
// polygon) along x = c (mode 1) or y = c (mode 2): width is the length of
// the cut line inside the section, area (>= 0) that of the part on the side
// x <= c (y <= c) and centroid that part's x (y) coordinate, 0 when its area
// is 0. False when the line crosses the outline more than 50 times.
bool PolygonCutSection(std::int32_t mode, float c, float& width, float& area, float& centroid);

// The clip outline: points 1..Count (closed), at most 100.
struct ClipOutlineState {
    float X[101] = {};
    float Y[101] = {};
    std::int32_t Count = 0;
};

extern ClipOutlineState ClipOutline;

}  // namespace model
