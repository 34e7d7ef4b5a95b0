// The close from the top bar, the small handlers of the main window, the
// mouse and wheel over the result pictures and the OpenGL surface.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "common/helpers/materials_state.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/hand_over.h"
#include "virmon/displacements/frame_window.h"
#include "virmon/displacements/joint_readout.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/displacements/line_model.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/column_results/column_fea_pane.h"
#include "virmon/column_results/combination_sheet.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/window_close.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/rebar_edit/stack_copy_services.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/picture_output.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

// Calls the main window's close, command, mouse, wheel and OpenGL handlers directly on a ZovMain
// built for the test, then checks the controls and the program's global state. The handlers pass
// their results through shared globals such as MainState, SheetMouse and ResultSheetCalls, so
// SetUp clears these before the window is built. Message boxes are answered from a queue filled
// beforehand, and the end of the viewer is caught by a callback, so a test runs on after a close.
// Mouse tests keep the order press, move, release, since the drag state stays in SheetMouse
// between calls.
class ResultPicturesTest : public ::testing::Test {
protected:
    // The settings folder is set first and the window is built last, so the constructor already
    // works with the temporary paths and cleared globals. RiskyResults, ToolWindows, LineModel,
    // SeismicResults and common::Materials are not cleared here; a test that uses one of them has
    // to set it up itself.
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        SaveState = ProjectSaveState{};
        SheetMouse = SheetMouseState{};
        PlanView = PlanViewState{};
        ResultSheetCalls = ResultSheetCallState{};
        PictureOutput = PictureOutputState{};
        // 0 gives the Turkish texts the tests compare, such as "Kritik Kat =2"; the
        // critical-storey test switches to 1 for "Critical Story =Auto".
        common::Language.EnglishFlag = 0;
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("program");
        Paths.ProjectBasePath = dir.File("DEMO");
        w = std::make_unique<ZovMain>();
    }
    // The callback goes first: the tests' lambdas hold references to locals of a test body that
    // has already returned, so a call during the window's destruction or CloseViewerRun would
    // write to a dead variable.
    void TearDown() override {
        HandOvers.EndViewer = nullptr;
        w.reset();
        CloseViewerRun();
    }
    // Declared before w and so destroyed after it: the folder with the settings and project paths
    // outlives the window even when w is released by its own destructor.
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

// ---- Close and small handlers ----

TEST_F(ResultPicturesTest, TheTopBarCloseWarnsOfChangedCapacitiesRemovesTheTemporaryPictureAndEnds) {
    PictureOutput.LastHandOffPath = dir.File("ZOV4TMP.BMP");
    // The unnamed stream closes at the end of this statement, so the file is complete and no
    // longer held open when the close tries to remove it. Only its existence matters here, not its
    // content.
    std::ofstream(PictureOutput.LastHandOffPath) << "BM";
    bool ended = false;
    HandOvers.EndViewer = [&ended] { ended = true; };
    // A capacity run (here the stack copy of a column's bars) marks the
    // high-ductility check for doing again.
    StackCopyCapacitiesChanged();
    // The answers must be queued before the close, because the boxes are raised inside that call.
    // The first one belongs to the capacity warning, and the title check on Asked()[0] holds that
    // order.
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);  // the capacity warning
    answers.AnswerMsgBox(gui::vbOK);  // the results no longer match the project (no ".EAR")
    CloseFromTopBar(*w);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rt::FileExists(PictureOutput.LastHandOffPath));
    // An ASSERT, not an EXPECT: with no box asked, reading element 0 below would run past the end
    // of the list.
    ASSERT_GE(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].title, "UYARI");
}

// No hand-off path is set in this test, so the close has to find the picture through
// Paths.DataFolder and the fixed file name.
TEST_F(ResultPicturesTest, TheCloseRemovesThePaintPictureOfTheDataFolder) {
    Paths.DataFolder = dir.File("data");
    // An output stream does not create folders. Without this line no picture would be written and
    // the final check would pass without testing a removal.
    rt::MkDir(Paths.DataFolder);
    const std::string picture = Paths.DataFolder + "/ZOV4TMP.BMP";
    std::ofstream(picture) << "BM";
    HandOvers.EndViewer = [] {};
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    CloseFromTopBar(*w);
    EXPECT_FALSE(rt::FileExists(picture));
}

TEST_F(ResultPicturesTest, WithoutChangedCapacitiesTheCloseShowsNoCapacityWarning) {
    bool ended = false;
    HandOvers.EndViewer = [&ended] { ended = true; };
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    CloseFromTopBar(*w);
    EXPECT_TRUE(ended);
    // Titles are compared rather than boxes counted, because the message about results that do not
    // match the project may still appear. With nothing asked the loop passes as well.
    for (const auto& q : answers.Asked()) EXPECT_NE(q.title, "UYARI");
}

// Paths.ProgramFolder names a folder this test never creates, so there is no analysis program to
// start.
TEST_F(ResultPicturesTest, TheAnalysisSwitchKeepsTheViewerWhenTheAnalysisProgramIsMissing) {
    bool ended = false;
    HandOvers.EndViewer = [&ended] { ended = true; };
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    AnalysisSwitchClick(*w);
    EXPECT_FALSE(ended);
    // The queued answer was used up, which shows that a box was raised and the switch did not just
    // silently do nothing.
    EXPECT_EQ(answers.Pending(), 0);
}

TEST_F(ResultPicturesTest, TheCriticalStoreyIsTakenOnlyFromAFilledListAndAutoIsZero) {
    // The list index doubles as the stored storey: "Auto" is 0, "1" is 1 and "2" is 2. Another
    // entry placed before these would shift the value written to Model.Setting7_4.
    for (const char* item : {"Auto", "1", "2"}) w->ComboKat.AddItem(item);
    w->ComboKat.SetListIndex(2);
    // SetUp does not clear this state, and the run counts below are absolute: 0 after the ignored
    // click, 1 after the first real one.
    RiskyResults = RiskyResultState{};
    CriticalStoreyClick(*w);  // the list is being filled (tag not "1")
    EXPECT_EQ(RiskyResults.Runs, 0);
    w->ComboKat.SetTag("1");
    CriticalStoreyClick(*w);
    EXPECT_EQ(w->ComboKat.Text(), "Kritik Kat =2");
    EXPECT_EQ(SaveState.ProjectModified, 2);
    // The choice is the project's, and the report ran with it.
    EXPECT_EQ(model::Model.Setting7_4, 2);
    EXPECT_EQ(RiskyResults.Runs, 1);
    // The text is built at the click, so the same window shows the English wording from the next
    // choice on.
    common::Language.EnglishFlag = 1;
    w->ComboKat.SetTag("1");
    w->ComboKat.SetListIndex(0);
    CriticalStoreyClick(*w);
    EXPECT_EQ(model::Model.Setting7_4, 0);
    EXPECT_EQ(w->ComboKat.Text(), "Critical Story =Auto");
}

// ColumnEditReturn is a one-time request. Focus on button 31 leaves it at 1 and opens no sheet;
// focus on button 32 opens the column sheet for member 4 and sets the request back to 0.
TEST_F(ResultPicturesTest, OnlyTheColumnTableButtonGivesTheFocusBackToTheColumnEditor) {
    MainEvents.ColumnEditReturn = 1;
    MainState.CurrentMemberNumber = 4;
    CommandGotFocus(*w, 31);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    EXPECT_EQ(MainEvents.ColumnEditReturn, 1);
    CommandGotFocus(*w, 32);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    EXPECT_EQ(MainEvents.ColumnEditReturn, 0);
    EXPECT_EQ(SizeWindow.RequestedMember, 4);  // the column size window asked for the column
}

// ---- Result pictures ----

TEST_F(ResultPicturesTest, AFrameDragMovesTheDiagramByTheDistanceDraggedAndASecondPressIsIgnored) {
    SheetMouse.FrameDiagramShown = 1;
    SheetMouse.FrameDrawOriginX = 100;
    SheetMouse.FrameDrawOriginY = 200;
    const double keptX = 100, keptY = 200;
    FrameWindow.Kept.OffsetX = keptX;
    FrameWindow.Kept.OffsetY = keptY;
    // The arguments after the window are the picture's index, the button (1 left, 2 right, 4
    // middle), the shift state and the position.
    ResultPictureMouseDown(*w, 0, 1, 0, 10, 10);
    EXPECT_TRUE(w->LineMOVE.Visible());  // the rubber line from the press point
    // This press comes while the first drag is still under way. If it were taken, the start would
    // become (50, 50) and the release at (40, 30) would move the diagram backwards.
    ResultPictureMouseDown(*w, 0, 1, 0, 50, 50);
    EXPECT_EQ(SheetMouse.DragStartX, 10);
    ResultPictureMouseMove(*w, 0, 1, 0, 40, 30);
    EXPECT_EQ(SheetMouse.DragState, 2);
    EXPECT_EQ(w->LineMOVE.X1(), 10);
    EXPECT_EQ(w->LineMOVE.X2(), 40);
    EXPECT_EQ(w->LineMOVE.Y2(), 30);
    ResultPictureMouseUp(*w, 0, 1, 0, 40, 30);
    EXPECT_EQ(SheetMouse.DragState, 0);
    EXPECT_FALSE(w->LineMOVE.Visible());
    // The distance is measured from the first press to the release: 100 + (40 - 10) = 130 across
    // and 200 + (30 - 10) = 220 down.
    EXPECT_EQ(SheetMouse.FrameDrawOriginX, 130);
    EXPECT_EQ(SheetMouse.FrameDrawOriginY, 220);
    // The frame was drawn again at the moved view.
    EXPECT_EQ(MainState.FrameDrawingOn, 1);
    // The drag moves the drawn view only: the kept view the overview zooms
    // from stays as the frame was laid out.
    EXPECT_EQ(FrameWindow.Kept.OffsetX, keptX);
    EXPECT_EQ(FrameWindow.Kept.OffsetY, keptY);
    // A move with no button resets a drag without redrawing.
    MainState.FrameDrawingOn = 0;
    ResultPictureMouseDown(*w, 0, 4, 0, 10, 10);
    EXPECT_TRUE(w->LineMOVE.Visible());
    // Button 0 during a drag means that its release never reached the handler. The drag is dropped
    // with no change of view, and FrameDrawingOn, set to 0 just before, stays 0 because nothing is
    // redrawn.
    ResultPictureMouseMove(*w, 0, 0, 0, 20, 20);
    EXPECT_EQ(SheetMouse.DragState, 0);
    EXPECT_FALSE(w->LineMOVE.Visible());
    EXPECT_EQ(MainState.FrameDrawingOn, 0);
}

// One pair of arrays holds the whole area list. For area n, x[n] is the member to open, x[11 + n]
// and x[22 + n] are its left and right edges, and y uses the same two slots for top and bottom.
// Area 2 therefore has its member in x[2] and its corners in slots 13 and 24.
TEST_F(ResultPicturesTest, AClickOnABeamAreaOpensThatBeamAndAreasNeedTheAnalysisOption) {
    MainState.CurrentMemberKind = 2;
    SheetMouse.SheetAreaCount = 2;
    auto& x = SheetMouse.SheetAreasX;
    auto& y = SheetMouse.SheetAreasY;
    x[1] = 11;
    x[2] = 12;
    x[12] = 0, x[23] = 100, y[12] = 0, y[23] = 50;      // area 1
    x[13] = 100, x[24] = 200, y[13] = 0, y[24] = 50;    // area 2
    ResultPictureMouseDown(*w, 0, 1, 0, 100, 20);        // on the shared edge: in neither
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    // 150 lies between 100 and 200 and 20 between 0 and 50, so area 2 is hit and x[2] gives beam
    // 12.
    ResultPictureMouseDown(*w, 0, 1, 0, 150, 20);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(ResultSheetCalls.LastArgument, 12);
    EXPECT_EQ(MainState.CurrentMemberNumber, 12);
    // The project's analysis option 0 (a named setting, 1 unless stored):
    // the areas take no clicks.
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "AnalysisOptionFlag", "0");
    // SaveSetting writes to the store only; the handlers see the new option after this reload.
    model::LoadNamedSettingsFromStore();
    ResultPictureMouseDown(*w, 0, 1, 0, 50, 20);
    // Deleting the section and loading again brings back the default of 1, which the last press of
    // this test relies on.
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    // Still the one call from the press at 150: the press at 50 lies inside area 1 but was ignored
    // under option 0.
    EXPECT_EQ(ResultSheetCalls.Calls, 1);
    EXPECT_EQ(MainState.CurrentMemberNumber, 12);
    ResultPictureMouseDown(*w, 0, 1, 0, 50, 20);  // option 1 again: area 1, beam 11
    EXPECT_EQ(MainState.CurrentMemberNumber, 11);
}

TEST_F(ResultPicturesTest, TheColumnAreaSevenTogglesTheExistingReinforcementView) {
    MainState.CurrentMemberKind = 3;
    SheetMouse.SheetAreaCount = 7;
    auto& x = SheetMouse.SheetAreasX;
    auto& y = SheetMouse.SheetAreasY;
    // Area 7 has its corners in slots 11 + 7 = 18 and 22 + 7 = 29.
    x[18] = 0, x[29] = 50, y[18] = 0, y[29] = 50;
    ResultPictureMouseDown(*w, 0, 1, 0, 10, 10);
    EXPECT_EQ(SheetMouse.ExistingRebarView, 1);
    ResultPictureMouseDown(*w, 0, 1, 0, 10, 10);
    EXPECT_EQ(SheetMouse.ExistingRebarView, 0);
    EXPECT_EQ(SheetMouse.SheetAreasX[21], 0);  // no design case was opened
}

TEST_F(ResultPicturesTest, ADesignCaseCellOpensTheCombinationAnalysisOnlyUnderUltimateDesign) {
    MainState.CurrentMemberKind = 3;
    SheetMouse.SheetAreaCount = 6;
    auto& x = SheetMouse.SheetAreasX;
    auto& y = SheetMouse.SheetAreasY;
    x[13] = 100, x[24] = 200, y[13] = 0, y[24] = 50;  // the cell of design case 2
    common::Materials.DesignMethod = 0;               // allowable-stress design
    ResultPictureMouseDown(*w, 0, 1, 0, 150, 20);
    // Slot 21 of the x array receives the number of the design case being opened. It stays 0 while
    // none is, and becomes 2 for the press under ultimate design below.
    EXPECT_EQ(SheetMouse.SheetAreasX[21], 0);
    common::Materials.DesignMethod = 1;
    ResultPictureMouseDown(*w, 0, 1, 0, 150, 20);
    EXPECT_EQ(SheetMouse.SheetAreasX[21], 2);
    // SetUp does not clear the materials, so the changed design method would otherwise carry over
    // into later tests.
    common::Materials = common::MaterialState{};
}

TEST_F(ResultPicturesTest, TheCombinationSheetHidesOnlyAFiniteElementPaneFixedBesideTheSheet) {
    Model.ColumnTable[1].Number = 101;
    Model.ColumnCount = 1;
    MainState.CurrentMemberNumber = 1;
    w->EKR[0].Move(0, 0, 1400, 700);
    MainState.PlanWidth = 1000;
    MainState.PlanHeight = 700;
    // Shown elsewhere: it stays.
    w->OglScr.Move(10, 10, 200, 100);
    w->OglScr.SetVisible(true);
    ShowCombinationAnalysis(1, 3);
    EXPECT_TRUE(w->OglScr.Visible());
    // In its place beside the column sheet: hidden.
    const column_results::FeaPaneRect r = column_results::ColumnFeaPaneRect();
    // The rectangle is asked for, not written as numbers, so the pane stands exactly where the
    // program places it for the picture and plan sizes set above. The earlier position (10, 10)
    // with 200 x 100 did not match it, and the pane was left alone.
    w->OglScr.Move(r.Left, r.Top, r.Width, r.Height);
    w->OglScr.SetVisible(true);
    ShowCombinationAnalysis(1, 3);
    EXPECT_FALSE(w->OglScr.Visible());
}

TEST_F(ResultPicturesTest, TheToggleAreasFlipTheirModeAndRedrawTheMemberSheet) {
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 5;
    // The four numbers form two ranges, 0 to 50 and 0 to 20: (10, 10) lies in both, (100, 100) in
    // neither. Index 2 counts from zero and belongs to ResultSheetToggle3.
    SheetMouse.ToggleAreas[2] = SheetArea{0, 50, 0, 20};
    ResultPictureMouseDown(*w, 0, 1, 0, 10, 10);  // the toggles do not work without capacity results
    EXPECT_EQ(MainState.ResultSheetToggle3, 0);
    SheetMouse.CapacityResultsFlag = 1;
    ResultPictureMouseDown(*w, 0, 1, 0, 10, 10);
    EXPECT_EQ(MainState.ResultSheetToggle3, 1);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    // A move with no button only hovers: inside the area it sets the tip and the hand, and the
    // next move outside has to take both back.
    ResultPictureMouseMove(*w, 0, 0, 0, 10, 10);
    EXPECT_EQ(w->EKR[0].ToolTipText(), "PLASTIK ANALIZ SONUCLARI");
    EXPECT_EQ(w->EKR[0].MousePointer(), gui::vbCustom);  // the hand
    ResultPictureMouseMove(*w, 0, 0, 0, 100, 100);
    EXPECT_EQ(w->EKR[0].MousePointer(), gui::vbDefault);
    EXPECT_EQ(w->EKR[0].ToolTipText(), "");
}

// PreviousSheet is a way back for one step. The first right click returns from sheet 3 to sheet 2
// and sets it to -1; the second finds no way back, goes to sheet 0 and shows Frame[5], the frame
// of the beams.
TEST_F(ResultPicturesTest, ARightClickSwapsBackOnceAndThenLeavesForTheBeamFrame) {
    MainState.CurrentMemberKind = 2;
    MainState.CurrentSheet = 3;
    MainState.PreviousSheet = 2;
    w->EKR[3].SetVisible(true);
    w->Timer1.SetEnabled(true);
    MainState.AnimationKind = 1;
    ResultPictureMouseUp(*w, 3, 2, 0, 5, 5);
    EXPECT_EQ(MainState.CurrentSheet, 2);
    EXPECT_EQ(MainState.PreviousSheet, -1);
    EXPECT_TRUE(w->EKR[2].Visible());
    EXPECT_FALSE(w->EKR[3].Visible());
    EXPECT_FALSE(w->Timer1.Enabled());
    EXPECT_EQ(MainState.AnimationKind, 0);
    ResultPictureMouseUp(*w, 2, 2, 0, 5, 5);
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_FALSE(w->EKR[2].Visible());
    EXPECT_TRUE(w->Frame[5].Visible());
    // Sheet 4 with a previous sheet: only the clean-up.
    MainState.CurrentSheet = 4;
    // A previous sheet is set here too, yet sheet 4 stays current: it is exempt from the swap.
    MainState.PreviousSheet = 1;
    ResultPictureMouseUp(*w, 4, 2, 0, 5, 5);
    EXPECT_EQ(MainState.CurrentSheet, 4);
}

// The time-history window keeps TimeHistoryPlaying while it is open; a right
// click while it plays releases its play button and stops its timer.
TEST_F(ResultPicturesTest, ARightClickStopsThePlayingTimeHistory) {
    TimeHistory = TimeHistoryState{};
    TimeHistoryCurves = TimeHistoryCurveState{};
    THform& th = ShowTimeHistoryWindow(true);
    ASSERT_EQ(MainState.TimeHistoryPlaying, 1);
    // Button and timer are switched on by hand, so finding both off afterwards is the work of the
    // right click.
    th.Check1[2].SetValue(true);
    th.Timer1.SetEnabled(true);
    // Sheet 4 with a previous sheet: only the common clean-up runs.
    MainState.CurrentSheet = 4;
    MainState.PreviousSheet = 1;
    ResultPictureMouseUp(*w, 4, 2, 0, 5, 5);
    EXPECT_FALSE(th.Check1[2].Value());
    EXPECT_FALSE(th.Timer1.Enabled());
    // th refers to the window closed here, so its controls are checked before this call.
    CloseTimeHistoryWindow();
    EXPECT_EQ(MainState.TimeHistoryPlaying, 0);
}

TEST_F(ResultPicturesTest, LeavingAMemberSheetGivesBackTheToolWindowsItPutAway) {
    // The beams of the demo project, read from its project text: a plain
    // beam and, when the demo has one, a wall panel entered as a beam.
    ASSERT_TRUE(testing_support::OpenDemoProject(dir));
    // Beam numbers start at 1, so 0 can stand for "none found". The first beam of either sort is
    // kept; a plain one is required, while a panel only adds a row.
    int32_t plain = 0, panel = 0;
    for (int32_t b = 1; b <= Model.BeamCount; ++b) {
        if (Model.BeamTable[b].V15 == 0 && plain == 0) plain = b;
        if (Model.BeamTable[b].V15 != 0 && panel == 0) panel = b;
    }
    ASSERT_GT(plain, 0);
    // The fields up to kold are set before the right click; the last four are the tool window
    // states expected after it.
    struct Row {
        int32_t kind, sheet, member;
        double tool1Hidden, koldHidden, wideTool1, tool2Shown;
        int16_t screenWidth;
        uint8_t toolKir, kold;
        uint8_t tool1, kir, tool2, koldAfter;  // the states after the right click
    };
    // State 2 is shown and 1 is put away. The plain beam with ToolKir at 1 ends with 2, while a 0
    // stays 0. With WideTool1 set, a width of 1280 brings back Tool1 and leaves Tool2 at 0; at 980
    // it is the other way round.
    std::vector<Row> rows = {
        // A column sheet shows the 3D tool window and the size window it hid.
        {3, 1, 1, 1.0, 1.0, 0, 0, 1280, 0, 1, 2, 0, 0, 2},
        {3, 1, 1, 0, 0, 0, 0, 1280, 0, 1, 0, 0, 0, 1},
        // A beam sheet: tool1 on a wide screen, the beam tool for a plain beam, KOLD when shown.
        {2, 2, plain, 0, 0, 1.0, 1.0, 1280, 1, 2, 2, 2, 0, 2},
        {2, 2, plain, 0, 0, 1.0, 1.0, 980, 0, 0, 0, 0, 2, 0},
    };
    // The panel differs in ToolKir, which stays at 1 because the beam tool comes back for plain
    // beams only. WideTool1 is 0, so Tool2 is shown in spite of the wide screen.
    if (panel > 0) rows.push_back({2, 2, panel, 0, 0, 0, 1.0, 1280, 1, 0, 0, 1, 2, 0});
    for (const Row& r : rows) {
        MainState = MainWindowState{};
        ToolWindows = ToolWindowState{};
        MainState.CurrentMemberKind = r.kind;
        MainState.CurrentSheet = r.sheet;
        MainState.CurrentMemberNumber = r.member;
        MainState.Tool1HiddenBySheet = r.tool1Hidden;
        MainState.KoldHiddenBySheet = r.koldHidden;
        MainState.WideTool1 = r.wideTool1;
        MainState.Tool2Shown = r.tool2Shown;
        MainState.ScreenWidthPx = r.screenWidth;
        ToolWindows.ToolKir = r.toolKir;
        ToolWindows.Kold = r.kold;
        w->EKR[r.sheet].Move(0, 0, 50, 50);
        w->EKR[r.sheet].SetVisible(true);
        // One red pixel marks the drawing. The ASSERT after it makes sure that the mark was really
        // set; otherwise the later check for its absence would pass on an empty picture.
        w->EKR[r.sheet].Surface().PSet(3, 3, gui::RGB(255, 0, 0));
        ASSERT_EQ(w->EKR[r.sheet].Surface().Point(3, 3), gui::RGB(255, 0, 0));
        ResultPictureMouseUp(*w, r.sheet, 2, 0, 5, 5);
        const std::string row = std::to_string(r.kind) + "/" + std::to_string(r.member) + "/" +
                                std::to_string(r.screenWidth);
        EXPECT_EQ(MainState.CurrentSheet, 0) << row;
        EXPECT_FALSE(w->EKR[r.sheet].Visible()) << row;
        EXPECT_NE(w->EKR[r.sheet].Surface().Point(3, 3), gui::RGB(255, 0, 0)) << row;  // its drawing dropped
        EXPECT_EQ(ToolWindows.Tool1, r.tool1) << row;
        EXPECT_EQ(ToolWindows.ToolKir, r.kir) << row;
        EXPECT_EQ(ToolWindows.Tool2, r.tool2) << row;
        EXPECT_EQ(ToolWindows.Kold, r.koldAfter) << row;
    }
    // These states are not cleared by SetUp, so the last row's values are removed here.
    ToolWindows = ToolWindowState{};
}

// An armed marker is hidden even on sheet 3, but a label that is merely on is hidden only on sheet
// 0, the plan. The arming ends with the click in every row.
TEST_F(ResultPicturesTest, ARightClickHidesTheJointMarkerWhileItIsArmedOrTheLabelOfThePlanIsOn) {
    const struct {
        int armed, labelOn, sheet;
        bool hidden;
    } rows[] = {{1, 0, 3, true}, {0, 1, 0, true}, {0, 1, 3, false}, {0, 0, 0, false}};
    for (const auto& r : rows) {
        MainState.CurrentSheet = r.sheet;
        MainState.PreviousSheet = 1;
        MainState.JointHoverArmed = r.armed;
        MainState.JointLabelOn = r.labelOn;
        w->Label2.SetVisible(true);
        w->Shape2.SetVisible(true);
        ResultPictureMouseUp(*w, r.sheet, 2, 0, 5, 5);
        EXPECT_EQ(w->Label2.Visible(), !r.hidden) << r.armed << r.labelOn << r.sheet;
        EXPECT_EQ(w->Shape2.Visible(), !r.hidden) << r.armed << r.labelOn << r.sheet;
        EXPECT_EQ(MainState.JointHoverArmed, 0);
    }
}

// The click is raised through the table's own event, so this also covers its connection to the
// sheet's handler. PreviousSheet of -1 makes it leave for sheet 0, and member kind 3 brings up
// Frame[6], where kind 2 brings up Frame[5].
TEST_F(ResultPicturesTest, TheLoadCaseTableRightClickActsLikeOneOnTheSheet) {
    MainState.CurrentMemberKind = 3;
    MainState.CurrentSheet = 1;
    MainState.PreviousSheet = -1;
    w->EKR[1].SetVisible(true);
    int b = 2, s = 0;
    float x = 3, y = 3;
    w->ResPrn1.OnMouseUp(b, s, x, y);
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_FALSE(w->EKR[1].Visible());
    EXPECT_TRUE(w->Frame[6].Visible());
}

TEST_F(ResultPicturesTest, TheWheelZoomsTheFrameDiagramAboutThePointerAndOppositeNotchesGoBack) {
    SheetMouse.FrameDiagramShown = 1;
    SheetMouse.FrameDrawScale = 10;
    SheetMouse.FrameDrawOriginX = 100;
    SheetMouse.FrameDrawOriginY = 50;
    MainState.ActiveSurface = 2;
    // The wheel call carries only a delta, so the zoom centre comes from the last stored mouse
    // position.
    MainState.LastMouseX = 300;
    MainState.LastMouseY = 200;
    int notch = -120;
    MainWheel(*w, notch);
    EXPECT_DOUBLE_EQ(SheetMouse.FrameDrawScale, 15);
    // A notch scales by 1.5 and keeps the drawing under the pointer in place: the origin becomes
    // (100 - 300) / 10 x 15 + 300 = 0. The pointer is at (300 - 100) / 10 = 20 units before and
    // (300 - 0) / 15 = 20 after.
    EXPECT_DOUBLE_EQ(SheetMouse.FrameDrawOriginX, (100 - 300) / 10.0 * 15 + 300);
    EXPECT_EQ(MainEvents.FrameWheelState, 2);
    EXPECT_TRUE(w->Timer3.Enabled());
    notch = 120;
    MainWheel(*w, notch);
    // The way back divides by 1.5, which can leave a rounding error, hence the tolerance.
    EXPECT_NEAR(SheetMouse.FrameDrawScale, 10, 1e-12);
    EXPECT_NEAR(SheetMouse.FrameDrawOriginX, 100, 1e-9);
    EXPECT_NEAR(SheetMouse.FrameDrawOriginY, 50, 1e-9);
    // A reversed wheel zooms in on a positive delta.
    SheetMouse.WheelSign = -1;
    notch = 120;
    MainWheel(*w, notch);
    EXPECT_DOUBLE_EQ(SheetMouse.FrameDrawScale, 15);
    EXPECT_EQ(notch, -120);  // the caller's delta is turned as well
    // No frame diagram: nothing.
    SheetMouse.FrameDiagramShown = 0;
    // The call above turned this variable to -120, so it is set again.
    notch = 120;
    MainWheel(*w, notch);
    EXPECT_DOUBLE_EQ(SheetMouse.FrameDrawScale, 15);
}

TEST_F(ResultPicturesTest, OnTheFoundationWithTheSoilStressPlanTheWheelRedrawsItWithoutTheDeferredFinish) {
    Model.CurrentStorey = -1;
    SetPlanView(20, 0, 0);
    MainState.ActiveSurface = 1;
    w->Check1.SetValue(gui::vbChecked);
    // Switched off first, so that finding it off at the end means the wheel did not start it,
    // unlike on the frame diagram.
    w->Timer3.SetEnabled(false);
    int notch = -120;
    MainWheel(*w, notch);
    // The soil-stress plan, not the storey plan, follows the wheel (with no
    // foundation records it leaves the picture as it was).
    EXPECT_EQ(PlanView.DrawCount, 0);
    EXPECT_EQ(Model.CurrentStorey, -1);
    // The same step of 1.5 as on the frame diagram: 20 x 1.5 = 30.
    EXPECT_DOUBLE_EQ(PlanScale(), 30);
    EXPECT_FALSE(w->Timer3.Enabled());
    EXPECT_EQ(PlanView.PlanDrawMode, 0);
}

// ---- OpenGL surface ----

TEST_F(ResultPicturesTest, ARightClickWithinFourPixelsClosesTheViewAndAPanDoesNot) {
    MainState.OglViewMode = 100;
    w->OglScr.SetVisible(true);
    OglSurfaceMouseDown(*w, 2, 100, 100);
    OglSurfaceMouseUp(*w, 2, 0, 105, 100);  // moved 5 pixels: a pan
    EXPECT_EQ(MainState.OglViewMode, 100);
    EXPECT_TRUE(w->OglScr.Visible());
    // Measured from the same press at (100, 100): 4 pixels across and 4 down. The limit holds for
    // each direction by itself, since the straight distance of about 5.7 would be over it.
    OglSurfaceMouseUp(*w, 2, 0, 104, 96);
    EXPECT_EQ(MainState.OglViewMode, 0);
    EXPECT_FALSE(w->OglScr.Visible());
}

TEST_F(ResultPicturesTest, TheJointReadoutIsNotShownForTheConstructionStages) {
    // Joint 1 stands at (10, 20) of the picture.
    LineModel = DisplacedLineModel{};
    // Joints count from 1, so two joints need three rows and row 0 stays unused. Columns 0 and 1
    // of a row hold the position in the picture.
    LineModel.JointDisplacementTable.assign(3, JointDisplacementRow{});
    LineModel.JointDisplacementTable[1][0] = 10;
    LineModel.JointDisplacementTable[1][1] = 20;
    SeismicResults = SeismicResultsState{};
    SeismicResults.JointCount = 2;
    MainState.JointLabelOn = 1;
    MainState.JointHoverArmed = 1;
    // 16 is the code of the construction stages. The pointer stands exactly on joint 1, so the
    // code alone keeps the read-out away; the pointer position is stored all the same.
    MainState.CombinationCode = 16;
    OglSurfaceMouseMove(*w, 0, 10, 20);
    EXPECT_EQ(PickedJoint(), 0);
    EXPECT_FALSE(w->ScrLabel2.Visible());
    EXPECT_EQ(OglSurface.OglMouseX, 10);
    MainState.CombinationCode = 3;
    // The same position again with another combination now picks joint 1.
    OglSurfaceMouseMove(*w, 0, 10, 20);
    EXPECT_EQ(PickedJoint(), 1);
    EXPECT_EQ(w->ScrLabel2.Caption(), JointReadoutText(1));
    // The close by a right click takes the read-out with it.
    MainState.OglViewMode = 100;
    w->ScrLabel2.SetVisible(true);
    OglSurfaceMouseDown(*w, 2, 100, 100);
    OglSurfaceMouseUp(*w, 2, 0, 100, 100);
    EXPECT_FALSE(w->ScrLabel2.Visible());
    // SetUp does not clear the line model, so the joint placed here is removed.
    LineModel = DisplacedLineModel{};
}

}  // namespace
}  // namespace virmon
