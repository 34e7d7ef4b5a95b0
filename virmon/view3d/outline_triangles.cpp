/*
 * Orders the outline's indexes into a counter-clockwise ring and cuts off one corner at a time
 * until three are left. A corner can go when it turns left and its triangle holds no other ring
 * point; each cut shortens the ring by one, so an outline of n points ends as n - 2 triangles.
 */
#include "virmon/view3d/outline_triangles.h"

#include <cmath>

namespace virmon {

namespace {

double Cross(const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Valid only for a counter-clockwise triangle; a point on an edge counts as inside and so blocks
// the ear.
bool Inside(const PlanVertex& p, const PlanVertex& a, const PlanVertex& b, const PlanVertex& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<PlanVertex>& outline) {
    std::vector<std::array<int, 3>> out;
    const int n = static_cast<int>(outline.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const PlanVertex& a = outline[static_cast<std::size_t>(i)];
        const PlanVertex& b = outline[static_cast<std::size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    // Work counter-clockwise.
    std::vector<int> ring;
    for (int i = 0; i < n; ++i) ring.push_back(area >= 0 ? i : n - 1 - i);
    auto at = [&](int k) -> const PlanVertex& { return outline[static_cast<std::size_t>(ring[static_cast<std::size_t>(k)])]; };
    int guard = 0;
    while (ring.size() > 3 && guard < 4 * n * n) {
        bool clipped = false;
        const int m = static_cast<int>(ring.size());
        for (int k = 0; k < m; ++k) {
            const int kp = (k + m - 1) % m, kn = (k + 1) % m;
            ++guard;
            if (Cross(at(kp), at(k), at(kn)) <= 1e-12) continue;  // reflex or flat
            bool ear = true;
            for (int j = 0; j < m && ear; ++j) {
                if (j == kp || j == k || j == kn) continue;
                if (Inside(at(j), at(kp), at(k), at(kn))) ear = false;
            }
            if (!ear) continue;
            // The square (0,0), (1,0), (1,1), (0,1) gives {3, 0, 1} here, and the remaining {1, 2,
            // 3} after the loop.
            out.push_back({ring[static_cast<std::size_t>(kp)], ring[static_cast<std::size_t>(k)], ring[static_cast<std::size_t>(kn)]});
            ring.erase(ring.begin() + k);
            clipped = true;
            // m, kp and kn no longer fit the shortened ring, so the scan starts again.
            break;
        }
        if (!clipped) {
            // No ear left (flat or crossing remains): fan out what is left.
            for (std::size_t k = 1; k + 1 < ring.size(); ++k) out.push_back({ring[0], ring[k], ring[k + 1]});
            return out;
        }
    }
    if (ring.size() == 3) out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace virmon
