// Edge cases of the general building reports on tables set by hand, and the
// commands that open them in the main window's report list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/building/reports.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

class BuildingReports : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::SeismicResults = model::SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
        model::ResultFiles = model::ResultFileState{};
    }
    void TearDown() override {
        model::ResetProjectModel();
        model::SeismicResults = model::SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    // `rows` storey rows, row i on storey storeyOf[i - 1].
    static void Rows(const std::vector<int>& storeyOf) {
        model::SeismicResultsState& s = model::SeismicResults;
        s.AnalysisStoreyCount = static_cast<std::int16_t>(storeyOf.size());
        s.DiaphragmCount = static_cast<int>(storeyOf.size());
        for (std::size_t i = 0; i < storeyOf.size(); ++i) {
            s.DiaphragmStorey[static_cast<long>(i + 1)] = storeyOf[i];
            common::NumberText.SeismicRowStorey[static_cast<long>(i + 1)] = storeyOf[i];
        }
    }
    static std::vector<std::string> Lines(void (*write)(ReportLines&)) {
        ReportLineList out;
        write(out);
        std::vector<std::string> v;
        for (const auto& l : out.lines) v.push_back(l.first);
        return v;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// Storey soil loads are shared among the storey's rows; without any soil
// load the wind table ends the report.
TEST_F(BuildingReports, StoreySoilLoadsAreSharedAmongTheStoreyRows) {
    model::Model.StoreyCount = 2;
    Rows({1, 1, 2});
    std::vector<std::string> lines = Lines(WriteWindSoilLoads);
    EXPECT_EQ(lines.back().substr(0, 4), "   \xC0");  // the wind table's bottom line
    EXPECT_FALSE(Has(lines, "ZEM"));
    model::Model.SoilLoadTable[1].SoilLoadX = 10;
    model::Model.SoilLoadTable[1].SoilLoadY = 4;
    lines = Lines(WriteWindSoilLoads);
    int shared = 0;
    for (const auto& l : lines)
        if (l.find("     5.00 ") != std::string::npos && l.find("     2.00 ") != std::string::npos) ++shared;
    EXPECT_EQ(shared, 2);
    // A label of eight characters keeps its bracket in the soil table only.
    EXPECT_TRUE(Has(lines, "\xA1" "1 (1)    \xA1"));
}

// The kind of a storey row by its level, the base level of its direction and
// the isolators; the rows are listed from the top.
TEST_F(BuildingReports, StoreyRowKindsFollowTheLevels) {
    model::Model.StoreyCount = 3;
    for (int s = 0; s <= 3; ++s) model::Model.StoreyTable[s].Level = 3.0f * s;
    model::Model.SeismicLoadLevel = 3;
    model::Model.Setting7_6 = 0;
    Rows({1, 1, 2, 3});
    model::SeismicResults.DiaphragmLevel[1] = 1.5;
    model::SeismicResults.DiaphragmLevel[2] = 3;
    model::SeismicResults.DiaphragmLevel[3] = 6;
    model::SeismicResults.DiaphragmLevel[4] = 9;
    model::SeismicResults.ModalForceX[1] = 12.3456;
    model::SeismicResults.ModalForceY[1] = 12.3456;
    std::vector<std::string> lines = Lines(WriteSeismicLoads);
    ASSERT_FALSE(lines.empty());
    // Row 4 first, row 1 last in the force table.
    std::size_t r4 = 0, r1 = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (r4 == 0 && lines[k].rfind("   \xA1    4 \xA1", 0) == 0) r4 = k;
        if (r1 == 0 && lines[k].rfind("   \xA1    1 \xA1", 0) == 0) r1 = k;
    }
    ASSERT_GT(r1, r4);
    EXPECT_NE(lines[r4].find(" UST KAT"), std::string::npos);
    // Row 1 at 1.5 m: a basement in X (base 3 m), a normal row in Y (base 0).
    EXPECT_NE(lines[r1].find(" BODRUM "), std::string::npos) << lines[r1];
    EXPECT_NE(lines[r1].find(" NORMAL "), std::string::npos) << lines[r1];
    EXPECT_NE(lines[r1].find("   12.346 "), std::string::npos) << lines[r1];
    EXPECT_NE(lines[r1].find("    12.35 "), std::string::npos) << lines[r1];
    // Row 2 at the base level: a basement, or the isolator level with isolators.
    const std::size_t r2 = r1 - 1;
    EXPECT_NE(lines[r2].find(" BODRUM "), std::string::npos) << lines[r2];
    EXPECT_FALSE(Has(lines, "ISOLATOR"));
    SeismicValues.IsolatorCount = 1;
    lines = Lines(WriteSeismicLoads);
    EXPECT_NE(lines[r2].find("ISOLATOR"), std::string::npos) << lines[r2];
}

// A direction with fewer modes than the count shows 0.0000 in its remaining
// cells, as its list holds after a reading, whatever was left in it.
TEST_F(BuildingReports, ADirectionWithFewerModesShowsZeroPeriods) {
    model::SeismicResultsState& s = model::SeismicResults;
    s.ModesPerDirection = 3;
    s.Directions[0].Count = 3;
    s.Directions[0].Periods = {0, 1.23456, 0.5, 0.25};
    s.Directions[1].Count = 2;
    s.Directions[1].Periods = {0, 1.1, 0.4, 9.9999};  // entry 3 left from an earlier reading
    s.Directions[2].Count = 0;
    s.Directions[2].Periods = {0};
    const std::vector<std::string> lines = Lines(WriteModalPeriods);
    ASSERT_EQ(lines.size(), 4u + 3u + 1u);
    EXPECT_EQ(lines[4], "   \xA1       1      \xA1    1.2346  \xA1    1.1000  \xA1    0.0000  \xA1");
    EXPECT_EQ(lines[6], "   \xA1       3      \xA1    0.2500  \xA1    0.0000  \xA1    0.0000  \xA1");
    EXPECT_EQ(lines[4].size(), lines[0].size());
    s.ModesPerDirection = 0;
    EXPECT_EQ(Lines(WriteModalPeriods).size(), 5u);
}

// One diaphragm per storey, linked up and down, gives one column with the
// corner pieces on the top floor; a storey-0 diaphragm stands under the
// lowest floor line; results of the 3D finite-element model give nothing.
TEST_F(BuildingReports, DiaphragmStackOfOneColumn) {
    model::Model.StoreyCount = 3;
    Rows({0, 1, 2, 3});
    model::SeismicResultsState& s = model::SeismicResults;
    for (int d = 1; d <= 4; ++d) {
        s.DiaphragmLinkA[d] = d - 1;             // below
        s.DiaphragmLinkB[d] = d < 4 ? d + 1 : 0;  // above
    }
    ReportLineList out;
    ReportStoreyDiaphragms(out);
    ASSERT_EQ(out.lines.size(), 2u + 1u + 2u * 3u + 1u + 2u) << out.Text();
    EXPECT_EQ(out.lines[2].first, "               4       ");
    EXPECT_EQ(out.lines[3].first, "  Kat:  3\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF   ");
    EXPECT_EQ(out.lines[4].first, "         \xA1     3   \xA1   ");
    EXPECT_EQ(out.lines[5].first, "  Kat:  2\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4   ");
    EXPECT_EQ(out.lines[8].first, "         \xA1     1   \xA1   ");
    EXPECT_EQ(out.lines[9].first, "         \xC1         \xC1   ");
    // A dashed floor under a flagged diaphragm.
    s.RowFlag[3] = 1;
    out = ReportLineList{};
    ReportStoreyDiaphragms(out);
    EXPECT_EQ(out.lines[5].first, "  Kat:  2\xC3\xC4 \xC4 \xC4 \xC4 \xC4\xB4   ");
    // Results of the finite-element model (the backup file's mark) under the
    // project's finite-element analysis option: nothing; either alone: the table.
    model::ResultFiles.FeaResultsFlag = 1.0f;
    out = ReportLineList{};
    ReportStoreyDiaphragms(out);
    EXPECT_FALSE(out.lines.empty());
    model::ResultFiles.FeaResultsFlag = 0;
    model::Model.OptionFlag2A = 1;
    out = ReportLineList{};
    ReportStoreyDiaphragms(out);
    EXPECT_FALSE(out.lines.empty());
    model::ResultFiles.FeaResultsFlag = 1.0f;
    out = ReportLineList{};
    ReportStoreyDiaphragms(out);
    EXPECT_TRUE(out.lines.empty());
    model::ResultFiles = model::ResultFileState{};
}

// Two stacks that share the top diaphragm join with a T piece and three
// horizontals on the top floor.
TEST_F(BuildingReports, StacksSharingADiaphragmJoin) {
    model::Model.StoreyCount = 2;
    // 1 and 2 on storey 1, both under 3 on storey 2.
    Rows({1, 1, 2});
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmLinkB[1] = 3;
    s.DiaphragmLinkB[2] = 3;
    s.DiaphragmLinkA[3] = 2;
    ReportLineList out;
    ReportStoreyDiaphragms(out);
    ASSERT_GE(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[3].first.substr(9, 14), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4") << out.lines[3].first;
}

// The buckling table of a cracked-section P-delta analysis is one line.
TEST_F(BuildingReports, CrackedSectionPDeltaGivesOneLine) {
    model::Model.AnalysisVariant = 2;
    Rows({1});
    ReportLineList out;
    WriteStoreyBuckling(out);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].first, "\xC7" "ATLAMI\xDE KES\xDDTE G\xD6RE P-DELTA ANAL\xDDZ YAPILMI\xDETIR.");
    model::Options.ForceUnitFactor = 9.81f;
    out = ReportLineList{};
    WriteStoreyBuckling(out);
    EXPECT_NE(out.caption.find(" (kN,m)"), std::string::npos);
}

}  // namespace
}  // namespace virmon
