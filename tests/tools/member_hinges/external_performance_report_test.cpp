// The strain report of the outside performance analysis on the demo's
// result files DD1..DD3: golden text in both languages; a failed analysis at
// DD2 ends the report there with its stored error text; without any level
// file the list stays empty with its caption; the report window's call
// reaches the built report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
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

// The new members of the retrofit (the project's S420 steel of set 0) beside
// the existing ones (plain S220 of set 1), with every member end 1 at the
// maximum steel strain 0.03 in the DD2 file.
class MixedSteelExternalPerformanceOnDemo : public ExternalPerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExternalPerformanceOnDemo::Spec();
        s.newMembers = true;
        s.performVariant = "steel-strains";
        return s;
    }
};

// The cells between the "¡" of a report line.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    for (std::size_t next; (next = line.find('\xA1', at)) != std::string::npos; at = next + 1) cells.push_back(line.substr(at, next - at));
    return cells;
}

// The first line of `block` that starts with `prefix`; empty when none.
std::string LineStarting(const std::vector<std::string>& block, const std::string& prefix) {
    for (const std::string& l : block)
        if (l.rfind(prefix, 0) == 0) return l;
    return {};
}

// Under TBDY2018 the steel limits are 0.4·εsu and 0.75 of it, εsu 0.12 above
// 3000 kg/cm² and 0.08 else: a strain of 0.03 lies above 0.0075 and below
// 0.75 · 0.048 = 0.036 for S420 (zone 2, "LS"), above 0.75 · 0.032 = 0.024
// and below 0.032 for S220 (zone 3, "CP"). Each member's DD2 row takes its
// own class, also where the row's section cells were built at DD1 after
// another member's material.
TEST_F(MixedSteelExternalPerformanceOnDemo, EachMembersSteelZonesTakeItsOwnClassAtEveryLevel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ReportLineList out;
    ASSERT_EQ(WriteExternalPerformanceReport(out, Paths.ProjectBasePath), 3);
    std::vector<std::string> dd2;
    bool in = false;
    for (const auto& l : out.lines) {
        if (l.first.rfind(" DD2 BEAMS", 0) == 0) in = true;
        if (l.first.rfind(" DD3 BEAMS", 0) == 0) in = false;
        if (in) dd2.push_back(l.first);
    }
    ASSERT_FALSE(dd2.empty());
    const auto expected = [](std::uint8_t set) {
        return common::SteelStrength(common::Materials.MaterialTable[set].SteelClass) > 3000 ? "LS" : "CP";
    };
    ASSERT_GT(common::SteelStrength(common::Materials.MaterialTable[0].SteelClass), 3000);
    ASSERT_LE(common::SteelStrength(common::Materials.MaterialTable[1].SteelClass), 3000);
    int seen[2] = {};
    for (std::int32_t i = 1; i <= Model.BeamTotal; ++i) {
        const model::BeamEntry& e = Model.BeamTable[i];
        const std::string line = LineStarting(dd2, "\xA1" + common::ElementLetter("K") +
                                                       (common::ElementName(e.Number, Model.BeamDivisor) + "       ").substr(0, 8) + " Lft");
        if (line.empty()) continue;
        const std::vector<std::string> c = Cells(line);
        ASSERT_GE(c.size(), 11u) << line;
        EXPECT_EQ(c[10], "  30.000  " + std::string(expected(e.MaterialNumber)) + " ") << line;
        ++seen[e.MaterialNumber == 0 ? 0 : 1];
    }
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        const model::ColumnEntry& e = Model.ColumnTable[i];
        const std::string line = LineStarting(dd2, "\xA1" + common::ElementLetter("S") +
                                                       (common::ElementName(e.Number, Model.ColumnDivisor) + "       ").substr(0, 8) + " top");
        if (line.empty()) continue;
        const std::vector<std::string> c = Cells(line);
        ASSERT_GE(c.size(), 10u) << line;
        EXPECT_EQ(c[9], "  30.000  " + std::string(expected(e.MaterialNumber)) + " ") << line;
        ++seen[e.MaterialNumber == 0 ? 0 : 1];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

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
