#include "virmon/punching/footing_check.h"
#include "engineering/punching/punching_verdict.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using virmon::FootingPunchingInputs;
using virmon::FootingPunchingSection;

// The centred 40 x 40 column on a 200 x 200 footing, h = 60, d = 50:
// Up = 360, A = 8100, so Vpr = 360 · fctd · 50 / 1000.
FootingPunchingSection Centred(std::int32_t kind = 1) {
    FootingPunchingSection s;
    s.Bx = s.By = 200;
    s.h = 60;
    s.d = 50;
    s.Kind = kind;
    virmon::FootingSectionFromOutline({0, 80, 120, 120, 80, 80}, {0, 80, 80, 120, 120, 80}, s);
    return s;
}

// G = 50 t with Mx = 5 t·m, Q = 20 t, the seismic case 9 30 t.
FootingPunchingInputs Forces() {
    FootingPunchingInputs in;
    in.DeadFactor = 1.4;
    in.LiveFactor = 1.6;
    in.Fctd = 10;
    in.ColumnSize = 40;
    in.N[1] = 50;
    in.N[2] = 20;
    in.Mx[1] = 5;
    in.N[9] = 30;
    return in;
}

TEST(FootingPunchingTest, StrengthOfTheCodes) {
    EXPECT_NEAR(engineering::PunchingTensileStrength(200, 1.5, false, 999), 1.106 * std::sqrt(200.0) / 1.5, 1e-12);
    EXPECT_NEAR(engineering::PunchingTensileStrength(999, 1.5, true, 250), std::sqrt(250.0), 1e-12);
}

TEST(FootingPunchingTest, CentredSquareColumnRowsAndGoverningPair) {
    const FootingPunchingSection s = Centred();
    const auto r = virmon::FootingPunchingVerdict(s, Forces());
    EXPECT_NEAR(r.Vpr, 180, 1e-6);
    // Row 1: N = 1.6·20 + 1.4·50 = 102, Mx' = 0.4·1.4·5 = 2.8, ex = 2.8/102;
    // γ = 1 / (1 + 1.5·ex / √0.81) in both directions.
    const double g1 = 1 / (1 + 1.5 * (2.8 / 102) / 0.9);
    EXPECT_EQ(r.Rows[0].Case, 2);
    EXPECT_NEAR(r.Rows[0].N, 102, 1e-9);
    EXPECT_NEAR(r.Rows[0].Mx, 2.8, 1e-9);
    EXPECT_NEAR(r.Rows[0].GammaX, g1, 1e-6);
    EXPECT_NEAR(r.Rows[0].GammaY, g1, 1e-6);
    EXPECT_NEAR(r.Rows[0].Vpx, 180 * g1, 1e-4);
    // Row 2 (case 3): N = 70, ex = 0.04.
    EXPECT_NEAR(r.Rows[1].GammaX, 1 / (1 + 1.5 * 0.04 / 0.9), 1e-6);
    // Row 7 (+E9): N = 20 + 50 + 30, Mx' = 0.4·5; row 8 (-E9): N = 40.
    EXPECT_EQ(r.Rows[6].Case, 9);
    EXPECT_EQ(r.Rows[7].Case, -9);
    EXPECT_NEAR(r.Rows[6].N, 100, 1e-9);
    EXPECT_NEAR(r.Rows[6].Mx, 2, 1e-9);
    EXPECT_NEAR(r.Rows[7].N, 40, 1e-9);
    EXPECT_EQ(r.Rows[13].Case, -12);
    // Row 1 has the largest ratio; equal ratios in X and Y give the Y pair.
    EXPECT_NEAR(r.Vdx, 102, 1e-9);
    EXPECT_NEAR(r.Vdy, 102, 1e-9);
    EXPECT_NEAR(r.Vp, 180 * g1, 1e-4);
    EXPECT_NEAR(r.Vd, 102, 1e-9);
    EXPECT_NEAR(r.MomentX, 2.8, 1e-9);
    EXPECT_EQ(r.Status, 0);
    // Half the strength: 90·γ < 102 fails.
    FootingPunchingInputs weak = Forces();
    weak.Fctd = 5;
    EXPECT_EQ(virmon::FootingPunchingVerdict(s, weak).Status, 1);
}

TEST(FootingPunchingTest, LiveLoadFactorActsOnTheAxialForceOnly) {
    FootingPunchingInputs in = Forces();
    in.LiveReduction = 0.5;
    const auto r = virmon::FootingPunchingVerdict(Centred(), in);
    EXPECT_NEAR(r.Rows[0].N, 1.6 * 0.5 * 20 + 70, 1e-9);
    EXPECT_NEAR(r.Rows[0].Mx, 2.8, 1e-9);
    EXPECT_NEAR(r.Rows[6].N, 0.5 * 20 + 50 + 30, 1e-9);
}

TEST(FootingPunchingTest, CircularColumnAndUpliftedRows) {
    FootingPunchingInputs in = Forces();
    in.N[9] = 80;  // row 8: N = 70 - 80 < 0
    const auto r = virmon::FootingPunchingVerdict(Centred(2), in);
    // γ = 1 / (1 + 2e / ((D + d)/100)).
    EXPECT_NEAR(r.Rows[0].GammaX, 1 / (1 + 2 * (2.8 / 102) / 0.9), 1e-6);
    EXPECT_NEAR(r.Rows[0].GammaY, 1, 1e-12);
    EXPECT_NEAR(r.Rows[7].N, -10, 1e-9);
    EXPECT_EQ(r.Rows[7].GammaX, 1);
    // Row 7 (N = 150) governs now.
    EXPECT_NEAR(r.Vdx, 150, 1e-9);
}

TEST(FootingPunchingTest, AciStressForceAndStrengthFactors) {
    const FootingPunchingSection s = Centred();
    FootingPunchingInputs in = Forces();
    in.Aci = true;
    in.GravityPhi = 0.75;
    in.SeismicPhi = 0.6;
    const auto r = virmon::FootingPunchingVerdict(s, in);
    const double g1 = 1 / (1 + 1.5 * (2.8 / 102) / 0.9);
    const double vx = 102 + std::fabs(s.xfar - s.xc) * (g1 * 100 * 2.8) / s.Ix * 360 * 50;
    EXPECT_NEAR(r.Rows[0].Vdx, vx, 1e-6);
    EXPECT_NEAR(r.Rows[0].Vdy, 102, 1e-9);
    EXPECT_NEAR(r.Rows[0].Vpx, 0.75 * 180, 1e-9);
    EXPECT_NEAR(r.Rows[6].Vpx, 0.6 * 180, 1e-9);
    // The largest Vd governs: row 1 in X.
    EXPECT_NEAR(r.Vdx, vx, 1e-6);
    EXPECT_NEAR(r.PhiX, 0.75, 1e-12);
}

// A footing whose column pulls in every combination: under ACI 318 no row
// governs (the largest design force above 0), as in the printed chapter;
// the first row used to govern with its negative force.
TEST(FootingPunchingTest, AnUpliftedFootingUnderAciHasNoGoverningRow) {
    FootingPunchingInputs in;
    in.DeadFactor = 1.4;
    in.LiveFactor = 1.6;
    in.Fctd = 10;
    in.ColumnSize = 40;
    in.Aci = true;
    in.GravityPhi = 0.75;
    in.SeismicPhi = 0.6;
    in.N[1] = -50;
    const auto r = virmon::FootingPunchingVerdict(Centred(), in);
    EXPECT_LT(r.Rows[0].Vdx, 0);
    EXPECT_EQ(r.Vdx, 0);
    EXPECT_EQ(r.Vdy, 0);
    EXPECT_EQ(r.Vpx, 1);  // no governing resistance: 1
    EXPECT_EQ(r.Vd, 0);
    EXPECT_EQ(r.Vp, 1);
    EXPECT_EQ(r.Status, 0);
}

TEST(FootingPunchingTest, SectionOfFewerThanFourPointsPasses) {
    FootingPunchingSection s = Centred();
    s.Count = 3;
    const auto r = virmon::FootingPunchingVerdict(s, Forces());
    EXPECT_EQ(r.Vp, 1);
    EXPECT_EQ(r.Vd, 0);
    EXPECT_EQ(r.Status, 0);
}

TEST(FootingPunchingTest, NoGoverningRowGivesUnitCapacity) {
    FootingPunchingInputs in;
    in.Fctd = 10;
    const auto r = virmon::FootingPunchingVerdict(Centred(), in);
    EXPECT_EQ(r.Vpx, 1);
    EXPECT_EQ(r.Vpy, 1);
    EXPECT_EQ(r.Vd, 0);
}

}  // namespace
