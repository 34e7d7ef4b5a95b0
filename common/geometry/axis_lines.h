#pragma once
// Distances and angles measured against the axis lines of the plan
// (common::Axes): X axes (ids 1001..2000) are x = a * y + b, Y axes
// (ids 2001..3000) are y = a * x + b; an id above 2000 is a Y axis, any
// other id an X axis.

#include <cstdint>

#include "common/helpers/axis_geometry.h"

namespace common {

// Signed perpendicular distance of (px, py) from axis `id`, with the foot of
// the perpendicular in (fx, fy). Negative on the greater-y side of a Y axis
// and on the greater-x side of an X axis; positive otherwise (and on it).
float DistanceToAxis(std::int32_t id, double px, double py, float& fx, float& fy);

// The same for a line held as a value (nothing is stored).
float DistanceToLine(const LineValue& l, double px, double py, float& fx, float& fy);
// The acute angle between two axes in degrees, 0..90; 0 when an id is 0.
float AngleDeg(std::int32_t id1, std::int32_t id2);
// The same for two lines held as values.
float AngleBetweenLines(const LineValue& a, const LineValue& b);

}  // namespace common
