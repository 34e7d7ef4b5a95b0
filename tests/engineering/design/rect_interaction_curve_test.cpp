#include "engineering/design/rect_interaction_curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engineering::CurveMaterials;
using engineering::RectangularInteractionCurve;

// 30 x 50, four 20 mm bars 20 cm either side of the centre.
const std::vector<engineering::CurveBar> FourBars = {{20, 20}, {20, 20}, {-20, 20}, {-20, 20}};

CurveMaterials Ultimate() {
    CurveMaterials m;
    m.Fcd = 200;
    m.Fyd = 3650;
    return m;
}

TEST(RectangularInteractionCurve, HandWorkedPoints) {
    const auto c = RectangularInteractionCurve(50, 30, FourBars, Ultimate());
    const double bar = 400 / 127.38;
    EXPECT_NEAR(c.N[1], 0.85 * 200 * 1500 + 3650 * 4 * bar, 1e-6);
    EXPECT_NEAR(c.N[1], 300847, 0.5);
    EXPECT_NEAR(c.N[41], -45847, 0.5);
    EXPECT_EQ(c.M[41], 0);
    // Step 20: c = 95 - 20 x 2.375 + 0.5 = 48, block 40.8 cm at 0.85 fcd;
    // the top bars yield, the bottom ones carry 6000 x (1 - 45 / 48) = 375.
    const double Fc = 0.85 * 200 * 40.8 * 30;
    EXPECT_NEAR(c.N[21], Fc + 2 * bar * 3650 + 2 * bar * 375, 1e-6);
    EXPECT_NEAR(c.M[21], Fc * (25 - 20.4) + 2 * bar * 3650 * 20 - 2 * bar * 375 * 20, 1e-4);
}

TEST(RectangularInteractionCurve, CapacitiesOnTheCurve) {
    const auto c = RectangularInteractionCurve(50, 30, FourBars, Ultimate());
    EXPECT_NEAR(engineering::CurveMomentAt(c, c.N[21]), c.M[21], 1e-6);
    const double mid = (c.N[21] + c.N[22]) / 2;
    EXPECT_NEAR(engineering::CurveMomentAt(c, mid), (c.M[21] + c.M[22]) / 2, 1e-6);
    EXPECT_EQ(engineering::CurveMomentAt(c, c.N[1] + 1), 0);
    EXPECT_EQ(engineering::CurveMomentAt(c, c.N[41] - 1), 0);
}

TEST(RectangularInteractionCurve, UnreinforcedSection) {
    CurveMaterials m = Ultimate();
    m.Unreinforced = true;
    const auto c = RectangularInteractionCurve(50, 30, FourBars, m);
    EXPECT_NEAR(c.N[1], 300000, 1e-9);
    EXPECT_NEAR(c.N[2], 285000, 1e-9);
    EXPECT_NEAR(c.N[21], 0, 1e-9);
    EXPECT_NEAR(c.M[21], 2500000, 1e-6);
    EXPECT_NEAR(c.N[41], -300000, 1e-9);
    EXPECT_EQ(c.M[41], 0);
}

TEST(RectangularInteractionCurve, AllowableStressBlockAndExistingBars) {
    CurveMaterials m = Ultimate();
    m.Ultimate = false;
    const auto c = RectangularInteractionCurve(50, 30, {}, m);
    // c = 93.125 > h: trapezoid from 200 to 200 x 43.125 / 93.125.
    const double s2 = 200 * 43.125 / 93.125;
    EXPECT_NEAR(c.N[2], (200 + s2) * 50 * 30 / 2, 1e-6);
    EXPECT_NEAR(c.N[1], 200 * 1500, 1e-9);
    // Corrosion 10 % and 20 % missing: 0.72 of every bar.
    CurveMaterials e = Ultimate();
    e.AreaFactor = 0.72;
    const auto r = RectangularInteractionCurve(50, 30, FourBars, e);
    EXPECT_NEAR(r.N[41], -0.72 * 4 * 400 / 127.38 * 3650, 1e-6);
}

}  // namespace
