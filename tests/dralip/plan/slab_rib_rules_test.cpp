// The rib angle brought into -90..90 and the dimension label from the last
// rib to the beam face beyond it.

#include <gtest/gtest.h>

#include "dralip/plan/slab_ribs.h"

namespace dralip::test {
namespace {

TEST(SlabRibRules, AngleTurnedIntoTheHalfTurn) {
    struct Case {
        double in, out;
    } cases[] = {{-100, 80}, {95, -85}, {90, 90}, {-90, -90}, {30, 30}, {180, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RibAngleInRange(c.in), c.out) << c.in;
}

// 50 degrees, past 45: pass Y follows tan(140) = -0.8391, pass X tan(40) =
// 0.8391; 30 degrees: pass Y tan(30) = 0.5774, pass X tan(-30) = -0.5774.
TEST(SlabRibRules, PassesSwapTheirLinesPastFortyFiveDegrees) {
    const double rad = 57.2957795130823;
    EXPECT_NEAR(RibLineSlope(50 / rad, true), -0.839100, 1e-6);
    EXPECT_NEAR(RibLineSlope(50 / rad, false), 0.839100, 1e-6);
    EXPECT_NEAR(RibLineSlope(30 / rad, true), 0.577350, 1e-6);
    EXPECT_NEAR(RibLineSlope(30 / rad, false), -0.577350, 1e-6);
}

// Spacing S = 50 cm: 8 and 55 lie outside 10..50; 30 with the face on the
// stepping side moves one spacing on and shows 50 - 30 = 20; 45 there shows
// 50 - 45 = 5, too short to write.
TEST(SlabRibRules, DimensionLabelFromTheLastRib) {
    struct Case {
        double v;
        bool onStep;
        double written;   // -1: none
    } cases[] = {{8, false, -1}, {55, false, -1}, {30, false, 30}, {30, true, 20},
                 {45, true, -1}, {10, false, 10}, {50, false, 50}, {8, true, -1}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RibLabelValue(c.v, 50, c.onStep), c.written) << c.v << " " << c.onStep;
}

}  // namespace
}  // namespace dralip::test
