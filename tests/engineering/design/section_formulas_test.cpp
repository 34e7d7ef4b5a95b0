#include "engineering/design/section_formulas.h"

#include <gtest/gtest.h>

#include "section_design_fixture.h"

namespace {

using namespace engineering;

TEST_F(SectionDesignTest, StressBlockFactors) {
    struct Case {
        double fc, k1, beta1;
    } cases[] = {{250, 0.85, 0.85}, {300, 0.82, 0.8352}, {350, 0.79, 0.7982}, {550, 0.67, 0.6502}, {600, 0.64, 0.65}};
    for (const Case& c : cases) {
        EXPECT_NEAR(StressBlockK1(c.fc), c.k1, 1e-12) << c.fc;
        EXPECT_NEAR(AciBeta1(c.fc), c.beta1, 1e-12) << c.fc;
    }
}

TEST_F(SectionDesignTest, EffectiveDepthByDepth) {
    EXPECT_EQ(EffectiveDepth(81), 76);
    EXPECT_EQ(EffectiveDepth(80), 77);
    EXPECT_EQ(EffectiveDepth(21), 18);
    EXPECT_EQ(EffectiveDepth(20), 18);
}

TEST_F(SectionDesignTest, BalancedRatioLeavesTheDesignStrengths) {
    // fc 300: k1 = 0.82, fcd = 200, fyd = 3652.17.
    EXPECT_NEAR(BalancedRebarRatio(2, 4), 0.0237267, 1e-6);
    EXPECT_FLOAT_EQ(SectionDesign.DesignConcreteStrength, 200);
    EXPECT_NEAR(SectionDesign.DesignSteelStrength, 3652.17, 0.01);
}

TEST_F(SectionDesignTest, BarRowWidths) {
    EXPECT_EQ(BarRowWidth(4, 16), 124);
    EXPECT_EQ(BarRowWidth(3, 25), 125);
    EXPECT_EQ(BarRowWidth(0, 16), 0);
    EXPECT_EQ(BarRowWidth(5, 0), 0);
    EXPECT_EQ(BarRowWidth(1, 20), 20);
    // A count that is not whole: its gaps are the count less one rounded
    // half to even, at least one where that falls below zero.
    EXPECT_EQ(BarRowWidth(2.5, 16), 80);   // 40 + 2 gaps of 20
    EXPECT_EQ(BarRowWidth(3.5, 16), 96);   // 56 + 2 gaps (2.5 rounds to 2)
    EXPECT_FLOAT_EQ(BarRowWidth(0.4, 16), 26.4f);  // 6.4 + 1 gap (-0.6 rounds to -1)
}

struct FitCase {
    const char* name;
    double As, clearWidth, atLeastTwo;
    float limit;
    std::int32_t n;
    double d;
};

class BarFit : public SectionDesignTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BarFit, ChoosesTheWorkedBars) {
    const FitCase& c = GetParam();
    SectionDesign.AnchoredBarLimit = c.limit;
    std::int32_t n = -1;
    double d = -1;
    BeamBarFit(c.As, n, d, c.clearWidth, c.atLeastTwo);
    EXPECT_EQ(n, c.n) << c.name;
    EXPECT_EQ(d, c.d) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarFit,
    ::testing::Values(
        // 1 Ø20 has the least excess; two bars at least gives 2 Ø14.
        FitCase{"single bar allowed", 3, 500, 0, 10, 1, 20},
        FitCase{"two bars at least", 3, 500, 1, 10, 2, 14},
        // 5 Ø16 (160 mm) leaves 40 mm of a 200 mm width: kept.
        FitCase{"least excess fits", 10, 200, 0, 10, 5, 16},
        // ... but only 10 mm of 170 mm: the narrowest row, 2 Ø28 (84 mm).
        FitCase{"narrowest when tight", 10, 170, 0, 10, 2, 28},
        // Limit below the 12 mm row is raised to it; the last row lifts the count limit.
        FitCase{"last row without a count limit", 10, 500, 0, 1, 9, 12},
        FitCase{"no area", 0, 500, 1, 10, 0, 0}));

TEST_F(SectionDesignTest, BarFitRaisesTheAnchoredLimit) {
    SectionDesign.AnchoredBarLimit = 1;
    std::int32_t n = 0;
    double d = 0;
    BeamBarFit(2, n, d, 300, 1);
    EXPECT_EQ(SectionDesign.AnchoredBarLimit, 2);
}

TEST_F(SectionDesignTest, CrackedInertiaYieldingAndNot) {
    double Icr = 0, y = 0;
    // ρ = 0.004 below ρb = 0.0253: c = As fy / (0.85 fc b) / 0.85 = 4.6505.
    CrackedSectionInertia(Icr, y, 6, 30, 50, 250, 4200, 300000);
    EXPECT_NEAR(y, 42.34948, 1e-4);
    EXPECT_NEAR(Icr, 7.274492e-4, 1e-9);
    // ρ = 0.04 above ρb: c = 33.306.
    CrackedSectionInertia(Icr, y, 60, 30, 50, 250, 4200, 300000);
    EXPECT_NEAR(y, 50 - 33.30594 - 3, 1e-4);
    EXPECT_NEAR(Icr, 4.444689e-3, 1e-8);
}

// A beam whose material has no modulus gets no cracked inertia (it was
// infinite, and the cube rule then gave the span an infinite or negative
// effective inertia).
TEST_F(SectionDesignTest, CrackedInertiaWithoutAModulusIsNone) {
    double Icr = 1, y = 1;
    CrackedSectionInertia(Icr, y, 6, 30, 50, 250, 4200, 0);
    EXPECT_EQ(Icr, 0);
    EXPECT_EQ(y, 0);
}

}  // namespace
