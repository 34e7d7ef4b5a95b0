// KOMBINE, the load combination window around the combination choices.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/project/working_folder.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "support/temp_folder.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/run_command.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/pickers/construction_stage_files.h"
#include "virmon/pickers/mixed_combination.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class CombinationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        CombinationInputs = CombinationPickerInputs{};
        CombinationPicker = CombinationPickerState{};
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = dir.File("DEMO");
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        CloseCombinationWindow();
        CloseConstructionStageFiles();
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(CombinationWindowTest, TheModeOptionsShowThreeForEachModeGroupUpToSixteen) {
    const struct {
        int32_t modalFile, groups, shown;
    } rows[] = {{0, 4, 0}, {1, 0, 0}, {1, 1, 3}, {1, 2, 6}, {1, 5, 15}, {1, 6, 16}};
    for (const auto& r : rows) {
        SeismicResults.HasModalFile = r.modalFile;
        SeismicResults.ModesPerDirection = r.groups;
        CloseCombinationWindow();
        RunCommand(54);
        CombinationWindow* c = CurrentCombinationWindow();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(CombinationPicker.ModeCount, r.shown) << r.groups;
        EXPECT_EQ(c->Label1.Visible(), r.shown > 0) << r.groups;
        for (int k = 25; k <= 40; ++k) EXPECT_EQ(c->Option[k].Visible(), k - 24 <= r.shown) << r.groups << " " << k;
        if (const char* png = std::getenv("ZOV_COMBINATION_MODES_SNAPSHOT"); png && r.shown == 16) {
            EXPECT_TRUE(gui::WriteSnapshot(c, png));
        }
    }
    SeismicResults = SeismicResultsState{};
}

TEST_F(CombinationWindowTest, ThePickerOpensAtTheRightEdgePinnedByItsBitAndALoadedOneSlidesIn) {
    MainState.ScreenWidthPx = 1280;
    MainState.PlanScreenTop = 900;
    for (const int32_t flags : {2, 0}) {
        CloseCombinationWindow();
        StripLockFlags() = flags;
        RunCommand(54);
        CombinationWindow* c = CurrentCombinationWindow();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Left(), gui::PixelsToTwips(1280) + w->Left() - c->Width()) << flags;
        EXPECT_EQ(c->Top(), 900) << flags;
        EXPECT_EQ(c->LeftForm1.MoveLockOps(), flags == 2) << flags;
    }
    // Pressed again while it is loaded: only its strip's slide-in.
    CombinationWindow* c = CurrentCombinationWindow();
    const double left = c->Left();
    RunCommand(54);
    EXPECT_EQ(c, CurrentCombinationWindow());
    EXPECT_EQ(c->LeftForm1.MoveEvent(), 2);
    EXPECT_EQ(c->Left(), left);
    // The unload keeps a parked strip's pin in bit 2.
    c->LeftForm1.SetRightMoveOps(true);
    c->LeftForm1.SetMoveLockOps(true);
    CloseCombinationWindow();
    EXPECT_EQ(StripLockFlags() & 2, 2);
    StripLockFlags() = 0;
}

TEST_F(CombinationWindowTest, TheSoilPressureCombinationNeedsSoilLoads) {
    Model.SoilLoadsPresent = 1;
    RunCommand(54);
    CombinationWindow* c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Option[8].Enabled());
}

TEST_F(CombinationWindowTest, TheSelectCombinationCommandOpensTheWindowWithTheProjectsChoices) {
    Model.ZoneCoefficient = 0;  // no earthquake: no seismic combinations
    CombinationInputs.Mixed.Count = 1;
    CombinationInputs.Mixed.Factors[1][1] = 1;
    CombinationInputs.Mixed.Factors[2][1] = 1;
    MainState.CombinationCode = 2;
    RunCommand(54);
    CombinationWindow* c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(MainState.KombineState, 1);
    EXPECT_FALSE(c->Option[9].Enabled());
    EXPECT_FALSE(c->Option[8].Enabled());  // no soil loads
    EXPECT_FALSE(c->Option[16].Visible());  // no stage files
    ASSERT_EQ(c->Combo1.ListCount(), 1);
    EXPECT_EQ(c->Combo1.List(0), " G + Q");
    EXPECT_TRUE(c->Option[2].Value());
    c->OptionClick(3);
    EXPECT_EQ(MainState.CombinationCode, 3);
    EXPECT_EQ(c->Option[3].ForeColor(), gui::RGB(255, 0, 0));
    EXPECT_NE(c->Option[2].ForeColor(), gui::RGB(255, 0, 0));
    c->MixedClick();
    EXPECT_EQ(MainState.CombinationCode, 1);
    EXPECT_EQ(MixedCombinationTerms[0][0], 1);
    if (const char* png = std::getenv("ZOV_COMBINATION_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(c, png));
    }
    CloseCombinationWindow();
    EXPECT_EQ(MainState.KombineState, 0);
}

TEST_F(CombinationWindowTest, ApplyingTheStagesOpensTheStageWindowAndAModeStartsTheAnimation) {
    for (const char* ext : {".SQCd", ".SQCb", ".SQCc"}) std::ofstream(Paths.ProjectBasePath + ext, std::ios::binary) << "1234";
    CombinationInputs.ConstructionStages = 2;
    Model.StoreyCount = 2;
    RunCommand(54);
    CombinationWindow* c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Option[16].Visible());
    // A displacement animation that runs ends with the displacement view.
    MainState.AnimationKind = 1;
    w->Timer1.SetEnabled(true);
    c->OptionClick(16);
    c->Apply();
    EXPECT_NE(CurrentStageWindow(), nullptr);
    EXPECT_EQ(MainState.AnimationKind, 0);
    EXPECT_FALSE(w->Timer1.Enabled());
    w->Slider1.SetValue(10);
    c->OptionClick(26);
    c->Apply();
    // The mode's five frames rendered, the timer cycles them.
    EXPECT_EQ(MainState.AnimationKind, 1);
    EXPECT_TRUE(w->Timer1.Enabled());
    EXPECT_EQ(MainState.CurrentSheet, 4);
    EXPECT_EQ(MainState.OglViewportCreated, 0);
    EXPECT_NE(CurrentStageWindow(), nullptr);  // the animation leaves the stage window open
    c->OptionClick(0);
    c->Apply();
    EXPECT_EQ(CurrentStageWindow(), nullptr);
}

// OK with a numbered combination over the frame diagram redraws the
// diagram and stops only while a member is current; without one the
// displacement view ends and the diagram's picture is hidden.
TEST_F(CombinationWindowTest, TheFrameDiagramIsRedrawnForANewCaseOnlyWithAMemberCurrent) {
    for (const int32_t member : {0, 3}) {
        RunCommand(54);
        CombinationWindow* c = CurrentCombinationWindow();
        ASSERT_NE(c, nullptr);
        c->OptionClick(2);
        MainState.CurrentMemberNumber = member;
        MainState.AnimationKind = 0;
        MainState.JointLabelOn = 0;
        w->EKR[0].SetVisible(true);
        c->Apply();
        EXPECT_EQ(w->EKR[0].Visible(), member > 0) << member;
        CloseCombinationWindow();
    }
}

TEST_F(CombinationWindowTest, TheCapacityAndTimeHistoryChoicesShowWithTheirResults) {
    // Neither capacity files nor a time-history analysis: the options stay hidden.
    RunCommand(54);
    CombinationWindow* c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    for (int k = 21; k <= 24; ++k) EXPECT_FALSE(c->Option[k].Visible()) << k;
    EXPECT_FALSE(c->Option2.Visible());
    EXPECT_FALSE(c->Frame2.Visible());
    CloseCombinationWindow();
    // Capacity files of an existing building, a time-history analysis.
    MainState.ShowCapacityCases = 1;
    Model.OptionBit1 = 1;
    Model.AnalysisMethod = 2;
    RunCommand(54);
    c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    for (int k = 21; k <= 24; ++k) EXPECT_TRUE(c->Option[k].Visible()) << k;
    EXPECT_TRUE(c->Option2.Visible());
    // The two kinds of capacity moments beside them, "Mr " chosen at first.
    EXPECT_TRUE(c->Frame2.Visible());
    if (const char* png = std::getenv("ZOV_COMBINATION_CAPACITY_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(c, png));
    }
    EXPECT_EQ(c->Option1[0].Caption(), "Mr ");
    EXPECT_EQ(c->Option1[1].Caption(), "Mr-Mg-Mq ");
    EXPECT_TRUE(c->Option1[0].Value());
    c->Option1[1].SetValue(true);
    EXPECT_EQ(CombinationPicker.MomentDisplayMode, 1);
    CloseCombinationWindow();
    RunCommand(54);
    c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Option1[1].Value());  // the choice kept by the viewer
    // The time-history step: the curve window with its step buttons, the
    // frame at step 100 (the last of a shorter run), no animation.
    TimeHistory = TimeHistoryState{};
    TimeHistory.TimeHistoryStepCount = 80;
    MainState.AnimationKind = 1;
    c->TimeHistoryClick();
    c->Apply();
    THform* f = CurrentTimeHistoryWindow();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(f->Check1[i].Visible()) << i;
    EXPECT_FALSE(f->Check1[2].Value());
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 80);
    EXPECT_EQ(MainState.AnimationKind, 0);
    TimeHistory.TimeHistoryStepCount = 500;
    c->Apply();
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 100);
    // A numbered option chosen after the time-history moments closes their window.
    c->OptionClick(3);
    EXPECT_EQ(MainState.CombinationCode, 3);
    EXPECT_EQ(CurrentTimeHistoryWindow(), nullptr);
    CloseTimeHistoryWindow();
    TimeHistory = TimeHistoryState{};
}

// The analysis boxes of a performance project: hidden otherwise; the
// linear box greyed and the nonlinear one clear at first; ticking the
// nonlinear box of a seismic combination makes the selection both, and the
// OK takes the seismic combination with the ticked box alone; a later
// non-seismic choice greys the kept nonlinear box and takes the linear results.
TEST_F(CombinationWindowTest, ThePerformanceAnalysisBoxesChooseTheAnalysesShown) {
    Model.ZoneCoefficient = 0.4;
    RunCommand(54);
    CombinationWindow* c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->Check2[0].Visible());
    EXPECT_EQ(CombinationPicker.AnalysisSelection, 1);
    CloseCombinationWindow();

    Model.Nonlinear = 1;
    MainState.CombinationCode = 1;
    RunCommand(54);
    c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Check2[0].Visible());
    EXPECT_TRUE(c->Check2[1].Visible());
    EXPECT_EQ(c->Check2[0].Caption(), "LINEER ANALIZ");
    EXPECT_EQ(c->Check2[0].Value(), gui::vbGrayed);
    EXPECT_EQ(c->Check2[1].Value(), gui::vbUnchecked);
    c->OptionClick(9);
    c->Check2[1].SetValue(gui::vbChecked);
    EXPECT_EQ(CombinationPicker.AnalysisChoice, 3);
    EXPECT_EQ(CombinationPicker.AnalysisSelection, 3);
    c->Apply();
    EXPECT_EQ(CombinationPicker.AnalysisChoice, 3);
    EXPECT_EQ(CombinationPicker.AnalysisSelection, 2);  // only the nonlinear box is ticked
    c->OptionClick(2);
    EXPECT_EQ(c->Check2[0].Value(), gui::vbChecked);
    EXPECT_EQ(c->Check2[1].Value(), gui::vbGrayed);
    c->Apply();
    EXPECT_EQ(CombinationPicker.AnalysisSelection, 1);
    Model.Nonlinear = 0;
}

// The window's height and rows by the results at hand: the four wall
// analyses of a linear run with infill walls, the capacity moments of an
// existing building's capacity files, the time-history step.
TEST_F(CombinationWindowTest, TheHeightAndRowsFollowTheWallCapacityAndTimeHistoryResults) {
    struct Case {
        const char* Name;
        int Walls, Capacity, TimeHistory;
        int Height;
        bool WallRows, CapacityRows, TimeHistoryRow;
    };
    const Case cases[] = {
        {"none", 0, 0, 0, 6165, false, false, false},
        {"time history", 0, 0, 1, 6555, false, false, true},
        {"walls", 1, 0, 0, 6805, true, false, false},
        {"walls and time history", 1, 0, 1, 7065, true, false, true},
        // The capacity window without a time history hides only the time-history row.
        {"capacities", 0, 1, 0, 7405, true, true, false},
        {"capacities and time history", 0, 1, 1, 7705, false, true, true},
        {"capacities and walls", 1, 1, 0, 8205, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        Model.Setting8_10 = k.Walls;
        MainState.ShowCapacityCases = static_cast<uint8_t>(k.Capacity);
        Model.OptionBit1 = k.Capacity;
        Model.AnalysisMethod = static_cast<int16_t>(k.TimeHistory != 0 ? 2 : 0);
        RunCommand(54);
        CombinationWindow* c = CurrentCombinationWindow();
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->Height(), k.Height, 15);  // whole pixels
        for (int o = 17; o <= 20; ++o) EXPECT_EQ(c->Option[o].Visible(), k.WallRows) << o;
        for (int o = 21; o <= 24; ++o) EXPECT_EQ(c->Option[o].Visible(), k.CapacityRows) << o;
        EXPECT_EQ(c->Option2.Visible(), k.TimeHistoryRow);
        // Every row shown lies inside the frame, above the analysis boxes.
        for (int o = 0; o <= 24; ++o) {
            if (!c->Option[o].Visible()) continue;
            EXPECT_LE(c->Option[o].Top() + c->Option[o].Height(), c->Check2[0].Top()) << o;
        }
        const char* png = std::getenv("ZOV_COMBINATION_ROWS_SNAPSHOT");
        const bool keep = png && k.Capacity != 0 && k.Walls != 0;
        if (keep) {
            EXPECT_TRUE(gui::WriteSnapshot(c, png));
        }
        CloseCombinationWindow();
    }
}

// The thermal case with the project's temperature change in its caption
// (disabled without one); the Hinge box beside a seismic case of a project
// with nonlinear results, whose OK sets the hinge display.
TEST_F(CombinationWindowTest, TheThermalCaptionAndTheHingeBoxTakeTheProjectsValues) {
    Model.Setting7_2 = 15;
    RunCommand(54);
    CombinationWindow* c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Option[15].Caption(), "15-ISI ETKISI (15" "\xB0" "C)");
    EXPECT_TRUE(c->Option[15].Enabled());
    c->OptionClick(9);
    EXPECT_FALSE(c->Check1.Visible());  // no nonlinear results
    CloseCombinationWindow();
    Model.Setting7_2 = 0;
    Model.ZoneCoefficient = 0.4;
    Model.Nonlinear = 1;
    MainEvents.HingeAnimation = 1;
    MainState.CombinationCode = 11;
    RunCommand(54);
    c = CurrentCombinationWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->Option[15].Enabled());
    EXPECT_EQ(c->Option[15].Caption(), "15-ISI ETKISI (0" "\xB0" "C)");
    EXPECT_TRUE(c->Check1.Visible());
    EXPECT_EQ(c->Check1.Top(), c->Option[11].Top());
    EXPECT_EQ(c->Check1.Value(), gui::vbChecked);
    // Unticked and applied: the plain swing.
    c->Check1.SetValue(gui::vbUnchecked);
    c->Apply();
    EXPECT_EQ(MainEvents.HingeAnimation, 0);
    c->Check1.SetValue(gui::vbChecked);
    c->Apply();
    EXPECT_EQ(MainEvents.HingeAnimation, 1);
    // A non-seismic case hides the box, and its OK ends the hinge display.
    c->OptionClick(2);
    EXPECT_FALSE(c->Check1.Visible());
    c->Apply();
    EXPECT_EQ(MainEvents.HingeAnimation, 0);
    Model.Nonlinear = 0;
}

}  // namespace
}  // namespace virmon
