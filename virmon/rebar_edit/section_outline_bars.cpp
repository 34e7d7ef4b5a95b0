#include "virmon/rebar_edit/section_outline_bars.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "virmon/column_results/column_bars.h"

namespace virmon {

SectionOutlineState SectionOutline;

namespace {

constexpr double DegPerRad = 57.2957795130823;
const double Pi = 4 * std::atan(1.0);

// Point p moved into the section by `cover` along the bisector of its two
// sides (to `prev` and to `next`); a corner whose half angle has a sine
// below 0.1 moves by the cover itself.
common::Vec2 Inset(const common::Vec2& prev, const common::Vec2& p, const common::Vec2& next, double cover) {
    const double a1 = common::VectorAngle(p.x, prev.x, p.y, prev.y);
    double a2 = common::VectorAngle(p.x, next.x, p.y, next.y);
    if (a2 < a1) a2 += 2 * Pi;
    const double half = (a2 - a1) / 2;
    double s = std::fabs(std::sin(half));
    if (static_cast<float>(s) < 0.1f) s = 1;
    const double dir = a1 + half, dist = cover / s;
    return {static_cast<float>(p.x + dist * std::cos(dir)), static_cast<float>(p.y + dist * std::sin(dir))};
}

// Corners 1..4 of `c` moved in by `cover`, corner 5 repeating 1.
void InsetCorners(rt::Table<common::Vec2, 0, 10>& c, double cover) {
    common::Vec2 in[5];
    for (int i = 1; i <= 4; ++i) in[i] = Inset(c[i == 1 ? 4 : i - 1], c[i], c[i == 4 ? 1 : i + 1], cover);
    for (int i = 1; i <= 4; ++i) c[i] = in[i];
    c[5] = c[1];
}

}  // namespace

common::Vec2 PointAlongCoverPath(std::int32_t from, std::int32_t to, double& t) {
    const std::vector<CoverPathRecord>& path = SectionOutline.CoverPath;
    const std::int32_t last = static_cast<std::int32_t>(path.size()) - 1;
    if (from < 1 || to > last || to <= from) return {0, 0};
    double total = 0;
    for (std::int32_t j = from + 1; j <= to; ++j) total += path[static_cast<std::size_t>(j)].SideLength;
    const double want = t * total;
    double run = 0;
    for (std::int32_t j = from + 1; j <= to; ++j) {
        const CoverPathRecord& a = path[static_cast<std::size_t>(j - 1)];
        const CoverPathRecord& b = path[static_cast<std::size_t>(j)];
        if (run + b.SideLength >= want) {
            t = j;
            if (b.SideLength <= 0) return {a.X, a.Y};
            const double u = (want - run) / b.SideLength;
            return {static_cast<float>(a.X + (b.X - a.X) * u), static_cast<float>(a.Y + (b.Y - a.Y) * u)};
        }
        run += b.SideLength;
    }
    t = to;
    return {path[static_cast<std::size_t>(to)].X, path[static_cast<std::size_t>(to)].Y};
}

void MoveBarsOntoOutline(std::int32_t position, std::int32_t member, double cover, bool quarterTurn) {
    SectionOutlineState& o = SectionOutline;
    common::WorkPolygonState& w = common::WorkPolygon;
    // The plain bar corners: the laid-out rectangle's corners moved in.
    for (int i = 1; i <= 4; ++i) o.PlainBarCorners[i] = {w.WorkPolygonX[i], w.WorkPolygonY[i]};
    InsetCorners(o.PlainBarCorners, cover);

    // The real outline and its base-rectangle corners, in the editor's axes.
    model::BuildColumnOutline(position, member, 0, 37);
    const model::ColumnOutlineSideState& sides = model::ColumnOutlineSides;
    for (int k = 1; k <= 4; ++k) {
        o.OutlineCorners[k] = {sides.CornerPoints[k].x, sides.CornerPoints[k].y};
        o.OutlineCornerPoints[k] = sides.CornerIndex[k];
    }
    o.OutlineCorners[5] = o.OutlineCorners[1];
    const double angle = model::Model.NodeTable[position].Angle;
    if (std::nearbyint(angle) != 0 || quarterTurn) {
        double phi = quarterTurn ? Pi / 2 : 0;
        if (angle != 0) phi += angle / DegPerRad;
        common::RotatePolygon(phi);
        for (int k = 1; k <= 4; ++k) {
            const common::Vec2 c = o.OutlineCorners[k];
            const double a = common::VectorAngle(0, c.x, 0, c.y) + phi, r = common::Hypot(c.x, c.y);
            o.OutlineCorners[k] = {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
        }
        o.OutlineCorners[5] = o.OutlineCorners[1];
    }
    const std::int32_t n = w.WorkPolygonCount;
    o.OutlineCopyCount = static_cast<std::int16_t>(std::clamp<std::int32_t>(n - 1, 0, 100));
    w.PolygonMaxX = w.PolygonMaxY = -1000;
    w.PolygonMinX = w.PolygonMinY = 1000;
    for (std::int32_t j = 1; j <= o.OutlineCopyCount; ++j) {
        o.OutlineCopyX[j] = w.WorkPolygonX[j];
        o.OutlineCopyY[j] = w.WorkPolygonY[j];
        w.PolygonMaxX = std::max(w.PolygonMaxX, w.WorkPolygonX[j]);
        w.PolygonMinX = std::min(w.PolygonMinX, w.WorkPolygonX[j]);
        w.PolygonMaxY = std::max(w.PolygonMaxY, w.WorkPolygonY[j]);
        w.PolygonMinY = std::min(w.PolygonMinY, w.WorkPolygonY[j]);
    }
    // Corner order: clockwise like the outline.
    double signedSum = 0;
    for (int k = 1; k <= 4; ++k)
        signedSum += static_cast<double>(o.OutlineCorners[k].x) * o.OutlineCorners[k + 1].y -
                     static_cast<double>(o.OutlineCorners[k + 1].x) * o.OutlineCorners[k].y;
    if (signedSum > 0) {
        std::swap(o.OutlineCorners[1], o.OutlineCorners[4]);
        std::swap(o.OutlineCorners[2], o.OutlineCorners[3]);
        o.OutlineCorners[5] = o.OutlineCorners[1];
    }
    InsetCorners(o.OutlineCorners, cover);

    // The cover path: every outline point moved in by the cover.
    o.CoverPath.assign(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)) + 1, CoverPathRecord{});
    const std::int32_t m = n - 1;
    for (std::int32_t j = 1; j <= m; ++j) {
        const common::Vec2 prev{w.WorkPolygonX[j == 1 ? m : j - 1], w.WorkPolygonY[j == 1 ? m : j - 1]};
        const common::Vec2 next{w.WorkPolygonX[j == m ? 1 : j + 1], w.WorkPolygonY[j == m ? 1 : j + 1]};
        const common::Vec2 p = Inset(prev, {w.WorkPolygonX[j], w.WorkPolygonY[j]}, next, cover);
        o.CoverPath[static_cast<std::size_t>(j)].X = p.x;
        o.CoverPath[static_cast<std::size_t>(j)].Y = p.y;
    }
    if (n < 2) return;
    o.CoverPath[static_cast<std::size_t>(n)] = o.CoverPath[1];
    for (std::int32_t j = 2; j <= n; ++j) {
        CoverPathRecord& r = o.CoverPath[static_cast<std::size_t>(j)];
        const CoverPathRecord& q = o.CoverPath[static_cast<std::size_t>(j - 1)];
        r.SideLength = common::Hypot(static_cast<double>(r.X) - q.X, static_cast<double>(r.Y) - q.Y);
    }

    // Each real corner takes the nearest plain corner.
    common::Vec2 plain[6];
    for (int k = 1; k <= 4; ++k) {
        double best = 1000;
        plain[k] = o.PlainBarCorners[k];
        for (int j = 1; j <= 4; ++j) {
            const double d = common::Vec2Distance(o.OutlineCorners[k], o.PlainBarCorners[j]);
            if (d < best) best = d, plain[k] = o.PlainBarCorners[j];
        }
    }
    for (int k = 1; k <= 4; ++k) o.PlainBarCorners[k] = plain[k];
    o.PlainBarCorners[5] = o.PlainBarCorners[1];
    // An outline without marked corners is the rectangle itself: the bars stay.
    for (int k = 1; k <= 4; ++k)
        if (o.OutlineCornerPoints[k] < 1 || o.OutlineCornerPoints[k] > n) return;

    ColumnBarState& s = ColumnBars;
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        ColumnBar& bar = s.Bars[static_cast<std::size_t>(i)];
        const common::Vec2 p{bar.X, bar.Y};
        for (int l = 1; l <= 4; ++l) {
            const common::Vec2& a = o.PlainBarCorners[l];
            const common::Vec2& b = o.PlainBarCorners[l + 1];
            if (common::PointOnSegmentCode2D(p, a, b) < 1) continue;
            std::int32_t from = o.OutlineCornerPoints[l], to = l < 4 ? o.OutlineCornerPoints[l + 1] : 0;
            if (l == 4) {
                if (o.OutlineCornerPoints[1] >= 2) {
                    from = o.OutlineCornerPoints[1] - 1, to = o.OutlineCornerPoints[1];
                } else {
                    from = o.OutlineCornerPoints[4], to = o.OutlineCornerPoints[4] + 1;
                }
            }
            const double edge = common::Vec2Distance(a, b);
            double t = edge > 0 ? std::clamp(common::Vec2Distance(p, a) / edge, 0.0, 1.0) : 0.0;
            if (to > from && from >= 1 && to <= n) {
                const common::Vec2 q = PointAlongCoverPath(from, to, t);
                bar.X = q.x;
                bar.Y = q.y;
            }
            break;
        }
    }
}

}  // namespace virmon
