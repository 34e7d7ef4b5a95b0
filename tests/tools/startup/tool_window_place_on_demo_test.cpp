// Where the floating tool windows open on the demo project started as the
// program starts: at the plan's top-left corner on the screen, the place the
// main window's layout keeps for them.

#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "startup_fixture.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/foundation/foundation_check.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/seismic/behaviour_factor_window.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

class ToolWindowPlaceOnDemo : public StartupFixture {};

// The layout puts SCR at (43, 75) pixels in the main window, so the plan's
// corner on the screen is 15 twips x 43 + the window's Left + 30 across and
// 15 x 75 + its Top + 30 down: that is the tool windows' place.
TEST_F(ToolWindowPlaceOnDemo, TheBehaviourFactorWindowOpensAtThePlansCorner) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(MemberTool.ToolWindowLeft, MainState.PlanScreenLeft);
    EXPECT_EQ(MemberTool.ToolWindowTop, MainState.PlanScreenTop);
    const double tpp = gui::TwipsPerPixelX();
    EXPECT_DOUBLE_EQ(MemberTool.ToolWindowLeft, rt::CLng(tpp * 43 + window->Left() + 30));
    // The report list's arrangement button opens the behaviour factor window there.
    window->ZovList1.SetVisible(true);
    window->ZovListButton.SetVisible(true);
    MainEvents.ListButtonAction = 1;
    gui::DialogResponder answers;
    for (int k = 0; k < 4; ++k) answers.AnswerMsgBox(gui::vbOK);
    ReportListButtonClick(*window);
    Rduzen* r = CurrentBehaviourFactorWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->Left(), MainState.PlanScreenLeft);
    EXPECT_DOUBLE_EQ(r->Top(), MainState.PlanScreenTop);
    EXPECT_FALSE(window->ZovList1.Visible());
    EXPECT_FALSE(window->ZovListButton.Visible());
    CloseBehaviourFactorWindow();
}

// The foundation check window stands 30 twips left of and 45 above that place.
TEST_F(ToolWindowPlaceOnDemo, TheFoundationCheckWindowOpensJustAboveAndLeftOfThePlansCorner) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CheckFoundations();
    ASSERT_EQ(ToolWindows.TemRprFlag, 1);
    FoundationCheckWindow& w = TheFoundationCheckWindow();
    EXPECT_DOUBLE_EQ(w.Left(), MainState.PlanScreenLeft - 30);
    EXPECT_DOUBLE_EQ(w.Top(), MainState.PlanScreenTop - 45);
}

}  // namespace
}  // namespace virmon::test
