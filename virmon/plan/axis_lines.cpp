/*
 * Draws two line overlays on the plan: the axes of the straight beams that belong to a storey or
 * pass through its level, and the numbered highlight lines. Both work straight from model and view
 * state and do nothing without a picture.
 */
#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/member_labels_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"

using namespace model;

namespace virmon {

using namespace planfields;

void DrawBeamAxisLines(std::int32_t drawn) {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    p->SetDrawStyle(3);
    const float level = StoreyLevel(drawn);
    StoreyOfNumbers storeyOf(Model.BeamDivisor);
    for (std::int32_t i = 1; i <= 30001; ++i) {
        const std::int32_t number = BeamNumber(i);
        // Number 0 ends the beam list; entries behind it are not looked at.
        if (number == 0) break;
        const std::int32_t s = storeyOf(number);
        if (s < 0 || s > 100) continue;
        if (s != drawn) {
            // The top offset of the beam's start end stands for the beam.
            const double top = StoreyLevel(s) + BeamStartLevel(i) / 100.0;
            const double bottom = top - BeamDepth(i) / 100.0;
            // A beam of another storey is drawn only if its body passes through the drawn level
            // with 0.1 m to spare on both sides. With top 3.50 and bottom 2.50, a level of 3.00
            // passes, while 3.45 fails because 3.40 is below it.
            if (static_cast<float>(bottom + 0.1) > level || static_cast<float>(top - 0.1) < level) continue;
        }
        const std::int32_t a = BeamAxis(i), sa = BeamStartAxis(i), ea = BeamEndAxis(i);
        if (a == 0 || sa == 0 || ea == 0) continue;
        // A straight line between the ends would not follow a curved beam.
        if (BeamBulge(i) != 0) continue;
        const double x1 = std::floor(ToPixelX(common::AxisCrossX(a, sa)));
        const double y1 = std::floor(ToPixelY(common::AxisCrossY(a, sa)));
        const double x2 = std::floor(ToPixelX(common::AxisCrossX(a, ea)));
        const double y2 = std::floor(ToPixelY(common::AxisCrossY(a, ea)));
        p->Line(x1, y1, x2, y2, gui::QBColor(4));
    }
}

void DrawEdgeLines() {
    gui::Picture* p = PlanPicture();
    if (!p) return;
    const PlanViewState& v = PlanView;
    const double s = PlanScale();
    const std::int32_t n = std::min(v.HighlightLineCount, HighlightLineLimit);
    auto px = [&](double x) { return rt::RoundEven((x + PlanOffsetX()) * s); };
    auto py = [&](double y) { return rt::RoundEven((y + PlanOffsetY()) * s); };
    // All wide blue strokes go down before the narrower yellow ones, so no later border can cover
    // an earlier line's core.
    p->SetDrawWidth(s > 50 ? 5 : 3);
    for (std::int32_t i = 1; i <= n; ++i) {
        const HighlightLine& l = v.HighlightLines[i];
        p->Line(px(l.X1), py(l.Y1), px(l.X2), py(l.Y2), gui::QBColor(1));
    }
    const double height = 1.5 * v.LabelHeight;
    for (std::int32_t i = 1; i <= n; ++i) {
        const HighlightLine& l = v.HighlightLines[i];
        p->SetDrawWidth(s > 50 ? 3 : 1);
        p->Line(px(l.X1), py(l.Y1), px(l.X2), py(l.Y2), gui::QBColor(14));
        DrawPlanLabel(rt::Str(i), px(l.X1), py(l.Y1), height, 15, 0);
        // The end of line i carries the number that line i + 1 starts with. The last end stays
        // without one, so a closed outline does not get n + 1 written over its first corner.
        if (i < n) DrawPlanLabel(rt::Str(i + 1), px(l.X2), py(l.Y2), height, 15, 0);
        if (s > 50) {
            p->SetDrawWidth(1);
            p->SetDrawStyle(1);
            p->Line(px(l.X1), py(l.Y1), px(l.X2), py(l.Y2), gui::RGB(128, 128, 128));
            p->SetDrawStyle(0);
        }
    }
    p->SetDrawWidth(1);
}

}  // namespace virmon
