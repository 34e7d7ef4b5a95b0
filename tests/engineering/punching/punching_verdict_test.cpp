// The punching check at a column once its critical section is known: the
// design combinations, the eccentricity factors and the governing rows,
// worked by hand from the formulas of the check.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/punching/punching_verdict.h"

namespace engineering {
namespace {

// A square column of 40 cm in a 20 cm slab (d = 17): the perimeter d/2
// outside the faces, 57 cm a side.
PunchingSection SquareSection() {
    PunchingSection s;
    s.Up = 4 * 57;
    s.d = 17;
    s.Ap = 57.0 * 57;
    s.B1 = s.B2 = 57;
    s.Ix = s.Iy = 1e6;
    s.NodeKind = 1;
    s.ColumnWidth = 40;
    return s;
}

PunchingRow Row(double Vd, double Mx, double My) {
    PunchingRow r;
    r.Vd = Vd, r.Mx = Mx, r.My = My;
    return r;
}

TEST(PunchingSectionProperties, ASquareSectionAndAnEdgeColumnsThreeSides) {
    const double a = 28.5, d = 17, h = 20, L = 57;
    std::vector<CriticalSegment> square = {{-a, -a, a, -a, 1}, {a, -a, a, a, 2}, {a, a, -a, a, 3}, {-a, a, -a, -a, 4}};
    PunchingSection s;
    ASSERT_TRUE(PunchingSectionProperties(square, d, h, s));
    const double J = L * L * L * h / 12 + d * d * d * L / 12;
    EXPECT_NEAR(s.Up, 4 * L, 1e-9);
    EXPECT_NEAR(s.Xc, 0, 1e-9);
    EXPECT_NEAR(s.Yc, 0, 1e-9);
    // The sides along x add their J, the sides along y their offset term.
    // The direction is a single-precision angle: cos of a right angle is not quite 0.
    EXPECT_NEAR(s.Ix, 2 * J + 2 * L * d * a * a, 0.1);
    EXPECT_NEAR(s.Iy, 2 * J + 2 * L * d * a * a, 0.1);
    EXPECT_EQ(s.Xt, -a) << "the first of the equal farthest starts";
    EXPECT_EQ(s.Yt, -a);
    EXPECT_NEAR(s.B1, L, 1e-9);
    EXPECT_NEAR(s.B2, L, 1e-9);

    // Without the side at -x the centroid moves towards +x by L·a/(3L).
    square.pop_back();
    ASSERT_TRUE(PunchingSectionProperties(square, d, h, s));
    const double xc = (L * a) / (3 * L);
    EXPECT_NEAR(s.Up, 3 * L, 1e-9);
    EXPECT_NEAR(s.Xc, xc, 1e-9);
    EXPECT_NEAR(s.Ix, 2 * J + 2 * L * d * xc * xc + L * d * (a - xc) * (a - xc), 0.1);

    // A single segment along x: its extent across is held at 0.1.
    const std::vector<CriticalSegment> one = {{-a, -a, a, -a, 1}};
    ASSERT_TRUE(PunchingSectionProperties(one, d, h, s));
    EXPECT_NEAR(s.B2, 0.1, 1e-12);
    EXPECT_NEAR(s.B1, 0.1, 1e-12) << "the extents are those of the start points";

    // No depth or no segment: no section.
    PunchingSection kept;
    kept.Up = 7;
    EXPECT_FALSE(PunchingSectionProperties(square, 0, h, kept));
    EXPECT_FALSE(PunchingSectionProperties({}, d, h, kept));
    EXPECT_EQ(kept.Up, 7);
}

TEST(PunchingTensileStrength, TheCodesFormulaOrTheRootOfTheClassValue) {
    EXPECT_NEAR(PunchingTensileStrength(250, 1.5, false, 0), 1.106 * std::sqrt(250.0) / 1.5, 1e-12);
    EXPECT_NEAR(PunchingTensileStrength(250, 1.5, true, 280), std::sqrt(280.0), 1e-12);
}

TEST(PunchingCombinations, GravityRowsAreFactoredAndTurnedSeismicRowsAreNot) {
    PunchingCaseForces c;
    c.F[1] = 30, c.F[2] = 10, c.F[5] = 8, c.F[9] = 4, c.F[12] = 2;
    c.Mx[1] = 1, c.Mx[2] = 0.5, c.My[1] = 2, c.Mx[9] = 3;
    PunchingFactors f;
    f.LiveReduction = 0.8;
    f.SeismicMultiplier = 2.5;
    const double angle = std::atan(1.0);  // 45°
    const auto rows = PunchingCombinations(c, f, angle);
    // Row 1 (case 2): 1.6·0.8·10 + 1.4·30; moments 1.6·0.5 + 1.4·1 about x, 1.4·2 about y, turned by 45°.
    EXPECT_EQ(rows[0].Case, 2);
    EXPECT_NEAR(rows[0].Vd, 1.6 * 0.8 * 10 + 1.4 * 30, 1e-12);
    const double mx = 1.6 * 0.5 + 1.4 * 1, my = 1.4 * 2, k = std::sqrt(0.5);
    EXPECT_NEAR(rows[0].Mx, k * mx - k * my, 1e-12);
    EXPECT_NEAR(rows[0].My, k * my + k * mx, 1e-12);
    EXPECT_EQ(rows[3].Case, 5);
    EXPECT_NEAR(rows[3].Vd, 1.6 * 0.8 * 8 + 1.4 * 30, 1e-12);
    // Rows 7 and 8: case 9, "+" and "-", the live reduction on the force only, D = 2.5.
    EXPECT_EQ(rows[6].Case, 9);
    EXPECT_EQ(rows[7].Case, -9);
    EXPECT_NEAR(rows[6].Vd, 0.8 * 10 + 30 + 2.5 * 4, 1e-12);
    EXPECT_NEAR(rows[7].Vd, 0.8 * 10 + 30 - 2.5 * 4, 1e-12);
    EXPECT_NEAR(rows[6].Mx, 0.5 + 1 + 2.5 * 3, 1e-12);
    EXPECT_NEAR(rows[7].Mx, 0.5 + 1 - 2.5 * 3, 1e-12);
    EXPECT_EQ(rows[13].Case, -12);
    EXPECT_NEAR(rows[13].Vd, 0.8 * 10 + 30 - 2.5 * 2, 1e-12);
    // A multiplier below 1 counts as 1.
    f.SeismicMultiplier = 0.8;
    EXPECT_NEAR(PunchingCombinations(c, f, 0)[6].Vd, 0.8 * 10 + 30 + 4, 1e-12);
}

TEST(PunchingEccentricityFactors, ByTheColumnKindAndThePerimetersShape) {
    // A circular column of 50 cm, d = 20, ex = 0.07 m: D0 = 0.7, γx = 1/1.2.
    PunchingSection circle;
    circle.NodeKind = 2, circle.ColumnWidth = 50, circle.d = 20;
    PunchingRow r = Row(40, 0.07 * 40 / 0.4, 0);
    PunchingEccentricityFactors(r, circle, 100);
    EXPECT_NEAR(r.GammaX, 1 / 1.2, 1e-12);
    EXPECT_NEAR(r.GammaY, 1, 1e-12);

    // A square perimeter: the area rule in both directions.
    const PunchingSection square = SquareSection();
    r = Row(50, 2, 1);
    PunchingEccentricityFactors(r, square, 100);
    const double ex = 0.4 * 2 / 50, ey = 0.4 * 1 / 50, g = 1 / (1 + 1.5 * (ex + ey) / 0.57);
    EXPECT_NEAR(r.GammaX, g, 1e-12);
    EXPECT_NEAR(r.GammaY, g, 1e-12);
    // A node of kind 0 is a rectangle as well: the same factors, 1/(1 + 1.5·(0.016 + 0.008)/0.57) = 0.9406.
    PunchingSection kindZero = square;
    kindZero.NodeKind = 0;
    r = Row(50, 2, 1);
    PunchingEccentricityFactors(r, kindZero, 100);
    EXPECT_NEAR(r.GammaX, 1 / (1 + 1.5 * 0.024 / 0.57), 1e-12);
    EXPECT_NEAR(r.GammaY, 1 / (1 + 1.5 * 0.024 / 0.57), 1e-12);

    // Longer than 1.42 times its width in x: the centroid rule in x, with
    // the centroid on the column centre a factor of 1 whatever the moment.
    PunchingSection longX = square;
    longX.B1 = 100, longX.B2 = 57;
    r = Row(50, 20, 1);
    PunchingEccentricityFactors(r, longX, 100);
    EXPECT_EQ(r.GammaX, 1);
    const double ex2 = 0.4 * 20 / 50;
    EXPECT_NEAR(r.GammaY, 1 / (1 + 1.5 * (ex2 + ey) / 0.57), 1e-12);
    // An edge column: the centroid 12 cm off the centre.
    longX.Xc = 12;
    PunchingEccentricityFactors(r, longX, 100);
    const double eta = 1 / (1 + std::sqrt(100 / 57.0));
    EXPECT_NEAR(r.GammaX, 1 / (1 + 12 * eta * 100 * ex2 * longX.Up * longX.d / longX.Ix), 1e-12);

    // A polygon column and a row without force: no factor.
    PunchingSection polygon = square;
    polygon.NodeKind = 3;
    r = Row(50, 20, 20);
    PunchingEccentricityFactors(r, polygon, 100);
    EXPECT_EQ(r.GammaX, 1);
    EXPECT_EQ(r.GammaY, 1);
    r = Row(0, 20, 20);
    PunchingEccentricityFactors(r, square, 100);
    EXPECT_EQ(r.GammaX, 1);
    EXPECT_EQ(r.GammaY, 1);
}

TEST(PunchingEccentricityFactors, AWallAlongXPassesWithTheMarginOfOnePointOne) {
    PunchingSection s = SquareSection();
    s.DirectionCode = 2;
    PunchingRow r = Row(90, 12, 0);  // the area rule gives Vpr·γx = 87.7 below Vd
    PunchingEccentricityFactors(r, s, 100);
    EXPECT_NEAR(r.GammaX, 1.1 * 90 / 100, 1e-12);
    EXPECT_LT(r.GammaY, 1.1 * 90 / 100) << "y keeps the area rule";
    r = Row(95, 12, 0);  // 1.1·95/100 is above 1: capped
    PunchingEccentricityFactors(r, s, 100);
    EXPECT_EQ(r.GammaX, 1);
}

TEST(GoverningPunching, TheLargestRatioGovernsTiesKeepTheEarlierRow) {
    const PunchingSection s = SquareSection();
    PunchingFactors f;
    std::array<PunchingRow, 14> rows{};
    for (int i = 0; i < 14; ++i) rows[static_cast<std::size_t>(i)].Case = i < 6 ? i + 2 : (i % 2 == 0 ? 1 : -1) * (9 + (i - 6) / 2);
    rows[1] = Row(60, 0, 0), rows[1].Case = 3;
    rows[4] = Row(60, 0, 0), rows[4].Case = 6;  // the same ratio: row 2 keeps it
    rows[8] = Row(55, 12, 0), rows[8].Case = 10;
    const double Vpr = 100;
    PunchingVerdict v = GoverningPunching(rows, s, Vpr, f);
    // Row 9 (case 10): γx = 1/(1 + 1.5·0.0873/0.57) = 0.813, so 55/81.3 beats 60/100 in x.
    const double ex = 0.4 * 12 / 55, g = 1 / (1 + 1.5 * ex / 0.57);
    ASSERT_GT(55 / (Vpr * g), 0.6);
    EXPECT_NEAR(v.Vdx, 55, 1e-12);
    EXPECT_NEAR(v.GammaX, g, 1e-12);
    EXPECT_NEAR(v.Vpx, Vpr * g, 1e-12);
    EXPECT_NEAR(v.MomentX, 0.4 * 12, 1e-12);
    // The area rule takes both eccentricities: row 9 governs y too.
    EXPECT_NEAR(v.Vdy, 55, 1e-12);
    EXPECT_NEAR(v.Vpy, Vpr * g, 1e-12);
    EXPECT_EQ(v.Result, 0);
    // Without row 9, two rows of one ratio (the same eccentricities, the
    // moments swapped between the directions): the first one governs.
    rows[8] = Row(0, 0, 0), rows[8].Case = 10;
    rows[1].Mx = 0.01, rows[1].My = 0.02;
    rows[4].Mx = 0.02, rows[4].My = 0.01;
    v = GoverningPunching(rows, s, Vpr, f);
    EXPECT_NEAR(v.Vdx, 60, 1e-12);
    EXPECT_NEAR(v.MomentX, 0.004, 1e-12);
    EXPECT_NEAR(v.MomentY, 0.008, 1e-12);

    // Over the resistance in one direction: the check fails.
    rows[3] = Row(120, 0, 0), rows[3].Case = 5;
    v = GoverningPunching(rows, s, Vpr, f);
    EXPECT_NEAR(v.Vdy, 120, 1e-12);
    EXPECT_EQ(v.Result, 1);

    // No row with a force: nothing governs, punching passes.
    std::array<PunchingRow, 14> none{};
    v = GoverningPunching(none, s, Vpr, f);
    EXPECT_EQ(v.Vdx, 0);
    EXPECT_EQ(v.Vpx, 0);
    EXPECT_EQ(v.Result, 0);
}

TEST(GoverningPunching, UnderTheAciCodeTheStressForceAndTheStrengthReductionOfTheRow) {
    PunchingSection s = SquareSection();
    s.Xt = 28.5, s.Xc = 0, s.Yt = 28.5, s.Yc = 0;
    PunchingFactors f;
    f.Aci = true;
    f.GravityReduction = 0.75, f.SeismicReduction = 0.6;
    std::array<PunchingRow, 14> rows{};
    rows[0] = Row(40, 2, 0), rows[0].Case = 2;
    rows[6] = Row(30, 8, 0), rows[6].Case = 9;
    const double Vpr = 100;
    const PunchingVerdict v = GoverningPunching(rows, s, Vpr, f);
    // Row 7 (case 9): γx = 1/(1 + 1.5·0.1067/0.57) = 0.781, Vxd = 30 + 28.5·(0.781·100·3.2)/10⁶·228·17
    // = 57.6 above row 1's 40 + 8.4; the seismic strength reduction.
    const double g6 = 1 / (1 + 1.5 * (0.4 * 8 / 30) / 0.57);
    EXPECT_NEAR(v.Vdx, 30 + 28.5 * (g6 * 100 * 3.2) / 1e6 * 228 * 17, 1e-9);
    EXPECT_NEAR(v.GammaX, g6, 1e-12);
    EXPECT_NEAR(v.BetaX, 0.6, 1e-12);
    EXPECT_NEAR(v.Vpx, 60, 1e-12);
    // In y no moment: row 1's force and the gravity reduction.
    EXPECT_NEAR(v.Vdy, 40, 1e-12);
    EXPECT_NEAR(v.BetaY, 0.75, 1e-12);
    // A section of no second moment adds no stress term.
    s.Ix = 0;
    EXPECT_NEAR(GoverningPunching(rows, s, Vpr, f).Vdx, 40, 1e-12) << "the larger force, no stress term";
}

}  // namespace
}  // namespace engineering
