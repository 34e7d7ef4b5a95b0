// The plan's hover while edge walls are edited (edge-wall mode 1): only a
// column marked as a wall and a wall panel of the beam table are offered;
// anything else puts the label away and leaves no current member.

#include <memory>

#include "plan_fixture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_view.h"

namespace plantest {
namespace {

class EdgeWallHover : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        w = std::make_unique<virmon::ZovMain>();
        w->SCR.Move(0, 0, 395, 295);
        virmon::PlanMembers = virmon::PlanMemberValueState{};
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 10);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(20, 2, 2);  // plan (0, 0) at pixel (40, 40)
        // A column at (5, 0), a beam from (0, 0) to (10, 0) on the first Y
        // axis and a slab over the first bay.
        SetNode(1, 2, 1);
        SetColumn(1, 1, 1, 40);
        SetBeam(1, 1, 2001, 1001, 1003, 30, 50);
        SetSlab(1, 101, 1001, 1002, 2001, 2002);
        virmon::PlanView.PlanPickMode = 1;
        common::MemberLabels.EdgeWallMode = 1;
    }
    void TearDown() override {
        w.reset();
        PlanTest::TearDown();
    }
    // Hovers at a plan point, with a current member left from before.
    void HoverAt(double x, double y) {
        virmon::MainState.CurrentMemberKind = 9;
        virmon::MainState.CurrentMemberNumber = 9;
        w->Label1.SetVisible(true);
        virmon::PlanMouseMove(*w, 0, 0, static_cast<float>(virmon::ToPixelX(x)), static_cast<float>(virmon::ToPixelY(y)));
    }
    std::unique_ptr<virmon::ZovMain> w;
};

TEST_F(EdgeWallHover, OnlyAWallColumnOrAWallPanelIsOffered) {
    const struct {
        const char* what;
        double x, y;
        int wallMark, panelByte;
        int kind, number;       // the current member after the hover; kind 0: none (number not looked at)
        const char* caption;    // the label's, when it shows
    } cases[] = {
        {"column without wall mark", 5.1, 0.1, 0, 0, 0, 0, nullptr},
        {"column with wall mark", 5.1, 0.1, 1, 0, 3, 1, " S101 "},
        {"beam", 2, 0.1, 0, 0, 0, 0, nullptr},
        {"panel of kind 1", 2, 0.1, 0, 1, 0, 0, nullptr},
        {"panel of kind 2", 2, 0.1, 0, 2, 2, 1, " K101 "},
        {"slab", 2, 2, 1, 2, 0, 0, nullptr},
        {"nothing", 20, 2, 1, 2, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        virmon::PlanMembers.Columns[1].WallMark = static_cast<std::int16_t>(c.wallMark);
        Model.BeamTable[1].V15 = static_cast<std::uint8_t>(c.panelByte);
        HoverAt(c.x, c.y);
        EXPECT_EQ(virmon::MainState.CurrentMemberKind, c.kind);
        if (c.kind != 0) {
            EXPECT_EQ(virmon::MainState.CurrentMemberNumber, c.number);
        }
        EXPECT_EQ(w->Label1.Visible(), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(w->Label1.Caption(), c.caption);
        }
    }
}

}  // namespace
}  // namespace plantest
