// The report list's action button (the wall-effect analysis and the
// behaviour factor arrangement) and the way back from a beam's detail
// picture to its sheet, from the report list and from the picture itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/beam_sheet_return.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/behaviour_factor_window.h"
#include "virmon/startup/viewer_ports.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class ReportListActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        testing_support::SetEnvironment("ZOV_TEST", "1");
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        PlanView = PlanViewState{};
        ToolWindows = ToolWindowState{};
        DesignRuns = DesignRunState{};
        common::Language.EnglishFlag = 0;
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = dir.File("DEMO");
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        CloseBehaviourFactorWindow();
        w.reset();
        rt::Files.CloseAll();
        ToolWindows = ToolWindowState{};
        MemberTool = MemberToolState{};
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

// Action 0, after the wall-effect analysis: the list goes, the building is
// designed again with the mask 6 (beams and columns), and bit value 1 of the
// design flags word in ".SMX" record 1 is set, the other bits kept.
TEST_F(ReportListActionsTest, TheWallEffectActionDesignsWithMaskSixAndMarksTheFlagsWord) {
    const std::string smx = ResultPath(Paths.ProjectBasePath, ".SMX");
    std::ofstream(smx, std::ios::binary) << std::string(VerticalRebarRecordLength * 3, '\0');
    rt::Open(VerticalRebarFileNo, smx, rt::OpenMode::Random, VerticalRebarRecordLength);
    // Flags 4 before: 4 | 1 = 5 after.
    WriteProjectFlags(4);
    ASSERT_EQ(ReadProjectFlags(), 4);
    DesignRuns.RedesignMask = 0;
    w->ZovList1.SetVisible(true);
    w->ZovListButton.SetVisible(true);
    MainEvents.ListButtonAction = 0;
    gui::DialogResponder answers;
    for (int k = 0; k < 4; ++k) answers.AnswerMsgBox(gui::vbOK);
    ReportListButtonClick(*w);
    EXPECT_FALSE(w->ZovList1.Visible());
    EXPECT_FALSE(w->ZovListButton.Visible());
    EXPECT_EQ(DesignRuns.LastBuildingMask, 6);
    ASSERT_TRUE(rt::Files.IsOpen(VerticalRebarFileNo));
    EXPECT_EQ(ReadProjectFlags() & 1, 1);
    EXPECT_EQ(ReadProjectFlags() & 4, 4);
}

// Action 1 opens the behaviour factor window at the tool windows' place.
TEST_F(ReportListActionsTest, TheArrangementActionOpensTheBehaviourFactorWindowAtTheToolWindowsPlace) {
    MainState.PlanScreenLeft = 2175;  // 15 x 43 + 1500 + 30
    MainState.PlanScreenTop = 1530;
    MemberTool.ToolWindowLeft = 2175;
    MemberTool.ToolWindowTop = 1530;
    w->Move(1500, 300, 12000, 9000);
    w->ZovList1.SetVisible(true);
    w->ZovListButton.SetVisible(true);
    MainEvents.ListButtonAction = 1;
    gui::DialogResponder answers;
    for (int k = 0; k < 4; ++k) answers.AnswerMsgBox(gui::vbOK);
    ReportListButtonClick(*w);
    Rduzen* r = CurrentBehaviourFactorWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->Left(), 2175);  // not the main window's Left + 60 = 1560
    EXPECT_DOUBLE_EQ(r->Top(), 1530);
    EXPECT_FALSE(w->ZovList1.Visible());
    EXPECT_FALSE(w->ZovListButton.Visible());
}

// Back to a beam's sheet from its detail picture: tool1 only when a beam
// sheet put it away (WideTool1 1.0) and the screen is wider than 980 pixels;
// the beam tool for a plain beam whose tool is in use, else tool2 when it was
// shown; the column tool in its shown state. The same from the report list's
// click (pick mode 1) and from the picture's right click.
TEST_F(ReportListActionsTest, BothWaysBackToABeamSheetGiveBackTheSameToolWindows) {
    Model.BeamTotal = Model.BeamCount = 2;
    Model.BeamTable[2].V15 = 1;  // a wall panel entered as a beam
    struct Row {
        int32_t beam;
        double wideTool1, tool2Shown;
        int16_t screenWidth;
        uint8_t toolKir, kold;
        uint8_t tool1, kir, tool2, koldAfter;  // after the way back
    };
    const Row rows[] = {
        {1, 1.0, 0, 1280, 0, 0, 2, 0, 0, 0},  // 1280 > 980: tool1 back
        {1, 1.0, 0, 980, 0, 0, 0, 0, 0, 0},   // 980 is not wider than 980
        {1, 0.0, 0, 1280, 0, 0, 0, 0, 0, 0},  // tool1 was not put away
        {1, 0.0, 1.0, 1280, 1, 2, 0, 2, 0, 2},  // plain beam: the beam tool, not tool2
        {2, 0.0, 1.0, 1280, 1, 0, 0, 1, 2, 0},  // panel: tool2, the beam tool left alone
    };
    for (int way = 0; way < 2; ++way) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << (way == 0 ? "report list " : "picture ") << r.beam << " "
                                            << r.wideTool1 << " " << r.screenWidth);
            ToolWindows = ToolWindowState{};
            PlanView.PlanPickMode = 1;
            MainState.CurrentMemberKind = 2;
            MainState.CurrentMemberNumber = r.beam;
            MainState.CurrentSheet = 2;
            MainState.WideTool1 = r.wideTool1;
            MainState.Tool2Shown = r.tool2Shown;
            MainState.ScreenWidthPx = r.screenWidth;
            ToolWindows.ToolKir = r.toolKir;
            ToolWindows.Kold = r.kold;
            w->EKR[2].SetVisible(true);
            w->Frame[3].SetVisible(false);
            w->Frame[5].SetVisible(false);
            w->Frame[11].SetVisible(true);
            if (way == 0) {
                // The report list over a panel's sheet does nothing.
                ReportListMouseUp(*w, gui::vbLeftButton);
                if (r.beam == 2) {
                    EXPECT_EQ(MainState.CurrentSheet, 2);
                    continue;
                }
            } else {
                ResultPictureMouseUp(*w, 2, gui::vbRightButton, 0, 5, 5);
            }
            EXPECT_EQ(MainState.CurrentSheet, 0);
            EXPECT_FALSE(w->EKR[2].Visible());
            EXPECT_TRUE(w->Frame[3].Visible());
            EXPECT_TRUE(w->Frame[5].Visible());
            EXPECT_FALSE(w->Frame[11].Visible());
            EXPECT_EQ(ToolWindows.Tool1, r.tool1);
            EXPECT_EQ(ToolWindows.ToolKir, r.kir);
            EXPECT_EQ(ToolWindows.Tool2, r.tool2);
            EXPECT_EQ(ToolWindows.Kold, r.koldAfter);
        }
    }
    ToolWindows = ToolWindowState{};
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// A storey pick with the fixed-storey view (AllStoreyView 0) first draws the
// storey fitted and gives that to the overview window; with "ALL STORY" the
// plan is drawn once at the fitted view and the overview is left as it was.
TEST_F(ReportListActionsTest, OnlyTheFixedStoreyViewGivesTheNewStoreyToTheOverview) {
    RegisterViewerPorts();
    ZoomOverviewWindow();  // the overview window and its port
    Model.StoreyCount = 2;
    for (const char* e : {"TEMEL", "1", "2"}) w->ListKAT.AddItem(e);
    w->SCR.Move(0, 0, 6000, 4500);
    for (int all : {1, 0}) {
        SCOPED_TRACE(all);
        MainEvents.AllStoreyView = all;
        common::ResultSurfaces.OverviewScale = -7;  // a mark no drawing gives
        // A zoomed view: the fixed storey view keeps it over the storey
        // change (the fitted drawing is for the overview only); the whole
        // storey view fits the new storey.
        SetPlanView(57.5, 1.25, -0.75);
        PlanView.ViewMinX = 1, PlanView.ViewMinY = 2, PlanView.ViewMaxX = 30, PlanView.ViewMaxY = 40;
        PlanView.StoreyListGuard = 1;
        w->ListKAT.SetListIndex(2 - all);
        PlanView.StoreyListGuard = 0;
        StoreyListClick(*w);
        EXPECT_EQ(Model.CurrentStorey, 2 - all);
        EXPECT_EQ(common::ResultSurfaces.OverviewScale == -7, all == 1);
        if (all == 0) {
            EXPECT_FLOAT_EQ(static_cast<float>(PlanScale()), 57.5f);
            EXPECT_FLOAT_EQ(static_cast<float>(PlanOffsetX()), 1.25f);
            EXPECT_FLOAT_EQ(static_cast<float>(PlanOffsetY()), -0.75f);
            EXPECT_FLOAT_EQ(static_cast<float>(PlanView.ViewMinX), 1);
            EXPECT_FLOAT_EQ(static_cast<float>(PlanView.ViewMinY), 2);
            EXPECT_FLOAT_EQ(static_cast<float>(PlanView.ViewMaxX), 30);
            EXPECT_FLOAT_EQ(static_cast<float>(PlanView.ViewMaxY), 40);
        } else {
            EXPECT_NE(static_cast<float>(PlanScale()), 57.5f);
        }
    }
}

}  // namespace
}  // namespace virmon
