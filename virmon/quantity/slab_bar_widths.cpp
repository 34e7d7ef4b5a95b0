#include "virmon/quantity/slab_bar_widths.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

constexpr int SlabFileNo = 1;

struct Point {
    double x = 0, y = 0;
};

Point Cross(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

SlabEdgeAxes EdgesOf(std::int32_t s) {
    const model::FloorEntry& e = model::Model.FloorTable[s];
    return {e.V9, e.V10, e.V11, e.V12};
}

double AngleBetween(const common::LineValue& a, const common::LineValue& b) {
    double d = std::fabs(common::LineAngleDeg(a) - common::LineAngleDeg(b));
    if (d > 90) d = 180 - d;
    return d;
}

double EdgeLength(std::int32_t along, std::int32_t a, std::int32_t b) {
    const Point p = Cross(along, a), q = Cross(along, b);
    return std::hypot(q.x - p.x, q.y - p.y);
}

// A slab's links by its edges A (on a50), B (a52), C (a54) and D (a56).
engineering::SlabEdgeLinks LinksOf(std::int32_t i, const model::SlabResultRecord& r) {
    using F = model::SlabResultRecord;
    const SlabEdgeAxes s = EdgesOf(i);
    engineering::SlabEdgeLinks l;
    l.Index = i;
    for (int k = 0; k < 4; ++k) {
        l.Neighbour[k] = r.Get(F::EdgeNeighbourSlab(k + 1));
        l.Support[k] = r.Get(F::EdgeSupportMember(k + 1));
    }
    l.Length[0] = EdgeLength(s.A50, s.A54, s.A56);
    l.Length[1] = EdgeLength(s.A52, s.A54, s.A56);
    l.Length[2] = EdgeLength(s.A54, s.A50, s.A52);
    l.Length[3] = EdgeLength(s.A56, s.A50, s.A52);
    return l;
}

}  // namespace

bool CentreLineInterval(const SlabEdgeAxes& t, int direction, const SlabEdgeAxes& s, double& from, double& to) {
    const Point c1 = Cross(t.A50, t.A54), c2 = Cross(t.A50, t.A56), c3 = Cross(t.A52, t.A56), c4 = Cross(t.A52, t.A54);
    // Direction 1 through the middles of the edges on a54 and a56, direction
    // 2 through those of the edges on a50 and a52: a line of its own.
    const Point p = direction == 1 ? Point{(c1.x + c4.x) / 2, (c1.y + c4.y) / 2} : Point{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
    const Point q = direction == 1 ? Point{(c2.x + c3.x) / 2, (c2.y + c3.y) / 2} : Point{(c4.x + c3.x) / 2, (c4.y + c3.y) / 2};
    common::LineValue centre;
    if (!common::LineThroughPoints(centre, p.x, p.y, q.x, q.y)) return false;
    const std::int32_t e1 = direction == 1 ? s.A54 : s.A50, e2 = direction == 1 ? s.A56 : s.A52;
    const common::LineValue l1 = common::AxisLine(e1), l2 = common::AxisLine(e2);
    if (AngleBetween(centre, l1) < 10 || AngleBetween(centre, l2) < 10) return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!common::CrossLines(centre, l1, x1, y1) || !common::CrossLines(centre, l2, x2, y2)) return false;
    from = direction == 1 ? y1 : x1;
    to = direction == 1 ? y2 : x2;
    return true;
}

void SlabBarWidths(std::int32_t slab, float& width1, float& width2, const engineering::SlabGroupRules& rules) {
    using F = model::SlabResultRecord;
    F target;
    rt::Get(SlabFileNo, slab, target);
    const SlabEdgeAxes t = EdgesOf(slab);
    const std::int32_t group = target.Get(F::GroupCode) / 10;
    // The slabs of the group next to this one: a neighbour across an edge
    // without its marker byte, or a slab that names this one among its own
    // neighbours (the marker bytes stand in the order Y1, Y2, X1, X2).
    static constexpr int MarkerOfEdge[4] = {3, 4, 1, 2};
    const engineering::SlabEdgeLinks own = LinksOf(slab, target);
    std::int32_t marker[4];
    for (int k = 0; k < 4; ++k) marker[k] = target.Get(F::EdgeNoExtras(MarkerOfEdge[k]));
    const std::int32_t slabs = std::min<std::int32_t>(model::Model.FloorCount, 15001);
    std::vector<std::pair<std::int32_t, F>> adjacent;
    for (std::int32_t i = 1; i <= slabs; ++i) {
        if (i == slab || model::Model.FloorTable[i].Number == 0) continue;
        F n;
        rt::Get(SlabFileNo, i, n);
        if (n.Get(F::GroupCode) / 10 != group || group == 0) continue;
        if (engineering::SlabNextInGroup(own, marker, LinksOf(i, n))) adjacent.emplace_back(i, n);
    }
    for (int direction = 1; direction <= 2; ++direction) {
        std::vector<std::pair<double, double>> joined;
        double a = 0, b = 0;
        for (const auto& [i, n] : adjacent) {
            // A candidate whose bars run on.
            if (!engineering::SlabBarsRunOn(LinksOf(i, n), direction)) continue;
            if (CentreLineInterval(t, direction, EdgesOf(i), a, b)) joined.emplace_back(a, b);
        }
        float w = 0;
        if (CentreLineInterval(t, direction, t, a, b))
            w = static_cast<float>(engineering::SlabGroupWidth({a, b}, joined, rules));
        else
            w = static_cast<float>(engineering::CoveredLength(joined));
        (direction == 1 ? width1 : width2) = w;
    }
}

}  // namespace virmon
