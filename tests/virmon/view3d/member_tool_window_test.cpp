// The member tool window: its lists, the spin gesture and the viewport it hosts.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "support/temp_folder.h"
#include "virmon/view3d/fea_view_services.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

class MemberToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        MemberTool = MemberToolState{};
        FeaViewCalls = FeaViewCallState{};
    }
    void TearDown() override {
        tool1& w = MemberToolWindow();
        if (w.Loaded()) w.Unload();
    }
    testing_support::TempFolder folder;
};

TEST_F(MemberToolTest, ComponentPositionsSkipCodeSeven) {
    EXPECT_EQ(FeaComponentCode(0), 0);
    EXPECT_EQ(FeaComponentCode(6), 6);
    EXPECT_EQ(FeaComponentCode(7), 8);
    EXPECT_EQ(FeaComponentCode(11), 12);
}

TEST_F(MemberToolTest, APanelOpensOnItsSeismicCaseAndPlaneStress) {
    model::ResultFiles.FeaResultsFlag = 1;
    MemberTool.SelectedKind = 2;
    MemberTool.SelectedRow = 4;
    Model.BeamTable[4].V15 = 1;       // a shear-wall panel
    Model.BeamTable[4].LineAxis = 1002;
    tool1& w = MemberToolWindow();
    w.Show();
    EXPECT_EQ(MemberTool.ToolWindowReady, 2);
    EXPECT_TRUE(w.Combo1.Visible());
    EXPECT_TRUE(w.Combo2.Visible());
    EXPECT_EQ(w.Combo1.ListCount(), 15);
    EXPECT_EQ(MemberTool.FeaLoadCase, 11);
    EXPECT_EQ(MemberTool.FeaComponent, 5);
    EXPECT_EQ(FeaViewCalls.ContourCalls, 0);  // choosing during the load redraws nothing
    // Choosing "Mx Frame moment" stores code 8 and redraws the stress view.
    common::Ogl& ogl = w.NewViewport(1);
    (void)ogl;
    w.Combo2.SetListIndex(7);
    EXPECT_EQ(MemberTool.FeaComponent, 8);
    EXPECT_EQ(FeaViewCalls.LastComponent, 8);
    EXPECT_EQ(FeaViewCalls.ContourCalls, 1);
    EXPECT_EQ(w.OglTool1->m_OGLListSA, 4);  // the scene went to list 3 (after the 2 handed in)
    w.Unload();
    EXPECT_EQ(MemberTool.ToolViewKind, 0);
    EXPECT_EQ(MemberTool.ToolWindowReady, 0);
    // A list change of a closed window does nothing.
    w.Combo1_Click();
    EXPECT_EQ(FeaViewCalls.ContourCalls, 1);
}

TEST_F(MemberToolTest, TheMiddleButtonSpinsTheColumnView) {
    MemberTool.SelectedKind = 3;
    tool1& w = MemberToolWindow();
    w.Show();
    common::Ogl& ogl = w.NewViewport(2);
    ogl.SetProjectEye(1, 1, 1, 0, 0, 0, 5);
    for (const auto& [release, step] : {std::pair{125.0f, 0}, std::pair{175.0f, 2}}) {
        MemberTool.SpinState = 0;
        w.SCR_MouseDown(4, 100, 40);
        EXPECT_EQ(MemberTool.SpinState, 2);
        w.SCR_MouseUp(4, release, 40);
        EXPECT_EQ(MemberTool.SpinState, 3);
        EXPECT_EQ(MemberTool.SpinSpeed, step) << release;
        EXPECT_TRUE(w.Timer1.Enabled());
    }
    const std::int32_t before = MemberTool.SpinPosition;
    w.Timer1_Timer();
    EXPECT_EQ(MemberTool.SpinPosition, before + 2);
    EXPECT_FLOAT_EQ(ogl.AngleA1(), static_cast<float>(MemberTool.SpinPosition - 100));
    // Any press stops the spin.
    w.SCR_MouseDown(1, 10, 10);
    EXPECT_EQ(MemberTool.SpinState, 1);
    EXPECT_FALSE(w.Timer1.Enabled());
}

}  // namespace

namespace {

using namespace virmon;

class MemberToolOpening : public MemberToolTest {
protected:
    void SetUp() override {
        MemberToolTest::SetUp();
        ToolWindows = ToolWindowState{};
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1600;
        MainState.ScreenHeightPx = 1000;
        Model.BeamTable[3].Number = 103;
        Model.BeamCount = 3;
    }
};

TEST_F(MemberToolOpening, TheSheetsOfAMemberBringTheWindowOutWhenTheCommandAsksForIt) {
    BeamAnalysisResults(3);  // the window not asked for
    EXPECT_FALSE(MemberToolWindow().Loaded() && MemberToolWindow().Visible());
    ShowToolWindow(ToolWindowId::Tool1);
    BeamAnalysisResults(3);
    tool1& w = MemberToolWindow();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(MemberTool.SelectedKind, 2);
    EXPECT_EQ(MemberTool.SelectedRow, 3);
    EXPECT_EQ(MemberTool.ToolWindowState, 1);
    EXPECT_EQ(FeaViewCalls.LastSheet, "beam analysis");
    EXPECT_EQ(FeaViewCalls.LastRow, 3);
    // Beside the main window at its right edge: 0.4 x 1600 - 100 = 540 wide,
    // then 1600 - 730 = 870, and 30 more.
    EXPECT_NEAR(w.Width(), 900 * gui::TwipsPerPixelX(), 1);
    w.Unload();
    // Closing the window clears the main window's switch: the next sheet
    // does not bring it out until the command asks for it again.
    EXPECT_EQ(ToolWindows.Tool1, 0);
    ColumnInteractionDiagram(-4);
    EXPECT_FALSE(MemberToolWindow().Loaded() && MemberToolWindow().Visible());
    ShowToolWindow(ToolWindowId::Tool1);
    // A column's sheet (a negative row asks for the existing bars).
    ColumnInteractionDiagram(-4);
    EXPECT_TRUE(MemberToolWindow().Visible());
    EXPECT_EQ(MemberTool.SelectedKind, 3);
    EXPECT_EQ(MemberTool.SelectedRow, 4);
    EXPECT_EQ(FeaViewCalls.LastSheet, "interaction diagram");
}

}  // namespace
