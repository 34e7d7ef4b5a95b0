// The strong-column view of the report window: the storey report's table,
// the verdict and the adjustments it offers, and the adjustments on the
// columns' records.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/checks/strong_column_report.h"
#include "virmon/design/design_services.h"
#include "virmon/report/report_window.h"
#include "virmon/report/strong_column_adjustment.h"
#include "engineering/design/section_design_state.h"
#include "model/settings/options_file.h"
#include "virmon/fea/fea_services.h"
#include "virmon/memberservices/wall_effect_report.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/performance/performance_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "support/environment.h"

namespace {

using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

virmon::StrongColumnSums Sums(std::initializer_list<std::array<double, 4>> rows) {
    virmon::StrongColumnSums s;
    s.Reset(static_cast<std::int32_t>(rows.size()));
    std::size_t d = 1;
    for (const auto& r : rows) {
        s.Vsx[d] = r[0];
        s.Vkx[d] = r[1];
        s.Vsy[d] = r[2];
        s.Vky[d] = r[3];
        ++d;
    }
    return s;
}

std::int32_t StoreyOf(std::int32_t d) { return d + 1; }

TEST(StrongColumnReport, AlphaCellsAndTheVerdictAgainstSeventyPercent) {
    common::Language = common::LanguageState{};
    EXPECT_EQ(virmon::StrongColumnRatioCell(0.8), "  0.80 > 0.70 ò ");
    EXPECT_EQ(virmon::StrongColumnRatioCell(0.7), "  0.70 < 0.70 ñ ");  // exactly 0.70 is not above
    EXPECT_EQ(virmon::StrongColumnRatioCell(0), "  0.00 < 0.70 ñ ");
    // Row 2 has no Y shear: alpha 0 fails; row 1 passes.
    const virmon::StrongColumnReportTable t =
        virmon::StrongColumnTable(Sums({{80, 100, 90, 100}, {90, 100, 0, 0}}), StoreyOf);
    ASSERT_EQ(t.Lines.size(), 6u);
    for (const std::string& l : t.Lines) EXPECT_EQ(l.size(), 87u) << l;
    EXPECT_EQ(t.Lines[3], "¡  2  ¡  1  ¡    80.00¡   100.00¡  0.80 > 0.70 ò ¡    90.00¡   100.00¡  0.90 > 0.70 ò ¡");
    EXPECT_EQ(t.Colours[3], 0);
    EXPECT_EQ(t.Colours[4], 12);
    EXPECT_FALSE(t.Satisfied);
    // No diaphragm rows: the frame alone, and the condition holds.
    const virmon::StrongColumnReportTable none = virmon::StrongColumnTable(virmon::StrongColumnSums{}, StoreyOf);
    EXPECT_EQ(none.Lines.size(), 4u);
    EXPECT_TRUE(none.Satisfied);
}

class StrongColumnRecords : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("").c_str());
        model::ResetProjectModel();
        model::Paths.ProjectBasePath.clear();  // no project files: option changes stay in memory
        model::SeismicResults = model::SeismicResultsState{};
        virmon::CheckRuns = virmon::CheckRunState{};
        virmon::DesignRuns = virmon::DesignRunState{};
        model::Model.ColumnCount = 2;
        model::Model.ColumnTotal = 2;
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnTable[1].Number = 101;
        model::Model.ColumnTable[2].Number = 102;
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
        // Both columns in diaphragm row 1; column 1 needs 12 tm in X, column 2 nothing.
        for (int c = 1; c <= 2; ++c) {
            VerticalMemberRecord r;
            r.Set(VerticalMemberRecord::DiaphragmRow, std::int16_t{1});
            r.Set(VerticalMemberRecord::ShearX, 9, 4.0f);
            if (c == 1) r.Set(VerticalMemberRecord::RequiredStrongColumnMomentX, 12.0f);
            rt::Put(model::ColumnFileNo, c, r);
            rt::Put(model::VerticalRebarFileNo, c, VerticalRebarRecord{});
        }
        model::SeismicResults.DiaphragmCount = 1;
        model::SeismicResults.DiaphragmLevel[1] = 3;
    }
    void TearDown() override {
        virmon::CloseReportWindow();
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
    }
    float DesignX(int c) {
        VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r.Get(VerticalRebarRecord::StrongColumnMomentX);
    }
    testing_support::TempFolder dir;
};

TEST_F(StrongColumnRecords, AdjustmentsWriteDesignMomentsAndTheMarker) {
    const virmon::StrongColumnSums failing = Sums({{6, 10, 10, 10}});
    const std::vector<virmon::StrongColumnColumn> read = virmon::ReadStrongColumnColumns();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Storey, 1);
    EXPECT_EQ(read[0].RequiredX, 12);
    EXPECT_EQ(read[0].V1, 4);
    // Every column of the failing row: column 1 takes its required moment.
    EXPECT_EQ(virmon::ApplyStrongColumnAction(1, failing), 2);
    EXPECT_EQ(DesignX(1), 12);
    EXPECT_EQ(DesignX(2), 0);
    EXPECT_EQ(virmon::StrongColumnAdjustmentMarker(), 1);
    EXPECT_EQ(virmon::DesignRuns.ColumnRedesignMark[1], 1);
    EXPECT_EQ(virmon::DesignRuns.ColumnRedesignMark[2], 0);
    // The cancel marks the adjusted column, clears its moment and the marker.
    EXPECT_EQ(virmon::ApplyStrongColumnAction(3, failing), 1);
    EXPECT_EQ(DesignX(1), 0);
    EXPECT_EQ(virmon::StrongColumnAdjustmentMarker(), 0);
    EXPECT_EQ(virmon::DesignRuns.ColumnRedesignMark[1], 1);
    // A row at or below the basement level is not adjusted.
    model::Model.SeismicLoadLevel = 5;
    model::Model.Setting7_6 = 5;
    EXPECT_TRUE(virmon::StrongColumnStoreysOf(failing)[1].Basement);
    EXPECT_EQ(virmon::ApplyStrongColumnAction(1, failing), 0);
    EXPECT_EQ(DesignX(1), 0);
}

// The adjustments leave out the storeys the check leaves out: those up to
// the lower of the two basement levels. The row stands at 3 m: with one
// level at 5 m and the other at 0 the lower is 0, and the row is adjusted;
// a row at the lower level (3) is not.
TEST_F(StrongColumnRecords, AStoreyBetweenTheTwoBasementLevelsIsAdjusted) {
    const virmon::StrongColumnSums failing = Sums({{6, 10, 10, 10}});
    const struct {
        float x, y;
        bool basement;
    } cases[] = {{5, 0, false}, {0, 5, false}, {5, 5, true}, {4, 6, true}, {3, 6, true}, {2, 6, false}};
    for (const auto& c : cases) {
        model::Model.SeismicLoadLevel = c.x;
        model::Model.Setting7_6 = c.y;
        EXPECT_EQ(virmon::StrongColumnStoreysOf(failing)[1].Basement, c.basement) << c.x << " " << c.y;
        EXPECT_EQ(virmon::ApplyStrongColumnAction(1, failing), c.basement ? 0 : 2) << c.x << " " << c.y;
        EXPECT_EQ(DesignX(1), c.basement ? 0 : 12) << c.x << " " << c.y;
        virmon::ApplyStrongColumnAction(3, failing);
        ASSERT_EQ(DesignX(1), 0);
    }
}

TEST_F(StrongColumnRecords, ViewShowsTheTableVerdictAndAdjustments) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    virmon::ShowReportWindow({"SUMMARY"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    // A failing row: three adjustments, the check button hidden.
    virmon::CheckRuns.Sums = Sums({{6, 10, 10, 10}});
    virmon::StrongColumnReport();
    EXPECT_EQ(w->Caption(), "SEISMIC STRONG COLUMN REPORT");
    EXPECT_TRUE(w->ZovList1.Visible());
    EXPECT_EQ(w->ZovList1.ListCount(), 5);
    EXPECT_EQ(w->ZovList1.LineAt(3).Fcolor, 12);
    EXPECT_FALSE(w->Command[0].Visible());
    EXPECT_FALSE(w->Command[1].Visible());
    EXPECT_FALSE(w->SCR.Visible());
    EXPECT_TRUE(w->PopMenu1.Visible());
    EXPECT_EQ(w->PopMenuActions, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w->PopMenu1.Item(2), "Vc/Vs> 0.70 case              ");
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(w, std::string(d) + "/strong_column_view.png");
    // The condition holds and nothing was adjusted: the cancel item only, hidden.
    virmon::CheckRuns.Sums = Sums({{8, 10, 10, 10}});
    virmon::StrongColumnReport();
    EXPECT_TRUE(w->Command[1].Visible());
    EXPECT_EQ(w->PopMenuActions, (std::vector<int>{3}));
    EXPECT_FALSE(w->PopMenu1.Visible());
    // A run that met an error left the sums it had gathered: the report
    // shows them (6 / 10 = 0.60 fails) as after any other run.
    {
        const auto kept = virmon::CheckRuns.StrongColumnResult;
        virmon::CheckRuns.StrongColumnResult = virmon::StrongColumnRunError;
        virmon::CheckRuns.Sums = Sums({{6, 10, 10, 10}});
        w->ZovList1.Clear();
        virmon::StrongColumnReport();
        EXPECT_EQ(w->ZovList1.ListCount(), 5);
        EXPECT_EQ(w->ZovList1.LineAt(3).Fcolor, 12);
        EXPECT_EQ(w->PopMenuActions, (std::vector<int>{1, 2, 3}));
        virmon::CheckRuns.StrongColumnResult = kept;
        virmon::CheckRuns.Sums = Sums({{8, 10, 10, 10}});
        virmon::StrongColumnReport();
    }
    // With an adjustment in force the cancel is offered.
    virmon::SetStrongColumnAdjustmentMarker(1);
    virmon::StrongColumnReport();
    EXPECT_TRUE(w->PopMenu1.Visible());
    // No diaphragm row: the list holds the frame lines only and the
    // condition counts as satisfied, with the cancel only in the menu.
    virmon::CheckRuns.Sums = Sums({});
    gui::DrawRecorder rec;
    w->Surface().AttachRecorder(&rec);
    virmon::StrongColumnReport();
    w->Surface().AttachRecorder(nullptr);
    std::string drawn;
    for (const std::string& text : rec.Texts()) drawn += text + "\n";
    EXPECT_NE(drawn.find("Vs/Vk> .70 CONDITION SATISFIED   "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("(1/cx) FOR STRONG COLUMN CHECK.               "), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("NOT SATISFIED"), std::string::npos) << drawn;
    EXPECT_EQ(w->ZovList1.ListCount(), 4);
    EXPECT_EQ(w->PopMenuActions, (std::vector<int>{3}));
    EXPECT_TRUE(w->PopMenu1.Visible());
    virmon::SetStrongColumnAdjustmentMarker(0);
    virmon::StrongColumnReport();
    EXPECT_FALSE(w->PopMenu1.Visible());
    EXPECT_TRUE(w->Command[1].Visible());
    // Back to the summary: the report list and the menu go.
    virmon::ShowReportWindow({"SUMMARY"});
    EXPECT_FALSE(w->ZovList1.Visible());
    EXPECT_FALSE(w->PopMenu1.Visible());
    EXPECT_TRUE(w->Command[0].Visible());
    EXPECT_EQ(w->Caption(), "SEISMIC REPORT");
    common::Language = common::LanguageState{};
}

TEST_F(StrongColumnRecords, PopMenuActionRedesignsAndReportsAgain) {
    virmon::ShowReportWindow({"SUMMARY"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    virmon::CheckRuns.Sums = Sums({{6, 10, 10, 10}});
    const int runs = virmon::DesignRuns.BuildingRuns, checks = virmon::CheckRuns.StrongColumnRuns;
    w->PopMenuAction(1);
    EXPECT_EQ(DesignX(1), 12);
    EXPECT_EQ(virmon::DesignRuns.BuildingRuns, runs + 1);
    EXPECT_EQ(virmon::DesignRuns.LastBuildingMask, 4);
    EXPECT_EQ(virmon::DesignRuns.ReportRedesignMarker, 0);
    EXPECT_EQ(virmon::CheckRuns.StrongColumnRuns, checks + 1);
    // After the redesign the check runs again: no column has one above
    // (top level), so both pass and row 1 carries their X shear in Vs and
    // Vk; the report shows its table again.
    EXPECT_EQ(virmon::CheckRuns.StrongColumnResult, virmon::StrongColumnAllPass);
    EXPECT_EQ(virmon::CheckRuns.Sums.Vkx[1], 8);
    EXPECT_EQ(virmon::CheckRuns.Sums.Vsx[1], 8);
    EXPECT_TRUE(w->ZovList1.Visible());
    EXPECT_FALSE(w->PrgBar1.Visible());
    virmon::CheckRuns.StrongColumnFailure = true;
    w->PopMenuAction(3);
    EXPECT_EQ(DesignX(1), 0);
    EXPECT_FALSE(virmon::CheckRuns.StrongColumnFailure);
    // The building check with redesign: one more design run of the marked
    // columns; the check cannot be run twice; the cancel is offered while an
    // adjustment is in force.
    virmon::ShowReportWindow({"SUMMARY"});
    virmon::SetStrongColumnAdjustmentMarker(1);
    const int before = virmon::DesignRuns.BuildingRuns;
    w->CommandClick(1);
    EXPECT_EQ(virmon::DesignRuns.BuildingRuns, before + 1);
    EXPECT_EQ(virmon::DesignRuns.ReportRedesignMarker, 0);
    EXPECT_FALSE(w->Command[1].Enabled());
    EXPECT_TRUE(w->PopMenu1.Visible());
    EXPECT_TRUE(w->Enabled());
}

TEST(ReportWindowButtons, OutsidePerformanceResultsAndFireCovers) {
    struct Case {
        int run;
        bool two, dd1, dd2, dd3, folder;
        bool ready;
        int runAfter;
    };
    for (const Case c : {Case{3, false, false, true, false, true, true, 3},    // DD-2 there: shown
                         Case{3, false, false, false, false, true, false, 2},  // missing: run again
                         Case{2, false, false, true, false, true, false, 2},   // the viewer's own value
                         Case{3, true, true, false, true, true, true, 3},
                         Case{3, true, true, false, false, true, false, 3},    // one of two: not ready
                         Case{3, true, false, false, false, true, false, 2},
                         Case{5, false, false, true, false, false, false, 5}}) {  // no working folder
        int run = c.run;
        EXPECT_EQ(virmon::PerformanceResultsReady(run, c.two, c.dd1, c.dd2, c.dd3, c.folder), c.ready) << c.run;
        EXPECT_EQ(run, c.runAfter);
    }
    double column = 4, slab = 2.5;
    virmon::ConfirmFireCodeCovers(column, slab);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(slab, 3);
    column = 6;
    slab = 3.5;
    virmon::ConfirmFireCodeCovers(column, slab);  // larger covers stay
    EXPECT_EQ(column, 6);
    EXPECT_EQ(slab, 3.5);
}

TEST_F(StrongColumnRecords, ButtonsRunTheirReportsAndKeepTheMemberWhereTheyDoNothing) {
    auto open = [] {
        virmon::ShowReportWindow({"SUMMARY"});
        virmon::MainState.CurrentMemberKind = 2;
        virmon::MainState.CurrentMemberNumber = 7;
        return virmon::OpenReportWindow();
    };
    // The wall-effect report leaves the window and unloads the finite-element view.
    virmon::ReportWindow* w = open();
    ASSERT_NE(w, nullptr);
    const int wall = virmon::WallEffectReport.Runs;
    virmon::ToolWindows.Fea3DShown = 1;
    virmon::FeaDisplay.FeaMainViewState = 100;
    virmon::FeaDisplay.MainViewportLive = 1;  // the view stands in its viewport
    const int released = virmon::FeaViews.ReleaseRuns;
    w->CommandClick(7);
    EXPECT_EQ(virmon::WallEffectReport.Runs, wall + 1);
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);
    EXPECT_EQ(virmon::MainState.CurrentMemberNumber, 0);
    EXPECT_EQ(virmon::ToolWindows.Fea3DShown, 0);
    EXPECT_EQ(virmon::FeaViews.ReleaseRuns, released + 1);
    EXPECT_EQ(virmon::FeaDisplay.FeaMainViewState, 0);
    EXPECT_EQ(virmon::FeaDisplay.MainViewportLive, 0);
    // Without a pushover the outside program's button only prepares its run:
    // the window stays and so does the member in work.
    w = open();
    const int prepared = virmon::PerformanceReports.ExternalPrepared;
    {
        // The arming saves the project, which was read only in part here: the save says so.
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        w->CommandClick(8);
    }
    EXPECT_EQ(virmon::PerformanceReports.ExternalPrepared, prepared + 1);
    EXPECT_NE(virmon::OpenReportWindow(), nullptr);
    // The button is now the run button, white on blue.
    EXPECT_NE(w->Command[8].Caption().find("ZOV-PERFORM"), std::string::npos);
    EXPECT_NE(w->Command[8].Caption().find("\r("), std::string::npos);
    EXPECT_EQ(w->Command[8].BackColor(), 0xA55800);
    EXPECT_EQ(w->Command[8].ForeColor(), 0xFFFFFF);
    EXPECT_EQ(virmon::MainState.CurrentMemberNumber, 7);
    // The performance report without seismic values does nothing.
    w->CommandClick(4);
    EXPECT_NE(virmon::OpenReportWindow(), nullptr);
    EXPECT_EQ(virmon::MainState.CurrentMemberNumber, 7);
    // The tall-building check only hides the finite-element view: it stays open.
    const int ratios = virmon::PerformanceReports.RatioRuns;
    virmon::ToolWindows.Fea3DShown = 1;
    virmon::FeaDisplay.FeaMainViewState = 100;
    w->CommandClick(9);
    EXPECT_EQ(virmon::PerformanceReports.RatioRuns, ratios + 1);
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);
    EXPECT_EQ(virmon::ToolWindows.Fea3DShown, 1);
    EXPECT_EQ(virmon::FeaDisplay.FeaMainViewState, 100);
    virmon::ToolWindows = virmon::ToolWindowState{};
    virmon::FeaViews = virmon::FeaViewStateValues{};
    virmon::FeaDisplay.FeaMainViewState = 0;
    // The fire-code covers.
    w = open();
    model::Options.Value[12][1] = 4;
    engineering::SectionDesign.SlabCover = 2;
    w->CommandClick(10);
    EXPECT_EQ(model::Options.Value[12][1], 5);
    EXPECT_EQ(engineering::SectionDesign.SlabCover, 3);
    EXPECT_FALSE(w->Command[10].Visible());
    engineering::SectionDesign = engineering::SectionDesignState{};
    model::Options = model::OptionsState{};
}

}  // namespace
