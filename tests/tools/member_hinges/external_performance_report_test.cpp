// The strain report of the outside performance analysis on the demo's
// result files DD1..DD3: golden text in both languages; a failed analysis at
// DD2 ends the report there with its stored error text; without any level
// file the list stays empty with its caption; the report window's call
// reaches the built report.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/settings.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/performance/external_performance_report.h"
#include "virmon/performance/performance_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + name; }

class ExternalPerformanceOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.rebarLibraries = true;
        s.seismicCode = 6;
        s.performResults = true;
        return s;
    }
};

class FailedExternalPerformanceOnDemo : public ExternalPerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExternalPerformanceOnDemo::Spec();
        s.performVariant = "failed";
        return s;
    }
};

TEST_F(ExternalPerformanceOnDemo, ReportTextInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ReportLineList out;
        EXPECT_EQ(WriteExternalPerformanceReport(out, Paths.ProjectBasePath), 3);
        testing_support::ExpectGoldenFile(Golden(english ? "external_performance_en.txt" : "external_performance_tr.txt"), out.Text());
    }
    // The report window's entry fills the main window's list.
    common::Language.EnglishFlag = 1;
    ReportExternalPerformance();
    EXPECT_EQ(window->ZovList1.Caption(), "ZOV-PERFORM STRAIN CHORDS PERFORMANCE REPORT");
    EXPECT_TRUE(window->ZovList1.Visible());
    EXPECT_GT(window->ZovList1.ListCount(), 100);
}

TEST_F(FailedExternalPerformanceOnDemo, AFailedAnalysisEndsTheReportWithItsErrorText) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    rt::SaveSetting("Melvora V14.0", "Perform", "LastCrC", "DEMO-RUN-2");
    rt::SaveSetting("Melvora V14.0", "Perform", "ErrTr", "Analiz durdu");
    rt::SaveSetting("Melvora V14.0", "Perform", "ErrEN", "The analysis stopped");
    gui::DialogResponder dialogs;
    dialogs.AnswerMsgBox(gui::vbOK);
    ReportLineList out;
    EXPECT_EQ(WriteExternalPerformanceReport(out, Paths.ProjectBasePath), 1);
    const std::string text = out.Text();
    EXPECT_NE(text.find(" DD1-"), std::string::npos);
    EXPECT_EQ(text.find(" DD2-"), std::string::npos);
    EXPECT_EQ(text.find(" DD3-"), std::string::npos);
    EXPECT_EQ(text.find("BUILDING DAMAGE"), std::string::npos);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "The analysis stopped");
}

TEST_F(ExternalPerformanceOnDemo, AFileOfOtherMemberCountsListsWhatBothHoldAndSaysSo) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::int32_t columns = Model.ColumnTotal;
    ASSERT_GE(columns, 2);
    Model.ColumnTotal = columns - 1;
    ReportLineList out;
    WriteExternalPerformanceReport(out, Paths.ProjectBasePath);
    Model.ColumnTotal = columns;
    const std::string text = out.Text();
    EXPECT_NE(text.find("WARNING: the result file holds " + std::to_string(columns) + " columns, the project " +
                        std::to_string(columns - 1)),
              std::string::npos);
}

TEST_F(ExternalPerformanceOnDemo, WithoutLevelFilesTheListStaysEmpty) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (int n = 1; n <= 4; ++n) {
        const std::string path = Paths.ProjectBasePath + "_DD" + std::to_string(n) + ".PERF";
        if (rt::FileExists(path)) rt::Kill(path);
    }
    ReportLineList out;
    EXPECT_EQ(WriteExternalPerformanceReport(out, Paths.ProjectBasePath), 0);
    EXPECT_TRUE(out.lines.empty());
}

}  // namespace
}  // namespace virmon::test
