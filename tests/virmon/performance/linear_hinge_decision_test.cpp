// The linear plastic-hinge report's own building performance decision on
// hand-made damage shares just below and above each limit.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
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

}  // namespace
}  // namespace virmon
