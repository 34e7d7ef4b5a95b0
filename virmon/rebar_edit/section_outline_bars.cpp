/*
 * Moves a column's bars from the base rectangle they were laid out on to its real outline, using
 * the shared outline routine. The rectangle is taken from the work polygon first, the real outline
 * is then built into that same polygon, and the routine gets both together with the bar points.
 * The moved bars return to ColumnBars, while the turned outline, its corners and its cover path go
 * to the work polygon and SectionOutline. The routine's lists start at 0 and the editor's records
 * at 1, so the copies in between shift the index by one.
 */
#include "virmon/rebar_edit/section_outline_bars.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "engineering/design/outline_bar_input.h"
#include "engineering/design/section_outline_bars.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "virmon/column_results/column_bars.h"

namespace virmon {

SectionOutlineState SectionOutline;

namespace {

// A bar at either end of a bar edge lies on it.
bool OnBarEdge(engineering::OutlinePoint p, engineering::OutlinePoint a, engineering::OutlinePoint b) {
    // Narrowed to float first, so whether a bar lies on the edge is decided in the precision the
    // bars are stored in.
    auto v = [](engineering::OutlinePoint q) { return common::Vec2{static_cast<float>(q.x), static_cast<float>(q.y)}; };
    return common::PointOnSegmentCode2D(v(p), v(a), v(b)) >= 1;
}

// The editor's tables hold single-precision points.
const engineering::OutlineBarRules ViewerOutlineBarRules{true, OnBarEdge};

}  // namespace

void MoveBarsOntoOutline(std::int32_t position, std::int32_t member, double cover, bool quarterTurn) {
    SectionOutlineState& o = SectionOutline;
    common::WorkPolygonState& w = common::WorkPolygon;
    engineering::OutlineBarInput in;
    // Must run before BuildColumnOutline, which replaces the rectangle in the work polygon.
    engineering::TakeBarRectangle(in, w);

    // The real outline and its base-rectangle corners, built now for this
    // member (no corners left by an earlier outline).
    model::ColumnOutlineSides = model::ColumnOutlineSideState{};
    model::BuildColumnOutline(position, member, 0, 37);
    const std::int32_t n = w.WorkPolygonCount;
    engineering::TakeBuiltOutline(in, w, model::ColumnOutlineSides);
    in.Angle = model::Model.NodeTable[position].Angle;
    in.QuarterTurn = quarterTurn;
    in.Cover = cover;

    ColumnBarState& s = ColumnBars;
    std::vector<engineering::OutlinePoint> bars;
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) bars.push_back({s.Bars[static_cast<std::size_t>(i)].X, s.Bars[static_cast<std::size_t>(i)].Y});
    // Changes `bars` in place, keeping their order, so entry i - 1 still belongs to bar i below.
    const engineering::OutlineBarResult r = engineering::CarryBarsOntoOutline(in, bars, ViewerOutlineBarRules);
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        ColumnBar& bar = s.Bars[static_cast<std::size_t>(i)];
        bar.X = static_cast<float>(bars[static_cast<std::size_t>(i - 1)].x);
        bar.Y = static_cast<float>(bars[static_cast<std::size_t>(i - 1)].y);
    }

    // The outline in the editor's axes stays in the work polygon.
    for (std::int32_t j = 1; j <= n; ++j) {
        w.WorkPolygonX[j] = static_cast<float>(r.Outline[static_cast<std::size_t>(j - 1)].x);
        w.WorkPolygonY[j] = static_cast<float>(r.Outline[static_cast<std::size_t>(j - 1)].y);
    }
    auto vec = [](engineering::OutlinePoint p) { return common::Vec2{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    for (int k = 1; k <= 4; ++k) {
        o.PlainBarCorners[k] = vec(r.PlainCorners[static_cast<std::size_t>(k - 1)]);
        o.OutlineCorners[k] = vec(r.OutlineCorners[static_cast<std::size_t>(k - 1)]);
        o.OutlineCornerPoints[k] = r.CornerPoints[static_cast<std::size_t>(k - 1)];
    }
    o.PlainBarCorners[5] = o.PlainBarCorners[1];
    o.OutlineCorners[5] = o.OutlineCorners[1];
    // The last polygon point is left out and the count kept within the copy tables: 9 points give
    // 8, and an empty polygon gives 0, not -1.
    o.OutlineCopyCount = static_cast<std::int16_t>(std::clamp<std::int32_t>(n - 1, 0, 100));
    // Reversed starting limits, so the first copied point replaces them; with nothing copied they
    // stay as set here.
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
    // Record 0 is a filler that lets the path start at 1. The size test below fails only for the
    // first point, which keeps a side length of 0; a point at (30, 40) after one at (0, 0) gets
    // 50.
    o.CoverPath.assign(1, CoverPathRecord{});
    for (const engineering::OutlinePoint& p : r.CoverPath) {
        CoverPathRecord rec{static_cast<float>(p.x), static_cast<float>(p.y), 0, 0};
        if (o.CoverPath.size() >= 2) {
            const CoverPathRecord& q = o.CoverPath.back();
            rec.SideLength = common::Hypot(static_cast<double>(rec.X) - q.X, static_cast<double>(rec.Y) - q.Y);
        }
        o.CoverPath.push_back(rec);
    }
}

}  // namespace virmon
