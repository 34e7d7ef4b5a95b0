// The punching reinforcement of a failing slab at a column: the outer
// perimeter by layout and slab sides, the distance search, the area and the
// bar, worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "virmon/punching/punching_rebar.h"

namespace virmon {
namespace {

// A 40 cm square column in a 25 cm slab (d = 22) on all four sides;
// Up = 4·62, fctd = 10 kg/cm²: Vpr = 248·10·22/1000 = 54.56 t.
PunchingRebarInputs Interior() {
    PunchingRebarInputs in;
    in.h = 25, in.d = 22, in.Up = 248, in.fctd = 10;
    in.Verdict.Vdx = 60, in.Verdict.Vdy = 58;
    in.Verdict.Vpx = in.Verdict.Vpy = 54.56;
    in.Verdict.GammaX = in.Verdict.GammaY = 1;
    in.Verdict.Result = 1;
    in.ColumnWidth = in.ColumnDepth = 40;
    in.SlabOnSide = {false, true, true, true, true};
    in.fyd = 4200 / 1.15;
    in.BarDiameters = {6, 8, 10, 12};
    return in;
}

TEST(PunchingOuterPerimeter, CornerLayoutBySlabSides) {
    PunchingRebarInputs in = Interior();
    const double a = 25, s = 80;
    const double q4 = std::hypot(20 + s - a / 2, 20 + s - a / 2);
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 4 * a + 4 * q4, 1e-9) << "all four sides";
    in.SlabOnSide = {false, false, true, true, true};  // no slab on side 1
    const double q3 = std::hypot(20 + s - a / 2, 40 + s - a);
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 3 * a + 2 * q3, 1e-9) << "an edge column";
    in.SlabOnSide = {false, true, true, false, false};  // sides 1 and 2: a corner column
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 2 * a + std::hypot(40 + s - a, 40 + s - a), 1e-9) << "a corner column";
    in.SlabOnSide = {false, true, false, true, false};  // only across y
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 4 * s + 2 * 40 + 2 * a, 1e-9);
    in.SlabOnSide = {};
    EXPECT_EQ(PunchingOuterPerimeter(in, s), 0);
}

TEST(PunchingOuterPerimeter, FaceLayouts) {
    PunchingRebarInputs in = Interior();
    const double a = 25, s = 80, diag = std::round(std::sqrt(2.0) * s);  // 113
    in.LayoutCode = 2;
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 2 * a + 2 * (6 * 40 + diag + diag), 1e-9);
    in.SlabOnSide[1] = false;  // m1 becomes s
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 2 * a + 2 * (6 * 40 + s + diag), 1e-9);
    in = Interior();
    in.LayoutCode = 1;
    in.ColumnDepth = 0;  // a depth of 0 counts as the width
    in.SlabOnSide[3] = false;
    EXPECT_NEAR(PunchingOuterPerimeter(in, s), 2 * a + (6 * 40 + diag + diag), 1e-9);
}

TEST(DesignPunchingRebar, TheFirstDistanceThatCarriesTheExcessAndTheFirstBarThatCoversIt) {
    const PunchingRebar r = DesignPunchingRebar(Interior());
    // E = 60 - 54.56 (x governs); the first trial, 75 cm, already carries it.
    EXPECT_NEAR(r.Excess, 5.44, 1e-9);
    EXPECT_EQ(r.Distance, 75);
    EXPECT_NEAR(r.OuterPerimeter, 100 + 4 * std::hypot(82.5, 82.5), 1e-9);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.Result, 0);
    EXPECT_NEAR(r.Asb, 5.44 * 1000 / (4200 / 1.15), 1e-5);
    EXPECT_EQ(r.Legs, 4);
    EXPECT_EQ(r.SidesAndDistance, 4075);
    EXPECT_EQ(r.Spacing, 12);
    EXPECT_EQ(r.Diameter, 8) << "6 mm bars are never taken";
    EXPECT_EQ(r.SpacingAndDiameter, 1208);
}

TEST(DesignPunchingRebar, NoReinforcementForAThinSlabAStrongExcessOrAPolygonColumn) {
    PunchingRebarInputs in = Interior();
    in.h = 24;
    EXPECT_FALSE(DesignPunchingRebar(in).Written);
    EXPECT_EQ(DesignPunchingRebar(in).Result, 1);
    in = Interior();
    in.Verdict.Vdx = 1.5 * in.Verdict.Vpx;  // the limit is strict
    EXPECT_FALSE(DesignPunchingRebar(in).Written);
    in = Interior();
    in.NodeKind = 3;
    EXPECT_FALSE(DesignPunchingRebar(in).Written);
}

TEST(DesignPunchingRebar, SixMillimetreBarsLeaveTheFailureButTheAreaIsStored) {
    PunchingRebarInputs in = Interior();
    in.BarDiameters = {6};
    const PunchingRebar r = DesignPunchingRebar(in);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.Result, 1);
    EXPECT_GT(r.Asb, 0);
    EXPECT_EQ(r.SidesAndDistance, 4075);
    EXPECT_EQ(r.SpacingAndDiameter, 1206);
}

TEST(DesignPunchingRebar, TheSearchRunsFromAboutThreeToTenSlabDepths) {
    PunchingRebarInputs in = Interior();
    // A corner column whose outer perimeter never reaches the required length.
    in.SlabOnSide = {false, true, true, false, false};
    in.Verdict.Vdx = in.Verdict.Vdy = 80;
    in.Verdict.Vpx = in.Verdict.Vpy = 54;
    in.Up = 900;
    const PunchingRebar r = DesignPunchingRebar(in);
    EXPECT_EQ(r.Distance, 250) << "5·round(10·25/5) is the last trial";
    EXPECT_NEAR(r.OuterPerimeter, 50 + std::hypot(265, 265), 1e-9);
    EXPECT_FALSE(r.Written) << "L = 425 stays below the required 900 + 26/0.22";
    EXPECT_EQ(r.Result, 1);
}

}  // namespace
}  // namespace virmon
