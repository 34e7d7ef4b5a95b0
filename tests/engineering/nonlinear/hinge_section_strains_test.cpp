// Strains of beam and column sections at a curvature and the ultimate state
// of a column section.

#include "engineering/nonlinear/hinge_section_strains.h"

#include <cmath>

#include "engineering/nonlinear/circle_section.h"
#include "engineering/nonlinear/material_laws.h"
#include "nonlinear_fixture.h"

namespace engineering {
namespace {

using BeamStrainsTest = testing_support::HingeSectionTest;
using ColumnStrainsTest = testing_support::HingeSectionTest;

struct BeamRun {
    std::int32_t Mat = 1;
    double B = 30, H = 50, Flange = 0, As = 10, As2 = 4, A1 = 1.0, A2 = 1.0, S = 10, Phi = 0;
    double Es = -1, Ec = -1, C = -1;
    std::int16_t M = 2;
    float Ke = -1;
    void Run() { ConfinedConcreteModel(Mat, B, H, Flange, As, As2, A1, A2, S, Phi, Es, Ec, C, M, Ke); }
};

// 30 × 50, cover 4: bc 26, hc 46; m 2: a = 13, n = 2 + CInt(42 / 13) = 5;
// ρcc = 14 / 1196; ke = 0.88225 · 0.80769 · 0.89130 / 0.98829 = 0.64266.
// With curvature 0 only ke is produced; the strains and the depth are 0,
// not what the previous member left in the caller's variables.
TEST_F(BeamStrainsTest, ConfinementOnlyAtZeroCurvature) {
    BeamRun r;
    r.Run();
    EXPECT_NEAR(r.Ke, 0.64266, 1e-4);
    EXPECT_EQ(r.C, 0);
    EXPECT_EQ(r.Es, 0);
    EXPECT_EQ(r.Ec, 0);
    EXPECT_EQ(r.Flange, 30);
}

// The core width stops at 60: a 64 and an 80 cm wide beam share ke.
TEST_F(BeamStrainsTest, CoreWidthAtMostSixty) {
    BeamRun a, b;
    a.B = 64;
    b.B = 80;
    a.Run();
    b.Run();
    EXPECT_FLOAT_EQ(a.Ke, b.Ke);
    BeamRun zero;  // m 0 counts as 1 spacing of the whole core width
    zero.M = 0;
    zero.Run();
    const double bc = 26, hc = 46, n = 1 + std::nearbyint((hc - 4) / bc);
    const double ke = (1 - n * bc * bc / (6 * bc * hc)) * (1 - 10 / 52.0) * (1 - 10 / 92.0) / (1 - 14 / (bc * hc));
    EXPECT_NEAR(zero.Ke, std::fabs(ke), 1e-6);
}

// At a curvature the search balances the section within 100 kg; the
// strains are those of the depth found.
TEST_F(BeamStrainsTest, BalancedAtCurvature) {
    BeamRun r;
    r.Phi = -0.05;  // taken by its magnitude
    r.Run();
    EXPECT_EQ(r.Phi, 0.05);
    EXPECT_NEAR(r.Ec, r.C * 0.05 / 100, 1e-12);
    EXPECT_NEAR(r.Es, (50 - r.C - 4) * 0.05 / 100, 1e-12);
    // The residual at c as the Part sums it.
    common::SetElementMaterial(1);
    const double rho1 = 1.0 / (46 * 10), rho2 = 1.0 / (26 * 10);
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(250, 2200, r.Ke, rho1, rho2, false);
    const double sum = SteelStressStrainModel((r.C - 4) * 0.0005, 4200) * 4 +
                       ConfinedConcreteStress(law, r.Ec) * 0.85 * r.C * 30 - SteelStressStrainModel(r.Es, 4200) * 10;
    EXPECT_LT(std::fabs(sum), 100);
    EXPECT_GT(r.C, 1);
    EXPECT_LT(r.C, 25);
}

struct ColumnRun {
    std::int32_t Mat = 1, Dir = 1, Legs = 2;
    double N = 0, B = 40, H = 40, Ab = 2, Ah = 2, S = 10, Phi = 0.02;
    double Es = -1, Ec = -1, C = -1;
    float Ke = -1, Alt = 0;
    void Run(const HingeSectionBars& bars) {
        SectionMomentCurvature(Mat, N, Dir, B, H, Ab, Ah, S, Phi, Es, Ec, C, Legs, Ke, Alt, bars);
    }
};

testing_support::TestBars CornerBars() {
    testing_support::TestBars bars;
    bars.Add(16, 16, 20);
    bars.Add(-16, 16, 20);
    bars.Add(-16, -16, 20);
    bars.Add(16, -16, 20);
    return bars;
}

// 40 × 40, cover 4: bc = hc = 36; 4 bars: a = 2·72/4 = 36, at most 30;
// ke = (1 − 4·900/6/1296)·(1 − 10/72)² / (1 − 12.561/1296) = 0.40212.
TEST_F(ColumnStrainsTest, ConfinementOnlyWithoutAxialForce) {
    Rectangle(40, 40);
    testing_support::TestBars bars = CornerBars();
    ColumnRun r;
    r.Phi = 1.2;
    r.Run(bars.View());
    EXPECT_NEAR(r.Ke, 0.40212, 1e-4);
    EXPECT_EQ(r.Phi, 0.9);  // the caller's curvature is cut to 0.9
    EXPECT_EQ(r.C, 0);      // no axial force: no strains, nothing left over
    EXPECT_EQ(r.Es, 0);
    EXPECT_EQ(r.Ec, 0);
    // A spacing of 40 over a core of 15 becomes 15.
    ColumnRun narrow;
    narrow.B = 19;
    narrow.S = 40;
    narrow.Run(bars.View());
    const double bc = 15, hc = 36, a = std::min(30.0, 2 * (36.0 + 15.0) / 4);
    const double ke = (1 - 4 * a * a / 6 / hc / bc) * (1 - 15 / 2.0 / bc) * (1 - 15 / 2.0 / hc) /
                      (1 - 4 * 400 / 127.38 / (bc * hc));
    EXPECT_NEAR(narrow.Ke, std::fabs(ke), 1e-5);
}

// Beyond the squash load plus 1 t: c = 0 and both strains 0.099.
TEST_F(ColumnStrainsTest, SquashLoad) {
    Rectangle(40, 40);
    testing_support::TestBars bars = CornerBars();
    ColumnRun r;
    r.N = 500;  // N0 = (1600 − 12.56)·250 + 12.56·4200 = 449.6 t
    r.Run(bars.View());
    EXPECT_EQ(r.C, 0);
    EXPECT_EQ(r.Ec, 0.099);
    EXPECT_EQ(r.Es, 0.099);
}

// Under 50 t the search settles with the strains of its depth; the bar
// stresses are written.
TEST_F(ColumnStrainsTest, BalancedUnderAxialForce) {
    Rectangle(40, 40);
    testing_support::TestBars bars = CornerBars();
    ColumnRun r;
    r.N = 50;
    r.Run(bars.View());
    EXPECT_GT(r.C, 0);
    EXPECT_LT(r.C, 40);
    EXPECT_NEAR(r.Ec, r.C * 0.02 / 100, 1e-12);
    EXPECT_NEAR(r.Es, (40 - r.C - 4) * 0.02 / 100, 1e-12);
    EXPECT_GT(bars.Stress[1], 0);  // the bars at x = 16 are in compression
    EXPECT_LT(bars.Stress[2], 0);
    EXPECT_NE(HingeSectionResults.SectionMoment, 0);
}

// N = 0 on the symmetric square: 7225·c + 6.2804·6000·(1 − 4/c) − 6.2804·4200
// = 0 gives c = 3.852, yieldCurvature = 100·0.0021 / (40 − 3.852).
TEST_F(ColumnStrainsTest, UltimateStateAtZeroAxialForce) {
    Rectangle(40, 40);
    testing_support::TestBars bars = CornerBars();
    double phiY = -1;
    float alt = 0;
    HingeCapacityValues(0, 1, phiY, alt, bars.View());
    EXPECT_NEAR(HingeSectionResults.UltimateNeutralAxis * 100, 3.852, 0.01);
    EXPECT_NEAR(phiY, 0.21 / (40 - 3.852), 2e-6);
    EXPECT_EQ(bars.Stress[2], -4200);  // the far bars reach the yield limit
}

// A force the section cannot carry drives the depth past 0.99·D: φy = 0.
TEST_F(ColumnStrainsTest, UltimateStateBeyondCapacity) {
    Rectangle(40, 40);
    testing_support::TestBars bars = CornerBars();
    double phiY = -1;
    float alt = 0;
    HingeCapacityValues(1000, 3, phiY, alt, bars.View());
    EXPECT_EQ(phiY, 0);
    EXPECT_EQ(HingeSectionResults.SectionMoment, 0.1);
    // No compressed area (a direction outside 1..4): moment 0.1, the depth
    // of the start kept.
    phiY = -1;
    HingeCapacityValues(0, 7, phiY, alt, bars.View());
    EXPECT_EQ(phiY, -1);
    EXPECT_FLOAT_EQ(HingeSectionResults.UltimateNeutralAxis, 0.12f);
}

// D = 50, cover 4, 6 bars: outline radius 25, bars on radius 21 every 60°
// from the +x axis; 2 bars become 4.
TEST_F(ColumnStrainsTest, CircleOutline) {
    const std::vector<CircleBar> bars = CircleOutlineAndBars(50, 4, 6, 16);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 31);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[1], 25);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonX[31], common::WorkPolygon.WorkPolygonX[1]);
    EXPECT_NEAR(bars[0].X, 21, 1e-12);
    EXPECT_NEAR(bars[1].X, 10.5, 1e-9);
    EXPECT_NEAR(bars[1].Y, 21 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_EQ(bars[3].Diameter, 16);
    EXPECT_EQ(CircleOutlineAndBars(50, 4, 2, 16).size(), 4u);
}

}  // namespace
}  // namespace engineering
