// The main window's plan events, member pop-up, timers and animations,
// driven with synthetic events and a fake clock.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/mainwindow/animation_timer.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_timers.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/member_finder.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/mainwindow/plan_wheel.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/commands/run_command.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_services.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/copy_cursors.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class MainEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        BeamEdit = BeamEditState{};
        PlanView = PlanViewState{};
        PlanMembers = PlanMemberValueState{};
        ToolWindows = ToolWindowState{};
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
        CloseEditWindow();
        MainClockSource = nullptr;
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
    double now = 5000;
};

// ---- Plan mouse ----

TEST_F(MainEventsTest, DuringADesignRunTheMouseIsFollowedButNothingElseHappens) {
    common::MemberLabels.RefreshClock = 10;  // what the design run holds while it runs
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    PlanMouseMove(*w, 0, 0, 123, 45);
    EXPECT_EQ(MainState.LastMouseX, 123);
    EXPECT_EQ(MainState.LastMouseY, 45);
    PlanMouseDown(*w, 1, 0, 123, 45);
    PlanMouseDown(*w, 4, 0, 123, 45);
    EXPECT_EQ(MainEvents.PanDragState, 0);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
}

TEST_F(MainEventsTest, AShiftDragPansTheViewByTheDistanceMovedAndKeepsTheScale) {
    const double offsetX = PlanOffsetX(), offsetY = PlanOffsetY();
    PlanMouseDown(*w, 1, 1, 100, 100);  // Shift-click: a pan, not a member
    EXPECT_EQ(MainEvents.PanDragState, 1);
    EXPECT_TRUE(w->LineMOVE1.Visible());
    PlanMouseDown(*w, 1, 1, 300, 300);  // a second press during the pan is ignored
    EXPECT_EQ(MainEvents.PanStartX, 100);
    PlanMouseMove(*w, 1, 1, 140, 60);
    EXPECT_EQ(MainEvents.PanDragState, 2);
    EXPECT_EQ(w->LineMOVE1.X2(), 140);
    const int draws = PlanView.DrawCount;
    PlanMouseUp(*w, 1, 1, 140, 60);
    EXPECT_EQ(MainEvents.PanDragState, 0);
    EXPECT_FALSE(w->LineMOVE1.Visible());
    EXPECT_DOUBLE_EQ(PlanScale(), 20);
    EXPECT_DOUBLE_EQ(PlanOffsetX(), offsetX + 40 / 20.0);
    EXPECT_DOUBLE_EQ(PlanOffsetY(), offsetY - 40 / 20.0);
    EXPECT_EQ(PlanView.DrawCount, draws + 1);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
}

TEST_F(MainEventsTest, TheHoverLabelKeepsInsideThePicture) {
    const struct {
        float x, y;
        int mode;
        double left, top;
    } cases[] = {
        {100, 100, 1, 100, 120},   // below right of the pointer
        {750, 100, 1, 710, 120},   // near the right edge: 40 to the left
        {100, 570, 1, 100, 550},   // near the bottom: 20 above
        {100, 100, 5, 100, 132},   // copy modes: 12 lower
    };
    for (const auto& c : cases) {
        PlanView.PlanPickMode = c.mode;
        PlanMouseMove(*w, 0, 0, c.x, c.y);
        EXPECT_EQ(w->Label1.Left(), 50 + c.left) << c.x << "," << c.y << " mode " << c.mode;
        EXPECT_EQ(w->Label1.Top(), 80 + c.top) << c.x << "," << c.y << " mode " << c.mode;
    }
}

TEST_F(MainEventsTest, SymmetryPickingAsksForAnAxisAndLeavesNoMember) {
    PlanView.PlanPickMode = 4;
    MainState.CurrentMemberKind = 3;
    PlanMouseMove(*w, 0, 0, 200, 200);
    EXPECT_TRUE(w->Label1.Visible());
    EXPECT_EQ(w->Label1.Caption(), "SIMETRI AKSI SECIN");
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    w->ZovList1.SetCaption("");
    PlanMouseDown(*w, 1, 0, 200, 200);
    EXPECT_EQ(w->ZovList1.Caption(), "");
    // An axis: the check runs once, the plan goes back to member picking.
    MainState.CurrentMemberKind = 5;
    MainState.CurrentMemberNumber = 2;
    PlanMouseDown(*w, 1, 0, 200, 200);
    EXPECT_EQ(w->ZovList1.Caption(), "YAPI SIMETRI KONTROLU");
    ASSERT_GE(w->ZovList1.ListCount(), 2);
    EXPECT_EQ(w->ZovList1.LineAt(0).Text, "2X SIMETRI AKSINA GORE ELEMAN KONTROLU");  // first family, axis 2
    EXPECT_EQ(PlanView.PlanPickMode, 1);
    EXPECT_FALSE(w->SCR.Enabled());
    EXPECT_TRUE(w->EKR[0].Visible());
}

TEST_F(MainEventsTest, AClickOpensTheSheetOfTheMemberKind) {
    Model.BeamTotal = Model.BeamCount = 3;
    const struct {
        int kind;
        const char* sheet;
    } cases[] = {{1, "slab"}, {2, "beam"}, {3, "column"}, {8, "foundation"}, {10, "foundation"}};
    for (const auto& c : cases) {
        ResultSheetCalls = ResultSheetCallState{};
        MainState.CurrentMemberKind = c.kind;
        MainState.CurrentMemberNumber = 3;
        PlanMouseDown(*w, 1, 0, 10, 10);
        EXPECT_EQ(ResultSheetCalls.LastSheet, c.sheet) << c.kind;
        EXPECT_EQ(ResultSheetCalls.LastArgument, 3) << c.kind;
    }
    // A pile without pile records, and the right button, open nothing.
    ResultSheetCalls = ResultSheetCallState{};
    MainState.CurrentMemberKind = 15;
    PlanMouseDown(*w, 1, 0, 10, 10);
    MainState.CurrentMemberKind = 3;
    PlanMouseDown(*w, 2, 0, 10, 10);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
}

TEST_F(MainEventsTest, ABeamWithASecondBeamInItsBandOpensTheLevelChoice) {
    Model.BeamTotal = Model.BeamCount = 2;
    Model.BeamTable[1].Number = 101;
    Model.BeamTable[2].Number = 102;
    Model.BeamTable[2].StartLevel = Model.BeamTable[2].EndLevel = -50;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    common::MemberLabels.SecondMemberNumber = 2;
    PlanMouseDown(*w, 1, 0, 10, 10);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    EXPECT_TRUE(w->FramePop.Visible());
    EXPECT_EQ(w->PopKiris.ListCount(), 2);
    // The list is open, showing the beam choice, the mouse not yet away.
    EXPECT_EQ(common::MemberLabels.PickListOpen, 1);
    EXPECT_EQ(common::MemberLabels.PickListChoice, 0);
    EXPECT_EQ(common::MemberLabels.PickListValue, 0);
    // The second row opens the other beam and closes the list.
    MemberPopupChoice(*w, 2);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(ResultSheetCalls.LastArgument, 2);
    EXPECT_FALSE(w->FramePop.Visible());
    EXPECT_EQ(common::MemberLabels.PickListOpen, 0);
    EXPECT_EQ(common::MemberLabels.SecondMemberNumber, 0);
}

TEST_F(MainEventsTest, InEdgeWallModeTwoAClickAndTheRightButtonDoNothing) {
    common::MemberLabels.EdgeWallMode = 2;
    Model.CurrentStorey = 1;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    PlanMouseDown(*w, 1, 0, 10, 10);
    PlanMouseUp(*w, 2, 0, 10, 10);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    EXPECT_FALSE(w->FramePop.Visible());
    EXPECT_EQ(common::MemberLabels.PickListOpen, 0);
}

TEST_F(MainEventsTest, OnlyTheLastDigitOfAnEdgeCodeCounts) {
    const EdgeButtons b = EdgeButtonsOfCodes(12, 3);
    const bool pressed[4] = {false, true, true, false}, disabled[4] = {true, false, false, true};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b.Pressed[k], pressed[k]) << k;
        EXPECT_EQ(b.Disabled[k], disabled[k]) << k;
    }
    const EdgeButtons none = EdgeButtonsOfCodes(0, 10);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(none.Pressed[k] || none.Disabled[k]) << k;
}

// A copy key shows its choice where the engineer sees it: the labels of the
// copy window and, in the beam copy mode, the plan's pointer (the copy
// cursor of the beam, picture 3, mirrored picture 4).
TEST_F(MainEventsTest, TheCopyKeysShowTheirChoiceOnTheCopyWindowAndThePlansPointer) {
    ShowCopyForm(1 * 100000 + 1);  // a slab source, no records: the window itself is what counts here
    CopyForm* f = OpenCopyForm();
    ASSERT_NE(f, nullptr);
    MainEvents.CopySourceNumber = 4;
    PlanView.PlanPickMode = 5;
    PlanKeyPress('d');
    EXPECT_EQ(f->Label3.Caption(), "R");
    EXPECT_EQ(f->Label4.Caption(), "L");
    EXPECT_EQ(w->SCR.MousePointer(), gui::vbCustom);
    EXPECT_EQ(w->SCR.Widget()->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              CopyCursorPicture(4));
    PlanKeyPress('a');  // any key of the mode: the side stays, still shown
    EXPECT_EQ(f->Label3.Caption(), "R");
    PlanKeyPress('D');
    EXPECT_EQ(f->Label3.Caption(), "L");
    EXPECT_EQ(f->Label4.Caption(), "R");
    EXPECT_EQ(w->SCR.Widget()->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              CopyCursorPicture(3));
    EXPECT_NE(CopyCursorPicture(3), CopyCursorPicture(4));
    PlanView.PlanPickMode = 7;
    PlanKeyPress('X');
    EXPECT_EQ(f->LabelX1.Caption(), "X2");
    EXPECT_EQ(f->LabelX2.Caption(), "X1");
    EXPECT_EQ(f->LabelY1.Caption(), "Y1");
    PlanKeyPress('y');
    EXPECT_EQ(f->LabelY1.Caption(), "Y2");
    EXPECT_EQ(f->LabelY2.Caption(), "Y1");
    UnloadCopyForm();
}

TEST_F(MainEventsTest, TheCopyKeysToggleTheirOptionsOnlyInTheirMode) {
    MainEvents.CopySourceNumber = 4;
    PlanView.PlanPickMode = 5;
    PlanKeyPress('D');
    EXPECT_EQ(MainEvents.CopyMirrorLR, 1);
    EXPECT_STREQ(CurrentCopyOptionLabels().Left, "R");
    EXPECT_EQ(CurrentCopyOptionLabels().Cursor, 4);
    PlanKeyPress('x');  // not a key of mode 5
    EXPECT_EQ(MainEvents.CopySwapX, 0);
    PlanView.PlanPickMode = 7;
    PlanKeyPress('x');
    PlanKeyPress('Y');
    PlanKeyPress('y');
    EXPECT_STREQ(CurrentCopyOptionLabels().X1, "X2");
    EXPECT_STREQ(CurrentCopyOptionLabels().Y1, "Y1");
    MainEvents.CopySourceNumber = 0;  // no source member: keys do nothing
    PlanKeyPress('x');
    EXPECT_EQ(MainEvents.CopySwapX, 1);
}

// ---- Member finder ----

TEST_F(MainEventsTest, TheFinderIsNotOfferedOnTheFoundationPlan) {
    Model.CurrentStorey = -1;
    PlanMouseUp(*w, 2, 0, 100, 100);
    EXPECT_FALSE(w->FramePop.Visible());
    Model.CurrentStorey = 2;
    PlanMouseUp(*w, 2, 0, 100, 100);
    EXPECT_TRUE(w->FramePop.Visible());
    EXPECT_EQ(w->PopKiris.ListCount(), 3);
    EXPECT_EQ(w->MemText.Text(), "2");
    EXPECT_EQ(common::MemberLabels.PickListOpen, 1);
    EXPECT_EQ(common::MemberLabels.PickListChoice, 1);
}

TEST_F(MainEventsTest, TheCopyRowNamesTheMemberUnderTheMouse) {
    Model.CurrentStorey = 1;
    Model.BeamCount = 2;
    Model.BeamTotal = 3;
    Model.BeamTable[1].Number = 112;
    Model.BeamTable[2].Number = 113;
    Model.BeamTable[2].V15 = 2;
    Model.BeamTable[3].Number = 114;
    const struct {
        int number;
        bool english;
        const char* row;
    } cases[] = {{1, false, "K112 DONATI KOPYALAMA"},
                 {1, true, "B112 REBAR COPY"},
                 {2, false, "P113 DONATI KOPYALAMA"},
                 {3, false, "M114 DONATI KOPYALAMA"}};
    for (const auto& c : cases) {
        common::Language.EnglishFlag = c.english ? 1 : 0;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = c.number;
        ShowMemberFinder(*w, 10, 10);
        ASSERT_EQ(w->PopKiris.ListCount(), 4) << c.row;
        EXPECT_EQ(w->PopKiris.Item(4), c.row);
        EXPECT_EQ(MainEvents.CopySourceNumber, c.number);
    }
}

TEST_F(MainEventsTest, TheFinderFramesTheMemberOfTheNumberAndStaysOpenOnAMiss) {
    Model.BeamDivisor = 100;
    Model.ColumnDivisor = 100;
    Model.BeamTotal = Model.BeamCount = 1;
    Model.BeamTable[1].Number = 105;
    Model.ColumnCount = Model.ColumnTotal = 1;
    Model.ColumnTable[1].Number = 207;
    Model.NodeTable[7].Kind = 3;  // neither rectangular nor circular: 100 x 100
    FinderTarget t;
    EXPECT_EQ(FindMemberForFinder(2, 105, t), 1);
    EXPECT_EQ(t.Storey, 1);
    EXPECT_EQ(FindMemberForFinder(3, 207, t), 1);
    EXPECT_EQ(t.Storey, 2);
    EXPECT_DOUBLE_EQ(t.X2 - t.X1, 4);
    EXPECT_DOUBLE_EQ(t.Y2 - t.Y1, 4);
    EXPECT_EQ(FindMemberForFinder(2, 5, t), 0);
    // A polygon column, appended after the plain columns, is found too.
    Model.ColumnTotal = 2;
    Model.ColumnTable[2].Number = 307;
    EXPECT_EQ(FindMemberForFinder(3, 307, t), 2);
    EXPECT_EQ(t.Storey, 3);

    Model.CurrentStorey = 1;
    ShowMemberFinder(*w, 10, 10);
    w->MemText.SetText("999");
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    MemberPopupChoice(*w, 2);
    EXPECT_TRUE(w->FramePop.Visible());
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    EXPECT_EQ(MainState.CurrentMemberNumber, 0);
    w->MemText.SetText("abc");  // not a number: 0, no member
    MemberPopupChoice(*w, 3);
    EXPECT_TRUE(w->FramePop.Visible());
}

// The copy row leaves no current member either, and puts the copy window
// at the right edge of the screen counted from the main window's left:
// 1280 x 15 + 1500 - the window's width.
TEST_F(MainEventsTest, TheCopyRowClearsTheCurrentMemberAndPutsTheCopyWindowAtTheScreensRightEdge) {
    Model.CurrentStorey = 1;
    Model.BeamCount = Model.BeamTotal = 1;
    Model.BeamTable[1].Number = 112;
    MainState.ScreenWidthPx = 1280;
    w->Move(1500, 300);
    ASSERT_EQ(gui::TwipsPerPixelX(), 15);
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    ShowMemberFinder(*w, 10, 10);
    ASSERT_EQ(w->PopKiris.ListCount(), 4);
    MemberPopupChoice(*w, 4);
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    EXPECT_EQ(MainState.CurrentMemberNumber, 0);
    EXPECT_FALSE(w->FramePop.Visible());
    CopyForm* f = OpenCopyForm();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->Left(), 1280 * 15 + 1500 - f->Width());
    EXPECT_EQ(MainEvents.CopySourceKind, 2);
    EXPECT_EQ(MainEvents.CopySourceNumber, 1);
    UnloadCopyForm();
}

// Counts the windows that come up.
class ShownWindows : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++count;
        return false;
    }
};

// A wall that names no wall member record opens no window, not even for a
// moment.
TEST_F(MainEventsTest, AClickOnAWallWithoutAWallMemberRecordOpensNoWindow) {
    ResultFiles.WallMemberRecordCount = 1;
    Model.WallTable[3].V13 = 0;  // not linked
    MainState.CurrentMemberKind = 14;
    MainState.CurrentMemberNumber = 3;
    ShownWindows shown;
    qApp->installEventFilter(&shown);
    PlanMouseDown(*w, 1, 0, 10, 10);
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(shown.count, 0);
    EXPECT_EQ(ToolWindows.Wallfrm, 0);
    ResultFiles.WallMemberRecordCount = 0;
}

// ---- General timer ----

TEST_F(MainEventsTest, ThePopupClosesASecondAfterTheMouseLeftIt) {
    common::MemberLabels.PickListOpen = 1;
    w->FramePop.SetVisible(true);
    PointerProbe over;
    over.OverPopup = true;
    PointerProbe outside;
    GeneralTimerTick(*w, now, over);
    EXPECT_EQ(common::MemberLabels.PickListValue, 0);
    double left = 0;
    for (int tick = 1; tick <= 20 && common::MemberLabels.PickListOpen == 1; ++tick) {
        now += 0.1;
        if (left == 0) left = now;
        GeneralTimerTick(*w, now, outside);
    }
    EXPECT_EQ(common::MemberLabels.PickListOpen, 0);
    EXPECT_FALSE(w->FramePop.Visible());
    EXPECT_GT(now - left, 1.0);
    EXPECT_LE(now - left, 1.2 + 1e-9);
    // Coming back before the second is over keeps it open.
    common::MemberLabels.PickListOpen = 1;
    w->FramePop.SetVisible(true);
    GeneralTimerTick(*w, now += 0.1, outside);
    GeneralTimerTick(*w, now += 0.5, over);
    GeneralTimerTick(*w, now += 0.8, outside);
    GeneralTimerTick(*w, now += 0.3, outside);
    EXPECT_EQ(common::MemberLabels.PickListOpen, 1);
}

// The request is the beam editors' to clear when they open: one that opens
// nothing (a panel) stays and is looked at again on the next ticks, and
// every served tick turns tool2's state and the bar choice grid back on (2).
TEST_F(MainEventsTest, ABeamToolRequestWaitsHalfASecondAndStaysUntilAnEditorOpens) {
    Model.BeamTotal = Model.BeamCount = 2;
    Model.BeamTable[2].V15 = 2;  // a panel: no tool
    MainState.ScreenHeightPx = 1080;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 2;
    MainEvents.BeamToolRequestTime = now;
    RebarScreen.RebarToolMode = 1;
    GeneralTimerTick(*w, now + 0.4, {});
    EXPECT_EQ(MainEvents.BeamToolRequestTime, now);
    EXPECT_EQ(ToolWindows.Tool2, 0);
    EXPECT_EQ(RebarScreen.RebarToolMode, 1);
    GeneralTimerTick(*w, now + 0.6, {});
    EXPECT_EQ(MainEvents.BeamToolRequestTime, now);  // no editor opened: still pending
    EXPECT_EQ(BeamEdit.Beam, 0);
    EXPECT_EQ(ToolWindows.Tool2, 2);
    EXPECT_EQ(RebarScreen.RebarToolMode, 2);
    // A beam on a large screen opens the editor.
    MainState.CurrentMemberNumber = 1;
    MainEvents.BeamToolRequestTime = now;
    MainEvents.DockBeamTool = 0;  // docking off: the beam screen on tool2
    GeneralTimerTick(*w, now + 0.6, {});
    EXPECT_EQ(BeamEdit.Beam, 1);  // the beam edit screen opened
    EXPECT_EQ(MainEvents.BeamToolRequestTime, 0);  // and answered the request
    RebarScreen = RebarScreenState{};
}

// The beam sheet of the beam browsed to docks the beam tool itself, after
// the pending events; the timer then has nothing left to open.
TEST_F(MainEventsTest, BrowsingToABeamDocksTheBeamToolWithItsSheet) {
    Model.BeamTotal = Model.BeamCount = 2;
    Model.BeamTable[1].Number = 101;
    Model.BeamTable[2].Number = 102;
    MainState.ScreenHeightPx = 1080;
    MainState.ScreenWidthPx = 1280;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    RunCommand(17);
    EXPECT_EQ(MainState.CurrentMemberNumber, 2);
    EXPECT_EQ(ToolWindows.ToolKir, 2);  // docked by the sheet
    EXPECT_EQ(MainEvents.BeamToolRequestTime, 0);
    GeneralTimerTick(*w, now + 0.6, {});
    EXPECT_EQ(ToolWindows.ToolKir, 2);
    EXPECT_EQ(MainEvents.BeamToolRequestTime, 0);
    UnloadBeamTool();
    RebarScreen = RebarScreenState{};
}

// A sheet's hover note is put away 2 s after it was shown once the mouse
// is off the sheet, and shows again at the next hover.
TEST_F(MainEventsTest, AHoverNoteIsPutAwayTwoSecondsAfterItShowedOnceTheMouseLeftTheSheet) {
    SheetMouse = SheetMouseState{};
    MainState.CurrentSheet = 1;
    SetHoverNote(1, "Mxy", "Mx + My", 20, 300, 20, 120);
    ArmHoverNotes(1, 1, 0, 0);
    ResultPictureMouseMove(*w, 1, 0, 0, 50, 50);
    ASSERT_TRUE(w->ZOVref.Visible());
    EXPECT_EQ(MainEvents.RefLabelShown, 1);
    EXPECT_EQ(MainEvents.RefLabelTime, now);
    PointerProbe outside, over;
    over.OverRefWindow = true;
    GeneralTimerTick(*w, now + 1.9, outside);  // not yet 2 s
    EXPECT_TRUE(w->ZOVref.Visible());
    GeneralTimerTick(*w, now + 2.1, over);     // the mouse still on the sheet
    EXPECT_TRUE(w->ZOVref.Visible());
    GeneralTimerTick(*w, now + 2.1, outside);
    EXPECT_FALSE(w->ZOVref.Visible());
    EXPECT_EQ(MainEvents.RefLabelShown, 0);
    ResultPictureMouseMove(*w, 1, 0, 0, 60, 60);
    EXPECT_TRUE(w->ZOVref.Visible());
    SheetMouse = SheetMouseState{};
}

TEST_F(MainEventsTest, ABeamToolRequestDocksTheBeamToolWhileTheDockingSettingIsOn) {
    Model.BeamTotal = Model.BeamCount = 1;
    MainState.ScreenHeightPx = 1080;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    EXPECT_EQ(MainEvents.DockBeamTool, 1);  // on from the start
    MainEvents.BeamToolRequestTime = now;
    GeneralTimerTick(*w, now + 0.6, {});
    EXPECT_EQ(ToolWindows.ToolKir, 2);
    EXPECT_NE(OpenBeamToolWindowIfLoaded(), nullptr);
    EXPECT_EQ(BeamEdit.Beam, 0);
    EXPECT_EQ(MainEvents.BeamToolRequestTime, 0);
    UnloadBeamTool();
}

TEST_F(MainEventsTest, TheWaitsRunOnTheMonotonicClockAcrossMidnight) {
    // A request made just before midnight of the wall clock is served half a
    // second later: the clock of the waits does not go back to 0.
    MainClockSource = nullptr;
    EXPECT_GT(MainClock(), 0);
    const double t0 = MainClock();
    EXPECT_GE(MainClock(), t0);
    MainClockSource = [this] { return now; };
    Model.BeamTotal = Model.BeamCount = 1;
    MainState.ScreenHeightPx = 1080;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    MainEvents.BeamToolRequestTime = 86399.9;
    MainEvents.DockBeamTool = 0;  // the beam screen on tool2 shows that the request was served
    GeneralTimerTick(*w, 86400.5, {});
    EXPECT_EQ(BeamEdit.Beam, 1);  // the beam edit screen opened
}

TEST_F(MainEventsTest, AWorkshopViewerThatNeverCameUpIsReleasedAfterSixSeconds) {
    MainEvents.WorkshopHidden = 1;
    MainEvents.WorkshopStartTime = now;
    w->SetWorkshopPressed(true);
    GeneralTimerTick(*w, now + 5.9, {});
    EXPECT_EQ(MainEvents.WorkshopWindow, 1);
    EXPECT_TRUE(w->WorkshopPressed());
    GeneralTimerTick(*w, now + 6.1, {});
    EXPECT_EQ(MainEvents.WorkshopWindow, 0);
    EXPECT_EQ(MainEvents.WorkshopHidden, 0);
    EXPECT_FALSE(w->WorkshopPressed());
}

TEST_F(MainEventsTest, TheMacroMenuRollsUpInFourTicksAndUnrollsWhenTheMouseComesBack) {
    w->PopMenu1.SetHeight(100);
    w->TopMenu.SetHeight(123);
    MainState.TopMenuOpen = 1;
    PointerProbe outside, inside;
    inside.OverTopMenu = true;
    GeneralTimerTick(*w, now += 0.1, outside);
    EXPECT_EQ(w->TopMenu.Height(), 98);
    GeneralTimerTick(*w, now += 0.1, inside);
    EXPECT_EQ(w->TopMenu.Height(), 123);
    for (int k = 0; k < 3; ++k) GeneralTimerTick(*w, now += 0.1, outside);
    EXPECT_EQ(MainState.TopMenuOpen, 1);
    GeneralTimerTick(*w, now += 0.1, outside);
    EXPECT_EQ(MainState.TopMenuOpen, 0);
    EXPECT_EQ(w->TopMenu.Height(), 23);
}

// The foundation report window steps aside while the macro menu is rolled
// out and comes back once it has rolled up, unless the soil-stress plan is
// on; a member view that has put it aside (state 2) keeps it hidden, the
// return to the plan brings it back.
TEST_F(MainEventsTest, TheFoundationReportWindowMakesRoomForTheMacroMenuButNotOverAMemberView) {
    FoundationCheckWindow& t = TheFoundationCheckWindow();
    t.Show(gui::vbModeless);
    ASSERT_EQ(ToolWindows.TemRprFlag, 1);
    ASSERT_TRUE(t.Visible());
    w->Check1.OnClick = nullptr;  // the soil-stress plan is not drawn here
    w->PopMenu1.SetHeight(100);
    w->TopMenu.SetHeight(123);
    PointerProbe overMenu;
    overMenu.OverTopMenu = true;  // the menu stays out
    MainState.TopMenuOpen = 1;
    GeneralTimerTick(*w, now += 0.1, overMenu);
    EXPECT_FALSE(t.Visible());
    MainState.TopMenuOpen = 0;
    GeneralTimerTick(*w, now += 0.1, {});
    EXPECT_TRUE(t.Visible());
    // With the soil-stress plan on it stays aside after the menu.
    MainState.TopMenuOpen = 1;
    GeneralTimerTick(*w, now += 0.1, overMenu);
    EXPECT_FALSE(t.Visible());
    w->Check1.SetValue(1);
    MainState.TopMenuOpen = 0;
    GeneralTimerTick(*w, now += 0.1, {});
    EXPECT_FALSE(t.Visible());
    w->Check1.SetValue(0);
    GeneralTimerTick(*w, now += 0.1, {});
    EXPECT_TRUE(t.Visible());
    // Put aside by a member view: the ticks leave it so.
    HideToolWindow(ToolWindowId::TemRpr);
    ToolWindows.TemRprFlag = 2;
    GeneralTimerTick(*w, now += 0.1, {});
    GeneralTimerTick(*w, now += 0.1, {});
    EXPECT_FALSE(t.Visible());
    EXPECT_EQ(ToolWindows.TemRprFlag, 2);
    CloseFoundationCheckWindow();
}

TEST_F(MainEventsTest, TheWheelFinishComesATenthOfASecondAfterTheLastNotchButNotForTheFoundationFromTheGeneralTimer) {
    Model.StoreyCount = 1;
    Model.CurrentStorey = 1;
    MainState.ActiveSurface = 1;
    PlanView.PlanDrawMode = 2;
    PlanWheel.PlanWheelTime = now;
    GeneralTimerTick(*w, now + 0.05, {});
    EXPECT_EQ(PlanView.PlanDrawMode, 2);
    GeneralTimerTick(*w, now + 0.15, {});
    EXPECT_EQ(PlanView.PlanDrawMode, 0);
    Model.CurrentStorey = -1;
    PlanView.PlanDrawMode = 2;
    GeneralTimerTick(*w, now + 0.15, {});
    EXPECT_EQ(PlanView.PlanDrawMode, 2);
    w->Timer3.OnTimer = nullptr;  // the test gives the tick itself
    w->Timer3.SetEnabled(true);
    WheelFinishTick(*w, now + 0.15);
    EXPECT_EQ(PlanView.PlanDrawMode, 0);
    EXPECT_FALSE(w->Timer3.Enabled());
    // With the mouse off the plan the finish waits.
    PlanView.PlanDrawMode = 2;
    MainState.ActiveSurface = 0;
    WheelFinishTick(*w, now + 1);
    EXPECT_EQ(PlanView.PlanDrawMode, 2);
}

TEST_F(MainEventsTest, AMemberAskedForByAToolWindowIsOpenedOnce) {
    MainEvents.PendingMemberOpen = 7;
    MainState.CurrentMemberKind = 2;
    GeneralTimerTick(*w, now, {});
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(ResultSheetCalls.LastArgument, 7);
    EXPECT_EQ(MainEvents.OpenedFromTool, 1);
    EXPECT_EQ(MainEvents.PendingMemberOpen, 0);
    GeneralTimerTick(*w, now + 0.1, {});
    EXPECT_EQ(ResultSheetCalls.Calls, 1);
}

TEST_F(MainEventsTest, TheOldPlanSlidesAwayFasterEachTick) {
    w->SCRimg.Move(20, 20, 760, 560);
    w->SCRimg.SetVisible(true);
    w->SCR.SetEnabled(false);
    MainEvents.SlideStep = 10;
    MainEvents.SlideStart = now;
    // The test gives the ticks itself: the timer's own 10 ms tick, raised by
    // the events each tick lets through on a busy machine, would add steps.
    w->Timer4.OnTimer = nullptr;
    w->Timer4.SetEnabled(true);
    const double lefts[] = {30, 45, 65, 90};
    for (double left : lefts) {
        SlideTick(*w, now);
        EXPECT_EQ(w->SCRimg.Left(), left);
    }
    int ticks = 0;
    while (w->Timer4.Enabled() && ++ticks < 100) SlideTick(*w, now + 0.5);
    EXPECT_FALSE(w->SCRimg.Visible());
    EXPECT_TRUE(w->SCR.Enabled());
    EXPECT_DOUBLE_EQ(MainEvents.SlideStart, 0.5);
}

// ---- Animation timer ----

TEST_F(MainEventsTest, ThePlainSwingRunsThePicturesBackAndForth) {
    MainState.AnimationKind = 1;
    MainState.CurrentSheet = 0;
    const int expected[] = {1, 2, 3, 4, 3, 2, 1, 0, 1};
    for (int sheet : expected) {
        AnimationTick(*w, 700);
        EXPECT_EQ(MainState.CurrentSheet, sheet);
        EXPECT_TRUE(w->EKR[sheet].Visible());
    }
    EXPECT_EQ(w->Timer1.Interval(), 700);
}

TEST_F(MainEventsTest, TheJointSeriesCollapsesOnceOnItsSecondPass) {
    MainState.AnimationKind = 2;
    MainEvents.AnimationStep = -1;
    MainState.CurrentSheet = 2;
    AnimationTick(*w, 900);  // another picture in use: nothing moves
    EXPECT_EQ(MainEvents.AnimationStep, -1);
    MainState.CurrentSheet = 1;
    MainEvents.JointCheckFlags = 2;
    w->Timer1.OnTimer = nullptr;  // the test gives the ticks itself
    w->Timer1.SetEnabled(true);
    // Each tick paints its frame of the joint on result picture 1; only the
    // collapse frame has a picture of its own size.
    const int pictures[] = {0, 1, 2, 1, 3, 4, 5, 4, 0, 1, 2, 6};
    gui::DrawRecorder rec;
    w->EKR[1].Surface().AttachRecorder(&rec);
    for (int k : pictures) {
        rec.Clear();
        AnimationTick(*w, 900);
        const auto blits = rec.OfKind(gui::DrawKind::Blit);
        ASSERT_EQ(blits.size(), 1u) << k;
        EXPECT_EQ(blits[0].coords[0], 640);
        EXPECT_EQ(blits[0].coords[1], 480);
        EXPECT_EQ(blits[0].coords[2], DetailPicture("ANkusat", k).width()) << k;
    }
    w->EKR[1].Surface().AttachRecorder(nullptr);
    EXPECT_EQ(DetailPicture("ANkusat", 6).width(), 334);
    EXPECT_EQ(MainState.AnimationKind, 0);
    EXPECT_FALSE(w->Timer1.Enabled());
}

// The wall picture series paints ANimod 0 to 7 and starts again, each at
// the place the wall sheet stored, on the result picture in use.
TEST_F(MainEventsTest, TheWallSeriesPaintsItsEightPicturesInTurnAtTheStoredPlace) {
    MainState.AnimationKind = 4;
    MainEvents.AnimationStep = -1;
    MainState.CurrentSheet = 3;
    SheetHost.ResultPictureIndex = 3;
    SheetHost.ResultPictures[3] = &w->EKR[3].Surface();  // as the start-up's layout registers them
    MainEvents.WallPictureX = 120;
    MainEvents.WallPictureY = 45;
    gui::DrawRecorder rec;
    w->EKR[3].Surface().AttachRecorder(&rec);
    const int pictures[] = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    for (int k : pictures) {
        rec.Clear();
        AnimationTick(*w, 900);
        const auto blits = rec.OfKind(gui::DrawKind::Blit);
        ASSERT_EQ(blits.size(), 1u) << k;
        EXPECT_EQ(blits[0].coords[0], 120) << k;
        EXPECT_EQ(blits[0].coords[1], 45) << k;
        EXPECT_EQ(blits[0].coords[2], DetailPicture("ANimod", k).width()) << k;
        EXPECT_EQ(MainEvents.AnimationStep, k == 7 ? -1 : k);
    }
    w->EKR[3].Surface().AttachRecorder(nullptr);
    SheetHost.ResultPictureIndex = 0;
}

// The hinge swing with a sway limit of 10 and the slider at 500 (e = 100),
// from the start's sway -9 (step -1, so the first tick is r = 0):
//   tick 1  r0  sway -9            -> 1000 (the pause)
//   tick 2  r1  sway -4  2e(-4)/10 + 3e = 220
//   tick 3  r2  sway 6   -> 420;  ticks 4, 5 (r3, r4): 420
//   tick 6  r5  sway 11  -> 520;  tick 7 r6 sway 21 -> 720
//   tick 8  r0  21 > 10 upright: the collapse begins (counter 1), +round(0.5) = 0 -> 720
//   tick 9  counter 2, +1 -> 721
//   tick 42 counter 35: 720 + sum round(c/2) for c 2..35 = 720 + 153 + 162 = 1035
//   tick 43 r0 counter 36 > 35: restart, sway -9 -> 1000
//   tick 44 r1 sway -4 -> 220
TEST_F(MainEventsTest, TheHingeSwingCollapsesPastItsLimitSlowsAndStartsAgainAfterAPause) {
    MainState.AnimationKind = 1;
    MainEvents.HingeAnimation = 1;
    MainEvents.SwayOffset = -9;
    MainEvents.AnimationStep = -1;
    MainEvents.SwayLimit = 10;
    w->Timer1.OnTimer = nullptr;
    w->Timer1.SetInterval(500);
    struct Expect {
        int tick;
        double sway, counter;
        int interval;
    };
    const Expect expected[] = {{1, -9, 0, 1000}, {2, -4, 0, 220},  {3, 6, 0, 420},   {5, 6, 0, 420},
                               {6, 11, 0, 520},  {7, 21, 0, 720},  {8, 21, 1, 720},  {9, 21, 2, 721},
                               {42, 21, 35, 1035}, {43, -9, 0, 1000}, {44, -4, 0, 220}};
    int tick = 0;
    for (const Expect& e : expected) {
        while (tick < e.tick) {
            AnimationTick(*w, 500);
            ++tick;
        }
        EXPECT_EQ(MainEvents.SwayOffset, e.sway) << e.tick;
        EXPECT_EQ(MainEvents.CollapseCounter, e.counter) << e.tick;
        EXPECT_EQ(w->Timer1.Interval(), e.interval) << e.tick;
    }
}

TEST_F(MainEventsTest, TheHingeSwingWithoutASwayLimitKeepsTheSliderPace) {
    MainState.AnimationKind = 1;
    MainEvents.HingeAnimation = 1;
    MainEvents.SwayOffset = -9;
    w->Timer1.SetInterval(500);
    AnimationTick(*w, 500);
    EXPECT_EQ(MainEvents.SwayOffset, -4);
    EXPECT_EQ(w->Timer1.Interval(), 500);
    const int amplitudes[] = {0, 1, 2, 1, 0, -1, -2};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(HingeAmplitude(r), amplitudes[r]);
    // With a limit the swing slows as it grows: 3e at no sway.
    MainEvents = MainEventState{};
    MainState.AnimationKind = 1;
    MainEvents.HingeAnimation = 1;
    MainEvents.SwayLimit = 100;
    MainEvents.AnimationStep = 6;  // the next step is r = 0
    AnimationTick(*w, 500);
    EXPECT_EQ(w->Timer1.Interval(), 300);
}

}  // namespace
}  // namespace virmon
