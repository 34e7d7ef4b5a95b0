#include <memory>

#include "plan_fixture.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/main_layout.h"

namespace virmon {
namespace {

using namespace plantest;

// The plan in the main window: the mouse over SCR picks the member under it
// and names it in the window's label.
TEST_F(PlanTest, MovingTheMouseOverThePlanPicksTheMember) {
    auto w = std::make_unique<ZovMain>();
    MainState.ScreenWidthPx = 1024;
    MainState.ScreenHeightPx = 768;
    LayoutMainWindow(*w);
    SetXAxis(1, 0);
    SetXAxis(2, 5);
    SetYAxis(1, 0);
    SetYAxis(2, 4);
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    SetView(40, 1, 1);
    int button = 0, shift = 0;
    float x = static_cast<float>(ToPixelX(2)), y = static_cast<float>(ToPixelY(2));
    ASSERT_TRUE(w->SCR.OnMouseMove);
    w->SCR.OnMouseMove(button, shift, x, y);
    EXPECT_EQ(MainState.CurrentMemberKind, 1);
    EXPECT_EQ(MainState.CurrentMemberNumber, 1);
    EXPECT_EQ(w->Label1.Caption(), " D101 ");
    EXPECT_TRUE(w->Label1.Visible());
    x = static_cast<float>(ToPixelX(8));
    w->SCR.OnMouseMove(button, shift, x, y);
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    EXPECT_FALSE(w->Label1.Visible());
    w.reset();
    SheetHost.PlanPicture = &plan;
}

}  // namespace
}  // namespace virmon
