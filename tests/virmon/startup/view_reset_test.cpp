/*
 * Drives CloseToolViews through its three arguments: 0 when a member or combination view opens, 1
 * for the return to the plan, and 2, which is checked only for its effect on three buttons. The
 * function takes no window and returns nothing that is read, so the tests prepare shared global
 * state, call it, and then inspect the globals and the controls of the window w. Several tests
 * call it more than once, and there each call starts from the state the previous one left.
 */
#include "virmon/startup/view_reset.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "virmon/commands/command_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/startup/main_layout.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {
namespace {

class ViewResetTest : public ::testing::Test {
protected:
    // The state structs are globals that outlive a test, so they are put back to their defaults
    // here. The screen size must follow the reset of MainState, which would wipe it, and it is in
    // place before the window is laid out.
    void SetUp() override {
        MainState = MainWindowState{};
        FeaViews = FeaViewStateValues{};
        FeaDisplay.FeaMainViewState = 0;
        ToolWindows = ToolWindowState{};
        View3D = View3DState{};
        PlanView = PlanViewState{};
        Settings = ViewerSettings{};
        common::Language = common::LanguageState{};
        ResetProjectModel();
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        LayoutMainWindow(w);
    }
    ZovMain w;
};

// The values set here differ from what a completed return leaves: elsewhere in these tests
// MainViewState ends at 1, Frame[1] is shown and a Tool2 of 2 drops to 1. Finding them unchanged
// therefore shows that the return stopped early.
TEST_F(ViewResetTest, ReturnToPlanLeavesARunningAnimationAlone) {
    FeaDisplay.FeaMainViewState = 50;
    MainState.MainViewState = 5;
    MainState.FeaCommandMarker = 7;
    w.Command[8].SetEnabled(false);
    w.Frame[1].SetVisible(false);
    ToolWindows.Tool2 = 2;
    CloseToolViews(1);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 50);
    EXPECT_EQ(MainState.MainViewState, 5);
    EXPECT_FALSE(w.Command[8].Enabled());
    EXPECT_FALSE(w.Frame[1].Visible());
    EXPECT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(MainState.FeaCommandMarker, 0);  // cleared before the test of the animation
}

TEST_F(ViewResetTest, BackOnThePlanTheNextMemberIsNotReachedByAStep) {
    // SetUp does not reset Commands, so this test clears it itself.
    Commands = CommandStateValues{};
    Commands.PreviousMember = {4, 1};
    // A member view opening (mode 0) keeps the step.
    CloseToolViews(0);
    EXPECT_EQ(Commands.PreviousMember.Number, 4);
    // Even while an animation keeps the view, the return forgets it.
    FeaDisplay.FeaMainViewState = 50;
    CloseToolViews(1);
    EXPECT_EQ(Commands.PreviousMember.Number, 0);
    EXPECT_EQ(Commands.PreviousMember.Kind, 1);
}

TEST_F(ViewResetTest, ReturnToTheFoundationPlanKeepsTheFoundationPanel) {
    Model.CurrentStorey = -1;
    MainState.MainViewState = 4;
    // Opening a view first hides Frame[0], so finding it visible later is the work of the return.
    CloseToolViews(0);
    EXPECT_FALSE(w.Frame[0].Visible());
    CloseToolViews(1);
    EXPECT_TRUE(w.Frame[10].Visible());
    EXPECT_FALSE(w.Frame[1].Visible());
    EXPECT_TRUE(w.Frame[0].Visible());
    EXPECT_TRUE(w.Frame[14].Visible());
    EXPECT_EQ(MainState.MainViewState, 1);

    // Frame[10] is still visible from the foundation plan, so this second return has to hide it as
    // well as show Frame[1].
    Model.CurrentStorey = 2;
    CloseToolViews(1);
    EXPECT_FALSE(w.Frame[10].Visible());
    EXPECT_TRUE(w.Frame[1].Visible());
}

TEST_F(ViewResetTest, ReturnToPlanClosesOrHidesEachToolWindowByItsRule) {
    // Unlike 50, a state of 150 does not stop the return: the results are released once and the
    // state goes to 0.
    FeaDisplay.FeaMainViewState = 150;
    ToolWindows.Tool1 = 2;
    ToolWindows.Tool1Mode = 3;       // reused by another view: unloaded
    ToolWindows.Tool2 = 2;           // hidden
    ToolWindows.Kold = 2;            // unloaded
    ToolWindows.Tool5 = 2;           // no move to the right: hidden
    ToolWindows.ToolKir = 1;         // not shown: left as it is
    ToolWindows.Force = 2;
    // Starts at 1 like ToolKir, yet ends at 0 where ToolKir keeps its 1.
    ToolWindows.Wallfrm = 1;
    ToolWindows.KombineShown = 1;
    // This flag pairs with the member view, which turns 1 into 2; the return turns 2 back into 1.
    ToolWindows.TemRprFlag = 2;
    MainState.PlanRedrawFlag = 1;
    View3D.View3DOpened = 1;
    MainState.StoredX1 = 4;
    CloseToolViews(1);
    EXPECT_EQ(FeaViews.ReleaseRuns, 1);
    EXPECT_EQ(FeaDisplay.FeaMainViewState, 0);
    EXPECT_EQ(ToolWindows.Tool1, 0);
    EXPECT_EQ(ToolWindows.Tool2, 1);
    EXPECT_EQ(ToolWindows.Kold, 0);
    EXPECT_EQ(ToolWindows.Tool5, 1);
    EXPECT_EQ(ToolWindows.ToolKir, 1);
    EXPECT_EQ(ToolWindows.Force, 0);
    EXPECT_EQ(ToolWindows.Wallfrm, 0);
    EXPECT_EQ(ToolWindows.KombineShown, 0);
    EXPECT_EQ(ToolWindows.TemRprFlag, 1);
    EXPECT_EQ(MainState.PlanRedrawFlag, 0);
    EXPECT_EQ(PlanView.DrawCount, 1);
    EXPECT_TRUE(View3D.Visible);
    EXPECT_TRUE(View3D.TimerEnabled);
    EXPECT_EQ(MainState.StoredX1, 0);
    EXPECT_FALSE(w.Command[0].Visible());
}

TEST_F(ViewResetTest, MemberViewShowsTheResultSurfaceOverThePlan) {
    common::Language.EnglishFlag = 1;
    MainState.CurrentMemberKind = 2;
    ToolWindows.TemRprFlag = 1;
    View3D.View3DOpened = 1;
    View3D.Visible = true;
    CloseToolViews(0);
    EXPECT_TRUE(w.EKR[0].Visible());
    EXPECT_EQ(w.EKR[0].Left(), w.SCR.Left());
    EXPECT_EQ(w.EKR[0].Height(), w.SCR.Height());
    EXPECT_FALSE(w.SCR.Enabled());
    EXPECT_FALSE(w.Command[8].Enabled());
    EXPECT_TRUE(w.Command[78].Visible());
    EXPECT_FALSE(w.Frame[14].Visible());
    EXPECT_EQ(w.StatusBar1.Panels(6).Text(), "Esc : Exit Menu");
    EXPECT_FALSE(View3D.Visible);
    EXPECT_EQ(ToolWindows.TemRprFlag, 2);
    EXPECT_EQ(w.TopMenu.Height(), 23);
    EXPECT_FALSE(w.TopMenu.Enabled());

    // Kind 2 left Command[78] visible and no return comes between, so the second opening must hide
    // it itself.
    MainState.CurrentMemberKind = 1;
    CloseToolViews(0);
    EXPECT_FALSE(w.Command[78].Visible());
}

TEST_F(ViewResetTest, CombinationViewPlacesKombineAtTheScreensRightEdge) {
    MainState.MainViewState = 3;
    Settings.LftFrmLock = 2;
    ToolWindows.KombineWidth = 4500;
    CloseToolViews(0);
    EXPECT_FALSE(w.EKR[0].Visible());
    EXPECT_TRUE(w.SCR.Enabled());
    EXPECT_EQ(ToolWindows.KombineShown, 1);
    // 15 window units per pixel: 1280 * 15 = 19200, less the width of 4500 gives 14700, shifted by
    // the window's own left edge.
    EXPECT_EQ(ToolWindows.KombineLeft, 1280 * 15 + w.Left() - 4500);
    EXPECT_EQ(ToolWindows.KombineTop, MainState.PlanScreenTop);
    EXPECT_TRUE(ToolWindows.KombineMoveLock);
}

TEST_F(ViewResetTest, PileRebarButtonsHideOnlyForAMemberView) {
    MainState.CurrentMemberKind = 15;
    CloseToolViews(0);
    for (int k : {19, 20, 21}) EXPECT_FALSE(w.Command[k].Visible()) << k;
    CloseToolViews(2);
    for (int k : {19, 20, 21}) EXPECT_TRUE(w.Command[k].Visible()) << k;
    // Hides the buttons again; otherwise the check after the return could pass on what mode 2 had
    // shown.
    CloseToolViews(0);
    CloseToolViews(1);
    for (int k : {19, 20, 21}) EXPECT_TRUE(w.Command[k].Visible()) << k;
    EXPECT_FALSE(w.Command[29].Visible());
    EXPECT_FALSE(w.Command[80].Visible());
}

}  // namespace
}  // namespace virmon
