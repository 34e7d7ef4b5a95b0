#include "engineering/seismic/seismic_formulas.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(ReductionFactor, TdyBelowAndAboveTheFirstCorner) {
    const ReductionFactor low = ReductionFactorTdy(8, 0.1, 0.15);
    EXPECT_NEAR(low.Ra, 5.8333, 1e-4);
    EXPECT_EQ(low.Flag, 1);
    const ReductionFactor high = ReductionFactorTdy(8, 0.5, 0.15);
    EXPECT_DOUBLE_EQ(high.Ra, 8);
    EXPECT_EQ(high.Flag, 0);
}

TEST(ReductionFactor, NewCodeAtExactlyTbUsesTheRisingBranch) {
    const ReductionFactor at = ReductionFactorNewCode(8, 1.0, 3, 0.4, 0.4);
    EXPECT_EQ(at.Flag, 1);
    EXPECT_DOUBLE_EQ(at.Ra, 8);
    const ReductionFactor mid = ReductionFactorNewCode(8, 1.0, 3, 0.2, 0.4);
    EXPECT_DOUBLE_EQ(mid.Ra, 5.5);
    const ReductionFactor above = ReductionFactorNewCode(8, 1.2, 3, 0.8, 0.4);
    EXPECT_EQ(above.Flag, 2);
    EXPECT_NEAR(above.Ra, 8 / 1.2, 1e-12);
}

TEST(PeriodLimit, WallRuleFactorsByCode) {
    struct Case {
        int newCode, code;
        float zone;
        double factor;
    } cases[] = {{1, 6, 0, 1.4}, {0, 3, 0.15f, 1.3}, {0, 3, 0.4f, 1.4}, {0, 5, 0.4f, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WallRulePeriodFactor(c.newCode, c.code, c.zone), c.factor);
}

TEST(PeriodLimit, TheEmpiricalLimitGovernsOnlyBelowTheAnalysisPeriod) {
    const PeriodLimit a = LimitPeriod(1.4, 0.5, 0.9);
    EXPECT_TRUE(a.Limited);
    EXPECT_DOUBLE_EQ(a.T1Used, 0.7);
    const PeriodLimit b = LimitPeriod(1.4, 0.5, 0.6);
    EXPECT_FALSE(b.Limited);
    EXPECT_DOUBLE_EQ(b.T1Used, 0.6);
}

TEST(SeismicAmplitude, TakesTheLargerMagnitudeAndNeedsAHeight) {
    bool valid = false;
    EXPECT_DOUBLE_EQ(SeismicAmplitude(-0.03, 0.02, 15, valid), 0.002);
    EXPECT_TRUE(valid);
    EXPECT_DOUBLE_EQ(SeismicAmplitude(0.03, 0.02, 0, valid), 0);
    EXPECT_FALSE(valid);
}

TEST(DesignSpectrum, FamiliesAtTheirCorners) {
    struct Case {
        float code;
        double t;
        double expected;
    } cases[] = {
        {1, 0.0, 1.0}, {1, 0.1, 2.0}, {1, 0.4, 2.5}, {1, 0.8, 2.5 * 0.574349177},
        {5, 0.0, 0.4}, {5, 0.08, 1.0}, {5, 1.0, 0.4}, {5, 8.0, 6 * 0.4 / 64},
    };
    for (const Case& c : cases) {
        SpectrumModel m;
        m.SpectrumCode = c.code;
        m.CornerPeriodB = 0.4f;
        m.GroundMotionLevel = 2;
        m.Sds[2] = 1.0f;
        m.Sd1[2] = 0.4f;
        EXPECT_NEAR(DesignSpectrum(c.t, m), c.expected, 1e-6) << c.code << " " << c.t;
    }
}

TEST(DesignSpectrum, TdyTakesTheDefaultCornerAndKeepsIt) {
    SpectrumModel m;
    m.SpectrumCode = 1;
    m.CornerPeriodB = 0.4f;
    DesignSpectrum(0.05, m);
    EXPECT_DOUBLE_EQ(m.CornerPeriodA, 0.15);
}

TEST(DesignSpectrum, Ubc97IsRelativeToCv) {
    SpectrumModel m;
    m.SpectrumCode = 3;
    m.EffectiveAcceleration = 0.4f;
    m.SpectrumCa = 0.44;
    EXPECT_NEAR(DesignSpectrum(0.2, m), 2.5 * 0.44 / 0.4, 1e-6);
    EXPECT_NEAR(DesignSpectrum(2.0, m), 0.5, 1e-6);
    EXPECT_NEAR(m.CornerPeriodB, 0.3636, 1e-4);
}

TEST(DesignSpectrum, Tdy75HasNoPoleAtTheSoilPeriod) {
    SpectrumModel m;
    m.SpectrumCode = 0;
    m.CornerPeriodB = 0.8f;
    EXPECT_DOUBLE_EQ(DesignSpectrum(0.0, m), 1.0);
    EXPECT_NEAR(DesignSpectrum(1.2, m), 1 / 1.2, 1e-6);
}

TEST(Dd3SpectralAcceleration, MissingPairIsDerivedFromDd2) {
    SpectrumModel m;
    m.Sds[2] = 1.15f;
    m.Sd1[2] = 0.6f;
    const float plateau = Dd3SpectralAcceleration(0.3, m);
    EXPECT_NEAR(m.Sds[3], 0.5, 1e-6);
    EXPECT_NEAR(m.Sd1[3], 0.2, 1e-6);
    EXPECT_NEAR(plateau, 0.5, 1e-6);
    SpectrumModel none;
    EXPECT_FLOAT_EQ(Dd3SpectralAcceleration(1.0, none), 0.2f);
}

}  // namespace
}  // namespace engineering

namespace engineering {
namespace {

TEST(InterpolateSpectrum, InsideBelowAndAbove) {
    const std::vector<std::pair<double, double>> rows = {{1.0, 0.0}, {2.5, 0.15}, {2.5, 0.4}, {1.25, 0.8}};
    struct Case {
        double t, value;
        bool found;
    } cases[] = {{0.075, 1.75, true}, {0.3, 2.5, true}, {0.6, 1.875, true}, {-0.15, -0.5, true}, {1.0, 0, false}};
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_NEAR(InterpolateSpectrum(rows, c.t, found), c.value, 1e-12) << c.t;
        EXPECT_EQ(found, c.found) << c.t;
    }
    bool found = true;
    EXPECT_EQ(InterpolateSpectrum({{1.0, 0.5}}, 0.2, found), 0);
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace engineering
