// The general timer's design-run refresh and edge-line blink, the wheel
// timer's finish of the frame diagram, the docked beam tool's size, and the
// plan click that picks the frame diagram's axis; a fake clock drives them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "platform/gui/draw_recorder.h"
#include "support/temp_folder.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_timers.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class MainTimerSteps : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        PlanView = PlanViewState{};
        ToolWindows = ToolWindowState{};
        FrameWindow = FrameWindowState{};
        Sheets = SheetState{};
        ResultSheetCalls = ResultSheetCallState{};
        common::MemberLabels = common::MemberLabelState{};
        common::Language.EnglishFlag = 0;
        ResetProjectModel();
        w = std::make_unique<ZovMain>();
        w->SCR.Move(50, 80, 800, 600);
        MainState.PlanWidth = 800;
        MainState.PlanHeight = 600;
        SetPlanView(20, 3, -2);
        MainClockSource = [this] { return now; };
    }
    void TearDown() override {
        UnloadBeamTool();
        MainClockSource = nullptr;
        SheetHost = SheetHostState{};
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
    double now = 5000;
};

// Step 1: while a design run holds its clock, the window is refreshed and
// the clock moved on once more than 5 s have passed since it.
TEST_F(MainTimerSteps, ADesignRunIsRefreshedOnlyAfterMoreThanFiveSeconds) {
    const struct {
        double clock, tick, after;
    } cases[] = {
        {10, 14, 10},  // 4 s: not yet
        {10, 15, 10},  // 5 s: not more than 5
        {10, 16, 16},  // 6 s: refreshed, the clock is the tick's time
        {0, 100, 0},   // no run: nothing
    };
    for (const auto& c : cases) {
        common::MemberLabels.RefreshClock = c.clock;
        GeneralTimerTick(*w, c.tick, {});
        EXPECT_EQ(common::MemberLabels.RefreshClock, c.after) << c.clock << " " << c.tick;
    }
}

// Step 10: the edge lines blink (colour 14, then 11, ...) only while edge
// walls are edited (mode 1) on the storey shown.
TEST_F(MainTimerSteps, TheEdgeLinesBlinkOnlyInEdgeWallModeOneOnTheirStorey) {
    PlanView.HighlightLineCount = 1;
    PlanView.HighlightLines[1] = {0, 0, 0, 5, 0};
    Model.CurrentStorey = 2;
    const struct {
        int lines, storey, mode;
        bool blinks;
    } cases[] = {
        {1, 2, 1, true},
        {1, 3, 1, false},  // another storey
        {1, 2, 2, false},  // walls with holes
        {1, 2, 0, false},
        {0, 2, 1, false},  // no lines
    };
    for (const auto& c : cases) {
        PlanView.HighlightLineCount = c.lines;
        common::MemberLabels.EdgeWallStorey = c.storey;
        common::MemberLabels.EdgeWallMode = c.mode;
        PlanView.HighlightBlinkColour = 11;
        GeneralTimerTick(*w, now += 0.1, {});
        EXPECT_EQ(PlanView.HighlightBlinkColour, c.blinks ? 14 : 11) << c.storey << " " << c.mode << " " << c.lines;
    }
}

// The wheel timer on the frame diagram: the labels are written once, 0.1 s
// after the zoom, and the timer stops.
TEST_F(MainTimerSteps, TheFrameDiagramGetsItsLabelsATenthOfASecondAfterTheZoom) {
    // The main window's result pictures, as its layout hands them over.
    for (int i = 0; i <= 4; ++i) SheetHost.ResultPictures[i] = &w->EKR[i].Surface();
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = CurrentResultPicture();
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    Sheets.DiagramLabelCount = 1;
    Sheets.DiagramLabels[1] = {"12.5           ", 50, 60, 0, 8};
    MainState.ActiveSurface = 2;
    MainEvents.FrameWheelState = 2;
    MainEvents.FrameWheelTime = now;
    w->Timer3.OnTimer = nullptr;  // the test gives the ticks itself
    w->Timer3.SetEnabled(true);
    WheelFinishTick(*w, now + 0.05);
    EXPECT_EQ(MainEvents.FrameWheelState, 2);
    EXPECT_TRUE(w->Timer3.Enabled());
    EXPECT_TRUE(rec.Texts().empty());
    WheelFinishTick(*w, now + 0.11);
    EXPECT_EQ(MainEvents.FrameWheelState, 0);
    EXPECT_FALSE(w->Timer3.Enabled());
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"12.5"}));
    // Done: a later tick writes nothing more.
    WheelFinishTick(*w, now + 0.3);
    EXPECT_EQ(rec.Texts().size(), 1u);
    p->AttachRecorder(nullptr);
}

// The docked beam tool reaches from 308 pixels above the screen's foot
// down to the foot: with the main window 300 twips down on a screen of
// 1280 x 900 pixels (15 twips per pixel) its Top is 300 + (900 - 308)·15 =
// 9180 and its Height 900·15 - 9180 = 4320 (308·15 less the window's Top).
TEST_F(MainTimerSteps, TheDockedBeamToolEndsAtTheFootOfTheScreen) {
    Model.BeamTotal = Model.BeamCount = 1;
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 900;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    w->Move(600, 300, 1280 * 15, 600 * 15);
    ASSERT_EQ(MainEvents.DockBeamTool, 1);
    MainEvents.BeamToolRequestTime = now;
    GeneralTimerTick(*w, now + 0.6, {});
    const BeamToolWindow* t = OpenBeamToolWindowIfLoaded();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->Left(), 600, 15);
    EXPECT_NEAR(t->Top(), 9180, 15);
    EXPECT_NEAR(t->Width(), 1280 * 15, 15);
    EXPECT_NEAR(t->Height(), 4320, 15);
}

// Picking the frame diagram's axis on the plan (mode 3): only while the
// pick is armed; an axis of the first family (kind 5) opens family 1, of
// the second (kind 4) family 2, with the axis number the member number.
TEST_F(MainTimerSteps, AClickOnAnAxisOpensItsFrameOnlyWhileThePickIsArmed) {
    w->StatusBar1.Panels(6).SetText("");
    PlanView.PlanPickMode = 3;
    MainState.CurrentMemberKind = 4;
    MainState.CurrentMemberNumber = 3;
    FrameWindow.AxisPick = 0;
    PlanMouseDown(*w, 1, 0, 200, 200);
    EXPECT_EQ(MainState.ActiveSurface, 0);
    EXPECT_EQ(w->StatusBar1.Panels(6).Text(), "");
    const struct {
        int kind, number, family;
    } cases[] = {{4, 3, 2}, {5, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        FrameWindow = FrameWindowState{};
        FrameWindow.AxisPick = 1;
        MainState.ActiveSurface = 0;
        w->StatusBar1.Panels(6).SetText("");
        PlanView.PlanPickMode = 3;
        MainState.CurrentMemberKind = c.kind;
        MainState.CurrentMemberNumber = c.number;
        PlanMouseDown(*w, 1, 0, 200, 200);
        EXPECT_EQ(MainState.ActiveSurface, 2);  // the frame diagram is on show
        EXPECT_EQ(FrameWindow.Kept.Direction, c.family);
        EXPECT_EQ(FrameWindow.Kept.Axis, c.number);
        EXPECT_EQ(w->StatusBar1.Panels(6).Text(), "Esc: Menu end");
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// A column chosen by a row button of the column size window: the timer makes
// it current and goes through the column-table command's focus handler,
// which shows the column's sheet and asks the size window for the column
// (so the focus can go back into its box). A beam shows its own sheet and
// leaves the handler's return unset.
TEST_F(MainTimerSteps, AColumnPickedInTheSizeWindowReturnsThroughTheColumnTableCommand) {
    const struct {
        int kind;
        const char* sheet;
        std::int32_t requested;
    } cases[] = {{3, "column", 4}, {2, "beam", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ResultSheetCalls = ResultSheetCallState{};
        SizeWindow.RequestedMember = 0;
        MainEvents.ColumnEditReturn = 0;
        MainState.KoldHiddenBySheet = 0;
        MainState.CurrentMemberKind = c.kind;
        MainEvents.PendingMemberOpen = 4;
        GeneralTimerTick(*w, now, {});
        EXPECT_EQ(MainState.CurrentMemberNumber, 4);
        EXPECT_EQ(MainEvents.PendingMemberOpen, 0);
        EXPECT_EQ(ResultSheetCalls.LastSheet, c.sheet);
        EXPECT_EQ(ResultSheetCalls.LastArgument, 4);
        EXPECT_EQ(MainEvents.ColumnEditReturn, 0);
        EXPECT_EQ(SizeWindow.RequestedMember, c.requested);
        CloseColumnSizeWindow();
    }
}

}  // namespace
}  // namespace virmon
