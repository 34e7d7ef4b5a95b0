#pragma once
// Whether a plan point lies in a closed polygon, as the printed chapters
// and the wall-diaphragm transfer check test it: the crossings of the point's vertical line with the polygon's
// edges, the pair that brackets the point taken (the last such pair when
// there are more than two), and the point inside or on the outline when its
// distances to the two crossings add up to their distance apart within
// `tolerance`. Fewer than two crossings: outside.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace common {

// xs, ys: points 1..count (xs[1] .. xs[count]; the last repeats the first).
template <class Xs, class Ys>
std::int32_t PointInClosedPolygon(double px, double py, const Xs& xs, const Ys& ys, int count, double tolerance) {
    struct Crossing {
        double x = 0, y = 0;
    };
    const auto distance = [](double ax, double ay, double bx, double by) {
        return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
    };
    std::vector<Crossing> c;
    for (int i = 2; i <= count; ++i) {
        double x1 = xs[i - 1], y1 = ys[i - 1], x2 = xs[i], y2 = ys[i];
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        if (x1 <= px && px <= x2 && x2 - x1 != 0) c.push_back({px, y1 + (y2 - y1) * (px - x1) / (x2 - x1)});
    }
    const std::size_t n = c.size();
    if (n < 2) return 0;
    if (n > 2) {
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                if (c[j].y > c[k].y) std::swap(c[j], c[k]);
        // The pair that brackets the point, the last one of them, comes first.
        for (std::size_t p = 0; p + 1 < n; p += 2)
            if (c[p].y <= py && c[p + 1].y >= py) std::swap(c[0], c[p]), std::swap(c[1], c[p + 1]);
    }
    const double through = distance(px, py, c[0].x, c[0].y) + distance(px, py, c[1].x, c[1].y);
    return through <= distance(c[0].x, c[0].y, c[1].x, c[1].y) + tolerance ? 1 : 0;
}

}  // namespace common
