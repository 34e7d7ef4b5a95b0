#pragma once
// How far a plan point lies from a segment, and whether the foot of its
// perpendicular falls on the segment.

#include <cstdint>

namespace common {

// Distance of (px, py) from the segment (x1, y1)-(x2, y2): the perpendicular
// distance when the foot lies on the segment (0.1 of tolerance beyond the
// nearer end), else the distance to the nearer end; 1000 for a segment of no
// length. `code`: 0 the foot lies beyond the segment (or no length), 1 on it
// but not strictly inside or the point sits on an end (0.01), 2 strictly
// inside. `perpendicular` receives the distance from the line; it is left
// alone for a segment of no length.
double PointToSegment(double x1, double y1, double x2, double y2, double px, double py, std::int32_t& code,
                      double& perpendicular);

}  // namespace common
