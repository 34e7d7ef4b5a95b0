#include "engineering/design/circular_column.h"

#include <gtest/gtest.h>

#include "column_bar_group.h"

#include <cmath>

namespace {

using engineering::CircularCompressionZone;
using engineering::CircularDesignInput;
using engineering::DesignCircularColumnBars;

// A 50 cm circle, C25 / S420 design strengths.
CircularDesignInput Circle50() {
    CircularDesignInput in;
    in.R = 25;
    engineering::test::FillColumnBars(in.Bars);
    in.BarCount = 13;
    in.Fcd = 250 / 1.5;
    in.Fyd = 4200 / 1.15;
    in.Diameter = 14;
    return in;
}

TEST(CircularColumnBars, SearchTable) {
    struct Row {
        const char* name;
        std::int32_t count;
        double diameter, N, M;
        std::int32_t expectCount;
        double expectDiameter;
    };
    // Minimum 1 % of 1962.5 cm²: 8 and 9 or 10 bars of 14 mm fall short,
    // 10 bars of 16 mm reach it (20.1 cm²).
    const Row rows[] = {
        {"count 0 starts at 8 and grows to the minimum", 0, 14, 0, 0, 10, 16},
        {"a diameter above the group starts at the smallest allowed", 0, 40, 0, 0, 10, 16},
        {"one more bar of the size reaches the minimum", 12, 14, 0, 0, 13, 14},
    };
    for (const Row& r : rows) {
        CircularDesignInput in = Circle50();
        in.Count = r.count;
        in.Diameter = r.diameter;
        in.N = r.N;
        in.M = r.M;
        const auto d = DesignCircularColumnBars(in);
        EXPECT_TRUE(d.Found) << r.name;
        EXPECT_EQ(d.Count, r.expectCount) << r.name;
        EXPECT_EQ(d.Diameter, r.expectDiameter) << r.name;
    }
}

TEST(CircularColumnBars, CapacityCurveAndFailure) {
    CircularDesignInput in = Circle50();
    in.N = 100;  // t
    in.M = 10;   // t·m
    const auto d = DesignCircularColumnBars(in);
    ASSERT_TRUE(d.Found);
    EXPECT_GT(d.Capacity, 10 * 100000.0);
    const double Ab = d.Diameter * d.Diameter / 127.38;
    EXPECT_NEAR(d.Curve.N[1], 0.85 * in.Fcd * 3.14 * 625 + in.Fyd * d.Count * Ab, 1e-6);
    EXPECT_NEAR(d.Curve.N[41], -d.Count * Ab * in.Fyd, 1e-6);
    // The capacity agrees with the curve near the design force.
    EXPECT_NEAR(engineering::CurveMomentAt(d.Curve, 100000) / d.Capacity, 1, 0.05);
    // A larger moment needs more steel.
    in.M = 25;
    const auto e = DesignCircularColumnBars(in);
    ASSERT_TRUE(e.Found);
    EXPECT_GT(e.Count * e.Diameter * e.Diameter, d.Count * d.Diameter * d.Diameter);
    // No count up to 999 carries this force: 1000 or more comes back.
    in.N = 1e6;
    const auto f = DesignCircularColumnBars(in);
    EXPECT_FALSE(f.Found);
    EXPECT_GE(f.Count, 1000);
}

TEST(CircularCompressionZone, HollowSolidAndFull) {
    // Before the block reaches the hole the zone is the solid one.
    const auto solid = CircularCompressionZone(30, 0, 8);
    const auto hollow = CircularCompressionZone(30, 20, 8);
    EXPECT_DOUBLE_EQ(hollow.A, solid.A);
    EXPECT_DOUBLE_EQ(hollow.Y, solid.Y);
    // Half the circle: 3.14 R² / 2 at 4R / (3π) from the centre (with 3.14).
    const auto half = CircularCompressionZone(30, 0, 30);
    EXPECT_NEAR(half.A, 3.14 * 900 / 2, 1e-9);
    EXPECT_NEAR(half.Y, 2.0 / 3.0 * 27000 / half.A, 1e-9);
    // Past the half: the circle (with 3.14) less the far segment at h = 15.
    const double t = std::acos(0.5);
    EXPECT_NEAR(CircularCompressionZone(30, 0, 45).A, 3.14 * 900 - 900 * (t - std::sin(t) * std::cos(t)), 1e-9);
    const auto full = CircularCompressionZone(30, 20, 60);
    EXPECT_NEAR(full.A, 3.14 * (900 - 400), 1e-9);
    EXPECT_EQ(full.Y, 0);
}

TEST(CircularColumnBars, LeastRatioRules) {
    using engineering::CircularMinimumRatio;
    using engineering::CircularRatioValues;
    struct Row {
        const char* name;
        double ratio, own;
        std::int32_t concreteClass;
        double halving, tension, Nx, Ny;
        std::int32_t tensionRule;
        double expectRatio, expectFyd;
    };
    // 50 cm circle: Ag = 1962.5 cm²; fyk 4200, factor 1.15 -> fyd 3652.2;
    // the strength otherwise given as 4200 (an allowable-stress run).
    const double fyd = 4200 / 1.15, Ag = 3.14 * 625;
    const Row rows[] = {
        {"the column ratio", 0.01, 0, 3, 0, 0, 0, 0, 0, 0.01, 4200},
        {"halved", 0.01, 0, 3, 1.0, 0, 0, 0, 0, 0.005, 4200},
        {"halved below 0.005 is still 0.005", 0.008, 0, 3, 1.0, 0, 0, 0, 0, 0.005, 4200},
        {"the own-material ratio above class 5", 0.01, 0.02, 6, 0, 0, 0, 0, 0, 0.02, 4200},
        {"not at class 5", 0.01, 0.02, 5, 0, 0, 0, 0, 0, 0.01, 4200},
        {"the tension of the least-axial pair", 0.01, 0, 3, 0, 1.0, 20, -100, 0, 100000 / fyd / Ag, fyd},
        {"a small tension keeps the ratio, with the design steel strength", 0.01, 0, 3, 0, 1.0, -5, 10, 0, 0.01,
         fyd},
        {"the concrete tension rule", 0.01, 0, 3, 0, 1.0, -1, 10, 1, 1.5 * 40 / fyd, fyd},
    };
    for (const Row& r : rows) {
        CircularRatioValues v;
        v.ColumnMinSteelRatio = r.ratio;
        v.OwnMaterialMinSteelRatio = r.own;
        v.ConcreteClass = r.concreteClass;
        v.ColumnMinRatioHalving = r.halving;
        v.SeismicTensionFlag = r.tension;
        v.MinAxialForceX = r.Nx;
        v.MinAxialForceY = r.Ny;
        v.SteelStrength = 4200;
        v.SteelMaterialFactor = 1.15;
        v.ConcreteTensionStrength = 40;
        v.ConcreteTensionRuleOption = r.tensionRule;
        v.Fyd = 4200;
        const auto out = CircularMinimumRatio(v, 25, 0);
        EXPECT_NEAR(out.MinRatio, r.expectRatio, 1e-12) << r.name;
        EXPECT_NEAR(out.Fyd, r.expectFyd, 1e-9) << r.name;
    }
    // The tension ratio raises the bars of the search: 100 t on 3652 kg/cm²
    // needs 27.4 cm², beyond the 1 % minimum.
    CircularDesignInput in = Circle50();
    in.MinRatio = rows[5].expectRatio;
    const auto d = DesignCircularColumnBars(in);
    ASSERT_TRUE(d.Found);
    EXPECT_GE(d.Count * d.Diameter * d.Diameter / 127.38, 100000 / fyd);
}

TEST(CircularColumnBars, WithoutSteelStrengthTheArgumentsStay) {
    CircularDesignInput in = Circle50();
    in.Fyd = 0;
    in.Count = 0;
    in.Diameter = 18;
    const auto d = DesignCircularColumnBars(in);
    EXPECT_FALSE(d.Found);
    EXPECT_EQ(d.Count, 0);
    EXPECT_EQ(d.Diameter, 18);
}

}  // namespace

// The curve of given bars, as the assessment reads an existing circular
// column: a hollow 60/30 section with twelve bars of 20 mm at class
// strengths C20 / S420, worked by hand:
//   Ag = 3.14 (30² - 15²) = 2119.5 cm², Ab = 400/127.38 = 3.14021 cm²,
//   As = 12 Ab = 37.6825 cm²;
//   point 1:  0.85 · 200 · 2119.5 + 4200 · 37.6825 = 360315 + 158266.5 = 518581.5 kg;
//   point 41: -4200 · 37.6825 = -158266.5 kg, moment 0.
// The design above ends in the curve of the section it found.
TEST(CircularColumnBars, TheCurveOfGivenBarsEndsInPureTension) {
    engineering::CircularCurveInput in;
    in.R = 30;
    in.Ri = 15;
    in.Count = 12;
    in.Diameter = 20;
    in.Fcd = 200;
    in.Fyd = 4200;
    const engineering::InteractionCurve c = engineering::CircularInteractionCurve(in);
    EXPECT_NEAR(c.N[1], 518581.5, 1.0);
    EXPECT_EQ(c.M[1], 0);
    EXPECT_NEAR(c.N[41], -158266.5, 1.0);
    EXPECT_EQ(c.M[41], 0);
    EXPECT_EQ(c.TensionLimit, c.N[41]);
    for (int i = 2; i <= 40; ++i) {
        EXPECT_LE(c.N[i + 1], c.N[i] + 1e-6) << i;  // the force falls with the depth
        if (c.N[i] < c.TensionLimit) {
            EXPECT_EQ(c.M[i], 0) << i;
        }
    }
    EXPECT_GT(c.M[20], 0);

    CircularDesignInput d = Circle50();
    d.N = 100;
    d.M = 10;
    const auto found = DesignCircularColumnBars(d);
    ASSERT_TRUE(found.Found);
    engineering::CircularCurveInput same;
    same.R = d.R;
    same.Count = found.Count;
    same.Diameter = found.Diameter;
    same.Fcd = d.Fcd;
    same.Fyd = d.Fyd;
    const engineering::InteractionCurve e = engineering::CircularInteractionCurve(same);
    for (int i = 1; i <= 41; ++i) {
        EXPECT_DOUBLE_EQ(e.N[i], found.Curve.N[i]) << i;
        EXPECT_DOUBLE_EQ(e.M[i], found.Curve.M[i]) << i;
    }
}

namespace {

// The allowable-stress curve (design method 0) of a hollow circle R 30 /
// Ri 15 with 4 bars of 20 mm at rb = 27 cm, Fcd 100 and Fyd 1400 kg/cm²:
//   Ag = 3.14 (900 - 225) = 2119.5 cm², Ab = 400 / 127.38 = 3.14021 cm²;
//   point 1 without the 0.85: 100 x 2119.5 + 1400 x 4 x 3.14021 = 229535.2 kg;
//   point 2: c = 72 - 72 / 41 + 0.5 = 70.7439, the block a = c covers the
//   whole ring (a > 2R): Fc = 100 x 2119.5 = 211950 at the centre; the bars
//   at x = -27, 0, 27, 0 by the modular ratio, 15 x 100 (x + c - 30) / c:
//   291.415, 863.903, 1436.4 held to 1400, 863.903;
//   N = 211950 + 3.14021 (291.415 + 2 x 863.903 + 1400) = 222687.1 kg,
//   M = 3.14021 x 27 x (1400 - 291.415) = 93992.1 kg·cm;
//   point 41: -4 x 3.14021 x 1400 = -17585.2 kg.
TEST(CircularColumnBars, AllowableStressCurveTakesTheModularRatio) {
    engineering::CircularCurveInput in;
    in.R = 30;
    in.Ri = 15;
    in.Count = 4;
    in.Diameter = 20;
    in.Fcd = 100;
    in.Fyd = 1400;
    in.Cover = 3;
    in.Ultimate = false;
    const engineering::InteractionCurve c = engineering::CircularInteractionCurve(in);
    EXPECT_NEAR(c.N[1], 229535.2, 0.1);
    EXPECT_NEAR(c.N[2], 222687.1, 0.1);
    EXPECT_NEAR(c.M[2], 93992.1, 0.1);
    EXPECT_NEAR(c.N[41], -17585.2, 0.1);
}

}  // namespace
