#include "virmon/commands/run_command.h"

#include <gtest/gtest.h>

#include "virmon/slab/slab_plan.h"

#include "virmon/plan/plan_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

#include <QCoreApplication>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "support/temp_folder.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/columns/column_loads_list.h"
#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/quantity/unit_price_window.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/commands/command_state.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "model/results/seismic_results.h"
#include "virmon/performance/pushover_window.h"
#include "common/helpers/member_labels_state.h"
#include "virmon/mainwindow/main_events_state.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

class RunCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        Commands = CommandStateValues{};
        PlanView = PlanViewState{};
        ToolWindows = ToolWindowState{};
        ResultSheetCalls = ResultSheetCallState{};
        ResetProjectModel();
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("program");
        mkdir(Paths.ProgramFolder.c_str(), 0755);
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        CloseColumnSizeWindow();  // a column sheet's size window outlives the main window
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(RunCommandTest, BackFromTheCombinationSheetRegistersTheCaseNotes) {
    // Command 63 from a column's second sheet back to its design sheet: the
    // six case boxes get their hover notes again.
    Model.ColumnDivisor = 100;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 40;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    MainState.CurrentSheet = 1;
    MainState.NoteCount = 0;
    w->Command[63].SetEnabled(true);
    w->Command[63].RaiseClick();
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_EQ(MainState.NoteCount, 6);
    EXPECT_EQ(SheetMouse.NoteAreasX[12], 110);
}

TEST_F(RunCommandTest, TheHingeAndPushoverButtonsRunTheirRows) {
    const struct {
        int index;
        const char* routine;
    } rows[] = {
        {73, "DrawBeamPlasticHingeCheck"},
        {75, "DrawPushoverCurve"},
    };
    for (const auto& row : rows) {
        w->Command[row.index].SetEnabled(true);
        w->Command[row.index].RaiseClick();
        EXPECT_EQ(Commands.LastCommand, row.index) << row.routine;
    }
    ClosePushoverWindow();
}

TEST_F(RunCommandTest, CommandSeventyFiveShowsThePushoverWindowOfX) {
    w->Command[75].SetEnabled(true);
    w->Command[75].RaiseClick();
    EXPECT_EQ(Commands.LastCommand, 75);
    EXPECT_EQ(MainState.CombinationCode, 9);
    ASSERT_NE(OpenPushoverWindow(), nullptr);
    EXPECT_TRUE(OpenPushoverWindow()->Option1[0].Value());
    ClosePushoverWindow();
}

TEST_F(RunCommandTest, CommandEightyTwoOpensNoWallWindowForAMemberWithoutAWall) {
    // A beam of a project without wall member records: the window closes at
    // once and the main window does not take it for open.
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    w->Command[82].SetEnabled(true);
    w->Command[82].RaiseClick();
    EXPECT_EQ(Commands.LastCommand, 82);
    EXPECT_EQ(CurrentWallWindow(), nullptr);
    EXPECT_EQ(ToolWindows.Wallfrm, 0);
}

// The general building reports: the data sheet on the first result picture,
// the list reports in the report list with their captions.
TEST_F(RunCommandTest, BuildingReportButtonsShowTheirReports) {
    const struct {
        int index;
        const char* caption;  // the report list's caption, or nullptr for the data sheet
    } rows[] = {
        {3, nullptr}, {41, nullptr}, {42, "YAPI R\xDCZGAR VE ZEM\xDDN Y\xDCK\xDC"},
        {43, "YAPI DEPREM YUKU VE DEPLASMANLARI"}, {44, "MODAL ANALIZ SONUCLARI"},
        {47, " YAPISI NOKTA DEPLASMANLARI"}, {83, "YAPI KAT BURKULMA HESABI (t,m)"},
    };
    Paths.ProjectBasePath = dir.File("DEMO");
    SheetHost.ResultPictures[0] = &w->EKR[0].Surface();  // as the main window's layout sets it
    for (const auto& row : rows) {
        gui::DrawRecorder rec;
        w->EKR[0].Surface().AttachRecorder(&rec);
        w->ZovList1.SetCaption("");
        w->Command[row.index].SetEnabled(true);
        w->Command[row.index].RaiseClick();
        w->EKR[0].Surface().AttachRecorder(nullptr);
        EXPECT_EQ(Commands.LastCommand, row.index);
        if (row.caption == nullptr) {
            const std::vector<std::string> texts = rec.Texts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), "YAPI BILGISI"), texts.end()) << row.index;
        } else {
            EXPECT_NE(w->ZovList1.Caption().find(row.caption), std::string::npos) << row.index << " " << w->ZovList1.Caption();
            EXPECT_TRUE(w->ZovList1.Visible()) << row.index;
        }
    }
}

TEST_F(RunCommandTest, QuantityCommandsRunTheTakeoffAndShowItsReport) {
    // Commands 10 and 65 write ".KSF" and show every line of it in the
    // report list; 66 rewrites it and opens the unit price window over the
    // disabled main window.
    Paths.ProjectBasePath = dir.File("DEMO");
    Paths.ProjectName = "DEMO.ZO4";
    for (int command : {10, 65}) {
        std::remove((Paths.ProjectBasePath + ".KSF").c_str());
        w->Command[command].SetEnabled(true);
        w->Command[command].RaiseClick();
        EXPECT_EQ(Commands.LastCommand, command);
        const std::string text = testing_support::ReadFile(Paths.ProjectBasePath + ".KSF");
        ASSERT_FALSE(text.empty()) << command;
        EXPECT_TRUE(w->ZovList1.Visible()) << command;
        EXPECT_GT(w->ZovList1.ListCount(), 20) << command;
        EXPECT_EQ(w->ZovList1.List(0), text.substr(0, text.find('\r'))) << command;
    }
    // The quantity frame takes the main frame's place.
    EXPECT_TRUE(w->Frame[12].Visible());
    w->Command[66].SetEnabled(true);
    w->Command[66].RaiseClick();
    ASSERT_NE(CurrentUnitPriceWindow(), nullptr);
    EXPECT_FALSE(w->Enabled());
    CloseUnitPriceWindow();
    EXPECT_TRUE(w->Enabled());
}

TEST_F(RunCommandTest, TheQuantityFileIsShownWholeAndAMissingOneIsSaidSo) {
    Paths.ProjectBasePath = dir.File("DEMO");
    std::string text;
    for (int i = 1; i <= 1500; ++i) text += "line " + std::to_string(i) + "\r\n";
    testing_support::WriteFile(Paths.ProjectBasePath + ".KSF", text);
    ShowQuantityFile();
    ASSERT_EQ(w->ZovList1.ListCount(), 1500);
    EXPECT_EQ(w->ZovList1.List(1499), "line 1500");
    std::remove((Paths.ProjectBasePath + ".KSF").c_str());
    ShowQuantityFile();
    ASSERT_EQ(w->ZovList1.ListCount(), 1);
    EXPECT_NE(w->ZovList1.List(0).find(".KSF"), std::string::npos);
    EXPECT_TRUE(w->ZovList1.Visible());
}

TEST_F(RunCommandTest, CommandOneOpensTheRebarSelectionDialog) {
    w->Command[1].SetEnabled(true);
    w->Command[1].RaiseClick();
    EXPECT_EQ(Commands.LastCommand, 1);
    ASSERT_NE(CurrentRebarOptionsDialog(), nullptr);
    EXPECT_TRUE(CurrentRebarOptionsDialog()->Visible());
    // The main window waits, its button pressed, until the dialog goes.
    EXPECT_FALSE(w->Enabled());
    EXPECT_TRUE(w->ButtonPressed(1));
    CloseRebarOptionsDialog();
    EXPECT_TRUE(w->Enabled());
    EXPECT_FALSE(w->ButtonPressed(1));
}

TEST_F(RunCommandTest, BuildingDataCoversTheMainFrameEachTimeItIsPressed) {
    Paths.ProjectBasePath = dir.File("DEMO");  // closing the tool views saves the member list
    w->Frame[0].Move(5, 80);
    w->Frame[7].Move(400, 300);
    w->Frame[7].SetVisible(false);
    SheetHost.ResultPictures[0] = &w->EKR[0].Surface();  // as the main window's layout sets it
    for (int press = 1; press <= 2; ++press) {
        gui::DrawRecorder rec;
        w->EKR[0].Surface().AttachRecorder(&rec);
        w->Command[3].SetEnabled(true);
        w->Command[3].RaiseClick();
        w->EKR[0].Surface().AttachRecorder(nullptr);
        EXPECT_EQ(w->Frame[7].Left(), 5) << press;
        EXPECT_EQ(w->Frame[7].Top(), 80) << press;
        EXPECT_TRUE(w->Frame[7].Visible()) << press;
        const std::vector<std::string> texts = rec.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "YAPI BILGISI"), texts.end()) << press;
    }
}

// Command 90 appends the diaphragm stress report to the graphic report file.
TEST_F(RunCommandTest, DiaphragmStressReportWritesTheGraphicReportFile) {
    Paths.ProjectBasePath = dir.File("P");
    w->Command[90].SetEnabled(true);
    w->Command[90].RaiseClick();
    EXPECT_EQ(Commands.LastCommand, 90);
    std::ifstream f(dir.File("P_A23.GPR"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("-N\r\n"), std::string::npos);
    EXPECT_NE(text.find("//GifPicture//#"), std::string::npos);
    EXPECT_TRUE(w->Enabled());
}

TEST_F(RunCommandTest, RebarEditRowsOpenTheScreenOfTheMember) {
    // Command 19: tool2 with the screen of the member kind.
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 1;
    w->Command[19].SetEnabled(true);
    w->Command[19].RaiseClick();
    EXPECT_EQ(ToolWindows.Tool2, 2);
    // The slab screen: its eighteen rows, the X straight bars picked.
    EXPECT_EQ(RebarScreen.PanelItemCount, 18);
    EXPECT_EQ(RebarScreen.SelectedGroupItem, 4);
    // The slab, footing and raft screens draw their bar lines on tool2.
    const struct {
        int kind;
        std::int32_t lines;
    } kinds[] = {{1, 18}, {7, 17}, {8, 4}, {9, 4}, {10, 16}};
    for (const auto& k : kinds) {
        MainState.CurrentMemberKind = k.kind;
        MainState.CurrentMemberNumber = 1;
        RebarScreen.PanelItemCount = 0;
        w->Command[19].RaiseClick();
        EXPECT_EQ(ToolWindows.Tool2, 2) << k.kind;
        EXPECT_EQ(RebarScreen.PanelItemCount, k.lines) << k.kind;
    }
    // Command 25: nothing for member 0, the beam tool for a beam, tool2
    // with the slab-beam screen for a member above the beam count.
    Model.BeamCount = 2;
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 0;
    w->Command[25].SetEnabled(true);
    w->Command[25].RaiseClick();
    MainState.CurrentMemberNumber = 1;
    MainState.ScreenHeightPx = 1000;
    Model.BeamTable[1].Width = 30;
    Model.BeamTable[1].Depth = 50;
    w->Command[25].RaiseClick();
    EXPECT_NE(OpenBeamToolWindowIfLoaded(), nullptr);  // the docked beam window
    EXPECT_EQ(BeamEdit.Beam, 0);
    UnloadBeamTool();
    MainState.CurrentMemberNumber = 3;
    w->Command[25].RaiseClick();
    EXPECT_EQ(BeamEdit.Beam, 3);  // the slab-beam screen opened
    EXPECT_EQ(ToolWindows.Tool2, 2);
    CloseEditWindow();
}

// Row 19 docks tool2 for a slab at the main window's top plus a pixel
// count by the screen: width 981 and height 800 give 800 - 330 = 470, 980
// and 791 give 250, 790 gives 0. Row 25 for a slab beam: from 981 on the
// top is (800 - 320) x 15 = 7200 twips without the main window's top, 200
// twips less (7000) when the screen scale is above 1; below 981 as row 19.
TEST_F(RunCommandTest, TheSlabAndSlabBeamEditorsDockByTheScreenSize) {
    MainState.ScreenHeightPx = 800;
    Model.BeamCount = 2;  // member 3 is a slab beam
    const double top = w->Top();
    const struct {
        int16_t command;
        int16_t width;
        float scale;
        double expected;  // twips
    } rows[] = {
        {19, 981, 1, top + 470 * 15}, {19, 980, 1, top + 250 * 15}, {19, 791, 1, top + 250 * 15},
        // 7000 twips are 466.7 pixels: the window stands at 467 pixels, 7005 twips.
        {19, 790, 1, top},            {25, 981, 1, 7200},           {25, 981, 1.25f, 7005},
        {25, 980, 1.25f, top + 250 * 15}, {25, 790, 1, top},
    };
    for (const auto& r : rows) {
        MainState.ScreenWidthPx = r.width;
        SheetHost.ScreenScale = r.scale;
        MainState.CurrentMemberKind = r.command == 19 ? 1 : 2;
        MainState.CurrentMemberNumber = r.command == 19 ? 1 : 3;
        RunCommand(r.command);
        RebarEditWindow* tool2 = EditWindowIfLoaded();
        ASSERT_NE(tool2, nullptr) << r.command << "/" << r.width;
        EXPECT_EQ(tool2->Top(), r.expected) << r.command << "/" << r.width << "/" << r.scale;
        CloseEditWindow();
    }
    SheetHost.ScreenScale = 1;
}

// Row 29 takes the column from its button's tag, rounded to the nearest
// (halves to even), whatever member kind is current, and opens its sheet.
TEST_F(RunCommandTest, TheJacketColumnButtonOpensTheColumnOfItsTag) {
    const struct {
        const char* tag;
        int32_t column;
    } rows[] = {{"2.6", 3}, {"2.5", 2}, {"3.5", 4}, {"7", 7}};
    for (const auto& r : rows) {
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 1;
        ResultSheetCalls = ResultSheetCallState{};
        w->Command[29].SetTag(r.tag);
        RunCommand(29);
        EXPECT_EQ(MainState.CurrentMemberNumber, r.column) << r.tag;
        EXPECT_EQ(ResultSheetCalls.LastSheet, "column") << r.tag;
        EXPECT_EQ(ResultSheetCalls.LastArgument, r.column) << r.tag;
    }
}

// Row 56 for a seismic case takes the pushover step (and draws the curve)
// only while pushover results are on show: the hinge box of the picker
// ticked, or a curve that row 75 drew since.
TEST_F(RunCommandTest, TheDisplacedShapeTakesThePushoverStepOnlyWithTheHingeDisplay) {
    const struct {
        int32_t code;
        double hinge;
        bool curve;
    } rows[] = {
        {9, 0, false},   // the hinge box unticked, no curve drawn: step 1
        {9, 1, true},    // the hinge display: the pushover step with its curve
        {12, 1, true},
        {13, 1, false},  // not a seismic case
    };
    for (const auto& r : rows) {
        ClosePushoverWindow();
        MainState.CombinationCode = r.code;
        MainEvents.HingeAnimation = r.hinge;
        RunCommand(56);
        EXPECT_EQ(OpenPushoverWindow() != nullptr, r.curve) << r.code << "/" << r.hinge;
    }
    ClosePushoverWindow();
    MainEvents.HingeAnimation = 0;
}

// Row 75 with the hinge box unticked draws the curve, which turns the hinge
// display on: row 56 for a seismic case then draws the curve again and
// takes the pushover step, and the animation swings in its hinge mode.
TEST_F(RunCommandTest, APushoverCurveDrawnByRow75TurnsTheHingeDisplayOn) {
    // An X curve of three steps (roof displacement 1, 2, 3; base shear 10, 20, 30), its performance point at step 2.
    model::PushoverList& x = model::SeismicResults.PushoverX;
    x = model::PushoverList{};
    for (int k = 1; k <= 3; ++k) {
        x.Steps[k].C1 = k;
        x.Steps[k].C2 = 10.0 * k;
        x.Steps[k].C3 = k;
    }
    x.Count = 3;
    x.PerformanceStep = 2;
    MainEvents.HingeAnimation = 0;
    RunCommand(75);
    ASSERT_NE(OpenPushoverWindow(), nullptr);
    EXPECT_EQ(MainEvents.HingeAnimation, 1.0);
    ClosePushoverWindow();
    MainState.CombinationCode = 9;
    RunCommand(56);
    EXPECT_NE(OpenPushoverWindow(), nullptr);
    ClosePushoverWindow();
    MainEvents.HingeAnimation = 0;
    model::SeismicResults = model::SeismicResultsState{};
}

// Rows 60 and 61 start the newer foundation program only when the project
// has both its foundation files, else the older one, with 40 or 48.
TEST_F(RunCommandTest, TheFoundationProgramsFollowTheProjectsFoundationFiles) {
    for (const char* name : {"PODRIX", "VESKA5"}) {
        const std::string program = Paths.ProgramFolder + "/" + name;
        std::ofstream(program) << "#!/bin/sh\necho \"" << name << " $1\" > \"" << dir.File("started") << "\"\n";
        chmod(program.c_str(), 0755);
    }
    Paths.ProjectBasePath = dir.File("P");
    HandOvers.EndViewer = [] {};
    const struct {
        bool the, tst;
        int16_t command;
        const char* started;
    } rows[] = {
        {true, false, 60, "VESKA5 40"},  // only ".THE"
        {false, true, 60, "VESKA5 40"},
        {false, false, 61, "VESKA5 48"},
        {true, true, 60, "PODRIX 40"},
        {true, true, 61, "PODRIX 48"},
    };
    for (const auto& r : rows) {
        std::remove((Paths.ProjectBasePath + ".THE").c_str());
        std::remove((Paths.ProjectBasePath + ".TST").c_str());
        if (r.the) std::ofstream(Paths.ProjectBasePath + ".THE") << "x";
        if (r.tst) std::ofstream(Paths.ProjectBasePath + ".TST") << "x";
        std::remove(dir.File("started").c_str());
        RunCommand(r.command);
        std::string line;
        for (int i = 0; i < 300 && line.empty(); ++i) {
            gui::WaitMs(10);
            std::ifstream in(dir.File("started"));
            std::getline(in, line);
        }
        EXPECT_EQ(line, r.started) << r.command << " " << r.the << r.tst;
    }
    HandOvers.EndViewer = nullptr;
}

// Row 84 on a sheet of 1420 pixels in a plan of 1000: the kept sheet is
// painted at x = 1, -9, ..., -419 (43 steps), pressed again at x = -420,
// -410, ..., 0 (43 steps).
TEST_F(RunCommandTest, ThePageMoveRunsInStepsOfTenPixelsAndBack) {
    MainState.PlanWidth = 1000;
    MainState.SheetWidthPx = 1420;
    MainState.CurrentSheet = 1;
    MainState.PageMoved = 0;
    WideSheet.BackUp = QImage(1420, 50, QImage::Format_RGB32);
    WideSheet.BackUp.fill(QColor(0, 0, 255));
    std::vector<double> expected;
    for (int x = 1; x >= -420; x -= 10) expected.push_back(x);
    ASSERT_EQ(expected.size(), 43u);
    for (int run = 0; run < 2; ++run) {
        gui::DrawRecorder rec;
        w->EKR[1].Surface().AttachRecorder(&rec);
        RunCommand(84);
        w->EKR[1].Surface().AttachRecorder(nullptr);
        std::vector<double> xs;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Blit)) xs.push_back(r.coords[0]);
        EXPECT_EQ(xs, expected) << run;
        EXPECT_EQ(MainState.PageMoved, run == 0 ? 1 : 0);
        expected.clear();
        for (int x = -420; x <= 0; x += 10) expected.push_back(x);
    }
    WideSheet = WideSheetStore{};
}

// While the wide sheet slides, a command that arrives in a wait runs; a
// second press of the page move does not: the slide ends where it set out
// to go (43 blits from 1 down to -419 for a 1000 px plan and a 1420 px
// sheet) with the page moved and its caption for the way back.
TEST_F(RunCommandTest, CommandsArrivingDuringThePageMoveRunButASecondPageMoveDoesNot) {
    MainState.PlanWidth = 1000;
    MainState.SheetWidthPx = 1420;
    MainState.CurrentSheet = 1;
    MainState.PageMoved = 0;
    WideSheet.BackUp = QImage(1420, 50, QImage::Format_RGB32);
    WideSheet.BackUp.fill(QColor(0, 0, 255));
    w->Command[16].SetCaption("<<");
    w->Command[17].SetCaption(">>");
    w->ListKAT.SetEnabled(false);
    common::MemberLabels.EdgeWallMode = 1;
    int ran = 0;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ++ran;
            RunCommand(84);
            RunCommand(94);
        },
        Qt::QueuedConnection);
    gui::DrawRecorder rec;
    w->EKR[1].Surface().AttachRecorder(&rec);
    RunCommand(84);
    w->EKR[1].Surface().AttachRecorder(nullptr);
    ASSERT_EQ(ran, 1);
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Blit).size(), 43u);
    EXPECT_EQ(MainState.PageMoved, 1);
    EXPECT_EQ(w->Command[84].Caption(), "<<");
    // Row 94 ran inside the wait, the last command run.
    EXPECT_EQ(common::MemberLabels.EdgeWallMode, 2);
    EXPECT_TRUE(w->ListKAT.Enabled());
    EXPECT_EQ(Commands.LastCommand, 94);
    WideSheet = WideSheetStore{};
    common::MemberLabels = common::MemberLabelState{};
}

// Row 93: with no edge-wall storey known (0), or the storey shown, the
// storey list keeps its place (the current storey is drawn again);
// another storey is chosen in the list. The list is disabled either way.
TEST_F(RunCommandTest, TheEdgeWallButtonRedrawsTheStoreyOrChoosesItInTheList) {
    for (const char* item : {"F", "1", "2", "3"}) w->ListKAT.AddItem(item);
    Model.StoreyCount = 3;
    const struct {
        int32_t edgeStorey;
        int expectedIndex;
    } rows[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& r : rows) {
        Model.CurrentStorey = 1;
        w->ListKAT.SetEnabled(true);
        PlanView.StoreyListGuard = 1;
        w->ListKAT.SetListIndex(1);
        PlanView.StoreyListGuard = 0;
        common::MemberLabels.EdgeWallStorey = r.edgeStorey;
        RunCommand(93);
        EXPECT_EQ(w->ListKAT.ListIndex(), r.expectedIndex) << r.edgeStorey;
        EXPECT_EQ(Model.CurrentStorey, r.expectedIndex) << r.edgeStorey;
        EXPECT_FALSE(w->ListKAT.Enabled()) << r.edgeStorey;
        EXPECT_EQ(common::MemberLabels.EdgeWallMode, 1);
    }
    common::MemberLabels = common::MemberLabelState{};
}

TEST_F(RunCommandTest, TheMemberToolWindowIsDockedPlacedOrOnlyBroughtOutByItsState) {
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 800;
    const struct {
        int16_t command;
        uint8_t state;
        bool parked;
        int32_t lockFlags;
        bool rightDocked, fullScreen, locked, maximisedCleared;
    } rows[] = {
        {23, 0, true, 4, true, false, true, true},     // parked strip: right-docked, pinned by bit 4
        {23, 0, false, 8, false, true, false, true},   // the beam's results take the whole screen
        {36, 1, true, 8, true, false, true, true},     // hidden first, then right-docked, pinned by bit 8
        {36, 2, true, 0, false, false, true, false},   // shown: only brought out of its parking
        {23, 2, false, 4, false, false, false, false}, // shown and not parked: nothing at all
    };
    for (const auto& r : rows) {
        tool1& t = MemberToolWindow();
        // The window's resize sets the strip's auto-hide by its place: the
        // strip's state of the row is set after the move.
        t.Move(0, 0, 6000, 4000);
        t.LeftForm1.SetMoveLockOps(false);
        t.LeftForm1.SetRightMoveOps(r.parked);
        ToolWindows.Tool1 = r.state;
        StripLockFlags() = r.lockFlags;
        Commands.Tool1Maximised = 1;
        RunCommand(r.command);
        const std::string row = std::to_string(r.command) + "/" + std::to_string(r.state) + "/" + std::to_string(r.parked);
        EXPECT_EQ(ToolWindows.Tool1, 2) << row;
        if (r.rightDocked) {
            EXPECT_EQ(t.Left(), w->Left() + gui::PixelsToTwips(1280) - t.Width()) << row;
        }
        if (r.fullScreen) {
            EXPECT_EQ(t.Width(), gui::PixelsToTwips(1280)) << row;
        }
        if (r.state != 2) {
            EXPECT_FALSE(t.LeftForm1.RightMoveOps()) << row;
        }
        EXPECT_EQ(t.LeftForm1.MoveLockOps(), r.locked) << row;
        EXPECT_EQ(Commands.Tool1Maximised, r.maximisedCleared ? 0 : 1) << row;
    }
    StripLockFlags() = 0;
}

TEST_F(RunCommandTest, TheColumnShearSheetIsKeptWholeOnANarrowPlanAndThePageMoveShowsItsRest) {
    w->EKR[0].Move(0, 0, 800, 600);
    MainState.PlanWidth = 795;
    const struct {
        int32_t seismicOption;
        bool kept;
    } rows[] = {{1, true}, {0, false}};
    for (const auto& r : rows) {
        Options.SeismicOptionCode = r.seismicOption;
        WideSheet = WideSheetStore{};
        w->Command[84].SetEnabled(false);
        MainState.PageMoved = 1;
        RunCommand(31);
        EXPECT_EQ(MainState.CurrentSheet, 1);
        EXPECT_EQ(MainState.SheetWidthPx, 1420);
        EXPECT_EQ(w->EKR[1].Width(), w->EKR[0].Width()) << r.seismicOption;
        EXPECT_EQ(w->Command[84].Enabled(), r.kept) << r.seismicOption;
        EXPECT_EQ(WideSheet.BackUp.width(), r.kept ? 1420 : 0) << r.seismicOption;
        EXPECT_EQ(MainState.PageMoved, r.kept ? 0 : 1) << r.seismicOption;
    }
    // The page move: to the rest of the sheet and back, the button showing the way back.
    Options.SeismicOptionCode = 1;
    RunCommand(31);
    WideSheet.BackUp.fill(QColor(255, 0, 0));
    RunCommand(84);
    EXPECT_EQ(MainState.PageMoved, 1);
    EXPECT_EQ(w->Command[84].Caption(), w->Command[16].Caption());
    EXPECT_EQ(w->EKR[1].Surface().Point(10, 10), gui::RGB(255, 0, 0));
    RunCommand(84);
    EXPECT_EQ(MainState.PageMoved, 0);
    EXPECT_EQ(w->Command[84].Caption(), w->Command[17].Caption());
    Options = OptionsState{};
}

// Row 27 on a wall panel with panel results: the panel shear sheet is 1360
// pixels wide. On a plan of 795 pixels with sheet scrolling it is drawn
// whole (1360 > 795), kept for the page move and cut back to the plan; on a
// plan of 1400 pixels it fits, whatever width a column shear sheet (1420)
// left behind, and the page move stays off.
TEST_F(RunCommandTest, ThePanelShearSheetIsThirteenHundredSixtyPixelsWide) {
    rt::Open(BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, BeamRecordLength);
    BeamRecord panel;
    panel.Set(BeamRecord::PanelRecord, std::int16_t{1});
    rt::Put(BeamFileNo, 1, panel);
    Model.BeamCount = 1;
    MainState.CurrentMemberNumber = 1;
    const struct {
        int16_t plan;
        int32_t seismicOption;
        bool afterColumnSheet, kept;
    } rows[] = {
        {795, 1, false, true},    // 795 < 1360: drawn whole and kept
        {795, 0, false, false},   // no sheet scrolling: as wide as the plan
        {1400, 1, true, false},   // 1400 >= 1360, though 1400 < 1420 of the column sheet
    };
    for (const auto& r : rows) {
        w->EKR[0].Move(0, 0, r.plan + 5, 600);
        MainState.PlanWidth = r.plan;
        Options.SeismicOptionCode = r.seismicOption;
        if (r.afterColumnSheet) {
            MainState.CurrentMemberKind = 3;
            RunCommand(31);
            EXPECT_EQ(MainState.SheetWidthPx, 1420);
            RunCommand(63);
        }
        WideSheet = WideSheetStore{};
        w->Command[84].SetEnabled(false);
        MainState.CurrentMemberKind = 2;
        RunCommand(27);
        const std::string row = std::to_string(r.plan) + "/" + std::to_string(r.seismicOption);
        EXPECT_EQ(MainState.CurrentSheet, 2) << row;
        EXPECT_EQ(MainState.SheetWidthPx, 1360) << row;
        EXPECT_EQ(WideSheet.BackUp.width(), r.kept ? 1360 : 0) << row;
        EXPECT_EQ(w->EKR[2].Width(), r.plan + 5) << row;
        EXPECT_EQ(w->Command[84].Enabled(), r.kept) << row;
        RunCommand(63);
    }
    rt::Close(BeamFileNo);
    Options = OptionsState{};
}

TEST_F(RunCommandTest, TheDisplacementMainMenuClosesThe3DShapeFirstAndThenLeavesTheFrame) {
    MainState.OglViewportCreated = 1;
    MainState.OglViewMode = 100;
    MainState.FrameDrawingOn = 1;
    MainState.MainViewKind = 1;
    PlanView.PlanPickMode = 3;
    w->OglScr.SetVisible(true);
    w->ScrLabel2.SetVisible(true);
    RunCommand(52);
    EXPECT_EQ(MainState.OglViewMode, 0);
    EXPECT_EQ(MainState.OglViewportCreated, 0);
    EXPECT_FALSE(w->OglScr.Visible());
    EXPECT_FALSE(w->ScrLabel2.Visible());
    EXPECT_EQ(MainState.FrameDrawingOn, 1);  // still in the displacement frame
    w->SCRCOL.SetBackColor(gui::RGB(255, 255, 255));
    RunCommand(52);
    EXPECT_EQ(PlanView.PlanPickMode, 1);
    EXPECT_EQ(MainState.FrameDrawingOn, 0);
    EXPECT_EQ(MainState.MainViewKind, 0);
    EXPECT_EQ(w->SCRCOL.BackColor(), gui::RGB(0, 0, 0));  // black sheet pictures again
}

TEST_F(RunCommandTest, TheFrameDrawingMainMenuForgetsTheDiagram) {
    SheetMouse.FrameDiagramShown = 1;
    w->Frame[9].SetVisible(true);
    RunCommand(58);
    EXPECT_EQ(SheetMouse.FrameDiagramShown, 0);
    EXPECT_TRUE(w->Frame[8].Visible());
    EXPECT_FALSE(w->Frame[9].Visible());
    SheetMouse = SheetMouseState{};
}

TEST_F(RunCommandTest, TheJointAndColumnShearChecksGatherTheJointsBeamsAgain) {
    for (const int16_t command : {30, 31}) {
        JointShear.JointBeamList[1] = 7;  // a list left by another column
        RunCommand(command);
        EXPECT_NE(JointShear.JointBeamList[1], 7) << command;
    }
    JointShear = JointShearState{};
}

TEST_F(RunCommandTest, TheColumnLoadsListOpensAtThePlansCorner) {
    MainState.PlanScreenLeft = 1230;
    MainState.PlanScreenTop = 1545;
    RunCommand(67);
    ColumnLoadsWindow* loads = CurrentColumnLoadsWindow();
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->Left(), 1230);
    EXPECT_EQ(loads->Top(), 1545);
    CloseColumnLoadsWindow();
}

TEST_F(RunCommandTest, TheEdgeWallButtonsPressOneAndReleaseTheOther) {
    RunCommand(93);
    EXPECT_TRUE(w->ButtonPressed(93));
    EXPECT_FALSE(w->ButtonPressed(94));
    EXPECT_FALSE(w->ListKAT.Enabled());
    RunCommand(94);
    EXPECT_TRUE(w->ButtonPressed(94));
    EXPECT_FALSE(w->ButtonPressed(93));
    EXPECT_TRUE(w->ListKAT.Enabled());
}

TEST_F(RunCommandTest, NothingRunsWhileAnAnimationRunsOrACommandWaits) {
    for (int mode : {1, 50, 99}) {
        MainState.OglViewMode = mode;
        Commands.LastCommand = 7;
        RunCommand(41);
        EXPECT_EQ(Commands.LastCommand, 7);
    }
    MainState.OglViewMode = 100;
    Commands.Busy = true;
    RunCommand(41);
    Commands.Busy = false;
    SheetHost.ResultPictures[0] = &w->EKR[0].Surface();  // as the main window's layout sets it
    gui::DrawRecorder rec;
    w->EKR[0].Surface().AttachRecorder(&rec);
    RunCommand(41);
    w->EKR[0].Surface().AttachRecorder(nullptr);
    const std::vector<std::string> texts = rec.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "YAPI BILGISI"), texts.end());
}

TEST_F(RunCommandTest, HelpPrinterEditorAndPrintCopyKeepTheReportLists) {
    const struct {
        int index;
        bool closes;
    } cases[] = {{0, false}, {5, false}, {69, false}, {41, true}, {12, true}};
    Paths.ProjectBasePath = dir.File("DEMO");
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);  // command 5: the printer-file editor is not there
    for (const auto& c : cases) {
        w->List1.AddItem("REPORT LINE");
        w->List1.SetVisible(true);
        RunCommand(static_cast<int16_t>(c.index));
        EXPECT_EQ(!w->List1.Visible(), c.closes) << c.index;
    }
    // Held once by the window that set the hold, closed by the command after.
    Commands.ReportListHold = 1;
    w->List1.SetVisible(true);
    RunCommand(41);
    EXPECT_TRUE(w->List1.Visible());
    RunCommand(41);
    EXPECT_FALSE(w->List1.Visible());
    EXPECT_EQ(w->List1.ListCount(), 0);
}

// Leaving a copy mode unloads the copy window, not the punching window.
TEST_F(RunCommandTest, LeavingACopyModeKeepsThePunchingWindow) {
    for (int mode : {5, 6, 7}) {
        PlanView.PlanPickMode = mode;
        ToolWindows.Tool6 = 2;
        RunCommand(41);
        EXPECT_EQ(ToolWindows.Tool6, 2) << mode;
    }
}

TEST_F(RunCommandTest, ThePrinterEditorGetsTheMemberListWhenItIsShown) {
    Paths.ProjectBasePath = dir.File("DEMO");
    w->ZovList1.AddItem("REPORT LINE");
    w->List1.AddItem("C1  30/60");
    w->List1.AddItem("C2  30/60");
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
    const auto written = [&] {
        std::ifstream in(Paths.ProjectBasePath + "@.TXT", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    w->List1.SetVisible(true);
    RunCommand(5);
    EXPECT_EQ(written(), "C1  30/60\r\nC2  30/60\r\n");
    w->List1.SetVisible(false);
    RunCommand(5);
    EXPECT_EQ(written(), "REPORT LINE\r\n");
    EXPECT_EQ(answers.Pending(), 0);  // TARNOP is missing: said so
}

TEST_F(RunCommandTest, TheNextCommandEndsTheSymmetryPick) {
    w->EKR[0].SetVisible(true);
    RunCommand(13);
    EXPECT_EQ(PlanView.PlanPickMode, 4);
    EXPECT_FALSE(w->EKR[0].Visible());
    EXPECT_TRUE(w->SCR.Enabled());
    RunCommand(41);
    EXPECT_EQ(PlanView.PlanPickMode, 0);
    EXPECT_TRUE(w->EKR[0].Visible());
    EXPECT_FALSE(w->SCR.Enabled());
}

TEST_F(RunCommandTest, TheModeDirectionButtonHidesAtAnyOtherCommand) {
    RunCommand(45);
    EXPECT_TRUE(w->Command[51].Visible());
    RunCommand(51);
    EXPECT_EQ(Commands.ModeDirection, 2);
    EXPECT_TRUE(w->Command[51].Visible());
    RunCommand(41);
    EXPECT_FALSE(w->Command[51].Visible());
}

TEST_F(RunCommandTest, MemberSteppingStopsAtTheEndsOfTheTable) {
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[2].Number = 102;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    RunCommand(16);  // at member 1: only the previous member is noted
    EXPECT_EQ(MainState.CurrentMemberNumber, 1);
    EXPECT_EQ(Commands.PreviousMember.Number, 1);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    RunCommand(17);
    EXPECT_EQ(MainState.CurrentMemberNumber, 2);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    const int calls = ResultSheetCalls.Calls;
    RunCommand(17);  // entry 3 is not in use
    EXPECT_EQ(MainState.CurrentMemberNumber, 2);
    EXPECT_EQ(ResultSheetCalls.Calls, calls);
    // A kind without a sheet counts down and shows nothing.
    MainState.CurrentMemberKind = 5;
    MainState.CurrentMemberNumber = 4;
    RunCommand(16);
    EXPECT_EQ(MainState.CurrentMemberNumber, 3);
    EXPECT_EQ(ResultSheetCalls.Calls, calls);
}

TEST_F(RunCommandTest, SecondBeamWithoutAMatchDoesNothing) {
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 7;
    ToolWindows.Force = 2;
    RunCommand(80);
    EXPECT_EQ(MainState.CurrentMemberNumber, 7);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    Commands.MatchingBeam = 9;
    RunCommand(80);
    EXPECT_EQ(MainState.CurrentMemberNumber, 9);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(ResultSheetCalls.LastArgument, 9);
}

TEST_F(RunCommandTest, ASheetOpensOverTheGeneralPictureAndTheSheetMenuReplacesTheMemberFrames) {
    w->EKR[0].Move(43, 75, 600, 400);
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    w->Frame[3].SetVisible(true);
    w->Frame[5].SetVisible(true);
    RunCommand(26);
    EXPECT_EQ(MainState.CurrentSheet, 2);
    EXPECT_TRUE(w->EKR[2].Visible());
    EXPECT_EQ(w->EKR[2].Width(), 600);
    EXPECT_FALSE(w->Frame[3].Visible());
    EXPECT_FALSE(w->Frame[5].Visible());
    EXPECT_TRUE(w->Frame[11].Visible());
    RunCommand(63);  // the sheet menu's main menu
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_FALSE(w->EKR[2].Visible());
    EXPECT_TRUE(w->Frame[5].Visible());
    EXPECT_FALSE(w->Frame[11].Visible());
}

TEST_F(RunCommandTest, EveryRowThatOpensASheetDrawsOnIt) {
    // Each row's sheet picture k, the member frame m it hides and the
    // current member kind it needs.
    const struct {
        int index, k, m, kind;
    } rows[] = {
        {26, 2, 5, 2}, {27, 2, 5, 2}, {28, 2, 5, 2}, {30, 1, 6, 3}, {31, 1, 6, 3}, {33, 2, 5, 2},
        {38, 1, 6, 3}, {39, 1, 6, 3}, {46, 1, 6, 3}, {73, 2, 5, 2}, {74, 1, 6, 3}, {76, 2, 5, 2},
        {77, 2, 5, 2}, {79, 1, 6, 3}, {87, 1, 6, 3}, {88, 2, 5, 2},
    };
    w->EKR[0].Move(43, 75, 600, 400);
    for (const auto& row : rows) {
        MainState.CurrentMemberKind = row.kind;
        MainState.CurrentSheet = 0;
        SheetHost.ResultPictureIndex = 0;
        w->EKR[row.k].SetVisible(false);
        w->Frame[row.m].SetVisible(true);
        w->Frame[11].SetVisible(false);
        RunCommand(static_cast<int16_t>(row.index));
        EXPECT_EQ(MainState.CurrentSheet, row.k) << "command " << row.index;
        EXPECT_EQ(SheetHost.ResultPictureIndex, row.k) << "command " << row.index;
        EXPECT_TRUE(w->EKR[row.k].Visible()) << "command " << row.index;
        EXPECT_EQ(w->EKR[row.k].Width(), 600) << "command " << row.index;
        EXPECT_FALSE(w->Frame[row.m].Visible()) << "command " << row.index;
        EXPECT_TRUE(w->Frame[11].Visible()) << "command " << row.index;
        RunCommand(63);
    }
}

// Closing a column sheet that has hover notes takes the note label away and
// forgets the picture the notes belonged to.
TEST_F(RunCommandTest, ClosingAColumnSheetTakesItsNotesAway) {
    MainState.CurrentMemberKind = 3;
    MainState.CurrentSheet = 1;
    MainState.NoteCount = 2;
    MainState.NoteShown = 1;
    SheetMouse.NoteSheet = 1;
    w->ZOVref.SetVisible(true);
    RunCommand(63);
    EXPECT_FALSE(w->ZOVref.Visible());
    EXPECT_EQ(MainState.NoteCount, 0);
    EXPECT_EQ(MainState.NoteShown, 0);
    EXPECT_EQ(SheetMouse.NoteSheet, -1);
    EXPECT_EQ(MainState.CurrentSheet, 0);
}

// The beam sheets of rows 26 and 27 hide a shown column size window KOLD;
// the deflection sheet of row 28 leaves it.
// A beam sheet that hides a loaded tool1 marks it to come back when the
// sheet closes; with tool1 not loaded the mark stays as it was.
TEST_F(RunCommandTest, ABeamSheetThatHidesTool1MarksItToComeBack) {
    w->EKR[0].Move(43, 75, 600, 400);
    for (const auto& [tool1, marked] : {std::pair{2, 1.0}, std::pair{0, 0.0}}) {
        MainState.CurrentMemberKind = 2;
        MainState.WideTool1 = 0;
        ToolWindows.Tool1 = static_cast<uint8_t>(tool1);
        RunCommand(26);
        EXPECT_EQ(MainState.WideTool1, marked) << tool1;
        RunCommand(63);
    }
    ToolWindows.Tool1 = 0;
}

TEST_F(RunCommandTest, TheDeflectionSheetLeavesTheColumnSizeWindow) {
    w->EKR[0].Move(43, 75, 600, 400);
    for (const auto& [row, after] : {std::pair{26, 1}, {27, 1}, {28, 2}}) {
        MainState.CurrentMemberKind = 2;
        ToolWindows.Kold = 2;
        RunCommand(static_cast<int16_t>(row));
        EXPECT_EQ(ToolWindows.Kold, after) << "command " << row;
        RunCommand(63);
    }
}

// Row 32 opens the column size window for the column's stack and takes the
// auto-hide off its strip, also on a screen where the window itself keeps
// it (625 + 1024 pixels is wider than 1280).
TEST_F(RunCommandTest, TheColumnRebarTableCommandKeepsTheWindowInPlace) {
    Model.ColumnDivisor = 100;
    for (int i = 1; i <= 3; ++i) {
        Model.ColumnTable[i].Number = i * 100 + 1;
        Model.ColumnTable[i].SizeX = 40;
        Model.ColumnTable[i].SizeY = 50;
    }
    Model.ColumnCount = Model.ColumnTotal = 3;
    Model.NodeTable[1].Kind = 1;
    MainState.ScreenWidthPx = 1280;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 2;
    RunCommand(32);
    ColumnSizeWindow* kold = CurrentColumnSizeWindow();
    ASSERT_NE(kold, nullptr);
    EXPECT_FALSE(kold->LeftForm1.RightMoveOps());
}

// Row 32 for a member the table has no stack for (no column current):
// nothing is shown, but KOLD is loaded and its strip no longer slides.
TEST_F(RunCommandTest, TheColumnRebarTableCommandLoadsTheWindowWhenTheTableShowsNothing) {
    MainState.ScreenWidthPx = 1280;
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 0;
    RunCommand(32);
    ColumnSizeWindow* kold = CurrentColumnSizeWindow();
    ASSERT_NE(kold, nullptr);
    EXPECT_TRUE(kold->Loaded());
    EXPECT_FALSE(kold->Visible());
    EXPECT_EQ(ToolWindows.Kold, 0);
    EXPECT_FALSE(kold->LeftForm1.RightMoveOps());
}

TEST_F(RunCommandTest, TheSlabDrawingOpensOverThePlanAndGivesThePictureBack) {
    w->SCR.Move(43, 75, 640, 420);
    w->EKR[0].Move(43, 75, 600, 400);
    w->Frame[4].SetVisible(true);
    SheetHost.ResultPictureIndex = 3;
    MainState.CurrentMemberKind = 2;
    RunCommand(21);  // a beam: nothing
    EXPECT_FALSE(w->EKR[1].Visible());
    SlabPlan = SlabPlanState{};
    for (int i = 0; i <= 4; ++i) SheetHost.ResultPictures[i] = &w->EKR[i].Surface();
    EXPECT_EQ(SlabPlan.Scale, 0);
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 1;
    RunCommand(21);
    // The slab's plan is drawn in its own view window.
    EXPECT_GT(SlabPlan.Scale, 0);
    EXPECT_TRUE(w->EKR[1].Visible());
    EXPECT_EQ(w->EKR[1].Width(), 640);
    EXPECT_EQ(w->EKR[1].Height(), 420);
    EXPECT_FALSE(w->Frame[4].Visible());
    EXPECT_TRUE(w->Frame[11].Visible());
    EXPECT_EQ(MainState.CurrentSheet, 0);
    EXPECT_EQ(SheetHost.ResultPictureIndex, 0);
}

TEST_F(RunCommandTest, AHandOverToAMissingProgramKeepsTheViewer) {
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(HandOver("DRALIP.EXE", {"1"}, 0), HandOverResult::Missing);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Commands.Busy);
    ASSERT_EQ(answers.Asked().size(), 1u);  // the user was told
}

TEST_F(RunCommandTest, AHandOverEndsTheViewerOnlyAfterTheProgramStarted) {
    const std::string program = Paths.ProgramFolder + "/DRALIP";
    {
        std::ofstream out(program);
        out << "#!/bin/sh\nexit 0\n";
    }
    chmod(program.c_str(), 0755);
    int ended = 0;
    bool busyAtEnd = true;
    HandOvers.EndViewer = [&] {
        ++ended;
        busyAtEnd = Commands.Busy;
    };
    gui::DialogResponder answers;
    for (int i = 0; i < 4; ++i) answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(HandOver("DRALIP.EXE", {"1"}, 0), HandOverResult::Started);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(busyAtEnd);
}

TEST_F(RunCommandTest, AHandOverThatCannotStartReopensTheResultFiles) {
    // A program that is there but cannot be run: its interpreter is missing.
    const std::string program = Paths.ProgramFolder + "/GOSKAR";
    {
        std::ofstream out(program);
        out << "#!/nonexistent/interpreter\n";
    }
    chmod(program.c_str(), 0755);
    Paths.ProjectBasePath = dir.File("P");
    for (const char* ext : {".BEA", ".COL"}) std::ofstream(dir.File(std::string("P") + ext)) << std::string(900, '\0');
    ResultFileContext context;
    context.BasePath = Paths.ProjectBasePath;
    OpenResultFileSet(context);
    ASSERT_TRUE(rt::Files.IsOpen(BeamFileNo));
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    gui::DialogResponder answers;
    for (int i = 0; i < 4; ++i) answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(HandOver("GOSKAR.EXE", {"2"}, 0), HandOverResult::StartFailed);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(rt::Files.IsOpen(BeamFileNo));  // the viewer goes on with its files
    EXPECT_TRUE(rt::Files.IsOpen(ColumnFileNo));
    EXPECT_FALSE(Commands.Busy);
}

}  // namespace
}  // namespace virmon
