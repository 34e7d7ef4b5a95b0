#include "dralip/chapters/combined/section_outline_bars.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "dralip/plan/member_outline.h"
#include "dralip/plan/point_location.h"
#include "dralip/plan/section_workspace.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"

namespace dralip::combined {

namespace {

struct P {
    double x = 0, y = 0;
};

constexpr double Pi = 3.14159265358979323846;

double Angle(P from, P to) {
    double a = std::atan2(to.y - from.y, to.x - from.x);
    if (a < 0) a += 2 * Pi;
    return a;
}

// The closed polygon pts (first point repeated last) moved inward by c along
// each corner's bisector; near-straight corners use the divisor 1.
std::vector<P> Inset(const std::vector<P>& pts, double c) {
    const std::size_t n = pts.size() >= 2 ? pts.size() - 1 : pts.size();  // distinct points
    std::vector<P> out;
    for (std::size_t i = 0; i < n; ++i) {
        const P prev = pts[i == 0 ? n - 1 : i - 1], next = pts[i + 1 < n ? i + 1 : 0], p = pts[i];
        const double a1 = Angle(p, prev);
        double a2 = Angle(p, next);
        if (a2 < a1) a2 += 2 * Pi;
        const double half = (a2 - a1) / 2, bis = a1 + half;
        double s = std::sin(half);
        if (std::fabs(s) < 0.1) s = 1;
        out.push_back({p.x + c / std::fabs(s) * std::cos(bis), p.y + c / std::fabs(s) * std::sin(bis)});
    }
    if (!out.empty()) out.push_back(out.front());
    return out;
}

P Turn(P p, double a) { return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)}; }

// The point at `fraction` of the path from point `from` (0-based) to `to`.
P AlongPath(const std::vector<P>& path, std::size_t from, std::size_t to, double fraction) {
    if (path.empty()) return {};
    to = std::min(to, path.size() - 1);
    if (from >= to) return path[std::min(from, path.size() - 1)];
    double total = 0;
    for (std::size_t k = from + 1; k <= to; ++k) total += std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
    double want = fraction * total;
    for (std::size_t k = from + 1; k <= to; ++k) {
        const double len = std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
        if (want <= len || k == to) {
            if (len <= 0) return path[k - 1];
            const double t = std::min(want / len, 1.0);
            return {path[k - 1].x + t * (path[k].x - path[k - 1].x), path[k - 1].y + t * (path[k].y - path[k - 1].y)};
        }
        want -= len;
    }
    return path[to];
}

}  // namespace

void MapBarsOntoCurvedOutline(std::int32_t node, std::int32_t member, double cover, bool turned) {
    common::WorkPolygonState& w = common::WorkPolygon;
    // The bar rectangle: the section rectangle in the work polygon, inset.
    std::vector<P> rect;
    for (std::int32_t i = 1; i <= 5 && i <= w.WorkPolygonCount; ++i) rect.push_back({w.WorkPolygonX[i], w.WorkPolygonY[i]});
    if (rect.size() < 5) return;
    const std::vector<P> rc0 = Inset(rect, cover);

    // The outline and its corners, built now for this member.
    model::ColumnOutlineSides = model::ColumnOutlineSideState{};
    BuildColumnOutline(node, member, 2, 21);
    const model::ColumnOutlineSideState& sides = model::ColumnOutlineSides;
    if (sides.CornerIndex[0] == 0 || w.WorkPolygonCount < 4) return;
    P centre;
    for (int k = 1; k <= 4; ++k) centre.x += sides.CornerPoints[k].x / 4.0, centre.y += sides.CornerPoints[k].y / 4.0;
    const double theta = model::Model.NodeTable[node].Angle * Pi / 180 + (turned ? Pi / 2 : 0);
    std::vector<P> outline;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i)
        outline.push_back(Turn({w.WorkPolygonX[i] - centre.x, w.WorkPolygonY[i] - centre.y}, theta));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        w.WorkPolygonX[static_cast<std::int32_t>(i) + 1] = static_cast<float>(outline[i].x);
        w.WorkPolygonY[static_cast<std::int32_t>(i) + 1] = static_cast<float>(outline[i].y);
    }
    common::PolygonExtents();
    std::array<P, 5> corners;
    std::array<std::int32_t, 5> index{};
    for (int k = 1; k <= 4; ++k) {
        corners[static_cast<std::size_t>(k)] = Turn({sides.CornerPoints[k].x - centre.x, sides.CornerPoints[k].y - centre.y}, theta);
        index[static_cast<std::size_t>(k)] = sides.CornerIndex[k];
    }
    double shoelace = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
        const P a = corners[k], b = corners[k == 4 ? 1 : k + 1];
        shoelace += a.x * b.y - b.x * a.y;
    }
    if (shoelace > 0) {
        std::swap(corners[1], corners[4]), std::swap(corners[2], corners[3]);
        std::swap(index[1], index[4]), std::swap(index[2], index[3]);
    }
    const std::vector<P> oc = Inset({corners[1], corners[2], corners[3], corners[4], corners[1]}, cover);
    const std::vector<P> path = Inset(outline, cover);

    // Each outline corner takes the nearest corner of the bar rectangle.
    std::array<P, 6> rc;
    for (std::size_t i = 1; i <= 4; ++i) {
        double best = 1000;
        std::size_t pick = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const double d = std::hypot(rc0[j].x - oc[i - 1].x, rc0[j].y - oc[i - 1].y);
            if (d < best) best = d, pick = j;
        }
        rc[i] = rc0[pick];
    }
    rc[5] = rc[1];
    SectionWorkspaceState& s = SectionWorkspace;
    for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
        const PlanPoint q{static_cast<float>(s.SectionBarX[b]), static_cast<float>(s.SectionBarY[b])};
        for (std::size_t i = 1; i <= 4; ++i) {
            const PlanPoint r{static_cast<float>(rc[i].x), static_cast<float>(rc[i].y)};
            const PlanPoint t{static_cast<float>(rc[i + 1].x), static_cast<float>(rc[i + 1].y)};
            if (PointOnSegmentCheck(q, r, t) == 0) continue;
            const double len = std::hypot(rc[i + 1].x - rc[i].x, rc[i + 1].y - rc[i].y);
            const double fraction = len > 0 ? std::hypot(q.x - rc[i].x, q.y - rc[i].y) / len : 0;
            // Outline positions are 1-based; the path is 0-based.
            std::int32_t from, to;
            if (i <= 3) {
                from = index[i], to = index[i + 1];
            } else if (index[1] > 1) {
                from = index[1] - 1, to = index[1];
            } else {
                from = index[4], to = index[4] + 1;
            }
            if (from < 1 || to < 1) break;
            const P m = AlongPath(path, static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - 1), fraction);
            s.SectionBarX[b] = m.x;
            s.SectionBarY[b] = m.y;
            break;
        }
    }
}

}  // namespace dralip::combined
