/*
 * Offsets the outline by d/2, clips it to the footing rectangle, prunes the result and integrates
 * the section properties over the remaining segments. Clipping yields a list of inside points and
 * crossings, which is rotated so that an open perimeter starts at a crossing; a footing corner may
 * then be appended behind the clipped points. Everything later relies on that order: Kept counts
 * the clipped points at the head, and SegmentCount leaves out the segments that only close the
 * shape along the footing edges.
 */
#include "engineering/punching/footing_critical_section.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/punching/perimeter_vertex.h"
#include "model/geometry/polygon_span.h"

namespace engineering {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Pt {
    double x = 0, y = 0;
};

double SignedArea(const std::vector<Pt>& p) {  // p closed: last repeats first
    double a = 0;
    // Writing i + 1 < size instead of i < size - 1 keeps an empty list from wrapping the unsigned
    // count; it gives 0.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) a += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return a / 2;
}

}  // namespace

double FootingEffectiveDepth(double h, double cover) { return h - cover; }

FootingCriticalSection FootingCriticalSectionOf(const std::vector<double>& xs, const std::vector<double>& ys, double d,
                                                double h, double Bx, double By, const FootingSectionRules& rules) {
    FootingCriticalSection s;
    const std::int32_t n = static_cast<std::int32_t>(xs.size()) - 1;  // xs[1..n], n repeats 1
    // n counts the closing point, and an empty xs gives n = -1, so it also leaves here with an
    // empty section.
    if (n < 3 || ys.size() < xs.size()) return s;

    // Orientation: +1 clockwise (negative signed area), -1 otherwise.
    std::vector<Pt> outline;
    for (std::int32_t i = 1; i <= n; ++i) outline.push_back({xs[i], ys[i]});
    const double sign = SignedArea(outline) < 0 ? 1.0 : -1.0;

    // Every edge moved outward by d/2, parallel to itself.
    std::vector<Pt> per(static_cast<std::size_t>(n) + 1);
    for (std::int32_t k = 1; k <= n - 1; ++k) {
        const std::int32_t prev = k == 1 ? n - 1 : k - 1;
        const std::int32_t next = k == n - 1 ? 1 : k + 1;
        const double a1 = common::VectorAngle(xs[k], xs[prev], ys[k], ys[prev]);
        double a2 = common::VectorAngle(xs[k], xs[next], ys[k], ys[next]);
        if (a2 < a1) a2 += kTwoPi;
        const double theta = (a1 + a2) / 2;
        // A counter-clockwise 40 x 40 column with a corner at (100, 100) and d = 40 has its
        // neighbours there at 90° and 0°, the latter raised to 360°. Theta is 225° and t is -20 /
        // sin 135° = -28.28, turned positive by the sign, so the corner moves to (80, 80). Equal
        // angles take the plain d/2 to avoid dividing by zero.
        double t = std::sin(a2 - a1) == 0 ? -d / 2 : -std::fabs((d / 2) / std::sin((a2 - a1) / 2));
        t *= sign;
        per[static_cast<std::size_t>(k)] = {xs[k] + t * std::cos(theta), ys[k] + t * std::sin(theta)};
    }
    per[static_cast<std::size_t>(n)] = per[1];

    // The footing rectangle, corners 1..4 and 5 = 1.
    const float fx[6] = {0, 0, static_cast<float>(Bx), static_cast<float>(Bx), 0, 0};
    const float fy[6] = {0, 0, 0, static_cast<float>(By), static_cast<float>(By), 0};
    const std::span<const float> fxs(fx, 6), fys(fy, 6);

    // Clipping: per perimeter edge its start point when inside, then the
    // crossing with the first footing edge it crosses.
    struct Clip {
        Pt p;
        std::int32_t edge = 0;  // footing edge of a crossing, 0 a perimeter point
    };
    std::vector<Clip> list;
    std::int32_t lastEdgeCrossing = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const Pt a = per[static_cast<std::size_t>(i)], b = per[static_cast<std::size_t>(i) + 1];
        if (model::PolygonVerticalSpan(a.x, a.y, fxs, fys, 5, 0) == 1) list.push_back({a, 0});
        for (std::int32_t j = 1; j <= 4; ++j) {
            double X = 0, Y = 0, dist = 0;
            std::int32_t code = 0, nearEnd = 0;
            common::SegmentIntersection(a.x, a.y, b.x, b.y, fx[j], fy[j], fx[j + 1], fy[j + 1], X, Y, code, nearEnd,
                                        dist, 1);
            if (code == 2) {
                list.push_back({{X, Y}, j});
                // Stays 0 unless the last perimeter edge crosses the footing; the choice of the
                // starting point reads it.
                if (i == n - 1) lastEdgeCrossing = j;
                // A perimeter edge adds at most one crossing, that of the lowest-numbered footing
                // edge.
                break;
            }
        }
    }
    // The clipped points, a footing corner and the closing point must fit the tables.
    if (static_cast<std::int32_t>(list.size()) + 2 > FootingSectionPointLimit) {
        s.Overflow = true;
        return s;
    }

    std::vector<Pt> pts;  // the section list, closed at the end
    std::size_t clipped = list.size();
    std::int32_t first = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].edge != 0) {
            first = static_cast<std::int32_t>(i);
            break;
        }
    if (first >= 0) {
        s.Cut = true;
        std::size_t start = static_cast<std::size_t>(first);
        // Points outside the footing are not in the list, so the crossing where the perimeter
        // leaves is followed directly by the one where it returns. A crossing preceded by another
        // is therefore the return point: inside, leave, return, inside starts at index 2 and
        // rotates to return, inside, inside, leave. Without such a pair the first crossing remains
        // the start.
        if (lastEdgeCrossing != 1)
            for (std::size_t i = start + 1; i < list.size(); ++i)
                if (list[i].edge != 0 && list[i - 1].edge != 0) start = i;
        std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(start), list.end());
        std::int32_t e1 = 0, e2 = 0;
        for (const Clip& c : list)
            if (c.edge != 0) {
                if (e1 == 0) e1 = c.edge;
                e2 = c.edge;
            }
        // Sorting loses the direction of travel, which the corner choice does not need.
        if (e2 < e1) std::swap(e1, e2);
        for (const Clip& c : list) pts.push_back(c.p);
        // Neighbouring edges e1 and e1 + 1 share corner e2: bottom and right, 1 and 2, meet at
        // corner 2, (Bx, 0). Bottom and left, 1 and 4, meet at corner 1, which the other branch
        // takes as e1. Crossings on the same edge need no corner, because the closing line runs
        // along that edge.
        if (e2 == e1 + 1) {
            pts.push_back({fx[e2], fy[e2]});
        } else if (e2 - e1 >= 2) {
            pts.push_back({fx[e1], fy[e1]});
        }
    } else {
        for (const Clip& c : list) pts.push_back(c.p);
    }
    if (pts.empty()) return s;
    pts.push_back(pts.front());

    // Pruning of the clipped points; an appended corner always stays.
    {
        const std::int32_t closed = static_cast<std::int32_t>(pts.size());
        std::vector<double> X(pts.size() + 1), Y(pts.size() + 1);
        // Shifted by one because the vertex test counts points from 1.
        for (std::size_t i = 0; i < pts.size(); ++i) X[i + 1] = pts[i].x, Y[i + 1] = pts[i].y;
        std::vector<Pt> kept;
        // A single pass: each point is judged against the full unpruned list, so the result does
        // not depend on the order of removal.
        for (std::size_t k = 1; k <= clipped; ++k)
            if (PerimeterVertexKept(static_cast<std::int32_t>(k), closed, X, Y) == 1) kept.push_back(pts[k - 1]);
        s.Kept = static_cast<std::int32_t>(kept.size());
        // The bound k + 1 stops before the closing point, so pts is open from here on and the
        // closing copy is written separately below.
        for (std::size_t k = clipped; k + 1 < pts.size(); ++k) kept.push_back(pts[k]);
        pts = std::move(kept);
    }
    s.Count = static_cast<std::int32_t>(pts.size());
    if (s.Count == 0) return s;
    for (std::int32_t i = 1; i <= s.Count; ++i) {
        s.X[static_cast<std::size_t>(i)] = pts[static_cast<std::size_t>(i) - 1].x;
        s.Y[static_cast<std::size_t>(i)] = pts[static_cast<std::size_t>(i) - 1].y;
    }
    s.X[static_cast<std::size_t>(s.Count) + 1] = s.X[1];
    s.Y[static_cast<std::size_t>(s.Count) + 1] = s.Y[1];

    // Segments; the closing ones along the footing edges take no part.
    for (std::int32_t i = 1; i <= s.Count; ++i) {
        FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
        g.X1 = s.X[static_cast<std::size_t>(i)];
        g.Y1 = s.Y[static_cast<std::size_t>(i)];
        g.X2 = s.X[static_cast<std::size_t>(i) + 1];
        g.Y2 = s.Y[static_cast<std::size_t>(i) + 1];
        g.Length = common::Hypot(g.X2 - g.X1, g.Y2 - g.Y1);
    }
    // A cut perimeter is an open chain, so 4 kept points give 3 segments; an uncut one closes on
    // itself and gives 4. With no kept points the cut case would be -1, hence the floor at 0.
    s.SegmentCount = s.Cut ? s.Kept - 1 : s.Kept;
    if (s.SegmentCount < 0) s.SegmentCount = 0;

    // Properties.
    double area = 0;
    for (std::int32_t i = 1; i <= s.Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        area += s.X[k] * s.Y[k + 1] - s.X[k + 1] * s.Y[k];
    }
    s.SignedArea = area / 2;
    double sx = 0, sy = 0;
    for (std::int32_t i = 1; i <= s.SegmentCount; ++i) {
        const FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
        const double xm = (g.X1 + g.X2) / 2, ym = (g.Y1 + g.Y2) / 2;
        s.Up += g.Length;
        s.Ac += g.Length * d;
        sx += xm * g.Length * d;
        sy += ym * g.Length * d;
    }
    // A section without segments leaves the centroid at (0, 0) instead of dividing by zero.
    if (s.Ac != 0) {
        s.xc = sx / s.Ac;
        s.yc = sy / s.Ac;
    }
    for (std::int32_t i = 1; i <= s.SegmentCount; ++i) {
        const FootingSectionSegment& g = s.Segments[static_cast<std::size_t>(i)];
        const double L = g.Length, xm = (g.X1 + g.X2) / 2, ym = (g.Y1 + g.Y2) / 2;
        const double phi = common::VectorAngle(g.X1, g.X2, g.Y1, g.Y2);
        // Ix collects distances in x and Iy distances in y, so a side along x gives its own
        // inertia wholly to Ix. For an 80 x 80 perimeter with d = 40 and h = 50, I0 is 2,560,000
        // per side; Ix takes it from two sides and 80 * 40 * 40² = 5,120,000 from each of the
        // other two, 15,360,000 in all.
        const double I0 = L * L * L * h / 12 + d * d * d * L / 12;
        s.Ix += std::fabs(std::cos(phi)) * I0 + L * d * (xm - s.xc) * (xm - s.xc);
        s.Iy += std::fabs(std::sin(phi)) * I0 + L * d * (ym - s.yc) * (ym - s.yc);
    }
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    const std::int32_t reach = rules.ReachOfSegmentStarts ? s.SegmentCount : s.Kept;
    for (std::int32_t i = 1; i <= reach; ++i) {
        const double x = s.X[static_cast<std::size_t>(i)], y = s.Y[static_cast<std::size_t>(i)];
        // Farthest by absolute coordinate in the footing frame, with its sign kept; on a tie the
        // earlier point stays.
        if (i == 1 || std::fabs(x) > std::fabs(s.xfar)) s.xfar = x;
        if (i == 1 || std::fabs(y) > std::fabs(s.yfar)) s.yfar = y;
        minX = i == 1 ? x : std::min(minX, x);
        maxX = i == 1 ? x : std::max(maxX, x);
        minY = i == 1 ? y : std::min(minY, y);
        maxY = i == 1 ? y : std::max(maxY, y);
    }
    // With no points, or a single one, both widths come out as 0.1.
    s.bx = std::max(maxX - minX, 0.1);
    s.by = std::max(maxY - minY, 0.1);
    return s;
}

}  // namespace engineering
