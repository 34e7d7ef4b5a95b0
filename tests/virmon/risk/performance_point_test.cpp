// The performance point of a bilinear pushover curve on one storey of unit
// mass and amplitude (a = 9.81 V, d = u): the short-period rule's CR = 5/3
// under TDY2007 and TBDY2018 factors, no correction at or past the corner
// period, a status-2 step before the demand, and the curves that give no
// point.

#include "virmon/risk/performance_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace virmon {
namespace {

constexpr double G = 9.81;

class PerformancePoint : public ::testing::Test {
protected:
    model::PushoverList curve;
    SpectralDemandInputs in;

    // Steps (d, a) of the spectrum; with m = φ = 1, V = a/9.81 and u = d.
    void Curve(std::initializer_list<std::pair<double, double>> steps) {
        curve = model::PushoverList{};
        for (const auto& [d, a] : steps) {
            ++curve.Count;
            curve.Steps[curve.Count].C2 = a / G;
            curve.Steps[curve.Count].C3 = d;
        }
    }
    void SetUp() override {
        in.Mass = {0, 1};
        in.Phi = {0, 1};
        in.Curve = &curve;
        // The plateau: Sae = 2.5 · I · A · 9.81 = 9.81 m/s² with A = 0.4, I = 1.
        in.S = [](double) { return 2.5; };
        in.Importance = 1;
        in.ZoneCoefficient = 0.4;
        in.SeismicCode = 5;
        // First segment to (0.02, 3.27); the bilinear yield point is that
        // point (equal areas on a two-segment curve), so ay = 3.27 and
        // Ry = 9.81/3.27 = 3.
        Curve({{0.02, 3.27}, {0.2, 3.6}});
    }
    double T() const { return 2 * M_PI * std::sqrt(0.02 / 3.27); }
    // Elastic demand Sae·T²/39.4784 (= 0.06).
    double Sde() const { return 9.81 * T() * T() / 39.4784; }
    // The point on the segment from (dp, ap) to (d, a) at the demand sd.
    static void OnSegment(double dp, double ap, double d, double a, double sd, double& dP, double& aP) {
        const double s = std::hypot(d - dp, a - ap);
        dP = dp + (d - dp) * (sd - dp) / s;
        aP = ap + (a - ap) * (dP - dp) / (d - dp);
    }
};

// TDY2007: TB = the corner period = 2T, so CR = (1 + 2·2)/3 = 5/3 and the
// demand 0.1; the walk stops at step 2 (0.2 > 0.1).
TEST_F(PerformancePoint, ShortPeriodRuleTdy2007) {
    in.CornerPeriod = 2 * T();
    double a = 0, d = 0;
    ASSERT_TRUE(PerformancePointOf(in, a, d));
    const double sd = 5.0 / 3 * Sde();
    EXPECT_NEAR(sd, 0.1, 1e-5);
    double dP = 0, aP = 0;
    OnSegment(0.02, 3.27, 0.2, 3.6, sd, dP, aP);
    EXPECT_NEAR(d, dP, 1e-12);
    EXPECT_NEAR(a, aP, 1e-12);
}

// TBDY2018: A = 1 whatever the zone coefficient, TB = Sd1/Sds = 2T; the
// spectrum value 1 gives the same Sae = 9.81.
TEST_F(PerformancePoint, ShortPeriodRuleTbdy2018) {
    in.SeismicCode = 6;
    in.S = [](double) { return 1.0; };
    in.Sds = 0.8;
    in.Sd1 = 0.8 * 2 * T();
    in.CornerPeriod = 0.01;  // not read under the 2018 codes
    double a = 0, d = 0;
    ASSERT_TRUE(PerformancePointOf(in, a, d));
    double dP = 0, aP = 0;
    OnSegment(0.02, 3.27, 0.2, 3.6, 5.0 / 3 * Sde(), dP, aP);
    EXPECT_NEAR(d, dP, 1e-12);
    EXPECT_NEAR(a, aP, 1e-12);
}

// T ≥ TB: the elastic demand 0.06 as it is.
TEST_F(PerformancePoint, NoCorrectionPastTheCornerPeriod) {
    in.CornerPeriod = T() / 2;
    double a = 0, d = 0;
    ASSERT_TRUE(PerformancePointOf(in, a, d));
    double dP = 0, aP = 0;
    OnSegment(0.02, 3.27, 0.2, 3.6, Sde(), dP, aP);
    EXPECT_NEAR(d, dP, 1e-12);
    EXPECT_NEAR(a, aP, 1e-12);
}

// A status-2 step before the demand ends the walk on the first segment.
TEST_F(PerformancePoint, StatusTwoStepBeforeTheDemand) {
    Curve({{0.02, 3.27}, {0.2, 3.6}, {0.3, 3.7}});
    in.StatusTwoStep = 1;
    in.CornerPeriod = T() / 2;
    double a = 0, d = 0;
    ASSERT_TRUE(PerformancePointOf(in, a, d));
    double dP = 0, aP = 0;
    OnSegment(0, 0, 0.02, 3.27, Sde(), dP, aP);
    EXPECT_NEAR(d, dP, 1e-12);
    EXPECT_NEAR(a, aP, 1e-12);
}

// A demand beyond the last step: the last segment's line.
TEST_F(PerformancePoint, DemandBeyondTheLastStep) {
    Curve({{0.02, 3.27}, {0.04, 3.3}});
    in.CornerPeriod = 2 * T();
    double a = 0, d = 0;
    ASSERT_TRUE(PerformancePointOf(in, a, d));
    double dP = 0, aP = 0;
    OnSegment(0.02, 3.27, 0.04, 3.3, 5.0 / 3 * Sde(), dP, aP);
    EXPECT_GT(dP, 0.04);
    EXPECT_NEAR(d, dP, 1e-12);
    EXPECT_NEAR(a, aP, 1e-12);
}

struct NoPointCase {
    const char* name;
    std::vector<std::pair<double, double>> steps;
    std::vector<double> phi;
    int statusTwo;
};

class NoPerformancePoint : public PerformancePoint, public ::testing::WithParamInterface<NoPointCase> {};

TEST_P(NoPerformancePoint, OutputsStayAsTheyWere) {
    const NoPointCase& p = GetParam();
    curve = model::PushoverList{};
    for (const auto& [d, a] : p.steps) {
        ++curve.Count;
        curve.Steps[curve.Count].C2 = a / G;
        curve.Steps[curve.Count].C3 = d;
    }
    in.Phi = p.phi;
    in.StatusTwoStep = p.statusTwo;
    in.CornerPeriod = 1;
    double a = -7, d = -8;
    EXPECT_FALSE(PerformancePointOf(in, a, d)) << p.name;
    EXPECT_EQ(a, -7) << p.name;
    EXPECT_EQ(d, -8) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoPerformancePoint,
    ::testing::Values(NoPointCase{"OneStep", {{0.02, 3.27}}, {0, 1}, 0},
                      NoPointCase{"AllAmplitudesZero", {{0.02, 3.27}, {0.2, 3.6}}, {0, 0}, 0},
                      NoPointCase{"NoStepWithAD", {{0, 3.27}, {0.2, 0}}, {0, 1}, 0},
                      // The walk stops at step 2, the same point as step 1.
                      NoPointCase{"RepeatedStep", {{0.02, 3.27}, {0.02, 3.27}, {0.2, 3.6}}, {0, 1}, 2}));

// Amplitudes all negative: the top storey is the storey count and the
// participation takes |Σ m φ|; the point is that of the positive mode.
TEST_F(PerformancePoint, NegativeAmplitudesTakeTheTopStorey) {
    in.CornerPeriod = 2 * T();
    double a1 = 0, d1 = 0;
    ASSERT_TRUE(PerformancePointOf(in, a1, d1));
    in.Phi = {0, -1};
    Curve({{-0.02, 3.27}, {-0.2, 3.6}});
    double a2 = 0, d2 = 0;
    ASSERT_TRUE(PerformancePointOf(in, a2, d2));
    EXPECT_NEAR(a2, a1, 1e-12);
    EXPECT_NEAR(d2, d1, 1e-12);
}

}  // namespace
}  // namespace virmon
