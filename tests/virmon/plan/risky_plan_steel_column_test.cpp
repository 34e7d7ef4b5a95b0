// The risky-building plan's steel columns: the profile outline turned by the
// node angle less a quarter turn, its points rounded to the nearest pixel,
// and the label beside the outline's last point.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/member_labels.h"
#include "common/helpers/steel_profile_state.h"
#include "plan_fixture.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_view.h"

namespace virmon {
namespace {

using namespace plantest;

class RiskyPlanSteelColumn : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetNode(1, 2, 1);  // (5, 0)
        SetColumn(1, 1, 1, 40);
        SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
        // An I-section 400 mm deep and 200 mm wide with sharp corners: its
        // outline starts and closes at the flange tip (b/2, h/2) = (100, 200)
        // mm, which the reversed outline holds as its last point.
        common::SteelProfileRecord& pr = common::SteelProfiles.SteelProfileTable[1];
        pr.ProfileName = "I 400";
        pr.ProfileKind = 1;
        pr.ProfileDepth = 400;
        pr.ProfileWidth = 200;
        pr.WebThickness = 10;
        pr.FlangeThickness = 15;
        common::SteelProfiles.SteelProfileCount = 1;
        Model.ColumnTable[1].ProfileNumber = 1;
        common::Materials.SeismicCodeIndex = 6;
        plan.AttachRecorder(&rec);
    }
};

// The outline is turned by a = angle / 57.29577951308232 - pi / 2; a point
// (x0, y0) goes to (x0 cos a + y0 sin a, -x0 sin a + y0 cos a), so the tip
// (10, 20) cm goes to
//   90 degrees: a = 0      -> (10, 20)
//    0 degrees: a = -pi/2  -> (-20, 10)
//  180 degrees: a = pi/2   -> (20, -10).
// Its pixel is nearest((5 + OX + x / 100) s), nearest((0 + OY + y / 100) s)
// and the label sits at (that x + 0.5 R, that y + R), R = s / 5 held to
// 11..72, in the view the drawing fits (scale s, offsets OX, OY).
TEST_F(RiskyPlanSteelColumn, TheLabelSitsHalfASizeRightAndASizeBelowTheOutlinesLastPoint) {
    struct Case {
        std::int16_t angle;
        double x, y;  // the turned tip, cm
    };
    for (const Case& c : {Case{90, 10, 20}, Case{0, -20, 10}, Case{180, 20, -10}}) {
        SCOPED_TRACE(c.angle);
        rec.Clear();
        PlanView.DeferredLabelCount = 0;
        Model.NodeTable[1].Angle = c.angle;
        DrawRiskyBuildingPlan(1);
        const double s = PlanScale(), ox = PlanOffsetX(), oy = PlanOffsetY();
        const double r = std::clamp(s / 5, 11.0, 72.0);
        const double px = std::nearbyint((5 + ox + c.x / 100) * s), py = std::nearbyint((oy + c.y / 100) * s);
        // The outline: 13 points, the last one the tip, in the column colours.
        bool found = false;
        for (const gui::DrawRecord& d : rec.OfKind(gui::DrawKind::Polygon)) {
            if (d.coords.size() != 26) continue;
            found = true;
            EXPECT_EQ(d.coords[24], px);
            EXPECT_EQ(d.coords[25], py);
        }
        EXPECT_TRUE(found) << rec.Dump();
        const std::string text = "S" + common::ElementName(101, 100);
        const DeferredLabel* label = nullptr;
        for (std::int32_t i = 1; i <= PlanView.DeferredLabelCount; ++i)
            if (PlanView.DeferredLabels[i].Text == text) label = &PlanView.DeferredLabels[i];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->X, static_cast<std::int32_t>(std::nearbyint(px + 0.5 * r)));
        EXPECT_EQ(label->Y, static_cast<std::int32_t>(std::nearbyint(py + r)));
        EXPECT_EQ(label->Angle, 0);
    }
}

}  // namespace
}  // namespace virmon
