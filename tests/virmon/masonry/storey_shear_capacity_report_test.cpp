// The masonry storey shear capacity report: the storey texts and building
// verdicts by each rule's limits, the capped sums, the critical storey, the
// result stored for an existing building with the strengthening offer, and
// the mixed building's weighted table; on the demo's buildings through the
// real readers after the rigidity report, and its golden file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/masonry/masonry_report_output.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_checks.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

using model::Model;

// Each test follows one order: Open builds the demo and fills the shared report globals, Sums then
// overwrites single storeys with round numbers, and MasonryStoreyShearCapacity judges what the
// table holds. Sums called before Open would be lost, because Open resets the table and fills it
// again.
class StoreyShearCapacityTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    // Returns void because ASSERT_TRUE needs that. A failed ASSERT leaves Open only, not the test
    // that called it.
    void Open(const std::string& kind, std::vector<std::string> extra = {}) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, kind, extra));
        // These globals outlive a test, so they are cleared here. The clearing must come before
        // the rigidity report, which fills MasonryReport; done after it, the storey sums would be
        // wiped.
        MasonryReport = MasonryReportState{};
        RiskyResults = RiskyResultState{};
        PlanView.BuildingPerformanceText.clear();
        // The rigidity report counts the walls per storey and fills the sums.
        MasonryRigidityCentreLines(0);
    }
    // Sums of storey d: capacities X, Y, shears X, Y, short shears X, Y.
    void Sums(std::int32_t d, double vrx, double vry, double vex, double vey, double fx, double fy) {
        // Replaces the whole row of storey d. Element 0 is set to 0, so the arguments land at 1 to
        // 6: the short shears are [5] for X and [6] for Y, the places the capping test reads back.
        MasonryReport.StoreyShearSums[static_cast<std::size_t>(d)] = {0, vrx, vry, vex, vey, fx, fy};
    }
    // Runs before the fixture's members are destroyed, so the files are closed while dir still
    // exists. The language is put back because most tests switch the global to English.
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
};

// Joins the lines into one string and keeps the colour testable: a line with Colour 9 starts with
// "{9}", while Colour 0 adds no mark. Each line ends in CR LF.
std::string Text(const std::vector<MasonryReportLine>& lines) {
    std::string t;
    for (const MasonryReportLine& l : lines) t += (l.Colour ? "{" + std::to_string(l.Colour) + "}" : "") + l.Text + "\r\n";
    return t;
}

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/masonry/" + name; }

// The text column of storey d's row: the `width` places before the frame.
std::string RowText(const MasonryStoreyCapacityResult& r, std::int32_t d, std::size_t width = 29) {
    // Row start: frame character, three spaces, storey number, space, frame character. It fits
    // single-digit storeys. Lengths are in bytes, so the column positions hold only while a frame
    // character is one byte, as ExpectTableWidth also takes it.
    const std::string lead = "¡" + std::string(3, ' ') + std::to_string(d) + " ¡";
    // rfind with position 0 matches at the start of the line only. The extra 1 skips the closing
    // frame: in a 109-byte row with width 29 the text is bytes 79 to 107. The row must have at
    // least width + 1 bytes, or the start wraps round and substr throws.
    for (const MasonryReportLine& l : r.Lines)
        if (l.Text.rfind(lead, 0) == 0) return l.Text.substr(l.Text.size() - width - 1, width);
    return "(no row)";
}

// Every frame and row line of the table is `width` places.
void ExpectTableWidth(const MasonryStoreyCapacityResult& r, std::size_t width) {
    // Only lines that open with a frame character are measured; titles, verdicts and empty lines
    // may have any length. The constants are char literals like c, so the comparison also holds
    // where char is signed. EXPECT lets the loop report every line of wrong width.
    for (const MasonryReportLine& l : r.Lines) {
        const char c = l.Text.empty() ? ' ' : l.Text[0];
        if (c == '\xA1' || c == '\xDA' || c == '\xC3' || c == '\xC0') {
            EXPECT_EQ(l.Text.size(), width) << l.Text;
        }
    }
}

// Finds the verdict by its English wording, so EnglishFlag must be set before the report is made.
// Returns the first match only.
std::string Verdict(const MasonryStoreyCapacityResult& r) {
    for (const MasonryReportLine& l : r.Lines)
        if (l.Text.find("performance:") != std::string::npos) return l.Text;
    return "(no verdict)";
}

TEST_F(StoreyShearCapacityTest, StoreyTextsAndBuildingLevelsFollowEachCodesLimit) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1"});
    common::Language.EnglishFlag = 1;
    // For each code: ratio 0 gives class 1, a ratio below the limit class 2, and the limit itself
    // already class 4. The limit is 0.2 for code 5 and 0.4 for code 6, hence the pairs 0.19/0.2
    // and 0.39/0.4 on either side.
    struct Case {
        int code;
        double ratio;
        const char* text;
        int cls;
        const char* level;
    } cases[] = {
        {5, 0.0, "ò Immediate Occupance", 1, "Immediate occupancy"},
        {5, 0.19, "ò Life Safety %19<%20", 2, "Life safety"},
        {5, 0.2, "ñ Collapse Prevention %20>%20", 4, "Collapse Prevention"},
        {6, 0.0, "ò Limited Damage", 1, "Limited Damage"},
        {6, 0.39, "ò Controlled damage %39<%40", 2, "Controlled damage"},
        {6, 0.4, "ñ Collapse Prevention %40>%40", 4, "Collapse Prevention"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.ratio));
        common::Materials.SeismicCodeIndex = c.code;
        // All storeys go back to zero short shear first, so storey 2 alone decides the result. For
        // ratio 0.19 it gets 19 of 100 in X.
        for (std::int32_t d = 1; d <= 3; ++d) Sums(d, 50, 50, 100, 100, 0, 0);
        Sums(2, 50, 50, 100, 100, 100 * c.ratio, 0);
        const MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(0);
        EXPECT_EQ(rt::RTrim(RowText(r, 2)), c.text);
        EXPECT_EQ(r.BuildingClass, c.cls);
        EXPECT_EQ(PlanView.BuildingPerformanceText, c.level);
        EXPECT_EQ(Verdict(r), std::string("Masonry building performance:") + c.level);
        // With every ratio 0 no storey stands out, and storey 1 is reported rather than 0.
        EXPECT_EQ(r.MaxStorey, c.ratio > 0 ? 2 : 1);
        ExpectTableWidth(r, 109);
    }
}

TEST_F(StoreyShearCapacityTest, AShortShearAboveTheStoreyShearIsCappedAndStored) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 5;
    // In X 150 is above the storey shear of 100 and is cut to 100, ratio 1.0. In Y 20 of 80 stays
    // as it is, ratio 0.25. The larger direction governs.
    Sums(1, 50, 50, 100, 80, 150, 20);
    Sums(2, 50, 50, 0, -5, 3, 3);  // no positive shear: ratio 0
    const MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(0);
    // The cap is written back into the shared table, so later readers of the sums see 100 and not
    // 150.
    EXPECT_DOUBLE_EQ(MasonryReport.StoreyShearSums[1][5], 100);
    EXPECT_DOUBLE_EQ(MasonryReport.StoreyShearSums[1][6], 20);
    EXPECT_FLOAT_EQ(r.MaxRatio, 1.0f);
    // The full text ends in "%100>%20" and takes 30 places; the column has 29, so the last digit
    // is cut off.
    EXPECT_EQ(rt::RTrim(RowText(r, 1)), "ñ Collapse Prevention %100>%2");
    EXPECT_EQ(rt::RTrim(RowText(r, 2)), "ò Immediate Occupance");
}

TEST_F(StoreyShearCapacityTest, RiskRulesJudgeByHalfAndNameTheCriticalStorey) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky"});
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 5;
    // The expectations below belong to the risk rules, so the test stops here if the demo was not
    // opened as a risk assessment.
    ASSERT_EQ(model::RiskyBuildingAssessment(Model), 1);
    // Storey 1 (below the flagged storey) has the largest ratio.
    Sums(1, 50, 50, 100, 100, 60, 0);
    // Exactly on the limit, where row and building differ: the row calls 50 of 100 a risky storey,
    // while the building verdict needs more than 50.
    Sums(2, 50, 50, 100, 100, 50, 0);
    Sums(3, 50, 50, 100, 100, 10, 0);
    // With this at 1, storey 1 is left out of the search for the critical storey, so storey 2 wins
    // with 0.5 over storey 3 with 0.1. MaxStorey still covers storey 1 and its 0.6.
    MasonryReport.MasonryShareStorey = 1;
    Model.Setting7_4 = 0;
    MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(0);
    EXPECT_EQ(rt::RTrim(RowText(r, 2)), "ñ Risky story %50>%50");
    EXPECT_EQ(rt::RTrim(RowText(r, 3)), "ò Without risk %10<%50");
    EXPECT_EQ(r.MaxStorey, 1);
    EXPECT_EQ(r.CriticalStorey, 2);
    // Two lines: the critical storey's verdict (exactly 50 % is no risky
    // building), then the largest ratio under ground level.
    std::vector<std::string> verdict;
    for (std::size_t i = 0; i < r.Lines.size(); ++i)
        if (r.Lines[i].Text.find("performance:") != std::string::npos) {
            verdict.push_back(r.Lines[i].Text);
            verdict.push_back(r.Lines[i + 1].Text);
        }
    // An ASSERT, because the next lines index both entries. A count of 2 also proves that only one
    // line carries the verdict wording.
    ASSERT_EQ(verdict.size(), 2u);
    EXPECT_EQ(verdict[0], "Masonry building performance: Critical story=2,  (%50.0<%50)  Risky building not including  ò");
    EXPECT_EQ(verdict[1], std::string(23, ' ') + "        Story=1,  (%60.0)  under ground level");
    // Chosen storey 3, the risky-building report's mode: both storeys 3.
    Model.Setting7_4 = 3;
    r = MasonryStoreyShearCapacity(10);
    EXPECT_EQ(r.CriticalStorey, 3);
    EXPECT_EQ(r.MaxStorey, 3);
    // Automatic choice in that mode: both 0.
    Model.Setting7_4 = 0;
    r = MasonryStoreyShearCapacity(10);
    EXPECT_EQ(r.CriticalStorey, 0);
    // The storey number is 0, yet the percentage is still the largest ratio, 60 of 100 from storey
    // 1, which is above 50 and makes the building risky.
    EXPECT_EQ(Verdict(r), "Masonry building performance: Critical story=0,  (%60.0>%50)  Risky building including.   ñ");
}

TEST_F(StoreyShearCapacityTest, AnExistingBuildingStoresItsClassAndIsOfferedTheStrengthening) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 5;
    ASSERT_TRUE(rt::Files.IsOpen(model::VerticalRebarFileNo));
    struct Case {
        double ratio;
        int mode, nonlinear, stored;
        bool offer;
    } cases[] = {{0.2, 0, 0, 104, false}, {0.25, 0, 0, 104, true}, {0.1, 1, 1, 202, false}, {0.1, 1, 0, 102, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        Model.Nonlinear = c.nonlinear;
        Sums(1, 50, 50, 100, 100, 100 * c.ratio, 0);
        Sums(2, 50, 50, 100, 100, 0, 0);
        const MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(c.mode);
        model::VerticalRebarRecord rec;
        // Reads record 1 back through the file, so the check covers what was written and not only
        // the values in memory.
        rt::Get(model::VerticalRebarFileNo, 1, rec);
        EXPECT_EQ(rec.Get(model::VerticalRebarRecord::BuildingValue), c.stored);
        EXPECT_EQ(Capacity.CapacityRunKind, c.stored / 100);
        EXPECT_EQ(r.OfferStrengthening, c.offer);
        EXPECT_EQ(Text(r.Lines).find("{9}  <Retrofiting of masonry walls with concrete> button to confirm.") != std::string::npos,
                  c.offer);
        EXPECT_NE(PlanView.BuildingPerformanceText.find("(Linear Moment capacity)"), std::string::npos);
    }
}

TEST_F(StoreyShearCapacityTest, WithoutTheExistingBuildingOptionNothingIsStored) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    common::Materials.SeismicCodeIndex = 5;
    model::VerticalRebarRecord rec;
    rt::Get(model::VerticalRebarFileNo, 1, rec);
    // Taken after Open and before the report, so the later comparison shows a write by the report
    // alone.
    const std::int32_t before = rec.Get(model::VerticalRebarRecord::BuildingValue);
    Capacity.CapacityRunKind = 0;
    // Ratio 0.9 is far above the limit of code 5, so a stored class or an offer would show if the
    // option were not required.
    Sums(1, 50, 50, 100, 100, 90, 0);
    const MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(1);
    rt::Get(model::VerticalRebarFileNo, 1, rec);
    EXPECT_EQ(rec.Get(model::VerticalRebarRecord::BuildingValue), before);
    EXPECT_EQ(Capacity.CapacityRunKind, 0);
    EXPECT_FALSE(r.OfferStrengthening);
}

TEST_F(StoreyShearCapacityTest, TheMixedBuildingWeighsBothRatiosByTheirStoreyShears) {
    Open("mixed", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "mixed,risky", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    ASSERT_GE(common::Materials.SeismicCodeIndex, 6);
    // Bit 1 opens the mixed path; the end of the test clears it and gets no lines at all.
    model::BuildingClass.MasonryClass |= 1;
    auto& t = RiskyResults.StoreyRiskTable;
    // Storey 1: masonry Vm 60 at 0.5, concrete Vc 40 at 0.125: weighted 0.35.
    t[3][1] = 60, t[7][1] = 0.5f, t[1][1] = 40, t[5][1] = 0.125f;
    // Storey 2: only concrete, judged risky by the concrete checks.
    t[1][2] = 30, t[0][2] = 1;
    // Storey 3: only concrete, not risky.
    t[1][3] = 30;
    MasonryStoreyCapacityResult r = MasonryStoreyShearCapacity(2);
    EXPECT_EQ(rt::RTrim(RowText(r, 1, 30)), "0.350=>   %35.0< 0.35 ò");
    EXPECT_EQ(rt::RTrim(RowText(r, 2, 30)), "RF Concrete story is riskly ñ");
    EXPECT_EQ(rt::RTrim(RowText(r, 3, 30)), "RF Concrete story is not riskl");
    // Storey 1 passes at 0.35, so the concrete verdict of storey 2 alone makes the building risky.
    EXPECT_TRUE(r.MixedBuildingRisky);
    EXPECT_EQ(r.Lines.back().Colour, 4);
    ExpectTableWidth(r, 108);
    // Without the concrete verdict and with a weighted ratio above 0.35.
    t[0][2] = 0;
    // Now (36 + 5) / 100 = 0.41 is above 0.35, so the masonry storey alone makes the building
    // risky. With 0.1 below it is (6 + 5) / 100 = 0.11, and no storey is left to do so.
    t[7][1] = 0.6f;
    r = MasonryStoreyShearCapacity(2);
    EXPECT_EQ(rt::RTrim(RowText(r, 1, 30)), "0.410=>   %41.0> 0.35 ñ");
    EXPECT_TRUE(r.MixedBuildingRisky);
    t[7][1] = 0.1f;
    r = MasonryStoreyShearCapacity(2);
    EXPECT_FALSE(r.MixedBuildingRisky);
    EXPECT_EQ(r.Lines.back().Colour, 1);
    EXPECT_EQ(r.Lines.back().Text, "Risky building not including  ò");
    // Not mixed: nothing on this path.
    model::BuildingClass.MasonryClass &= ~1;
    EXPECT_TRUE(MasonryStoreyShearCapacity(2).Lines.empty());
}

TEST_F(StoreyShearCapacityTest, TheDemoBuildingsTableMatchesItsGoldenFile) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    common::Language.EnglishFlag = 1;
    // No Sums call here: the table shows the demo's own values from the rigidity report. Text puts
    // the colour marks into the golden file, so a changed colour fails as well.
    testing_support::ExpectGoldenFile(Golden("storey_shear_capacity_masonry_en.txt"), Text(MasonryStoreyShearCapacity(0).Lines));
}

TEST_F(StoreyShearCapacityTest, TheRiskyBuildingReportWritesTheMasonryReports) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    common::Language.EnglishFlag = 1;
    ReportLineList out;
    // Both masonry reports must arrive in the one list, so the test looks for their headings and
    // leaves the numbers to the other tests.
    WriteMasonryPerformance(out);
    const std::string text = out.Text();
    EXPECT_NE(text.find("MASONRY WALL STORY SHEAR CAPACITY CHECK"), std::string::npos);
    EXPECT_NE(text.find("Masonry building performance:"), std::string::npos);
    // The demo's walls give piers: the assessment is the report they take.
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    EXPECT_NE(text.find("MASONRY WALL SHEAR STRESS CHECK"), std::string::npos);
    EXPECT_EQ(text.find("Abo"), std::string::npos);  // not the rigidity report's tables
}

}  // namespace
}  // namespace virmon
