/*
 * Pins the storey drift checks to figures worked by hand: the limits by code, the row made from a
 * storey's two drifts, the stiffness ratio and the bounds and rounding of derived coefficients.
 * The tests feed literal inputs to free functions and keep no state between them, so they can run
 * in any order. Limits and rows are checked apart: a row's factor is set by hand here, not taken
 * from DriftLimits.
 */
#include "engineering/seismic/drift_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

// Code 1 takes the smaller of 0.0035 and 0.02/rx: rx = 8 gives 0.0025, under the cap. For code 6
// the higher flag doubles the limit from 0.008 to 0.016 and leaves the stability limit alone.
TEST(DriftLimits, ByCode) {
    struct Case {
        int code, newCode;
        float rx;
        bool higher;
        double period;
        float limit, stability;
        double factorX;
    } cases[] = {
        {1, 0, 4, false, 0, 0.0035f, 0.12f, 1},      // 0.02/4 = 0.005 shown, 0.0035 used
        {1, 0, 8, false, 0, 0.0025f, 0.12f, 1},
        {6, 1, 8, false, 0, 0.008f, 0.09f, 8 * 0.5},  // 0.12·3/(0.5·8)
        {6, 1, 8, true, 0, 0.016f, 0.09f, 8 * 0.5},
        {5, 0, 8, false, 0, 0.02f, 0.12f, 8},
        {2, 0, 4, false, 0, 0.02f, 0.12f, 4},
        {7, 0, 4, false, 0.7, 0.025f, 0.25f, 1},     // T exactly 0.7 takes 0.025
        {7, 0, 8, false, 0.5, 0.02f, 0.15625f, 1},
    };
    for (const Case& c : cases) {
        const DriftLimits l = DriftLimitsByCode(c.code, c.newCode, c.rx, c.rx, 3, c.higher, 0.5, 0.5, c.period);
        EXPECT_FLOAT_EQ(l.LimitX, c.limit) << c.code;
        EXPECT_FLOAT_EQ(l.StabilityLimit, c.stability) << c.code;
        EXPECT_DOUBLE_EQ(l.FactorX, c.factorX) << c.code;
    }
    // ShownRatio is the quotient before the 0.0035 cap, so it can exceed the LimitX applied.
    EXPECT_DOUBLE_EQ(DriftLimitsByCode(1, 0, 4, 4, 0, false, 1, 1, 0).ShownRatio, 0.005);
}

// Eta is the larger drift over the mean, 0.006/0.005 = 1.2. Ratio takes the larger drift times the
// factor, 0.016; Theta takes the mean drift without the factor, 0.5/150 = 0.0033.
TEST(StoreyDriftRow, MeanTorsionRatioAndTheta) {
    DriftRowInput in;
    in.Drift1 = 0.004;
    in.Drift2 = 0.006;
    in.Height1 = in.Height2 = 3;
    in.Weight = 100;
    in.Shear = 50;
    in.Factor = 8;
    in.Code = 5;
    const DriftRow r = StoreyDriftRow(in, ViewerDriftRatio);
    ASSERT_TRUE(r.Valid);
    EXPECT_DOUBLE_EQ(r.MeanDrift, 0.005);
    EXPECT_DOUBLE_EQ(r.Eta, 1.2);
    EXPECT_DOUBLE_EQ(r.Ratio, 8 * 0.006 / 3);
    EXPECT_DOUBLE_EQ(r.Theta, 0.005 * 100 / (50 * 3.0));
}

TEST(StoreyDriftRow, EdgeRules) {
    DriftRowInput zero;
    EXPECT_FALSE(StoreyDriftRow(zero, ViewerDriftRatio).Valid);  // mean height 0: left out

    DriftRowInput still;
    still.Height1 = still.Height2 = 3;
    still.Shear = 10;
    still.Weight = 10;
    // Two zero drifts give a mean of 0.001, not 0; Eta has this mean as its divisor.
    EXPECT_DOUBLE_EQ(StoreyDriftRow(still, ViewerDriftRatio).MeanDrift, 0.001);

    DriftRowInput euro;
    euro.Code = 2;
    euro.Factor = 8;
    euro.Drift1 = euro.Drift2 = 0.01;
    euro.Height1 = euro.Height2 = 2;
    EXPECT_DOUBLE_EQ(StoreyDriftRow(euro, ViewerDriftRatio).Ratio, 0.5 * 0.01 / 2);  // the factor drops out
    // The printed chapter keeps its caller's factor: 8 x 0.01 / 2 = 0.04.
    EXPECT_DOUBLE_EQ(StoreyDriftRow(euro, PrintedDriftRatio).Ratio, 0.04);

    DriftRowInput tbdy = euro;
    tbdy.Code = 6;
    tbdy.NewCodeFlag = 1;
    tbdy.Importance = 1.5f;
    // Here the factor 8 counts even under the viewer's rule, and the importance divides: 0.04/1.5
    // = 0.0267.
    EXPECT_DOUBLE_EQ(StoreyDriftRow(tbdy, ViewerDriftRatio).Ratio, 8 * 0.01 / 2 / 1.5);

    // One short element: the larger drift over the mean height.
    DriftRowInput shortElement;
    shortElement.Drift1 = 0.002;
    shortElement.Drift2 = 0.001;
    shortElement.Height1 = 0.4;
    shortElement.Height2 = 3.6;
    EXPECT_DOUBLE_EQ(StoreyDriftRow(shortElement, ViewerDriftRatio).Ratio, 0.002 / 2.0);

    // No shear, or at the base: θ is 0.
    DriftRowInput base = still;
    base.AboveBase = false;
    EXPECT_EQ(StoreyDriftRow(base, ViewerDriftRatio).Theta, 0);
    base.AboveBase = true;
    // AboveBase is true again by now, so the zero shear, a divisor of θ, is the one reason left
    // for 0.
    base.Shear = 0;
    EXPECT_EQ(StoreyDriftRow(base, ViewerDriftRatio).Theta, 0);

    // A single extreme element: the sum is not halved.
    DriftRowInput one = still;
    one.BothElements = false;
    one.Drift1 = 0.003;
    EXPECT_DOUBLE_EQ(StoreyDriftRow(one, ViewerDriftRatio).MeanDrift, 0.003);
}

TEST(StiffnessCoefficient, ByCode) {
    const StiffnessIrregularity tdy = StiffnessCoefficient(1, 0.003, 3, 0.002, 3);
    EXPECT_NEAR(tdy.Eta, 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(tdy.Limit, 1.5);
    // With the height 4 used twice, (0.006/4)/(0.002/4) = 3.
    const StiffnessIrregularity tbdy = StiffnessCoefficient(6, 0.006, 4, 0.002, 0);  // hup falls back to h
    EXPECT_NEAR(tbdy.Eta, 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(tbdy.Limit, 2.0);
    EXPECT_TRUE(std::isfinite(StiffnessCoefficient(6, 0.001, 3, 0, 3).Eta));
}

TEST(AmplifiedEccentricity, CutsToOneDecimal) {
    // 5 × (1.5/1.2)² = 7.8125, given as 7.8.
    EXPECT_DOUBLE_EQ(AmplifiedEccentricityPercent(1.5), 7.8);
    EXPECT_DOUBLE_EQ(AmplifiedEccentricityPercent(1.2), 5.0);
}

TEST(MinimumSeismicJoint, ByLevel) {
    struct Case {
        double joint, level, expected;
    } cases[] = {{28.3, 9, 40}, {10, 5.9, 30}, {10, 6, 30}, {10, 6.1, 40}, {55, 9, 55}, {0, 12.5, 60}};
    // The minimum is 30 up to level 6, then 10 more for each started 3 m: 12.5 is 6.5 above, three
    // steps, so 60. A larger joint, such as 55, stands.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(MinimumSeismicJoint(c.joint, c.level), c.expected) << c.level;
}

}  // namespace
}  // namespace engineering

namespace engineering {
namespace {

TEST(SecondOrderMagnification, AtLeastOne) {
    EXPECT_FLOAT_EQ(SecondOrderMagnification(8, 3, 0.05), 1.0f);                 // 0.9467 shown as 1.000
    EXPECT_FLOAT_EQ(SecondOrderMagnification(8, 3, 0.15), static_cast<float>(0.88 + 8.0 / 6 * 0.15));  // 1.08
    // The second argument is a divisor (8/(2 × 3) above); 0 gives 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(SecondOrderMagnification(8, 0, 0.5), 1.0f);
    EXPECT_DOUBLE_EQ(RoundTheta(0.123456), 0.1235);
    EXPECT_DOUBLE_EQ(RoundTheta(0.00005), 0.0);  // half to even
}

}  // namespace
}  // namespace engineering
