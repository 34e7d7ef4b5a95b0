#include "dralip/chapters/combined/section_outline_bars.h"

#include <vector>

#include "common/geometry/work_polygon.h"
#include "engineering/design/outline_bar_input.h"
#include "engineering/design/section_outline_bars.h"
#include "dralip/plan/member_outline.h"
#include "dralip/plan/point_location.h"
#include "dralip/plan/section_workspace.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"

namespace dralip::combined {

namespace {

// A bar short of both ends of a bar edge lies on it.
bool OnBarEdge(engineering::OutlinePoint p, engineering::OutlinePoint a, engineering::OutlinePoint b) {
    auto v = [](engineering::OutlinePoint q) { return PlanPoint{static_cast<float>(q.x), static_cast<float>(q.y)}; };
    return PointOnSegmentCheck(v(p), v(a), v(b)) != 0;
}

const engineering::OutlineBarRules PrinterOutlineBarRules{false, OnBarEdge};

}  // namespace

void MapBarsOntoCurvedOutline(std::int32_t node, std::int32_t member, double cover, bool turned) {
    common::WorkPolygonState& w = common::WorkPolygon;
    if (w.WorkPolygonCount < 5) return;
    engineering::OutlineBarInput in;
    // The bar rectangle: the section rectangle in the work polygon.
    engineering::TakeBarRectangle(in, w);

    // The outline and its corners, built now for this member.
    model::ColumnOutlineSides = model::ColumnOutlineSideState{};
    BuildColumnOutline(node, member, 2, 21);
    if (w.WorkPolygonCount < 4) return;
    engineering::TakeBuiltOutline(in, w, model::ColumnOutlineSides);
    in.Angle = model::Model.NodeTable[node].Angle;
    in.QuarterTurn = turned;
    in.Cover = cover;

    SectionWorkspaceState& s = SectionWorkspace;
    std::vector<engineering::OutlinePoint> bars;
    for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) bars.push_back({s.SectionBarX[b], s.SectionBarY[b]});
    const engineering::OutlineBarResult r = engineering::CarryBarsOntoOutline(in, bars, PrinterOutlineBarRules);
    for (std::int32_t b = 1; b <= s.SectionBarCount; ++b) {
        s.SectionBarX[b] = bars[static_cast<std::size_t>(b - 1)].x;
        s.SectionBarY[b] = bars[static_cast<std::size_t>(b - 1)].y;
    }
    // The outline in the section's axes stays in the work polygon.
    for (std::size_t i = 0; i < r.Outline.size(); ++i) {
        w.WorkPolygonX[static_cast<std::int32_t>(i) + 1] = static_cast<float>(r.Outline[i].x);
        w.WorkPolygonY[static_cast<std::int32_t>(i) + 1] = static_cast<float>(r.Outline[i].y);
    }
    common::PolygonExtents();
}

}  // namespace dralip::combined
