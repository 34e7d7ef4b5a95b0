/*
 * Mitres a column outline outward by d/2, pulls it back where the slab ends, strips it to its hull
 * and turns the hull sides into kept and dropped segments. Each stage reads what the one before
 * wrote into the outline: a Thickness of 0 marks a slab end, pins that vertex in the hull and can
 * clear edge marks, which in turn decide which segments are dropped. Because those marks are
 * written into the caller's outline, a second run on the same object starts from the changed
 * values.
 */
#include "engineering/punching/critical_section.h"

#include <cmath>

#include "common/geometry/line_foot.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/punching/perimeter_vertex.h"

namespace engineering {

namespace {
constexpr double Pi = 3.14159265358979;
std::size_t I(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

void PunchingOutline::Resize(std::int32_t count) {
    Count = count;
    // Two entries beyond Count leave room for index Count + 1, which the neighbour lookups read.
    // Existing values survive the resize and new entries are 0.
    const std::size_t n = I(count) + 2;
    X.resize(n), Y.resize(n), Thickness.resize(n), VertexMark.resize(n), EdgeMark.resize(n), BeamSideFlag.resize(n);
}

CriticalSection BuildCriticalSection(PunchingOutline& o, const CriticalSectionRules& r, const LocalSlabLookup& slabAt) {
    CriticalSection cs;
    const std::int32_t n = o.Count;
    if (n < 3) return cs;
    // Only X is measured here, so the other arrays are expected to be as long as X.
    if (o.X.size() < I(n) + 2) o.Resize(n);
    std::vector<double> px(I(n) + 2), py(I(n) + 2);
    std::vector<double>& T = o.Thickness;
    // The perimeter vertices at d/2 outside the outline, mitred at the corners.
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        const std::int32_t p = i == 1 ? n - 1 : i - 1, q = i == n - 1 ? 1 : i + 1;
        const double t1 = common::VectorAngle(o.X[I(i)], o.X[I(p)], o.Y[I(i)], o.Y[I(p)]);
        double t2 = common::VectorAngle(o.X[I(i)], o.X[I(q)], o.Y[I(i)], o.Y[I(q)]);
        if (t2 < t1) t2 += 2 * Pi;
        const double b = t1 + (t2 - t1) / 2;
        // Dividing by the sine of the half angle moves both adjoining edges out by exactly d/2. A
        // clockwise square corner at (0, 0) with neighbours at 0° and 90° and d = 40 gives -20 /
        // sin 45° = -28.28 along 45°, so the point is (-20, -20). The plain d/2 covers a zero
        // angle, where the division would fail.
        double dist = std::sin(t2 - t1) != 0 ? -std::fabs((r.d / 2) / std::sin((t2 - t1) / 2)) : -r.d / 2;
        dist *= r.OrientationSign;
        px[I(i)] = o.X[I(i)] + std::cos(b) * dist;
        py[I(i)] = o.Y[I(i)] + std::sin(b) * dist;
        // A vertex whose perimeter point, or the slab 2h inside it, has no
        // slab is where the slab ends.
        if (std::fabs(dist) > 0) {
            bool slab = slabAt(px[I(i)], py[I(i)]) > 0;
            if (slab) slab = slabAt(o.X[I(i)] - 2 * r.h * std::cos(b), o.Y[I(i)] - 2 * r.h * std::sin(b)) > 0;
            if (!slab) T[I(i)] = 0;
        }
    }
    const auto copies = [&] {
        px[0] = px[I(n - 1)], py[0] = py[I(n - 1)], T[0] = T[I(n - 1)];
        px[I(n)] = px[1], py[I(n)] = py[1], T[I(n)] = T[1];
        px[I(n) + 1] = px[2], py[I(n) + 1] = py[2], T[I(n) + 1] = T[2];
    };
    // The slab-end pass reads neighbours i - 1 and i + 1 without wrapping, so the copies must be
    // in place first, and again after it because it moves points.
    copies();
    // Vertices where the slab ends: between two carried neighbours the
    // vertex counts as carried; beside one, its perimeter point comes onto
    // the perpendicular from the vertex; beside none, onto the vertex, and
    // its two edges lose their slab.
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        if (T[I(i)] != 0) continue;
        const bool before = T[I(i - 1)] > 0, after = T[I(i + 1)] > 0;
        double fx = o.X[I(i)], fy = o.Y[I(i)];
        if (before && after) {
            T[I(i)] = T[I(i - 1)];
        } else if (before) {
            // fx, fy go in as the outline vertex and come back as its foot on the line through the
            // two perimeter points.
            common::ProjectPointOnLine(px[I(i - 1)], py[I(i - 1)], px[I(i)], py[I(i)], fx, fy);
            px[I(i)] = fx, py[I(i)] = fy;
        } else if (after) {
            common::ProjectPointOnLine(px[I(i + 1)], py[I(i + 1)], px[I(i)], py[I(i)], fx, fy);
            px[I(i)] = fx, py[I(i)] = fy;
        } else {
            px[I(i)] = o.X[I(i)], py[I(i)] = o.Y[I(i)];
            o.EdgeMark[I(i)] = 0;
            o.EdgeMark[I(i == 1 ? n - 1 : i - 1)] = 0;
        }
    }
    copies();
    o.EdgeMark[I(n)] = o.EdgeMark[1];
    o.EdgeMark[0] = o.EdgeMark[I(n - 1)];
    cs.OffsetX = px, cs.OffsetY = py;
    // Shoelace sum over the perimeter before the hull, negative for a clockwise outline: a 40 x 40
    // column with d = 40 gives -6400.
    for (std::int32_t i = 1; i <= n - 1; ++i) cs.Ap += (py[I(i + 1)] * px[I(i)] - py[I(i)] * px[I(i + 1)]) / 2;
    std::vector<double> lside(I(n) + 2);
    // Lengths of the outline's own sides, not of the perimeter's; side i starts at vertex i.
    for (std::int32_t i = 1; i <= n - 1; ++i)
        lside[I(i)] = std::hypot(o.X[I(i + 1)] - o.X[I(i)], o.Y[I(i + 1)] - o.Y[I(i)]);
    lside[0] = lside[I(n - 1)], lside[I(n)] = lside[1];
    // The convex hull, keeping the vertices at beam sides and slab ends;
    // a pass that would leave fewer than three points keeps the last hull.
    std::vector<double> hx(px.begin(), px.begin() + n + 1), hy(py.begin(), py.begin() + n + 1);
    // Maps each hull point back to its outline vertex, so marks and side lengths can still be
    // found after points drop out.
    std::vector<std::int32_t> origin(I(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) origin[I(i)] = i == n ? 1 : i;
    std::int32_t k = n;
    // Each pass tests every point against the same hull and removes the failures together, since a
    // removal can make a neighbour removable. A pass that goes on has dropped at least one point,
    // so the loop ends.
    for (;;) {
        std::vector<double> nx{0}, ny{0};
        std::vector<std::int32_t> no{0};
        bool all = true;
        for (std::int32_t v = 1; v <= k - 1; ++v) {
            const std::int32_t og = origin[I(v)];
            bool keep = PerimeterVertexKept(v, k, hx, hy) == 1;
            if ((o.VertexMark[I(og)] > 0 && o.BeamSideFlag[I(og)] > 0) || T[I(og)] == 0 || r.Circle) keep = true;
            if (!keep) {
                all = false;
                continue;
            }
            nx.push_back(hx[I(v)]), ny.push_back(hy[I(v)]), no.push_back(og);
        }
        // Index 0 is a placeholder, so a size of 4 means three points.
        if (all || nx.size() < 4) break;
        nx.push_back(nx[1]), ny.push_back(ny[1]), no.push_back(no[1]);
        hx = std::move(nx), hy = std::move(ny), origin = std::move(no);
        k = static_cast<std::int32_t>(hx.size()) - 1;
    }
    const std::int32_t H = k - 1;
    cs.HullCount = H;
    hx.resize(I(H) + 2), hy.resize(I(H) + 2), origin.resize(I(H) + 2);
    hx[I(H + 1)] = hx[1], hy[I(H + 1)] = hy[1], origin[I(H + 1)] = origin[1];
    cs.PerimeterX.assign(hx.begin() + 1, hx.begin() + H + 1);
    cs.PerimeterY.assign(hy.begin() + 1, hy.begin() + H + 1);
    // The hull sides: a long side counts near its ends only.
    std::vector<engineering::CriticalSegment> segs;
    const double f = r.SideFactor;
    for (std::int32_t s = 1; s <= H; ++s) {
        const double x1 = hx[I(s)], y1 = hy[I(s)], x2 = hx[I(s + 1)], y2 = hy[I(s + 1)];
        const double E = std::hypot(x2 - x1, y2 - y1);
        const std::int32_t oe = origin[I(s + 1)], ob = origin[I(s == 1 ? H : s - 1)], os = origin[I(s)];
        // For a 30 x 200 column with d = 40 and factor 2, the long side is E = 240 and the limit
        // 60 + 60 + 40 = 160, so it is cut; the short side, 70 against 840, stays whole.
        const double limit = f * lside[I(oe)] + f * lside[I(ob)] + r.d;
        if (r.PanelEndCount > 0 || limit >= E || E == 0) {
            segs.push_back({x1, y1, x2, y2, os});
            continue;
        }
        // Shares of the side kept at its start and end. They add up to limit / E, which is below 1
        // here, so the two pieces cannot overlap. In the example above each is 80 / 240.
        const double a = (f * lside[I(oe)] + r.d / 2) / E, c = (f * lside[I(ob)] + r.d / 2) / E;
        segs.push_back({x1, y1, x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, os});
        segs.push_back({x2 - (x2 - x1) * c, y2 - (y2 - y1) * c, x2, y2, os});
        // These flags can rescue segments of sides already handled, which is why the sorting below
        // waits until every side is done.
        if (r.DirectionCode > 0) o.BeamSideFlag[I(os)] = 1, o.BeamSideFlag[I(oe)] = 1, o.BeamSideFlag[I(ob)] = 1;
    }
    // Segments along a free slab edge are set apart.
    for (const engineering::CriticalSegment& g : segs) {
        // u1 is the next vertex of the outline, not of the hull, wrapping from n - 1 to 1. A
        // segment stays if both ends are flagged or its edge still has a slab.
        const std::int32_t u = g.Source, u1 = u + 1 > n - 1 ? 1 : u + 1;
        if (o.BeamSideFlag[I(u)] * o.BeamSideFlag[I(u1)] < 1 && o.EdgeMark[I(u)] < 1) cs.Dropped.push_back(g);
        else cs.Kept.push_back(g);
    }
    return cs;
}

}  // namespace engineering
