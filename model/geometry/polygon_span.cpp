/*
 * Finds where the vertical line through the point crosses the outline's edges, picks the two
 * crossings that bracket the point, and compares distances to decide whether it lies between them.
 */
#include "model/geometry/polygon_span.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace model {

int32_t PolygonVerticalSpan(double x, double y, std::span<const float> xs, std::span<const float> ys,
                            int32_t count, int32_t flag) {
    const float tolerance = flag == 1 ? 0.1f : 0.001f;
    // Point `count` itself is read, so each span needs at least count + 1 elements.
    if (count < 2 || static_cast<std::size_t>(count) >= xs.size() || static_cast<std::size_t>(count) >= ys.size())
        return 0;
    struct Crossing {
        float X, Y;
    };
    std::vector<Crossing> c;
    for (int32_t i = 2; i <= count; ++i) {
        float xa = xs[static_cast<std::size_t>(i - 1)], ya = ys[static_cast<std::size_t>(i - 1)];
        float xb = xs[static_cast<std::size_t>(i)], yb = ys[static_cast<std::size_t>(i)];
        if (xa > xb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        // Both ends are included, so a line through a corner meets it once for each non-vertical
        // edge there. The last test keeps a vertical edge from dividing by zero.
        if (xa <= x && x <= xb && xb - xa != 0)
            c.push_back({static_cast<float>(x), static_cast<float>(ya + (yb - ya) * (x - xa) / (xb - xa))});
    }
    if (c.size() < 2) return 0;
    if (c.size() > 2) {
        for (std::size_t i = 0; i + 1 < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                if (c[j].Y < c[i].Y) std::swap(c[i], c[j]);
        for (std::size_t p = 0; p + 1 < c.size(); p += 2) {
            if (c[p].Y <= y && y <= c[p + 1].Y) {
                // Pairs after p are still in their sorted places, so the loop can go on.
                std::swap(c[0], c[p]);
                std::swap(c[1], c[p + 1]);
            }
        }
    }
    const double d1 = std::hypot(x - c[0].X, y - c[0].Y), d2 = std::hypot(x - c[1].X, y - c[1].Y);
    const double d12 = std::hypot(static_cast<double>(c[1].X) - c[0].X, static_cast<double>(c[1].Y) - c[0].Y);
    // The two distances add up to d12 only between the crossings: for crossings at y 0 and 4, y =
    // 1 gives 1 + 3 = 4 and passes, y = 5 gives 5 + 1 = 6 and fails.
    return tolerance + d12 >= d1 + d2 ? 1 : 0;
}

}  // namespace model
