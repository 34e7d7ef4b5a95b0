#pragma once
// The plan rectangle of a continuous footing, and the foot of a
// perpendicular on a line.

#include <cstdint>

namespace dralip {

// Writes the rectangle of continuous footing `footing` into the work polygon
// (5 points, metres, the fifth repeating the first): its two long faces split
// about its axis by its width and offset code, its short sides square to the
// axis at the start and end crossings, moved out by the start and end
// extensions in the direction in which their family's offsets grow. A
// footing whose axes are not set leaves an empty work polygon.
void AxisCornerPoints(std::int32_t footing);

// Moves (px, py) to the foot of the perpendicular from it on the line through
// (x1, y1) and (x2, y2) and returns the distance from the point to the foot.
// Two equal end points are taken as a vertical line. The foot is
// common::ProjectPointOnLine's; the distance is kept in double precision.
double LineIntersectionParam(double x1, double y1, double x2, double y2, double& px, double& py);

}  // namespace dralip
