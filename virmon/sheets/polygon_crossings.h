#pragma once
// Crossings of a line with the outline of a polygon, and values interpolated
// along a segment. Polygon edge j runs from list position j to j + 1 for
// j = 0..n - 1, so a closed polygon repeats its first point at position n.

#include <cstdint>
#include <span>

#include "platform/gui/picture_region.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

// Cuts the line (x1, y1) - (x2, y2) (pixels) to the part inside the polygon:
// 0 with fewer than two crossings (nothing written), 1 with two, 2 with three
// or more (sorted along the line). The line's ends move to the first and the
// last crossing; the crossings go to ClipPoints1 (list 1) or ClipPoints2
// (any other list), the count in position 0's x. At most 10 crossings are
// taken. Single precision; a vertex shared by two edges counts once.
std::int32_t ClipLineToPolygon(float& x1, float& y1, float& x2, float& y2, std::span<const gui::PointApi> points,
                               std::int32_t n, std::int32_t list);

// The two crossings of the segment with a 3D outline nearest its start, into
// CrossPoint1(1) and CrossPoint2(1), z interpolated along the edge. 1 when at
// least two were found, else 0.
std::int32_t SegmentPolygonCrossings(double x1, double y1, double x2, double y2, std::span<const Point3S> points,
                                     std::int32_t n);

// The value at the place of (px, py) along the segment whose ends carry z1
// and z2; a foot of the perpendicular beyond an end is reflected about that end.
double SegmentValueAtPoint(double x1, double y1, double z1, double x2, double y2, double z2, double px, double py);

}  // namespace virmon
