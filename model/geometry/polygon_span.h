#pragma once
// Whether a plan point lies inside a closed outline, or on its boundary
// within a tolerance, by the vertical line through the point.

#include <cstdint>
#include <span>

namespace model {

// 1 when (x, y) lies between the two crossings of the vertical line through
// it with the outline of points 1..count of xs / ys (index 0 not used; point
// count repeats point 1) that bracket it, within 0.001 (0.1 with flag 1);
// else 0. Vertical edges give no crossing; the crossings are held in single
// precision. With more than two crossings they are taken by y in pairs, and
// each pair that brackets y in turn moves to the front (the last such pair
// is used); when none does, the two lowest.
int32_t PolygonVerticalSpan(double x, double y, std::span<const float> xs, std::span<const float> ys,
                            int32_t count, int32_t flag);

}  // namespace model
