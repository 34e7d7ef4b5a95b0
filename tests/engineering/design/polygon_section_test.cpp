// The interaction curve and the moment capacity of a section of any outline,
// against points worked out by hand on a 40 x 40 cm square.

#include <gtest/gtest.h>

#include "engineering/design/polygon_section.h"

namespace engineering {
namespace {

// 40 x 40 about its centre, clockwise, four 20 mm bars 5 cm inside.
PolygonSection Square(bool bars = true) {
    PolygonSection s;
    s.X = {-20, -20, 20, 20, -20};
    s.Y = {-20, 20, 20, -20, -20};
    if (bars) s.Bars = {{-15, -15, 20}, {-15, 15, 20}, {15, 15, 20}, {15, -15, 20}};
    s.Fcd = 200;
    s.Fyd = 3650;
    MeasurePolygonSection(s);
    return s;
}

TEST(PolygonSection, MeasuresTheSquare) {
    const PolygonSection s = Square();
    EXPECT_DOUBLE_EQ(s.Area, 1600);
    EXPECT_NEAR(s.CentroidX, 0, 1e-9);
    EXPECT_NEAR(s.InertiaX, 21.3333, 1e-4);
    EXPECT_NEAR(s.InertiaY, 21.3333, 1e-4);
    EXPECT_EQ(s.MaxY, 20);
    EXPECT_EQ(s.MinX, -20);
}

TEST(PolygonInteractionCurve, EndsAndAHandWorkedPointOfTheReinforcedSquare) {
    const PolygonCurve c = InteractionCurvePoints(Square(), 0, 0, 0, 3);
    // 272 000 kg of concrete and 12.5608 cm² x 3650 of steel.
    EXPECT_NEAR(c.Curve.N[1], 317847, 1);
    EXPECT_EQ(c.Curve.M[1], 0);
    EXPECT_NEAR(c.Curve.N[41], -45847, 1);
    EXPECT_EQ(c.Curve.M[41], 0);
    // Step 20: c = 24.5 cm, block 20.825 deep; the top bars yield, the
    // bottom ones take 6000 (1 - 35 / 24.5) = -2571.4 kg/cm².
    EXPECT_NEAR(c.Curve.N[21], 148383.9, 1);
    EXPECT_NEAR(c.Curve.M[21], 1943783.7, 5);
}

TEST(PolygonInteractionCurve, UnreinforcedSquare) {
    PolygonSection s = Square();
    s.Unreinforced = true;
    const PolygonCurve c = InteractionCurvePoints(s, 0, 160000, -400000, 1);
    EXPECT_NEAR(c.Curve.N[1], 320000, 0.5);
    EXPECT_EQ(c.Curve.M[1], 0);
    EXPECT_NEAR(c.Curve.N[21], 0, 0.5);
    EXPECT_NEAR(c.Curve.M[21], 2133333, 2);
    EXPECT_NEAR(c.Curve.N[41], -320000, 0.5);
    EXPECT_NEAR(c.Capacity1, 2133333, 2);
    EXPECT_NEAR(c.Capacity2, 1066667, 2);
    EXPECT_EQ(c.Capacity3, 0);  // beyond pure tension
    EXPECT_NEAR(c.CapacityMax, 2133333, 2);
    EXPECT_TRUE(c.BarStress.empty());
}

TEST(PolygonInteractionCurve, CapacitiesReadOffTheCurve) {
    const PolygonSection s = Square();
    const PolygonCurve base = InteractionCurvePoints(s, 0, 0, 0, 3);
    struct Case {
        double N;
        double expected;
    };
    const Case cases[] = {
        {base.Curve.N[21], base.Curve.M[21]},                        // on a point
        {400000, 0},                                     // above pure compression
        {-50000, 0},                                     // below pure tension
        {(base.Curve.N[21] + base.Curve.N[22]) / 2, (base.Curve.M[21] + base.Curve.M[22]) / 2.0},  // half-way
    };
    for (const Case& k : cases) {
        const PolygonCurve c = InteractionCurvePoints(s, k.N, 0, 0, 3);
        EXPECT_NEAR(c.Capacity1, k.expected, 2) << k.N;
    }
}

TEST(PolygonInteractionCurve, MirroredFacesOfASymmetricSectionAgree) {
    const PolygonSection s = Square();
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{1, 3}}) {
        const PolygonCurve p = InteractionCurvePoints(s, 100000, 20000, -10000, a);
        const PolygonCurve q = InteractionCurvePoints(s, 100000, 20000, -10000, b);
        EXPECT_NEAR(p.Capacity1, q.Capacity1, 1);
        EXPECT_NEAR(p.Capacity2, q.Capacity2, 1);
        EXPECT_NEAR(p.Capacity3, q.Capacity3, 1);
    }
}

TEST(PolygonInteractionCurve, AllowableStressUsesTheFullDepthAndModularRatio) {
    PolygonSection s = Square();
    s.DesignMethod = 0;
    const PolygonCurve c = InteractionCurvePoints(s, 0, 0, 0, 3);
    // Step 20 again: block 24.5 deep (cut at -4.5), bars at (y + c - 20) 15 fcd / c.
    const double a = 400 / 127.38, Ab = 40 * 24.5, Fc = 0.85 * 200 * Ab;
    const double top = (15 + 24.5 - 20) * 15 * 200 / 24.5, bottom = (-15 + 24.5 - 20) * 15 * 200 / 24.5;
    const double N = Fc + 2 * a * top + 2 * a * bottom;
    const double M = Fc * (20 - 24.5 / 2) + 2 * a * top * 15 - 2 * a * bottom * 15;
    EXPECT_NEAR(c.Curve.N[21], N, 1);
    EXPECT_NEAR(c.Curve.M[21], M, 5);
}

TEST(PolygonInteractionCurve, LeavesTheUncappedStressesBelowTheFirstForce) {
    // 310 t lies between points 1 and 2: the state of step 1, c = 47.3 cm,
    // the top bars at 6000 (1 - 5 / 47.3) = 5365.8 kg/cm², above fyd.
    const PolygonCurve d = InteractionCurvePoints(Square(), 310000, 0, 0, 3);
    ASSERT_EQ(d.BarStress.size(), 4u);
    EXPECT_NEAR(d.BarStress[1], 6000 * (1 - 5 / 47.3), 0.01);
    EXPECT_NEAR(d.BarStress[0], 6000 * (1 - 35 / 47.3), 0.01);
    // A force below the pure tension keeps the first segment (step 1); one
    // above the pure compression takes the last (step 40, c = 0.5 cm).
    const PolygonCurve t = InteractionCurvePoints(Square(), -1e6, 0, 0, 3);
    EXPECT_NEAR(t.BarStress[1], 6000 * (1 - 5 / 47.3), 0.01);
    EXPECT_EQ(t.Capacity1, 0);
    const PolygonCurve u = InteractionCurvePoints(Square(), 1e6, 0, 0, 3);
    EXPECT_NEAR(u.BarStress[1], 6000 * (1 - 5 / 0.5), 0.01);
}

TEST(PolygonMomentCapacity, ConcreteAloneAtAGivenForce) {
    // 100 t on the plain square: 5780 c = 100 000 gives c = 17.301 and the
    // force 100 000 acts 20 - 0.85 c / 2 above the centre.
    const SectionCapacity r = PolygonMomentCapacity(Square(false), 100000);
    EXPECT_NEAR(r.Moment, 1264706, 200);
}

TEST(PolygonMomentCapacity, BarsAddToIt) {
    const SectionCapacity plain = PolygonMomentCapacity(Square(false), 100000);
    const SectionCapacity bars = PolygonMomentCapacity(Square(), 100000);
    EXPECT_GT(bars.Moment, plain.Moment);
    ASSERT_EQ(bars.Stress1.size(), 4u);
    EXPECT_GT(bars.Stress1[1], 0);  // the top bar compressed when the top is
    EXPECT_LT(bars.Stress2[1], 0);  // and in tension the other way round
    // Beyond pure compression no depth balances the force.
    EXPECT_DOUBLE_EQ(PolygonMomentCapacity(Square(), 500000).Moment, 0.1);
}

}  // namespace
}  // namespace engineering
