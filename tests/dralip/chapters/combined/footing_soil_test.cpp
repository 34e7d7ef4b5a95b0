// The soil pressure parts at the ends of a continuous footing worked out by
// hand, and an end without records.

#include <gtest/gtest.h>

#include <vector>

#include "dralip/chapters/combined/footing_soil.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "tests/support/soil_records.h"

namespace dralip::test {
namespace {

using combined::EndSoilValues;
using model::SoilRecord;

using testing_support::SoilIndexOf;
using testing_support::SoilRecordOf;

class FootingSoilTest : public ::testing::Test {
protected:
    void SetUp() override {
        combined::Inputs = combined::PanelFoundationInputs{};
        combined::Inputs.BeddingCoefficient = 2000;
        combined::Inputs.SeismicIncreaseRatio = 0.5;
        combined::Inputs.WindIncreaseRatio = 0.3;
    }
};

// Joint 7: settlements G 0.004, Q -0.001, S 0.0005, E 0.002 (case 11) and
// -0.003 (case 10), W 0.001; rotations about direction 1: G 0.001, E 0.0004
// (case 10); lever 0.5 m.
TEST_F(FootingSoilTest, EndPressuresByHand) {
    const auto index = SoilIndexOf({SoilRecordOf(7, 1, {{1, 0.001f}, {10, 0.0004f}}), SoilRecordOf(7, 2, {{1, 0.5f}}),
                              SoilRecordOf(7, 3, {{1, 0.004f}, {2, -0.001f}, {8, 0.0005f}, {10, -0.003f}, {11, 0.002f}, {13, 0.001f}})});
    EndSoilValues s;
    combined::EvaluateEndSoil(index, 7, 1, 0.5, s);
    EXPECT_NEAR(s.vG, 0.004, 1e-7);
    EXPECT_NEAR(s.wG, 0.0005, 1e-7);
    EXPECT_NEAR(s.vP, 0.001, 1e-7);
    EXPECT_NEAR(s.vS, 0.0005, 1e-7);
    EXPECT_NEAR(s.vD, 0.003, 1e-7);   // case 10: 0.003 + 0.0002 beats case 11
    EXPECT_NEAR(s.wD, 0.0002, 1e-7);
    EXPECT_NEAR(s.vW, 0.001, 1e-7);
    // p1 = 2000 (0.0055 + 0.0005) = 12; p2 = (12 + 2000 x 0.0032) / 1.5 = 12.2667.
    EXPECT_NEAR(s.MaxSoilPressure, 18.4 / 1.5, 1e-4);
    // The design-stress mode adds the edge parts and takes the combinations.
    combined::Inputs.SoilDesignStressMode = 1;
    combined::Inputs.Combinations = {{1.4, 1.6, 0, 0, 0}};
    EndSoilValues d;
    combined::EvaluateEndSoil(index, 7, 1, 0.5, d);
    EXPECT_NEAR(d.vG, 0.0045, 1e-7);
    EXPECT_NEAR(d.MaxSoilPressure, 2000 * (1.4 * 0.0045 + 1.6 * 0.001), 1e-4);
}

// A tie beam (lever 0) chooses its cases by the settlement alone; equal
// earthquake and wind sums take the wind increase.
TEST_F(FootingSoilTest, TieBeamAndEqualSums) {
    const auto index = SoilIndexOf({SoilRecordOf(3, 1, {{9, 0.5f}}), SoilRecordOf(3, 3, {{1, 0.001f}, {9, 0.002f}, {14, 0.002f}})});
    EndSoilValues s;
    combined::EvaluateEndSoil(index, 3, 1, 0, s);
    EXPECT_EQ(s.wD, 0);
    EXPECT_NEAR(s.vD, 0.002, 1e-7);
    EXPECT_NEAR(s.vW, 0.002, 1e-7);
    EXPECT_NEAR(s.MaxSoilPressure, std::max(2.0, (2.0 + 4.0) / 1.3), 1e-4);
}

// An end whose node has no records shows zeros, not the values of the end
// before it; the run's largest pressure stays.
TEST_F(FootingSoilTest, EndWithoutRecordsIsCleared) {
    const auto index = SoilIndexOf({SoilRecordOf(7, 3, {{1, 0.004f}, {2, 0.001f}})});
    EndSoilValues s;
    combined::EvaluateEndSoil(index, 7, 1, 0.5, s);
    const double max = s.MaxSoilPressure;
    ASSERT_GT(max, 0);
    combined::EvaluateEndSoil(index, 99, 1, 0.5, s);
    EXPECT_EQ(s.vG, 0);
    EXPECT_EQ(s.vP, 0);
    EXPECT_EQ(s.MaxSoilPressure, max);
    // A joint with its rotation records but no settlement record is the same.
    const auto rotations = SoilIndexOf({SoilRecordOf(8, 1, {{1, 0.5f}, {13, 0.5f}})});
    combined::EvaluateEndSoil(rotations, 8, 1, 0.5, s);
    EXPECT_EQ(s.wG, 0);
    EXPECT_EQ(s.wW, 0);
    EXPECT_EQ(s.MaxSoilPressure, max);
}

// A node whose settlement record has no rotation record before it gets no
// edge parts: not the rotations of the node read before it. Joint 7 carries
// a rotation G 0.001 about direction 1 (lever 0.5: wG = 0.0005); joint 9 only
// its settlement G 0.002, so wG = 0 and vG = 0.002, and p1 = 2000 x 0.002 = 4.
TEST_F(FootingSoilTest, NodeWithoutRotationRecordHasNoEdgeParts) {
    const auto index = SoilIndexOf({SoilRecordOf(7, 1, {{1, 0.001f}}), SoilRecordOf(7, 3, {{1, 0.004f}}), SoilRecordOf(9, 3, {{1, 0.002f}})});
    EndSoilValues s;
    combined::EvaluateEndSoil(index, 7, 1, 0.5, s);
    EXPECT_NEAR(s.wG, 0.0005, 1e-7);
    EndSoilValues t;
    combined::EvaluateEndSoil(index, 9, 1, 0.5, t);
    EXPECT_EQ(t.wG, 0);
    EXPECT_NEAR(t.vG, 0.002, 1e-7);
    EXPECT_NEAR(t.MaxSoilPressure, 4.0, 1e-4);
}

// The time-history cases 21 and 22 join the earthquake search only under
// analysis method 2. Joint 5: settlements G 0.001, case 10 0.002, case 21
// -0.003, case 22 0.001; rotation about direction 1 in case 21 0.002 (lever
// 0.5: 0.001). Method 0: case 10 governs, vD = 0.002, wD = 0, p1 = 2, p2 =
// (2 + 4) / 1.5 = 4. Method 2: case 21 (0.003 + 0.001 = 0.004) governs,
// p2 = (2 + 8) / 1.5 = 6.667.
TEST_F(FootingSoilTest, TimeHistoryCasesUnderMethodTwo) {
    const auto index = SoilIndexOf({SoilRecordOf(5, 1, {{21, 0.002f}}), SoilRecordOf(5, 3, {{1, 0.001f}, {10, 0.002f}, {21, -0.003f}, {22, 0.001f}})});
    const struct {
        int method;
        double vD, wD, max;
    } cases[] = {{0, 0.002, 0, 4.0}, {1, 0.002, 0, 4.0}, {2, 0.003, 0.001, 10.0 / 1.5}};
    for (const auto& c : cases) {
        combined::Inputs.SeismicAnalysisMethod = c.method;
        EndSoilValues s;
        combined::EvaluateEndSoil(index, 5, 1, 0.5, s);
        EXPECT_NEAR(s.vD, c.vD, 1e-7) << c.method;
        EXPECT_NEAR(s.wD, c.wD, 1e-7) << c.method;
        EXPECT_NEAR(s.MaxSoilPressure, c.max, 1e-4) << c.method;
    }
}

}  // namespace
}  // namespace dralip::test

#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/panel_footing_block.h"

namespace dralip::test {
namespace {

// The seismic labels of the panel table (11 wide) and the foundation tables
// (12 wide); the English eccentricity labels of the panel table are one
// longer than their column.
TEST(SeismicCaseLabelTest, BothKindsInBothLanguages) {
    struct Case {
        int english, i;
        bool signedCases;
        int width;
        const char* text;
    } const cases[] = {
        {0, 0, true, 11, "-X-Deprem  "},  {1, 1, true, 11, "+X-Seismic "},  {0, 2, false, 11, "Y-Deprem+%5"},
        {1, 3, false, 11, "Y-Seismic-%5"}, {0, 3, true, 12, "+Y-Deprem   "}, {1, 0, true, 12, "-X-Seismic  "},
        {0, 1, false, 12, "X-Deprem-%5 "}, {1, 2, false, 12, "Y-Seismic+%5"},
    };
    for (const Case& c : cases) {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = c.english;
        EXPECT_EQ(combined::SeismicCaseLabel(c.i, c.signedCases, c.width), c.text);
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace dralip::test
