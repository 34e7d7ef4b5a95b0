// The linear plastic-hinge report's own building performance decision on
// hand-made damage shares just below and above each limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/linear_hinge_decision.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

struct Shares {
    const char* name;
    double B2, B3, B4, C2, C3, C4, T3, T4, P;
    double worst;
    int level;
};

class LinearDecisionTable : public ::testing::TestWithParam<Shares> {};

TEST_P(LinearDecisionTable, GivesTheLevelOfTheLimits) {
    common::Language.EnglishFlag = 1;
    const Shares& c = GetParam();
    HingeReportState s;
    s.BeamDamageRatioMax = {0, 0, c.B2, c.B3, c.B4};
    s.ColumnShearRatioMax = {0, 0, c.C2, c.C3, c.C4};
    s.TopStoreyShearRatioMax = {0, 0, 0, c.T3, c.T4};
    s.BothEndsShearRatioMax = {0, 0, c.P};
    s.WorstColumnCategory = c.worst;
    LinearDecisionInputs in;
    in.Tolerance = 0.02f;
    in.GroundMotionLevel = 3;
    in.ExistingBuildingMode = 1;
    in.SpectrumMultiplier = 1.0f;
    ReportLineList out;
    EXPECT_EQ(LinearPerformanceDecision(out, in, s), c.level) << c.name;
    common::Language = common::LanguageState{};
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LinearDecisionTable,
    ::testing::Values(Shares{"nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
                      Shares{"LS beams at 0.2", 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
                      Shares{"LS beams above 0.2", 0.21, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2},
                      Shares{"a column end in CP", 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2},
                      Shares{"column shear at the tolerance", 0, 0, 0, 0.02, 0, 0, 0, 0, 0, 1, 1},
                      Shares{"column shear above the tolerance", 0, 0, 0, 0.021, 0, 0, 0, 0, 0, 1, 2},
                      Shares{"CP beams at 0.35", 0, 0.35, 0, 0, 0, 0, 0, 0, 0, 1, 2},
                      Shares{"CP beams above 0.35", 0, 0.351, 0, 0, 0, 0, 0, 0, 0, 1, 3},
                      Shares{"CP column shear below 0.2", 0, 0, 0, 0, 0.199, 0, 0, 0, 0, 1, 2},
                      Shares{"CP column shear at 0.2", 0, 0, 0, 0, 0.2, 0, 0, 0, 0, 1, 3},
                      Shares{"top storey CP below 0.4", 0, 0, 0, 0.03, 0.1, 0, 0.399, 0, 0, 1, 2},
                      Shares{"top storey CP at 0.4", 0, 0, 0, 0.03, 0.1, 0, 0.4, 0, 0, 1, 3},
                      Shares{"plastic columns below 0.3", 0, 0, 0, 0, 0, 0, 0, 0, 0.299, 1, 2},
                      Shares{"plastic columns at 0.3", 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 1, 4},
                      Shares{"CC beams at 0.2", 0, 0, 0.2, 0, 0, 0, 0, 0, 0, 1, 3},
                      Shares{"CC beams above 0.2", 0, 0, 0.201, 0, 0, 0, 0, 0, 0, 1, 4},
                      Shares{"CC column shear below 0.2", 0, 0, 0, 0, 0, 0.199, 0, 0, 0, 1, 3},
                      Shares{"CC column shear at 0.2", 0, 0, 0, 0, 0, 0.2, 0, 0, 0, 1, 4},
                      Shares{"CC column shear at the tolerance", 0, 0, 0, 0, 0, 0.02, 0, 0, 0, 1, 2},
                      Shares{"CC column shear above the tolerance", 0, 0, 0, 0, 0, 0.021, 0, 0, 0, 1, 3}));

TEST(LinearDecision, ControlledDamageLinesAndTheWorstColumnReset) {
    common::Language.EnglishFlag = 1;
    HingeReportState s;
    s.BeamDamageRatioMax = {0, 0, 0.25, 0.10, 0};
    s.ColumnShearRatioMax = {0, 0, 0.05, 0.08, 0};
    s.BothEndsShearRatioMax = {0, 0, 0.12};
    s.WorstColumnCategory = 2;
    LinearDecisionInputs in;
    in.Tolerance = 0.02f;
    in.GroundMotionLevel = 3;
    in.ExistingBuildingMode = 1;
    in.SpectrumMultiplier = 1.0f;
    ReportLineList out;
    EXPECT_EQ(LinearPerformanceDecision(out, in, s), 2);
    // The beam shares are not 0: no note on the columns.
    EXPECT_EQ(s.WorstColumnCategory, 1);
    const std::string expected =
        "[4]  BUILDING PERFORMANCE RESULTS:\r\n"
        " Substantial Beam Damage ratio=%10.0>0 Uninterrupted use \xF1\r\n"
        " Controlled damage performans zone case, not need Resistance.\r\n"
        "\r\n"
        " Controlled damage zone case, sufficiency check:\r\n"
        " Beam Damage ratio=(LS=%10.0<=%35 \xF2),(CC=%0 \xF2)\r\n"
        " Colums Damage Ratio=(LS=%8.0<=%20 \xF2),(CC=%0 \xF2)\r\n"
        " Top story Vc ratio=(LS=%0.0<=%40 \xF2),(CC=%0 \xF2)\r\n"
        " Plastic Column Vc ratio=(LS+CP=%12.0<=%30 \xF2\r\n";
    EXPECT_EQ(out.Text(), expected);
    common::Language = common::LanguageState{};
}

std::vector<std::string> Lines(const ReportLineList& out) {
    std::vector<std::string> v;
    for (const auto& [t, c] : out.lines) v.push_back(t);
    return v;
}

// Controlled damage with the worst column category kept (no beam share, the
// shears within their limits): the note names the member that reached it,
// a panel with its own letter and word.
TEST(LinearDecision, ControlledDamageNamesTheWorstColumnOrPanel) {
    common::Language.EnglishFlag = 1;
    model::ResetProjectModel();
    model::Model.ColumnTable[3].Number = 2105;
    model::Model.BeamTable[9].Number = 2011;
    LinearDecisionInputs in;
    in.Tolerance = 0.02f;
    in.GroundMotionLevel = 2;
    in.ExistingBuildingMode = 1;
    in.SpectrumMultiplier = 1.0f;
    HingeReportState s;
    s.WorstColumnCategory = 3;
    s.WorstColumnMember = 3;
    ReportLineList out;
    ASSERT_EQ(LinearPerformanceDecision(out, in, s), 2);
    EXPECT_EQ(s.WorstColumnCategory, 3);
    std::vector<std::string> lines = Lines(out);
    EXPECT_EQ(lines.back(), " Found columns over Limited damage level  (C2105)");
    // Below DD3 no reason line: heading, verdict, empty line, check heading.
    EXPECT_EQ(lines[1], " Controlled damage performans zone case, not need Resistance.");

    s.WorstColumnCategory = 3;
    s.WorstColumnMember = 50009;
    common::Language.EnglishFlag = 0;
    ReportLineList tr;
    ASSERT_EQ(LinearPerformanceDecision(tr, in, s), 2);
    EXPECT_EQ(Lines(tr).back(), " Sınırlı Hasar bölgesini aşan panelleriniz bulunmaktadır.  (P2011)");

    // A beam share past its limit resets the worst column: no note.
    s.WorstColumnCategory = 3;
    s.BeamDamageRatioMax = {0, 0, 0.25, 0, 0};
    ReportLineList reset;
    ASSERT_EQ(LinearPerformanceDecision(reset, in, s), 2);
    EXPECT_EQ(s.WorstColumnCategory, 1);
    EXPECT_EQ(Lines(reset).back().rfind(" Plastiklesen kolon Vc oranı=", 0), 0u);
    model::ResetProjectModel();
    common::Language = common::LanguageState{};
}

// Collapse through the CC column share alone between 0.2 and 0.3: no reason
// applies, the verdict follows the empty reason line and the column line is
// within its own 0.3.
TEST(LinearDecision, CollapseThroughTheColumnsAloneHasAnEmptyReason) {
    common::Language.EnglishFlag = 1;
    LinearDecisionInputs in;
    in.Tolerance = 0.02f;
    in.GroundMotionLevel = 3;
    in.ExistingBuildingMode = 1;
    in.SpectrumMultiplier = 1.0f;
    HingeReportState s;
    s.ColumnShearRatioMax = {0, 0, 0, 0, 0.25};
    s.BrittleMemberCount = 2;
    ReportLineList out;
    ASSERT_EQ(LinearPerformanceDecision(out, in, s), 4);
    const std::vector<std::string> expected = {
        " BUILDING PERFORMANCE RESULTS:",
        "",
        " Collapse case, shall need Resistance. Limited damage performans zone \xF1  ",
        "",
        " Collapse Prevention case, sufficiency check:  ",
        " Beams Collapse Prevention Damage Ratio=%0.0<%20 \xF2",
        " Column Vc ratio=%25.0<%30 \xF2",
        " Top story Vc ratio=%0.0<%40 \xF2",
        " Plastic Column Vc ratio=    %0.0<%30 \xF2",
    };
    EXPECT_EQ(Lines(out), expected);
    common::Language = common::LanguageState{};
}

// The brittle note: after the level-1 line (without trailing blanks) and
// after the level-2 verdict (padded to 64 characters).
TEST(LinearDecision, BrittleMembersAddTheirNote) {
    common::Language.EnglishFlag = 1;
    LinearDecisionInputs in;
    in.Tolerance = 0.02f;
    in.GroundMotionLevel = 3;
    in.ExistingBuildingMode = 1;
    in.SpectrumMultiplier = 0.8f;
    HingeReportState s;
    s.BrittleMemberCount = 1;
    ReportLineList one;
    ASSERT_EQ(LinearPerformanceDecision(one, in, s), 1);
    EXPECT_EQ(Lines(one).back(),
              " Beam Obvious Damage ratio=%0.0<=%20 Uninterrupted use \xF2     (Brittle members must retrofitting)");
    s.BeamDamageRatioMax = {0, 0, 0.21, 0, 0};
    ReportLineList two;
    ASSERT_EQ(LinearPerformanceDecision(two, in, s), 2);
    const std::vector<std::string> lines = Lines(two);
    EXPECT_EQ(lines[1], " Significant Beam Damage ratio=%21.0>%20 Uninterrupted use \xF1");
    EXPECT_EQ(lines[2], " Controlled damage performans zone case, can need Resistance."
                        "     (Brittle members must retrofitting)                        ");
    common::Language = common::LanguageState{};
}

// The flag both reports hand to the brittle-column options: the columns
// keep the building from controlled damage when the CC shear share passes
// the tolerance (single precision), the CP share reaches 0.2, the top
// storey's CC share passes the tolerance or its CP share reaches 0.4, or the
// plastic columns' share reaches 0.3; the beams play no part.
TEST(LinearDecision, TheColumnsBeyondControlledDamage) {
    struct Case {
        double C3, C4, T3, T4, P, B4;
        int flag;
    };
    const Case cases[] = {
        {0, 0.02, 0, 0, 0, 0, 0},     {0, 0.0201, 0, 0, 0, 0, 1}, {0.199, 0, 0, 0, 0, 0, 0}, {0.2, 0, 0, 0, 0, 0, 1},
        {0, 0, 0.399, 0.02, 0, 0, 0}, {0, 0, 0, 0.021, 0, 0, 1},  {0, 0, 0.4, 0, 0, 0, 1},   {0, 0, 0, 0, 0.299, 0, 0},
        {0, 0, 0, 0, 0.3, 0, 1},      {0, 0, 0, 0, 0, 0.9, 0},
    };
    for (const Case& c : cases) {
        HingeReportState s;
        s.ColumnShearRatioMax = {0, 0, 0, c.C3, c.C4};
        s.TopStoreyShearRatioMax = {0, 0, 0, c.T3, c.T4};
        s.BothEndsShearRatioMax = {0, 0, c.P};
        s.BeamDamageRatioMax = {0, 0, 0, 0, c.B4};
        EXPECT_EQ(ColumnsBeyondControlledDamage(s, 0.02f), c.flag) << c.C3 << " " << c.C4 << " " << c.T3 << " " << c.T4 << " " << c.P;
    }
}

}  // namespace
}  // namespace virmon
