#include "model/geometry/polygon_span.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace model {

int32_t PolygonVerticalSpan(double x, double y, std::span<const float> xs, std::span<const float> ys,
                            int32_t count, int32_t /*flag*/) {
    constexpr double tol = 0.001;
    if (count < 2 || static_cast<std::size_t>(count) >= xs.size() || static_cast<std::size_t>(count) >= ys.size())
        return 0;
    int32_t below = 0;
    for (int32_t i = 1; i < count; ++i) {
        const double x1 = xs[static_cast<std::size_t>(i)], y1 = ys[static_cast<std::size_t>(i)];
        const double x2 = xs[static_cast<std::size_t>(i + 1)], y2 = ys[static_cast<std::size_t>(i + 1)];
        if (std::fabs(x2 - x1) < 1e-12) {
            // A vertical edge: the point on it counts as inside.
            if (std::fabs(x - x1) <= tol && y >= std::min(y1, y2) - tol && y <= std::max(y1, y2) + tol) return 1;
            continue;
        }
        const bool spans = (x1 <= x && x < x2) || (x2 <= x && x < x1);
        const bool nearEnd = std::fabs(x - x1) <= tol || std::fabs(x - x2) <= tol;
        if (!spans && !nearEnd) continue;
        const double t = (x - x1) / (x2 - x1);
        if (t < -tol || t > 1 + tol) continue;
        const double yc = y1 + t * (y2 - y1);
        if (std::fabs(yc - y) <= tol) return 1;
        if (spans && yc < y) ++below;
    }
    return (below % 2) == 1 ? 1 : 0;
}

}  // namespace model
