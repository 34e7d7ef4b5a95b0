// Every row of the command switch on the demo project, as a click on its
// button runs it: each shows something (a window, a sheet, a message, such
// as that a program of the package is not on this computer). One viewer runs them all in
// sequence, as headless runs do (message boxes answered by their default
// button and logged on standard error).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/errors.h"
#include "startup_fixture.h"
#include "common/helpers/member_labels_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/clock.h"
#include "platform/rt/filesys.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/beam/matching_beam.h"
#include "virmon/infill/brick_wall_window.h"
#include "virmon/mainwindow/plan_wheel.h"
#include "virmon/plan/plan_view.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/startup/view_reset.h"
#include "virmon/columns/column_loads_list.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/mainwindow/colour_window.h"
#include "virmon/mainwindow/edge_wall_window.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/pickers/storey_picker.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/rebar_options/storey_common_window.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/behaviour_factor_window.h"
#include "virmon/view3d/member_list_frame.h"
#include "support/environment.h"

namespace virmon::test {
namespace {

// What the screen shows: every visible window, its place and its picture.
std::string ScreenPrint() {
    gui::DoEvents();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip) continue;
        const QRect g = w->geometry();
        const std::string place = std::to_string(reinterpret_cast<std::uintptr_t>(w)) + ":" + std::to_string(g.x()) +
                                  "," + std::to_string(g.y()) + "," + std::to_string(g.width()) + "," +
                                  std::to_string(g.height()) + ";";
        hash.addData(QByteArray(place.data(), static_cast<qsizetype>(place.size())));
        const QImage image = w->grab().toImage();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    return hash.result().toHex().toStdString();
}

// The screen once nothing changes on it any more (a 3D view beside the plan
// builds its scene between the window's events).
std::string SettledScreenPrint() {
    std::string last = ScreenPrint();
    for (int i = 0; i < 50; ++i) {
        gui::WaitMs(20);
        std::string now = ScreenPrint();
        if (now == last) return now;
        last = std::move(now);
    }
    return last;
}

class EveryCommandOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        if (snapshotWas.empty()) testing_support::ClearEnvironment("ZOV_SNAPSHOT");
        else testing_support::SetEnvironment("ZOV_SNAPSHOT", snapshotWas.c_str());
        testing_support::SetEnvironment("ZOV_TEST", "1");
        // The windows the rows opened go, so that the next tests start without them.
        CloseRebarOptionsDialog();
        CloseStoreyCommonWindow();
        CloseReportWindow();
        CloseColourWindow();
        CloseEditWindow();
        CloseColumnLoadsWindow();
        CloseInsufficientWindow();
        CloseCombinationWindow();
        CloseMemberStaticWindow();
        CloseSizeToolWindow();
        ClosePunchingWindow();
        CloseFoundationCheckWindow();
        CloseStagesWindow();
        CloseBehaviourFactorWindow();
        CloseMemberList();
        CloseStoreyPicker();
        CloseColumnSizeWindow();
        CloseStageWindow();
        CloseEdgeWallWindow();
        StartupFixture::TearDown();
    }

    // The run of one command: whether the screen changed or a message box answered.
    struct Outcome {
        bool changed = false;
        bool messageBox = false;
        std::string failure;  // what the command threw
    };

    Outcome Run(int16_t command) {
        Outcome o;
        const std::string before = SettledScreenPrint();
        testing::internal::CaptureStderr();
        try {
            RunCommand(command);
            gui::DoEvents();
        } catch (const rt::VbError& e) {
            o.failure = "error " + std::to_string(e.number) + " " + e.description;
        } catch (const std::exception& e) {
            o.failure = e.what();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        o.messageBox = err.find("answered without a window") != std::string::npos;
        o.changed = SettledScreenPrint() != before;
        return o;
    }

    // Back on the plan with no window left over by the command before.
    void BackToPlan() {
        Commands.Busy = false;
        CloseToolViews(1);
        // The column size window a row left open would make row 32 only
        // bring it out (or nothing, when it is not parked).
        CloseColumnSizeWindow();
        CloseReportLists(*window);
        if (window->Command[51].Visible()) window->Command[51].SetVisible(false);
        window->SetEnabled(true);
        gui::DoEvents();
    }

    void CheckRows(int16_t first, int16_t last);

    std::string snapshotWas;
};

// Clicks the rows first..last, each in the views below until one answers.
// The rows are split over four tests, so that each starts its own viewer and
// the four run side by side.
void EveryCommandOnDemo::CheckRows(int16_t first, int16_t last) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // From here on as a headless run: message boxes take their default button.
    if (const char* s = std::getenv("ZOV_SNAPSHOT")) snapshotWas = s;
    testing_support::SetEnvironment("ZOV_SNAPSHOT", dir.File("shot.png").c_str());
    testing_support::ClearEnvironment("ZOV_TEST");
    common::Language.EnglishFlag = 1;

    // The member views the rows act on: none (the plan), a beam, a column, a
    // slab, and a beam with its detail sheet open (the row that closes a
    // result sheet needs one open, whatever else the screen did before).
    const struct {
        const char* name;
        int32_t kind, number;
        int16_t sheet;  // the row that opens a sheet on the view, or -1
    } views[] = {{"plan", 0, 0, -1}, {"beam", 2, 1, -1}, {"column", 3, 1, -1}, {"slab", 1, 1, -1}, {"beam sheet", 2, 1, 28}};
    // Rows that by their own Part show nothing in these views of the demo
    // (built rows, not stand-ins).
    const std::map<int, const char*> quiet = {
        {0, "the FAQ help file: the demo's program folder holds none"},
        {6, "the help file: the demo's program folder holds none (RowsInTheirState opens one)"},
        {16, "the previous member: the first member has none"},
        {29, "the jacket column's button: no column of this demo has one (RowsOnJacketedColumns)"},
        {80, "the second beam at the same place: this demo has none (RowsOnMatchingBeams)"},
        {82, "the infill wall window: no member of this demo has a wall record (\".Wmem\", RowsOnAnalysedInfillWalls)"},
        {84, "the move of a wide page: no sheet is wider than this screen (RowsOnANarrowScreen)"},
        {85, "the quantities to a spreadsheet: no quantity report is written yet (RowsInTheirState)"},
        {86, "the panel rebar table: the panel's sheet has opened it already (RowsInTheirState)"},
        {89, "the graphic report file is deleted: nothing shows on the screen, in any state (RowsInTheirState)"},
        {90, "the diaphragm stress report goes to the graphic report file, nothing to the screen (RowsInTheirState)"},
    };
    std::map<int, std::string> silent;
    int shown = 0;
    for (int16_t c = first; c <= last; ++c) {
        bool answered = false;
        std::string tried;
        for (const auto& v : views) {
            try {
                BackToPlan();
                if (v.kind != 0) OpenMember(v.kind, v.number);
                if (v.sheet >= 0) {
                    RunCommand(v.sheet);
                    gui::DoEvents();
                }
            } catch (const rt::VbError& e) {
                // The view itself did not open after the commands before.
                ADD_FAILURE() << "the " << v.name << " view before command " << c << " did not open: " << e.description;
                continue;
            }
            const Outcome o = Run(c);
            if (!o.failure.empty()) {
                ADD_FAILURE() << "command " << c << " on the " << v.name << " view: " << o.failure;
                continue;
            }
            if (o.changed || o.messageBox) {
                ++shown;
                answered = true;
                break;
            }
            tried += std::string(v.name) + " ";
            // A row that shows nothing on the demo by its own rules is tried
            // on the plan only.
            if (quiet.find(c) != quiet.end()) break;
        }
        if (!answered && quiet.find(c) == quiet.end()) silent[c] = tried;
        if (answered && quiet.find(c) != quiet.end()) std::cout << "command " << c << " now shows something: " << quiet.at(c) << '\n';
    }
    BackToPlan();
    std::cout << "commands that showed their view: " << shown << '\n';
    for (const auto& [c, tried] : silent) ADD_FAILURE() << "command " << c << " showed nothing and said nothing (" << tried << ")";
}

TEST_F(EveryCommandOnDemo, EachButtonOfTheFirstQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(0, 23); }
TEST_F(EveryCommandOnDemo, EachButtonOfTheSecondQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(24, 47); }
TEST_F(EveryCommandOnDemo, EachButtonOfTheThirdQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(48, 71); }
TEST_F(EveryCommandOnDemo, EachButtonOfTheLastQuarterShowsItsViewOrSaysItIsNotAvailable) { CheckRows(72, 94); }

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// ---- The rows that act only in a state of their own --------------------
//
// Each row below is run in the state in which it acts (a zoomed plan, the
// edge-wall mode, a slab, a footing or a wall panel current, an open sheet,
// a graphic report file, a help file, a narrow screen, a jacketed column, a
// second beam, an analysed infill wall), and what it does there is checked.

class RowsInTheirState : public EveryCommandOnDemo {
protected:
    // The viewer as a headless run: message boxes take their default
    // button and are logged on standard error.
    void StartHeadless() {
        ASSERT_EQ(Start(), StartOutcome::Started);
        if (const char* s = std::getenv("ZOV_SNAPSHOT")) snapshotWas = s;
        testing_support::SetEnvironment("ZOV_SNAPSHOT", dir.File("shot.png").c_str());
        testing_support::ClearEnvironment("ZOV_TEST");
        common::Language.EnglishFlag = 1;
    }
    // Runs the row as its button does; returns what it logged.
    std::string Click(int16_t command) {
        testing::internal::CaptureStderr();
        RunCommand(command);
        gui::DoEvents();
        return testing::internal::GetCapturedStderr();
    }
    void OnMember(int32_t kind, int32_t number) {
        BackToPlan();
        OpenMember(kind, number);
        gui::DoEvents();
    }
    // The screen, kept when ZOV_TEST_PICTURES names a folder.
    static void Keep(const char* name) {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteAllWindowsSnapshot(std::string(d) + "/" + name);
    }
    static void ExpectAt(const gui::Form* f, double left, double top, const char* name) {
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(f->Visible()) << name;
        EXPECT_NEAR(f->Left(), left, 15) << name;
        EXPECT_NEAR(f->Top(), top, 15) << name;
    }
};

// Row 15 brings the whole plan back after a wheel zoom; rows 93, 94 and 92
// work in the edge-wall mode that row 49 starts.
TEST_F(RowsInTheirState, ZoomAllAfterAZoomAndTheEdgeWallButtons) {
    StartHeadless();
    BackToPlan();
    ZovMain& w = *window;
    const double whole = PlanScale();
    ZoomPlanAbout(PlanPicWidth() / 2.0, PlanPicHeight() / 2.0, -1);
    PlanWheelTick(rt::Timer() + 1);
    ASSERT_NEAR(PlanScale(), 1.5 * whole, 1e-9 * whole);
    Click(15);
    EXPECT_NEAR(PlanScale(), whole, 1e-9 * whole);

    Click(49);
    ASSERT_TRUE(w.Frame[2].Visible());
    Click(93);
    EXPECT_EQ(common::MemberLabels.EdgeWallMode, 1);
    EXPECT_TRUE(w.ButtonPressed(93));
    EXPECT_FALSE(w.ButtonPressed(94));
    EXPECT_FALSE(w.ListKAT.Enabled());
    Click(94);
    EXPECT_EQ(common::MemberLabels.EdgeWallMode, 2);
    EXPECT_TRUE(w.ButtonPressed(94));
    EXPECT_FALSE(w.ButtonPressed(93));
    EXPECT_TRUE(w.ListKAT.Enabled());
    Click(92);
    EXPECT_EQ(common::MemberLabels.EdgeWallMode, 0);
    EXPECT_FALSE(w.Frame[2].Visible());
    EXPECT_TRUE(w.Frame[0].Visible());
    EXPECT_TRUE(w.Frame[1].Visible());
}

// Rows 20 and 21 act on a slab and a footing; row 63 closes the sheet open.
TEST_F(RowsInTheirState, TheSlabAndFootingRowsAndTheSheetMenu) {
    StartHeadless();
    ZovMain& w = *window;
    OnMember(1, 1);
    Click(20);
    SizeToolWindow* size = OpenSizeToolWindow();
    ASSERT_NE(size, nullptr);
    EXPECT_TRUE(size->Visible());
    EXPECT_NE(size->Caption().find("OPTIMIZATION"), std::string::npos) << size->Caption();
    CloseSizeToolWindow();

    std::int32_t footing = 0;
    for (std::int32_t k = 1; k <= ResultFiles.FoundationRecordCount && footing == 0; ++k) {
        FoundationRecord r;
        rt::Get(FoundationFileNo, k, r);
        if (r.Get(FoundationRecord::FoundationKind) == SingleFootingKind) footing = k;
    }
    ASSERT_GT(footing, 0);
    OnMember(8, footing);
    Click(20);
    size = OpenSizeToolWindow();
    ASSERT_NE(size, nullptr);
    EXPECT_TRUE(size->Visible());
    EXPECT_NE(size->Caption().find("FOUNDATION RE-SIZING"), std::string::npos) << size->Caption();
    CloseSizeToolWindow();

    // The slab's reinforcement drawing on result picture 1, the sheet menu
    // in place of the slab frame; row 63 gives the slab frame back.
    OnMember(1, 1);
    Click(21);
    EXPECT_TRUE(w.EKR[1].Visible());
    EXPECT_TRUE(w.Frame[11].Visible());
    EXPECT_FALSE(w.Frame[4].Visible());
    const QImage drawn = w.EKR[1].Surface().Image();
    int inked = 0;
    for (int y = 0; y < drawn.height(); y += 4)
        for (int x = 0; x < drawn.width(); x += 4)
            if (drawn.pixel(x, y) != drawn.pixel(0, 0)) ++inked;
    EXPECT_GT(inked, 100);
    Click(63);
    EXPECT_TRUE(w.EKR[0].Visible());
    EXPECT_TRUE(w.Frame[4].Visible());
    EXPECT_FALSE(w.Frame[11].Visible());

    // A beam's deflection sheet, closed by row 63.
    OnMember(2, 1);
    Click(28);
    ASSERT_TRUE(w.EKR[2].Visible());
    ASSERT_EQ(MainState.CurrentSheet, 2);
    Click(63);
    EXPECT_FALSE(w.EKR[2].Visible());
    EXPECT_TRUE(w.Frame[5].Visible());
    EXPECT_EQ(MainState.CurrentSheet, 0);
}

// Rows 67 and 78 put their lists at the plan's corner; row 86 opens a wall
// panel's rebar table when it is closed and slides a parked one in.
TEST_F(RowsInTheirState, TheMemberListsAndThePanelRebarTable) {
    StartHeadless();
    OnMember(3, 1);
    Click(67);
    Keep("row67.png");
    ExpectAt(CurrentColumnLoadsWindow(), MainState.PlanScreenLeft, MainState.PlanScreenTop, "column loads");
    CloseColumnLoadsWindow();
    for (const int32_t kind : {2, 3}) {
        OnMember(kind, 1);
        Click(78);
        Keep(kind == 2 ? "row78_beam.png" : "row78_column.png");
        ExpectAt(CurrentMemberStaticWindow(), MainState.PlanScreenLeft, MainState.PlanScreenTop,
                 kind == 2 ? "beam forces" : "column forces");
        CloseMemberStaticWindow();
    }

    std::int32_t panel = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && panel == 0; ++b) {
        BeamRecord r;
        rt::Get(BeamFileNo, b, r);
        if (model::Model.BeamTable[b].V15 != 0 && r.Get(BeamRecord::PanelRecord) >= 1) panel = b;
    }
    ASSERT_GT(panel, 0);
    OnMember(2, panel);
    CloseColumnSizeWindow();
    ASSERT_EQ(ToolWindows.Kold, 0);
    Click(86);
    ColumnSizeWindow* kold = CurrentColumnSizeWindow();
    ASSERT_NE(kold, nullptr);
    EXPECT_TRUE(kold->Visible());
    EXPECT_EQ(ToolWindows.Kold, 2);
    kold->LeftForm1.SetRightMoveOps(true);
    kold->LeftForm1.SetMoveLockOps(false);
    Click(86);
    EXPECT_TRUE(kold->LeftForm1.MoveLockOps());
    EXPECT_NE(kold->LeftForm1.Mode(), common::LeftForm::Parked);
}

// Row 90 writes the diaphragm report into the graphic report file, row 91
// hands that file to the printer-file editor (not on this computer) and row
// 89 deletes it; without the file row 91 does nothing.
TEST_F(RowsInTheirState, TheGraphicReportFileRows) {
    StartHeadless();
    BackToPlan();
    const std::string report = Paths.ProjectBasePath + "_A23.GPR";
    if (rt::FileExists(report)) rt::Kill(report);
    EXPECT_EQ(Click(91), "");
    Click(90);
    ASSERT_TRUE(rt::FileExists(report));
    EXPECT_GT(rt::FileLen(report), 0);
    EXPECT_NE(Click(91).find("The program TARNOP is not available on this computer."), std::string::npos);
    Click(89);
    EXPECT_FALSE(rt::FileExists(report));
    EXPECT_EQ(Click(91), "");
}

// Row 6 opens a help file that the program folder holds (the help viewer is
// not on this computer); row 85 turns the quantity report into a spreadsheet.
TEST_F(RowsInTheirState, TheHelpFileAndTheQuantitySpreadsheet) {
    StartHeadless();
    BackToPlan();
    EXPECT_EQ(Click(6), "");
    testing_support::WriteFile(program + "/zov4.chm", "ITSF");
    EXPECT_NE(Click(6).find("The program hh is not available on this computer."), std::string::npos);

    const std::string sheet = Paths.ProjectBasePath + "_KSF.xlsx";
    if (rt::FileExists(sheet)) rt::Kill(sheet);
    Click(65);
    ASSERT_TRUE(rt::FileExists(Paths.ProjectBasePath + ".KSF"));
    testing_support::SetEnvironment("ZOV_TEST", "1");  // the spreadsheet is written, not opened
    Click(85);
    EXPECT_TRUE(rt::FileExists(sheet));
    EXPECT_EQ(testing_support::ReadFile(sheet).substr(0, 2), "PK");
}

// On a screen narrower than the column shear sheet (1420 pixels) the sheet
// is kept whole and row 84 slides it left to show its rest, and back.
class RowsOnANarrowScreen : public RowsInTheirState {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        // The seismic option that lets a sheet be wider than the plan (30.3,
        // which the seismic option code adds to twice the result's mode value).
        s.optionValues = "30.3=1";
        return s;
    }
    void SetUp() override {
        RowsInTheirState::SetUp();
        rt::SaveSetting(SettingsApp, "Settings", "Zov4MinPix", "1");
        rt::SaveSetting(SettingsApp, "Settings", "Xpixel", "1280");
        rt::SaveSetting(SettingsApp, "Settings", "Ypixel", "1024");
    }
};

TEST_F(RowsOnANarrowScreen, ThePageMoveShowsTheRestOfAWideSheet) {
    StartHeadless();
    ZovMain& w = *window;
    ASSERT_LT(MainState.PlanWidth, 1420);
    ASSERT_GT(Options.SeismicOptionCode, 0);
    OnMember(3, 1);
    Click(31);
    ASSERT_TRUE(w.Command[84].Enabled());
    ASSERT_EQ(WideSheet.BackUp.width(), 1420);
    const QImage before = w.EKR[1].Surface().Image();
    Click(84);
    Keep("row84.png");
    EXPECT_EQ(MainState.PageMoved, 1);
    EXPECT_NE(w.EKR[1].Surface().Image(), before);
    Click(84);
    EXPECT_EQ(MainState.PageMoved, 0);
}

// Row 29, shown by the sheet of a column that has a jacket column, opens
// the jacket column's sheet.
class RowsOnJacketedColumns : public RowsInTheirState {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

TEST_F(RowsOnJacketedColumns, TheJacketColumnButtonOpensThatColumn) {
    StartHeadless();
    std::int32_t column = 0, jacket = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && column == 0; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        if (r.Get(VerticalMemberRecord::LinkedMember) >= 1) column = c, jacket = r.Get(VerticalMemberRecord::LinkedMember);
    }
    ASSERT_GT(column, 0);
    OnMember(3, column);
    ASSERT_TRUE(window->Command[29].Visible());
    Click(29);
    EXPECT_EQ(MainState.CurrentMemberNumber, jacket);
    EXPECT_EQ(MainState.CurrentMemberKind, 3);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "column");
    EXPECT_EQ(ResultSheetCalls.LastArgument, jacket);
}

// Row 80, shown beside a beam that has a second beam in its place, opens
// the second beam.
class RowsOnMatchingBeams : public RowsInTheirState {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.matchingBeams = true;
        return s;
    }
};

TEST_F(RowsOnMatchingBeams, TheSecondBeamButtonOpensTheOtherBeam) {
    StartHeadless();
    std::int32_t beam = 0, second = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && beam == 0; ++b)
        if (const std::int32_t m = MatchingBeamOf(b); m > 0) beam = b, second = m;
    ASSERT_GT(beam, 0);
    OnMember(2, beam);
    ASSERT_TRUE(window->Command[80].Visible());
    Click(80);
    EXPECT_EQ(MainState.CurrentMemberNumber, second);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(ResultSheetCalls.LastArgument, second);
}

// Row 82 shows the analysis of the infill wall on the current beam.
class RowsOnAnalysedInfillWalls : public RowsInTheirState {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.infillWallAnalysis = true;
        return s;
    }
};

TEST_F(RowsOnAnalysedInfillWalls, TheWallSeismicEffectWindowShowsTheBeamsWall) {
    StartHeadless();
    ASSERT_TRUE(window->Command[82].Enabled());
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamCount && beam == 0; ++b) {
        std::int32_t concrete = 0;
        if (WallRecordOfMember(2, b, concrete) > 0) beam = b;
    }
    ASSERT_GT(beam, 0);
    OnMember(2, beam);
    Click(82);
    ExpectAt(CurrentWallWindow(), window->Left() + 690, window->Top() + 5180, "infill wall");
    EXPECT_EQ(ToolWindows.Wallfrm, 1);
}

}  // namespace
}  // namespace virmon::test
