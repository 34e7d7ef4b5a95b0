// The pop-up menu's entry that deletes the ZUR wraps rewrites the
// performance report of the project's own analysis: the nonlinear report
// for a pushover project, the linear one otherwise. Both demo projects go
// through the real start-up and readers.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/performance/performance_services.h"

namespace virmon::test {
namespace {

struct ZurDeletionCase {
    const char* name;
    bool nonlinear;
};

class ZurDeletionReport : public StartupFixture, public ::testing::WithParamInterface<ZurDeletionCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.seismicCode = 6;
        if (GetParam().nonlinear) s.memberHinges = s.nonlinear = s.pushoverPoint = s.hingePerformance = true;
        return s;
    }
};

TEST_P(ZurDeletionReport, TheEntryRunsTheReportOfTheProjectsAnalysis) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.Nonlinear, GetParam().nonlinear ? 1 : 0);
    ASSERT_EQ(common::Language.SpectrumCodeFlag, 1);
    ASSERT_TRUE(AnyColumnHasZur());
    MacroMenuRollOut(*window);
    int row = 0;
    for (int i = 1; i <= 20; ++i)
        if (MainState.PopMenuCodes[i] == 11) row = i;
    ASSERT_GT(row, 0);
    PerformanceReports = PerformanceReportState{};
    gui::DialogResponder dialogs;
    dialogs.AnswerMsgBox(gui::vbYes);
    MacroMenuChoice(*window, row);
    EXPECT_FALSE(AnyColumnHasZur());
    EXPECT_EQ(PerformanceReports.NonlinearRuns, GetParam().nonlinear ? 1 : 0);
    EXPECT_EQ(PerformanceReports.LinearRuns, GetParam().nonlinear ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Projects, ZurDeletionReport,
                         ::testing::Values(ZurDeletionCase{"Linear", false}, ZurDeletionCase{"Nonlinear", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
