#pragma once
// Whether a plan point lies inside a closed outline.

#include <cstdint>
#include <span>

namespace model {

// With flag 0: 1 when (x, y) lies inside the closed outline of points
// 1..count of xs / ys (index 0 not used), or on its boundary within 0.001;
// 0 otherwise. The test counts the edges the vertical line through the point
// crosses below it.
int32_t PolygonVerticalSpan(double x, double y, std::span<const float> xs, std::span<const float> ys,
                            int32_t count, int32_t flag);

}  // namespace model
