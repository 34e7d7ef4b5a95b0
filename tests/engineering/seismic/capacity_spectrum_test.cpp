// The pushover curve in spectral form and its performance point.

#include "engineering/seismic/capacity_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/results/seismic_results.h"

namespace {

using engineering::CapacitySpectrumOf;

TEST(CapacitySpectrum, ReferenceStoreyAndParticipation) {
    struct Case {
        std::vector<double> phi;
        std::int32_t reference;
    };
    const std::vector<double> mass{0, 1, 2, 1};
    for (const Case& c : {Case{{0, 0.2, 0.5, 1.0}, 3},     // the top storey holds the largest
                          Case{{0, 1.0, 0.5, 0.2}, 1},     // highest positive smaller: the largest wins
                          Case{{0, -0.2, -1.0, -0.5}, 2},  // none positive: the lowest largest
                          Case{{0, -1.0, 0.3, 1.0}, 3},    // equal to the largest: the highest positive stays
                          Case{{0, 1.0, -1.0, 0.0}, 1}}) {
        const engineering::CapacitySpectrum s = CapacitySpectrumOf(mass, c.phi);
        double l = 0, mn = 0;
        for (int i = 1; i <= 3; ++i) {
            l += mass[i] * c.phi[i];
            mn += mass[i] * c.phi[i] * c.phi[i];
        }
        EXPECT_EQ(s.ReferenceStorey, c.reference);
        EXPECT_DOUBLE_EQ(s.EffectiveMass, l * l / mn);
        EXPECT_DOUBLE_EQ(s.GammaPhi, std::fabs(l / mn) * std::fabs(c.phi[c.reference]));
    }
    // No mode shape: nothing divides by zero and the component is 1.
    const engineering::CapacitySpectrum z = CapacitySpectrumOf(mass, {0, 0, 0, 0});
    EXPECT_FALSE(z.Valid);
    EXPECT_EQ(z.GammaPhi, 1);
}

class PerformancePointTest : public testing::Test {
protected:
    // One storey of unit mass and unit component: Sa = 9.81 V, Sd = u.
    void SetUp() override {
        c = CapacitySpectrumOf({0, 1}, {0, 1});
        Steps({{0.01, 0.2}, {0.02, 0.4}, {0.05, 0.4}, {0.10, 0.4}});
        d.S = [](double) { return 2.5; };
        d.A = 0.4;
        d.TA = 0.15;
        d.TB = 0.6;
    }
    void Steps(std::initializer_list<std::pair<double, double>> uv) {
        list = model::PushoverList{};
        for (auto [u, v] : uv) {
            model::PushoverStep& s = list.Steps[++list.Count];
            s.C3 = u;
            s.C2 = v;
        }
    }
    engineering::CapacitySpectrum c;
    model::PushoverList list;
    engineering::DemandSpectrum d;
};

TEST_F(PerformancePointTest, BilinearCurveGivesYieldPeriodAndCr) {
    const engineering::PerformancePoint p = engineering::FindPerformancePoint(c, list, 0, d);
    ASSERT_TRUE(p.Computed);
    EXPECT_NEAR(p.Area, 0.35316, 1e-9);
    EXPECT_NEAR(p.YieldDisplacement, 0.02, 1e-9);  // (2 Ac - Sau Sdu) / (k0 Sdu - Sau)
    EXPECT_NEAR(p.YieldAcceleration, 3.924, 1e-9);
    EXPECT_NEAR(p.T1, 2 * M_PI * std::sqrt(0.01 / 1.962), 1e-9);
    EXPECT_NEAR(p.Sde1, 0.05, 1e-6);                // Sae / k0 on the initial branch
    EXPECT_NEAR(p.Ry, 2.5, 1e-9);
    const double cr = (1 + 1.5 * 0.6 / p.T1) / 2.5;
    EXPECT_NEAR(p.Cr, cr, 1e-9);
    EXPECT_NEAR(p.Sdi, cr * p.Sde1, 1e-12);
    EXPECT_EQ(p.Step, 4);                           // the first step beyond the demand
    EXPECT_NEAR(p.Sdp, p.Sdi, 1e-12);               // along a flat segment
    EXPECT_NEAR(p.Sap, 3.924, 1e-9);
}

TEST_F(PerformancePointTest, MarkedStepEndsTheSearchFirst) {
    const engineering::PerformancePoint p = engineering::FindPerformancePoint(c, list, 2, d);
    EXPECT_EQ(p.Step, 2);
    const double len = std::hypot(0.01, 1.962);
    EXPECT_NEAR(p.Sdp, 0.01 + (p.Sdi - 0.01) * 0.01 / len, 1e-12);  // can lie beyond the segment
}

TEST_F(PerformancePointTest, CrIsOneBeyondTheCornerAndNeverBelowOne) {
    d.TB = 0.3;  // T1 beyond TB
    engineering::PerformancePoint p = engineering::FindPerformancePoint(c, list, 0, d);
    EXPECT_EQ(p.Cr, 1);
    EXPECT_DOUBLE_EQ(p.Sdi, p.Sde1);
    d.TB = 0.6;
    d.A = 0.1;  // Ry below 1 gives a formula value below 1
    p = engineering::FindPerformancePoint(c, list, 0, d);
    EXPECT_LT((1 + (p.Ry - 1) * 0.6 / p.T1) / p.Ry, 1);
    EXPECT_EQ(p.Cr, 1);
}

TEST_F(PerformancePointTest, FirstPointSkipsTheOriginAndShortCurvesAreEmpty) {
    Steps({{0, 0}, {0.01, 0.2}, {0.03, 0.3}});
    engineering::PerformancePoint p = engineering::FindPerformancePoint(c, list, 0, d);
    EXPECT_DOUBLE_EQ(p.Sd1, 0.01);
    EXPECT_NEAR(p.Sa1, 1.962, 1e-12);
    Steps({{0.01, 0.2}});
    EXPECT_FALSE(engineering::FindPerformancePoint(c, list, 0, d).Computed);
    // No initial stiffness anywhere: no division by zero.
    Steps({{0, 0}, {0, 0}});
    p = engineering::FindPerformancePoint(c, list, 0, d);
    EXPECT_EQ(p.T1, 0);
    EXPECT_EQ(p.Cr, 1);
}

}  // namespace

// The demand of the capacity figures: the level's Sds and Sd1 give
// TA = 0.2 Sd1 / Sds and TB = Sd1 / Sds with A = 1 (0.8 / 0.4 -> 0.1 and
// 0.5; a level outside 1..4 or an Sds of 0 -> 1.0 / 0.4 -> 0.08 and 0.4);
// otherwise the zone coefficient and the corner periods, as singles. The
// importance factor passed in is the one Sae takes: 9.81 x 0.3 x 1.2 x 2.5.
TEST(CapacitySpectrum, DemandOfTheSpectrum) {
    struct Case {
        int map, level;
        float sds, sd1;
        double a, ta, tb;
    } cases[] = {
        {1, 2, 0.8f, 0.4f, 1.0, 0.1f, 0.5f},
        {1, 5, 0.8f, 0.4f, 1.0, 0.08f, 0.4f},
        {1, 3, 0.0f, 0.0f, 1.0, 0.08f, 0.4f},
        {0, 2, 0.8f, 0.4f, 0.3f, 0.15f, 0.6f},
    };
    for (const Case& c : cases) {
        engineering::SpectrumModel m;
        m.MapSpectrum = c.map;
        m.GroundMotionLevel = c.level;
        for (int k = 1; k <= 4; ++k) m.Sds[k] = c.sds, m.Sd1[k] = c.sd1;
        m.EffectiveAcceleration = 0.3f;
        m.CornerPeriodA = 0.15;
        m.CornerPeriodB = 0.6f;
        const engineering::DemandSpectrum d = engineering::DemandSpectrumOf(m, 1.2, [](double) { return 2.5; });
        EXPECT_DOUBLE_EQ(d.A, c.a) << c.level;
        EXPECT_DOUBLE_EQ(d.TA, c.ta) << c.level;
        EXPECT_DOUBLE_EQ(d.TB, c.tb) << c.level;
        EXPECT_DOUBLE_EQ(d.I, 1.2);
        EXPECT_NEAR(d.Sae(1.0), 9.81 * c.a * 1.2 * 2.5, 1e-12);
    }
}

// The reference storey under the two rules. Masses 1, 1 and components
// (1.0, 0.5): L = 1.5, Mn = 1.25, participation 1.2. The largest-component
// rule takes storey 1 (the top positive 0.5 is smaller): Γφ = 1.2; the
// top-positive rule storey 2: Γφ = 0.6. Components (−0.5, −1.0): none
// positive, the top storey 2 with its sign, Γφ = 1.2·(−1) = −1.2, against
// the largest's |−1.0|·1.2 = 1.2.
TEST(PerformancePointRules, TheReferenceStoreyOfEachRule) {
    using engineering::ReferenceStoreyRule;
    struct Case {
        std::vector<double> phi;
        ReferenceStoreyRule rule;
        std::int32_t storey;
        double gammaPhi;
    };
    for (const Case& c : {Case{{0, 1.0, 0.5}, ReferenceStoreyRule::TopOrLargest, 1, 1.2},
                          Case{{0, 1.0, 0.5}, ReferenceStoreyRule::TopPositive, 2, 0.6},
                          Case{{0, -0.5, -1.0}, ReferenceStoreyRule::TopOrLargest, 2, 1.2},
                          Case{{0, -0.5, -1.0}, ReferenceStoreyRule::TopPositive, 2, -1.2}}) {
        const engineering::CapacitySpectrum s = CapacitySpectrumOf({0, 1, 1}, c.phi, c.rule);
        EXPECT_EQ(s.ReferenceStorey, c.storey);
        EXPECT_NEAR(s.GammaPhi, c.gammaPhi, 1e-12);
        EXPECT_TRUE(s.Referenced);
    }
    const engineering::CapacitySpectrum none = CapacitySpectrumOf({0, 1, 1}, {0, 0, 0}, ReferenceStoreyRule::TopPositive);
    EXPECT_FALSE(none.Referenced);
}

// One step (0.02 m, Sa 3.27 m/s²) on one storey of unit mass: the printed
// schedules take it, the assessments and the chapter ask for two. T =
// 2π·√0.00611621 = 2π·0.0782062 = 0.491384 s ≥ TB = 0.4: Sdi = Sde = 9.81·T²/39.4784 =
// 0.060000; the segment from the origin has length √(0.02² + 3.27²) =
// 3.270061, so Sdp = 0.02·0.06/3.270061 = 0.000367 and Sap = 3.27·Sdp/0.02
// = 0.060000.
TEST(PerformancePointRules, OneStepIsEnoughOnlyForThePrintedSchedules) {
    model::PushoverList list;
    list.Count = 1;
    list.Steps[1].C3 = 0.02;
    list.Steps[1].C2 = 3.27 / 9.81;
    engineering::DemandSpectrum d;
    d.S = [](double) { return 2.5; };
    d.A = 0.4;
    d.TB = 0.4;
    d.FourPiSquared = 39.4784;
    const engineering::CapacitySpectrum c = CapacitySpectrumOf({0, 1}, {0, 1});
    EXPECT_FALSE(engineering::FindPerformancePoint(c, list, 0, d, engineering::AssessmentPerformancePoint).Computed);
    EXPECT_FALSE(engineering::FindPerformancePoint(c, list, 0, d, engineering::PushoverChapterPoint).Computed);
    const engineering::PerformancePoint p =
        engineering::FindPerformancePoint(c, list, 0, d, engineering::PrintedSchedulePoint);
    ASSERT_TRUE(p.Computed);
    EXPECT_NEAR(p.T1, 0.491384, 1e-6);
    EXPECT_NEAR(p.Sdi, 0.060000, 1e-6);
    EXPECT_NEAR(p.SegmentLength, 3.270061, 1e-6);
    EXPECT_NEAR(p.Sdp, 0.02 * p.Sdi / 3.270061, 1e-9);
    EXPECT_NEAR(p.Sdp, 0.000367, 1e-6);
    EXPECT_NEAR(p.Sap, 3.27 * p.Sdp / 0.02, 1e-9);
}
