#pragma once
// The corner test of a punching perimeter on its way to the convex hull of
// its outline, which the column and footing punching checks of both
// programs apply.

#include <cstdint>
#include <span>

namespace engineering {

// 1 when vertex k of the closed outline of points 1..count (count repeating
// point 1; xs, ys indexed from 1) stays on the way to its convex hull: taking
// it away would make the outline vanish or turn over, or would shrink it by
// a thousandth of its area or more. 0 for a re-entrant corner or a corner on
// a straight line or nearly so.
std::int32_t PerimeterVertexKept(std::int32_t k, std::int32_t count, std::span<const double> xs,
                                 std::span<const double> ys);

}  // namespace engineering
