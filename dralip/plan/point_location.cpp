/*
 * Decides by distances and tolerances where a point lies. The segment test measures the offset
 * from the line and the reach along it. The polygon test walks the edges once, returning at the
 * first vertex or edge the point touches, and otherwise collects the crossings of the horizontal
 * line through the point and checks whether the point falls between a pair of them.
 */
#include "dralip/plan/point_location.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/helpers/axis_geometry.h"

namespace dralip {

std::int32_t PointOnSegmentCheck(PlanPoint q, PlanPoint r, PlanPoint s) {
    const double L2 = static_cast<double>(r.x - s.x) * (r.x - s.x) + static_cast<double>(r.y - s.y) * (r.y - s.y);
    // Written as a negation so that a NaN length is rejected too.
    if (!(L2 > 0)) return 0;
    const double L = std::sqrt(L2);
    const double d1 = common::Hypot(r.x - q.x, r.y - q.y);
    const double d2 = common::Hypot(q.x - s.x, q.y - s.y);
    const double dmax = std::max(d1, d2);
    // Twice the area of the triangle Q, R, S divided by its base, which is the distance of Q from
    // the line.
    const double u = std::fabs(static_cast<double>(r.y - s.y) * q.x + static_cast<double>(s.y - q.y) * r.x +
                               static_cast<double>(q.y - r.y) * s.x) / L;
    // Pythagoras turns the distance to the farther end into a reach along the line. For R (0, 0),
    // S (10, 0), Q (4, 0) gives w = 6, below 10 and so within; Q (12, 0) gives 12 and is beyond.
    const double e = dmax * dmax - u * u;
    const double w = e > 0 ? std::sqrt(e) : e;
    return w < L && u < 0.01 ? 1 : 0;
}

namespace {

std::int32_t Bit(std::int32_t k) { return k < 24 ? (1 << k) : 0; }

float Dist(double ax, double ay, double bx, double by) { return common::Hypot(ax - bx, ay - by); }

}  // namespace

std::int32_t ClassifyPointInPolygon(PlanPoint p, std::int32_t n, std::span<const PlanPoint> v, std::int32_t& edgeMask) {
    edgeMask = 0;
    // One spare place past the last crossing: the pairing below reads it.
    std::array<double, 202> xs{};
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const PlanPoint a = v[static_cast<std::size_t>(k)];
        const PlanPoint b = v[static_cast<std::size_t>(k == n ? 1 : k + 1)];
        if (p.y > a.y && p.y > b.y) continue;
        if (p.y < a.y && p.y < b.y) continue;
        const float len = Dist(a.x, a.y, b.x, b.y);
        // A nearly level edge has no usable crossing and would divide by almost zero; it is still
        // tested for contact below.
        const bool sloped = static_cast<float>(std::fabs(static_cast<double>(a.y) - b.y)) >= 1e-6f;
        double xc = 0;
        if (sloped) {
            xc = static_cast<double>(b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            const float off = Dist(xc, p.y, a.x, a.y) + Dist(xc, p.y, b.x, b.y) - len;
            if (off > 0.001f) continue;
        }
        const float dA = Dist(p.x, p.y, a.x, a.y);
        const float dB = Dist(p.x, p.y, b.x, b.y);
        // Vertices are tested before the edge, since a point on a vertex would pass the edge test
        // as well. Vertex 1 of 4 touches edges 1 and 4: mask 2 + 16 = 18, result 11.
        if (dA < 1e-5f) {
            const std::int32_t j = k == 1 ? n : k - 1;
            if (k < 24 && j < 24) edgeMask = Bit(k) + Bit(j);
            return 10 + k;
        }
        if (dB < 1e-5f) {
            const std::int32_t m = k == n ? 1 : k + 1;
            if (m < 24 && k < 24) edgeMask = Bit(m) + Bit(k);
            return 10 + m;
        }
        if (dA + dB - len < 1e-6f) {
            edgeMask = Bit(k);
            return 100 + k;
        }
        if (sloped && c < 200) xs[static_cast<std::size_t>(++c)] = xc;
    }
    if (c < 2) return 0;
    std::int32_t dropped = 0;
    for (std::int32_t i = 1; i <= c - 1; ++i) {
        for (std::int32_t j = i + 1; j <= c; ++j) {
            if (static_cast<float>(std::fabs(xs[i] - xs[j])) < 1e-7f) {
                // A line through a vertex meets two edges at the same x. The repeat is parked at
                // 1e6 so that sorting moves it behind the real crossings: 2, 2, 8 becomes 2, 8,
                // 1e6 and the pair 2 to 8 remains.
                xs[j] = 1e6;
                ++dropped;
            } else if (xs[i] > xs[j]) {
                std::swap(xs[i], xs[j]);
            }
        }
    }
    const std::int32_t kept = c - dropped;
    std::int32_t inside = 0;
    for (std::int32_t i = 1; i <= kept; i += 2) {
        if (static_cast<float>(xs[i + 1] - xs[i]) > 0.001f && xs[i] <= p.x && p.x <= xs[i + 1]) inside = 1;
    }
    return inside;
}

}  // namespace dralip
