/*
 * Tests plan points against member quadrilaterals and uses that test to mark offset vertices and
 * edge midpoints of a punching outline. The first member found keeps the mark, so the order of the
 * span decides overlaps. Later passes fill gaps and clear marks, each building on the one before.
 */
#include "dralip/chapters/shear_punching/perimeter_slabs.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/helpers/axis_geometry.h"

namespace dralip::shear_punching {

namespace {
constexpr double Pi = 3.14159265358979;
std::size_t I(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

bool PointInMemberQuad(const MemberQuad& q, double px, double py, bool snap) {
    if (snap) {
        if (std::fabs(px) < 0.0001) px = 0;
        if (std::fabs(py) < 0.0001) py = 0;
    }
    double xmin = 1000, ymin = 1000, xmax = -1000, ymax = -1000;
    for (std::size_t k = 0; k < 4; ++k) {
        xmin = std::min(xmin, q.X[k]), xmax = std::max(xmax, q.X[k]);
        ymin = std::min(ymin, q.Y[k]), ymax = std::max(ymax, q.Y[k]);
    }
    if (px < xmin - 0.2 || px > xmax + 0.2 || py < ymin - 0.2 || py > ymax + 0.2) return false;
    std::vector<double> ys;
    for (std::size_t k = 0; k < 4; ++k) {
        double x1 = q.X[k], y1 = q.Y[k], x2 = q.X[(k + 1) % 4], y2 = q.Y[(k + 1) % 4];
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        // Both ends of an edge count, so a vertical through a corner can give three or four
        // crossings; skipping vertical edges also keeps the divisor off zero.
        if (x1 <= px && px <= x2 && x2 - x1 != 0) ys.push_back(static_cast<float>(y1 + (px - x1) * (y2 - y1) / (x2 - x1)));
    }
    if (ys.size() < 2) return false;
    // The 0.1 m leaves 0.05 m beyond each crossing: between 2 and 5, py = 5.04 sums to 3.08 <= 3.1
    // and is in, 5.06 sums to 3.12 and is out.
    if (ys.size() == 2) return std::fabs(py - ys[0]) + std::fabs(py - ys[1]) <= std::fabs(ys[1] - ys[0]) + 0.1;
    double area = 0;
    for (std::size_t k = 0; k < 4; ++k) area += q.X[k] * q.Y[(k + 1) % 4] - q.X[(k + 1) % 4] * q.Y[k];
    return area != 0;
}

void MarkPerimeterSlabs(PunchingOutline& o, std::span<const PerimeterMember> members, double cx, double cy,
                        double offset, double orientationSign) {
    // Count includes the closing point: for n = 5 the corners are 1..4, slot 0 copies 4 and slot 5
    // copies 1.
    const std::int32_t n = o.Count;
    if (n < 3) return;
    std::vector<double> ox(I(n) + 1), oy(I(n) + 1);
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const std::int32_t p = i == 1 ? n - 1 : i - 1, q = i + 1 > n - 1 ? 1 : i + 1;
        const double a1 = common::VectorAngle(o.X[I(i)], o.X[I(p)], o.Y[I(i)], o.Y[I(p)]);
        double a2 = common::VectorAngle(o.X[I(i)], o.X[I(q)], o.Y[I(i)], o.Y[I(q)]);
        if (a2 < a1) a2 += 2 * Pi;
        const double b = a1 + (a2 - a1) / 2;
        // Going offset / sin(half angle) along the bisector shifts both adjoining edges by offset:
        // 10 cm at a right angle moves the corner 14.14 cm. The other branch avoids dividing by
        // zero when both directions coincide.
        const double t = std::sin(a2 - a1) != 0 ? -std::fabs(offset / std::sin((a2 - a1) / 2)) * orientationSign
                                                : -offset * orientationSign;
        ox[I(i)] = static_cast<float>(o.X[I(i)] + t * std::cos(b));
        oy[I(i)] = static_cast<float>(o.Y[I(i)] + t * std::sin(b));
    }
    ox[0] = ox[I(n - 1)], oy[0] = oy[I(n - 1)], ox[I(n)] = ox[1], oy[I(n)] = oy[1];
    std::vector<std::int32_t>& vm = o.VertexMark;
    std::vector<std::int32_t>& em = o.EdgeMark;
    std::int32_t last = 0;
    for (const PerimeterMember& m : members) {
        if (!m.Strip && m.Kind == 4) continue;
        for (std::int32_t j = 1; j <= n - 1; ++j) {
            if (vm[I(j)] == 0 && PointInMemberQuad(m.Quad, cx + ox[I(j)] / 100, cy + oy[I(j)] / 100, true)) {
                vm[I(j)] = m.Index;
                if (!m.Strip) last = m.Index;
            }
            if (em[I(j)] == 0) {
                const double mx = (ox[I(j)] + ox[I(j + 1)]) / 2, my = (oy[I(j)] + oy[I(j + 1)]) / 2;
                const double th = common::VectorAngle(ox[I(j)], ox[I(j + 1)], oy[I(j)], oy[I(j + 1)]);
                // The probe sits 5 cm off the midpoint, square to the edge: for th = 0, py gains
                // 0.05 m.
                const double px = mx / 100 - 0.05 * std::cos(th - Pi / 2), py = my / 100 - 0.05 * std::sin(th - Pi / 2);
                if (PointInMemberQuad(m.Quad, cx + px, cy + py, true)) {
                    em[I(j)] = m.Index;
                    if (!m.Strip) last = m.Index;
                }
            }
            if (!m.Strip && em[I(j)] == 0) {
                const double mx = (o.X[I(j)] + o.X[I(j + 1)]) / 2, my = (o.Y[I(j)] + o.Y[I(j + 1)]) / 2;
                if (PointInMemberQuad(m.Quad, cx + mx / 100, cy + my / 100, true)) em[I(j)] = m.Index, last = m.Index;
            }
        }
    }
    const std::vector<std::int32_t>& flag = o.BeamSideFlag;
    for (std::int32_t j = 1; j <= n - 1; ++j) {
        const std::int32_t q = j + 1 > n - 1 ? 1 : j + 1;
        // Strips never become last; if no slab set a mark it is still 0 and the gap stays open.
        if (vm[I(j)] == 0 && flag[I(j)] > 0) vm[I(j)] = last;
        if (em[I(j)] == 0 && flag[I(j)] + flag[I(q)] > 0) em[I(j)] = last;
    }
    const auto wrap = [&] {
        vm[I(n)] = vm[1], em[I(n)] = em[1], vm[0] = vm[I(n - 1)], em[0] = em[I(n - 1)];
    };
    // The loops below read edge j - 1, so slot 0 must already hold edge n - 1.
    wrap();
    for (std::int32_t j = 1; j <= n - 1; ++j)
        if (em[I(j - 1)] + em[I(j)] == 0) vm[I(j)] = 0;
    for (std::int32_t j = 1; j <= n - 1; ++j)
        if (vm[I(j)] == 0 && !(em[I(j - 1)] != 0 && em[I(j)] != 0)) o.Thickness[I(j)] = 0;
    o.Thickness[I(n)] = o.Thickness[1], o.Thickness[0] = o.Thickness[I(n - 1)];
    // Vertex marks may have been cleared since the first call, so the copies in slots 0 and n are
    // renewed.
    wrap();
}

}  // namespace dralip::shear_punching
