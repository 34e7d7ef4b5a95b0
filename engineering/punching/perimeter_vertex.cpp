/*
 * Compares the outline's signed area with and without one vertex, both summed in a single loop, to
 * decide whether that vertex is a real convex corner.
 */
#include "engineering/punching/perimeter_vertex.h"

#include <cmath>
#include <cstddef>

namespace engineering {

std::int32_t PerimeterVertexKept(std::int32_t k, std::int32_t count, std::span<const double> xs,
                                 std::span<const double> ys) {
    const std::int32_t last = count - 1;  // edges 1..last
    // Input too short to test keeps the vertex.
    if (last < 1 || static_cast<std::size_t>(count) > xs.size() || static_cast<std::size_t>(count) > ys.size())
        return 1;
    const auto x = [&](std::int32_t i) { return xs[static_cast<std::size_t>(i)]; };
    const auto y = [&](std::int32_t i) { return ys[static_cast<std::size_t>(i)]; };
    const auto next = [last](std::int32_t i) { return i + 1 > last ? 1 : i + 1; };
    double area = 0, without = 0;
    for (std::int32_t i = 1; i <= last; ++i) {
        const std::int32_t j = next(i);
        area += (x(i) * y(j) - x(j) * y(i)) / 2;
        // Without vertex k its two neighbours are joined directly.
        const std::int32_t j2 = j == k ? next(j) : j;
        if (i != k) without += (x(i) * y(j2) - x(j2) * y(i)) / 2;
    }
    const double s = area > 0 ? 1 : -1;
    if (without * s <= 0) return 1;
    // On a 10 x 10 square, removing a corner changes the area from 100 to 50, so it stays; a point
    // midway along a side changes nothing and goes. A re-entrant corner goes because the area
    // grows without it.
    if (std::fabs(area) >= std::fabs(without) && std::fabs(without - area) >= std::fabs(area) / 1000) return 1;
    return 0;
}

}  // namespace engineering
