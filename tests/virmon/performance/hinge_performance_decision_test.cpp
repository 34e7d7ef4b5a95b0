// The nonlinear building performance decision on hand-made damage shares
// just below and just above each of its limits, the worked example of the
// life-safety case, the member notes, the missing performance point and the
// legend text of each level.

#include "virmon/performance/hinge_performance_decision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/settings/options_file.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

// Runs the nonlinear building decision on damage shares set by hand and checks the returned level
// and the report lines, then checks the legend text made from a method and a level. A test changes
// the inputs and the report state, and Run passes both to the decision and collects the texts.
// Levels go from 1, the best, to 4, collapse, with 0 when a performance point is missing. The
// language, project model and options are shared globals, so they are reset around the tests that
// depend on them.
class HingeDecisionTest : public ::testing::Test {
protected:
    // The defaults let a test reach the decision itself: both directions have a performance point,
    // the texts are English and the code is an older one. A test then changes just the values it
    // is about.
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        model::ResetProjectModel();
        in.PerformancePointStepX = 5;
        in.PerformancePointStepY = 5;
        // A tenth of this tolerance also serves as a limit: 0.0019 for C4 or P keeps level 1, and
        // 0.0021 gives level 2.
        in.Tolerance = 0.02f;
        in.SeismicCodeIndex = 5;
        in.GroundMotionLevel = 2;
        in.ExistingBuildingMode = 1;
        in.SpectrumMultiplier = 1.0f;
        s = HingeReportState{};
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    // Uses a new line list for each call, so a test can run the decision several times without
    // lines piling up. The colour of a line is dropped and its text kept.
    std::vector<std::string> Run(std::int32_t& level) {
        ReportLineList out;
        level = NonlinearPerformanceDecision(out, in, s);
        std::vector<std::string> v;
        for (const auto& [t, c] : out.lines) v.push_back(t);
        return v;
    }
    std::int32_t Level() {
        std::int32_t level = 0;
        Run(level);
        return level;
    }
    NonlinearDecisionInputs in;
    HingeReportState s;
};

// The letter selects the ratio array and the digit is the index in it, which is the damage zone. P
// goes to index 2 of the both-ends ratios, and W is the worst column category, a whole number
// rather than a share.
struct Shares {
    const char* name;
    double B2, B3, B4, C2, C3, C4, T3, T4, P, W;
    std::int32_t level;
};

// The rows placed exactly on a limit fix which side it belongs to. B3 at 0.35 and B4 at 0.02 still
// pass, while C3 at 0.2, T3 at 0.4 and P at 0.3 already fail. P at 0.3 goes from level 2 straight
// to 4, with no level 3 between. Changing a comparison from < to <= in the decision breaks one of
// these rows.
TEST_F(HingeDecisionTest, EachLimitJustBelowAndJustAbove) {
    // With the code flag 0 the immediate-occupancy beam limit is 0.1; the
    // life-safety rows carry B2 = 0.15 so that immediate occupancy fails.
    const Shares cases[] = {
        {"nothing damaged", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"B2 on its limit", 0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"B2 above it", 0.1001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
        {"a beam in IH", 0, 0.0001, 0, 0, 0, 0, 0, 0, 0, 0, 2},
        {"worst column BH", 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1},
        {"worst column IH", 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2},
        {"column shares on tol", 0.0, 0, 0, 0.02, 0, 0, 0, 0, 0, 0, 1},
        {"column shares above tol", 0.0, 0, 0, 0.0201, 0, 0, 0, 0, 0, 0, 2},
        {"C4 below tol/10", 0, 0, 0, 0, 0, 0.0019, 0, 0, 0, 0, 1},
        {"C4 above tol/10", 0, 0, 0, 0, 0, 0.0021, 0, 0, 0, 0, 2},
        {"P below tol/10", 0, 0, 0, 0, 0, 0, 0, 0, 0.0019, 0, 1},
        {"P above tol/10", 0, 0, 0, 0, 0, 0, 0, 0, 0.0021, 0, 2},
        {"B4 on tol", 0.15, 0, 0.02, 0, 0, 0, 0, 0, 0, 0, 2},
        {"B4 above tol", 0.15, 0, 0.0201, 0, 0, 0, 0, 0, 0, 0, 3},
        {"B3 on 0.35", 0.15, 0.35, 0, 0, 0, 0, 0, 0, 0, 0, 2},
        {"B3 above 0.35", 0.15, 0.3501, 0, 0, 0, 0, 0, 0, 0, 0, 3},
        {"C4 on tol", 0.15, 0, 0, 0, 0, 0.02, 0, 0, 0, 0, 2},
        {"C4 above tol", 0.15, 0, 0, 0, 0, 0.0201, 0, 0, 0, 0, 3},
        {"C3 below 0.2", 0.15, 0, 0, 0, 0.1999, 0, 0, 0, 0, 0, 2},
        {"C3 on 0.2", 0.15, 0, 0, 0, 0.2, 0, 0, 0, 0, 0, 3},
        {"T4 on tol", 0.15, 0, 0, 0, 0, 0, 0, 0.02, 0, 0, 2},
        {"T4 above tol", 0.15, 0, 0, 0, 0, 0, 0, 0.0201, 0, 0, 3},
        {"T3 below 0.4", 0.15, 0, 0, 0, 0, 0, 0.3999, 0, 0, 0, 2},
        {"T3 on 0.4", 0.15, 0, 0, 0, 0, 0, 0.4, 0, 0, 0, 3},
        {"P below 0.3", 0.15, 0, 0, 0, 0, 0, 0, 0, 0.2999, 0, 2},
        {"P on 0.3", 0.15, 0, 0, 0, 0, 0, 0, 0, 0.3, 0, 4},
        {"B4 on 0.2", 0.15, 0, 0.2, 0, 0, 0, 0, 0, 0, 0, 3},
        {"B4 above 0.2", 0.15, 0, 0.2001, 0, 0, 0, 0, 0, 0, 0, 4},
        {"C4 below 0.2", 0.15, 0, 0, 0, 0, 0.1999, 0, 0, 0, 0, 3},
        {"C4 on 0.2", 0.15, 0, 0, 0, 0, 0.2, 0, 0, 0, 0, 4},
        {"T4 below 0.4", 0.15, 0, 0, 0, 0, 0, 0, 0.3999, 0, 0, 3},
        {"T4 on 0.4", 0.15, 0, 0, 0, 0, 0, 0, 0.4, 0, 0, 4},
    };
    for (const Shares& c : cases) {
        // Clears what the row before left, so that the level follows from this row's shares alone.
        s = HingeReportState{};
        s.BeamDamageRatioMax = {0, 0, c.B2, c.B3, c.B4};
        s.ColumnShearRatioMax = {0, 0, c.C2, c.C3, c.C4};
        s.TopStoreyShearRatioMax = {0, 0, 0, c.T3, c.T4};
        s.BothEndsShearRatioMax = {0, 0, c.P};
        s.WorstColumnCategory = c.W;
        EXPECT_EQ(Level(), c.level) << c.name;
    }
}

TEST_F(HingeDecisionTest, ImmediateOccupancyLimitFollowsTheCode) {
    s.BeamDamageRatioMax = {0, 0, 0.15, 0, 0};
    EXPECT_EQ(Level(), 2);
    in.SeismicCode2018Flag = 1;
    std::int32_t level = 0;
    const std::vector<std::string> lines = Run(level);
    EXPECT_EQ(level, 1);
    // An ASSERT, because the indexing below would read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 3u);
    // In the report lines \xF2 marks a limit that is kept and \xF1 one that is exceeded.
    EXPECT_EQ(lines[1], " Beam Obvious Damage ratio=%15.0<=%20 Limited Damage \xF2");
    EXPECT_EQ(lines[2], "");
}

// B2 at 0.25 is beyond 0.1, which rules out level 1. B3 at 0.10 is within 0.35, C3 at 0.08 below
// 0.2 and P at 0.12 below 0.3, with nothing in zone 4, so the level is 2. The lines print these
// shares as percentages, 0.12 as %12.0.
TEST_F(HingeDecisionTest, WorkedLifeSafetyExample) {
    s.BeamDamageRatioMax = {0, 0, 0.25, 0.10, 0};
    s.ColumnShearRatioMax = {0, 0, 0.05, 0.08, 0};
    s.BothEndsShearRatioMax = {0, 0, 0.12};
    s.WorstColumnCategory = 2;
    std::int32_t level = 0;
    const std::vector<std::string> lines = Run(level);
    EXPECT_EQ(level, 2);
    const std::vector<std::string> expected = {
        " BUILDING PERFORMANCE RESULTS:",
        "",
        " Life Safety case, not need Resistance.",
        "",
        " Life Safety case, sufficiency check:",
        " Beam Damage ratio=(LS=%10.0<=%30 \xF2),(CC=%0 \xF2)",
        " Colums Damage Ratio=(LS=%8.0<=%20 \xF2),(CC=%0 \xF2)",
        " Top story Vc ratio=(LS=%0.0<=%40 \xF2),(CC=%0 \xF2)",
        " Plastic Column Vc ratio=    (IO+LS+CP=%12.0<=%30 \xF2)",
        "",
    };
    // Compares the whole report, so the order, the blank lines and the exact spelling and spacing
    // of each text are fixed here.
    EXPECT_EQ(lines, expected);
}

// One direction without a performance point is enough: X keeps step 5. The level starts at 9,
// which the decision does not return in these tests, so 0 must come from the call.
TEST_F(HingeDecisionTest, MissingPerformancePointEndsTheReport) {
    in.PerformancePointStepY = 0;
    std::int32_t level = 9;
    const std::vector<std::string> lines = Run(level);
    EXPECT_EQ(level, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], " The structure collapsed before the required performance was achieved.");
}

// WorstColumnMember is a row of a table and not the printed number: 4 leads to column row 4 and
// prints 1203. Values above 50000 stand for panels, so 50007 leads to row 7 of the beam table and
// prints P305.
TEST_F(HingeDecisionTest, ColumnBeyondLimitedDamageNamesTheMember) {
    model::Model.ColumnTable[4].Number = 1203;
    model::Model.BeamTable[7].Number = 305;
    s.WorstColumnCategory = 3;
    s.WorstColumnMember = 4;
    in.GroundMotionLevel = 1;
    std::int32_t level = 0;
    std::vector<std::string> lines = Run(level);
    ASSERT_EQ(level, 2);
    // The note is the last line but one, so it is counted from the end, whatever the number of
    // lines before it.
    EXPECT_EQ(lines[lines.size() - 2], " Found columns over Limited damage level  (C1203)");
    s.WorstColumnMember = 50007;
    in.SeismicCode2018Flag = 1;
    lines = Run(level);
    EXPECT_EQ(lines[lines.size() - 2], " Found panels over Controlled damage level  (P305)");
    common::Language.EnglishFlag = 0;
    s.WorstColumnMember = 4;
    lines = Run(level);
    // The letter before the number follows the language as well: S for a column here, C in
    // English.
    EXPECT_EQ(lines[lines.size() - 2], " Kontrollu hasar bölgesini aşan kolonlarınız bulunmaktadır.  (S1203)");
}

TEST_F(HingeDecisionTest, CollapseWithEmptyExplanationStillGivesTheVerdict) {
    s.ColumnShearRatioMax = {0, 0, 0, 0, 0.25};
    std::int32_t level = 0;
    const std::vector<std::string> lines = Run(level);
    EXPECT_EQ(level, 4);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Collapse case, shall need Resistance. Life Safety \xF1  ");
    EXPECT_EQ(lines[5], " Beams Collapse Prevention Damage Ratio=%0.0<%20 \xF2");
    EXPECT_EQ(lines[6], " Column Vc ratio=%25.0<%30 \xF2");
}

// The check lines test their marks against their own limits: 0.32 of the
// beams in IH keeps life safety (limit 0.35) but its check line is marked
// beyond 0.3 under the older codes and within 0.35 under the 2018 code.
TEST_F(HingeDecisionTest, BeamCheckLineMarksFollowTheCode) {
    // B3 above zero already rules out level 1, although B2 is 0, so the level is 2 under both
    // codes.
    s.BeamDamageRatioMax = {0, 0, 0, 0.32, 0};
    std::int32_t level = 0;
    std::vector<std::string> lines = Run(level);
    ASSERT_EQ(level, 2);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[5], " Beam Damage ratio=(LS=%32.0>%30 \xF1),(CC=%0 \xF2)");
    // Only the code flag changes between the two runs, so the different limit and mark come from
    // it alone.
    in.SeismicCode2018Flag = 1;
    lines = Run(level);
    ASSERT_EQ(level, 2);
    EXPECT_EQ(lines[5], " Beam Damage ratio=(LS=%32.0<=%35 \xF2),(CC=%0 \xF2)");
}

// At DD3 under the 2018 code the life-safety level is checked against the
// limited-damage zone: its own heading and two lines; at DD4 the explanation
// stays and the immediate occupancy heading of the other codes is written.
TEST_F(HingeDecisionTest, GroundMotionLevelChoosesTheCheckOfLifeSafety) {
    // B2 at 0.15 is within the 0.2 of the 2018 code, so it is B3 at 0.1 that rules out level 1 and
    // appears in the explanation. The check against the limited zone adds the shares of zones 2
    // and 3: 0.15 + 0.1 gives 25.0 for the beams, and 0.01 + 0.01 gives 2.0 for the columns.
    s.BeamDamageRatioMax = {0, 0, 0.15, 0.1, 0};
    s.ColumnShearRatioMax = {0, 0, 0.01, 0.01, 0};
    in.SeismicCode2018Flag = 1;
    in.GroundMotionLevel = 3;
    std::int32_t level = 0;
    std::vector<std::string> lines = Run(level);
    ASSERT_EQ(level, 2);
    const std::vector<std::string> expected = {
        " BUILDING PERFORMANCE RESULTS:",
        " Substantial Beam Damage ratio=%10.0>0 Limited Damage \xF1",
        " Limited damage performans zone, DD3 advanced performance target (uninterrupted use performans zone) not achieved.",
        "",
        " Controlled damage performans zone case, sufficiency check:",
        " Beam Damage ratio=(IO=%25.0>%20 \xF1)",
        " Colums Damage Ratio=(IO=%2.0>%0 \xF1)",
        "",
    };
    EXPECT_EQ(lines, expected);
    common::Language.EnglishFlag = 0;
    lines = Run(level);
    EXPECT_EQ(lines[4], " Sınırlı hasar performans bölgesi yeterlilik kontrolu:");
    common::Language.EnglishFlag = 1;
    // Back under the older codes the beam line again shows zone 3 alone, 10.0 against 30, and no
    // longer the sum of 25.0.
    in.SeismicCode2018Flag = 0;
    in.GroundMotionLevel = 4;
    lines = Run(level);
    ASSERT_EQ(level, 2);
    EXPECT_EQ(lines[1], " Substantial Beam Damage ratio=%10.0>0 Immediate Occupance \xF1");
    EXPECT_EQ(lines[4], " Immediate occupancy case, sufficiency check:");
    EXPECT_EQ(lines[5], " Beam Damage ratio=(LS=%10.0<=%30 \xF2),(CC=%0 \xF2)");
}

// Immediate occupancy at DD3 with a column end past it names the column.
TEST_F(HingeDecisionTest, ColumnBeyondImmediateOccupancyAtDd3NamesTheMember) {
    model::Model.ColumnTable[2].Number = 1102;
    s.WorstColumnCategory = 2;
    s.WorstColumnMember = 2;
    in.GroundMotionLevel = 3;
    std::int32_t level = 0;
    std::vector<std::string> lines = Run(level);
    ASSERT_EQ(level, 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], " Found columns over Immediate Occupancy level  (C1102)");
    in.SeismicCode2018Flag = 1;
    lines = Run(level);
    EXPECT_EQ(lines[2], " Found columns over Uninterrupted use level  (C1102)");
    // At ground motion level 2 the same column gets no line, and the report is one line shorter.
    in.GroundMotionLevel = 2;
    lines = Run(level);
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(HingeDecisionTest, LegendTextOfEachLevel) {
    model::Options = model::OptionsState{};
    // The first argument is the method and the second the level. Besides writing the legend text,
    // the call stores both in the shared ductility state, which is checked below.
    PerformanceResultText(3, 2);
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Life safety(Nonlinear plastic rotate chord capacity)");
    EXPECT_EQ(model::Ductility.AssessmentMethod, 3);
    EXPECT_EQ(model::Ductility.PerformanceLevel, 2);
    PerformanceResultText(3, 4);
    EXPECT_EQ(PlanView.BuildingPerformanceText, "Collaps Case(Nonlinear plastic rotate chord capacity)");
}

// The level words by the seismic code and the language, the method words
// after them with nothing between; any other method leaves no text.
TEST_F(HingeDecisionTest, LegendTextByCodeLanguageAndMethod) {
    // Methods 1 and 2 give the moment capacity words, linear and nonlinear, and methods 4 and 3
    // the rotation words in the same order. The level words change with the code index: level 1 is
    // "Immediate occupancy" for 5 and "Limited Damage" for 6. Methods 0 and 5 must give an empty
    // text even with a valid level.
    struct Case {
        int codeIndex, english, method, level;
        const char* text;
    };
    const Case cases[] = {
        {5, 1, 4, 1, "Immediate occupancy(Linear plastic rotate chord capacity)"},
        {5, 1, 1, 2, "Life safety(Linear Moment capacity)"},
        {6, 1, 3, 1, "Limited Damage(Nonlinear plastic rotate chord capacity)"},
        {6, 1, 3, 2, "Controlled damage(Nonlinear plastic rotate chord capacity)"},
        {6, 1, 2, 3, "Collapse Prevention(Nonlinear Moment capacity)"},
        {9, 1, 4, 4, "Collaps Case(Linear plastic rotate chord capacity)"},
        {5, 0, 4, 1, "Hemen kullanim(Lineer plastik dönme ve şekil değiştirme kapasitesi)"},
        {5, 0, 3, 2, "Can güvenliği(Nonlineer plastik dönme ve şekil değiştirme kapasitesi)"},
        {6, 0, 4, 1, "Sınırlı Hasar(Lineer plastik dönme ve şekil değiştirme kapasitesi)"},
        {6, 0, 3, 2, "Kontrollu hasar(Nonlineer plastik dönme ve şekil değiştirme kapasitesi)"},
        {6, 0, 1, 3, "Göçmenin önlenmesi durumu(Lineer Moment kapasitesi)"},
        {6, 0, 2, 4, "Göçme durumu(Nonlineer Moment kapasitesi)"},
        {6, 1, 0, 2, ""},
        {5, 0, 5, 1, ""},
    };
    const std::uint8_t english = common::Language.EnglishFlag;
    for (const Case& c : cases) {
        // The options are global and TearDown resets just the language, so they are cleared for
        // each row and once more after the loop.
        model::Options = model::OptionsState{};
        model::Options.Value[22][3] = c.codeIndex;
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        // Without this, a row expecting an empty text could not tell a cleared text from one that
        // was never written.
        PlanView.BuildingPerformanceText = "stale";
        PerformanceResultText(c.method, c.level);
        EXPECT_EQ(PlanView.BuildingPerformanceText, c.text) << c.codeIndex << " " << c.method << " " << c.level;
    }
    common::Language.EnglishFlag = english;
    model::Options = model::OptionsState{};
}

}  // namespace
}  // namespace virmon
