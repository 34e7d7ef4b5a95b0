#pragma once
// The printing program's loader of polygon outlines into the work polygon,
// the cut of a segment to a drawn polygon, and the section sizes of a
// polygon column.

#include <cstdint>
#include <span>

#include "platform/gui/picture_region.h"

namespace dralip {

// Fills the work polygon with outline `number` of the polygon point list and
// closes it. Points 1..50 are cleared first; a number below 100 names no
// outline and leaves an empty polygon. The walk reads on past gaps in the
// list and stops at its 52nd empty entry (or at its end), so an outline
// without points gives one point at (0, 0).
void LoadElementPolygon(std::int32_t number);

// Cuts the segment (x1, y1)-(x2, y2) to the polygon whose edges join
// points[i] and points[i + 1] for i = 0..n - 1: with at least two crossings
// the ends become the first and the last crossing along the segment's
// dominant axis (lower to higher x, or y when the segment is steeper) and the
// result is 1; otherwise 0 and nothing changes. A crossing at the segment's
// start counts, one at its end does not; a vertex counts once. At most ten
// crossings are taken.
std::int32_t ClipSegmentToPolygon(float& x1, float& y1, float& x2, float& y2, std::span<const gui::PointApi> points,
                                  std::int32_t n);

// For the polygon column `column` whose outline the caller has loaded and
// turned into the work polygon: the largest single-edge projections across
// and along the longest edge, and, for a clearly elongated section (ratio
// above 3), its b and h in the column table. Circles and rings are left
// alone (across and along keep their values).
void PolygonColumnSize(std::int32_t column, float& across, float& along);

}  // namespace dralip
