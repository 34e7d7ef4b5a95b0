/*
 * Measures a floor slab's edges against the slabs next to it. Corners come from the axis crossings
 * of the floor table, and adjacency comes from the SlabLinks table, so the links must be loaded
 * and their namer lists built before SharedEdgeLength can find anything. StepAcrossSide moves from
 * slab to slab and adds to the thread's SideLengthSums, which the caller has to seed with its own
 * side lengths first. SlabSpansBetweenSides works on the outline passed to it alone and touches no
 * table.
 */
#include "engineering/design/slab_edge_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/point_segment.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/design/slab_links.h"
#include "model/project/project_model.h"

namespace engineering {

thread_local rt::Table<float, 1, 4> SideLengthSums;

namespace {

struct Point {
    double x = 0, y = 0;
};

// Corners 1..4 of the slab (index 0 unused).
struct Corners {
    Point p[5];
};

// V9 and V10 are the two X axes and V11 and V12 the two Y axes, so the walk gives P1 = (V9, V11),
// P2 = (V10, V11), P3 = (V10, V12), P4 = (V9, V12). The slab number is not checked here; callers
// do that.
Corners CornersOf(std::int32_t slab) {
    const model::FloorEntry& f = model::Model.FloorTable[slab];
    const std::int32_t ax[5] = {0, f.V9, f.V10, f.V10, f.V9};
    const std::int32_t ay[5] = {0, f.V11, f.V11, f.V12, f.V12};
    Corners c;
    for (int k = 1; k <= 4; ++k) {
        const common::AxisPoint q = common::AxisCrossing(ax[k], ay[k]);
        c.p[k] = {q.x, q.y};
    }
    return c;
}

// The corner pairs of the edges on AxisY1, AxisY2, AxisX1, AxisX2.
constexpr int EdgeEnds[4][2] = {{1, 2}, {4, 3}, {1, 4}, {2, 3}};
// The links in the same order.
constexpr SlabEdge EdgeLinkOrder[4] = {EdgeY1, EdgeY2, EdgeX1, EdgeX2};

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

std::int32_t SlabCount() { return std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001); }

}  // namespace

float SharedEdgeLength(std::int32_t slab, std::int32_t edge) {
    if (edge < 1 || edge > 4 || slab < 1 || slab > SlabCount()) return 0;
    const Corners own = CornersOf(slab);
    const Point a = own.p[EdgeEnds[edge - 1][0]];
    const Point b = own.p[EdgeEnds[edge - 1][1]];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // An edge of zero length leaves u at (0, 0); every projection is then 0, no overlap reaches
    // 0.01 and the result is 0 without a division by zero.
    const Point u = len > 0 ? Point{(b.x - a.x) / len, (b.y - a.y) / len} : Point{};
    const Point n{-u.y, u.x};
    const double ta = Dot(a, u), tb = Dot(b, u);
    const auto& namers = SlabLinks.Namers;
    // The lists are empty until RefreshSlabNamers has run, and then every edge gives 0.
    if (static_cast<std::size_t>(slab) >= namers.size()) return 0;
    float total = 0;
    for (std::int32_t i : namers[static_cast<std::size_t>(slab)]) {
        const SlabLinkEntry& e = SlabLinks.Slabs[i];
        int facing = -1;
        // The search stops at the first edge that names this slab, so a namer adds at most one
        // overlap to the total.
        for (int k = 0; k < 4 && facing < 0; ++k)
            if (e.Neighbour[EdgeLinkOrder[k]] == slab) facing = k;
        if (facing < 0) continue;
        const Corners other = CornersOf(i);
        const Point q1 = other.p[EdgeEnds[facing][0]];
        const Point q2 = other.p[EdgeEnds[facing][1]];
        double s1 = Dot(q1, u), s2 = Dot(q2, u);
        // r1 and r2 are the feet of the facing edge's ends on this edge's line, so the difference
        // along n is the perpendicular distance. Both ends must lie close, which rules out a
        // slanting edge that touches at one end.
        const Point r1{a.x + (s1 - ta) * u.x, a.y + (s1 - ta) * u.y};
        const Point r2{a.x + (s2 - ta) * u.x, a.y + (s2 - ta) * u.y};
        if (static_cast<float>(std::fabs(Dot(q1, n) - Dot(r1, n))) > 0.3f ||
            static_cast<float>(std::fabs(Dot(q2, n) - Dot(r2, n))) > 0.3f)
            continue;
        // The overlap is clipped to this edge. It relies on EdgeEnds listing both edges of a pair
        // in the same axis direction: an own edge from 0 to 5 and a facing one from 3 to 8 leave 3
        // to 5 and add 2.
        s1 = std::max(s1, ta);
        s2 = std::min(s2, tb);
        if (static_cast<float>(s2 - s1) >= 0.01f) total += static_cast<float>(std::fabs(s2 - s1));
    }
    return total;
}

void StepAcrossSide(std::int32_t& slab, std::int32_t& support, std::int32_t side, std::int32_t accumulate) {
    if (side < 1 || side > 4 || slab < 0 || slab > 15001) return;
    const Corners c = CornersOf(slab);
    auto length = [&](int i, int j) { return common::Hypot(c.p[j].x - c.p[i].x, c.p[j].y - c.p[i].y); };
    const float lb1 = length(1, 2), la2 = length(2, 3), lb2 = length(3, 4), la1 = length(1, 4);
    auto& t = SideLengthSums;
    const SlabLinkEntry& e = SlabLinks.Slabs[slab];
    SlabEdge across = EdgeY1;
    switch (side) {
        case 1:
            // The crossed direction is corrected only when accumulating: with t[1] = 5, lb1 = 6
            // and lb2 = 5 the far side's 6 replaces the 5 (6 + 5 - 5). The two sides running away
            // from the crossing always grow by the slab's own lengths.
            if (accumulate > 0) t[1] = lb1 + t[1] - std::min(lb2, t[1]);
            t[2] += la2;
            t[4] += la1;
            across = EdgeY1;
            break;
        case 2:
            if (accumulate > 0) t[2] = la2 + t[2] - std::min(la1, t[2]);
            t[1] += lb1;
            t[3] += lb2;
            across = EdgeX2;
            break;
        case 3:
            if (accumulate > 0) t[3] = lb2 + t[3] - std::min(lb1, t[3]);
            t[2] += la2;
            t[4] += la1;
            across = EdgeY2;
            break;
        default:
            if (accumulate > 0) t[4] = la1 + t[4] - std::min(la2, t[4]);
            t[1] += lb1;
            t[3] += lb2;
            across = EdgeX1;
            break;
    }
    support = e.Support[across];
    slab = e.Neighbour[across];
}

namespace {

// The distance of the first call of the pair that lands on its segment,
// when that call gives code 1; else 0.
double Measure(const float* x, const float* y, int s1, int s2, int p, int t1, int t2, int q) {
    std::int32_t code = 0;
    double perpendicular = 0;
    double d = common::PointToSegment(x[s1], y[s1], x[s2], y[s2], x[p], y[p], code, perpendicular);
    // The second pair is tried only when the first gives code 0; it measures the other way round,
    // from the opposite side's corner. This covers skewed outlines where one foot misses its
    // segment.
    if (code == 0) d = common::PointToSegment(x[t1], y[t1], x[t2], y[t2], x[q], y[q], code, perpendicular);
    return code == 1 ? d : 0;
}

void SpanOf(double m1, double m2, double deduction, double& span) {
    // A measurement of 0 means it failed. With 5.0 and 5.4 and a deduction of 0.3 the span is 4.9;
    // with only the 5.0 it is 4.7.
    if (m1 > 0 && m2 > 0) span = (m1 + m2) / 2 - deduction;
    else if (m1 > 0) span = m1 - deduction;
    else if (m2 > 0) span = m2 - deduction;
}

}  // namespace

void SlabSpansBetweenSides(std::int32_t, double& span1, double& span2, double deduction1, double deduction2,
                           const float* x, const float* y) {
    // span1 lies between sides P1-P4 and P2-P3, span2 between P4-P3 and P1-P2, each measured once
    // near either end.
    SpanOf(Measure(x, y, 1, 4, 2, 2, 3, 1), Measure(x, y, 1, 4, 3, 2, 3, 4), deduction1, span1);
    SpanOf(Measure(x, y, 4, 3, 1, 1, 2, 4), Measure(x, y, 4, 3, 2, 1, 2, 3), deduction2, span2);
}

void AddNeighbourEdgeValues(std::int32_t slab, double limit1, double limit2, double limit3, double limit4,
                            double& value1, double& value2, double& value3, double& value4) {
    if (slab < 0 || slab > 15001) return;
    const auto& t = SlabLinks.Slabs;
    const SlabLinkEntry& e = t[slab];
    auto valid = [](std::int32_t s) { return s > 0 && s <= 15001; };
    for (SlabEdge k : {EdgeY1, EdgeY2}) {
        if (!valid(e.Neighbour[k]) || e.Support[k] != 0) continue;
        const SlabLinkEntry& nb = t[e.Neighbour[k]];
        // The neighbour's own crossing edge continues this slab's edge line, so its value counts
        // only where that edge has a slab beyond it.
        if (nb.Neighbour[EdgeX1] > 0) value3 += nb.EdgeValue[EdgeX1];
        if (nb.Neighbour[EdgeX2] > 0) value4 += nb.EdgeValue[EdgeX2];
    }
    for (SlabEdge k : {EdgeX1, EdgeX2}) {
        if (!valid(e.Neighbour[k]) || e.Support[k] != 0) continue;
        const SlabLinkEntry& nb = t[e.Neighbour[k]];
        if (nb.Neighbour[EdgeY1] > 0) value1 += nb.EdgeValue[EdgeY1];
        if (nb.Neighbour[EdgeY2] > 0) value2 += nb.EdgeValue[EdgeY2];
    }
    // The caps apply even when no neighbour added anything: a value of 3.0 plus 2.5 under a limit
    // of 4.0 ends as 4.0.
    value1 = std::min(value1, limit1);
    value2 = std::min(value2, limit2);
    value3 = std::min(value3, limit3);
    value4 = std::min(value4, limit4);
}

}  // namespace engineering
