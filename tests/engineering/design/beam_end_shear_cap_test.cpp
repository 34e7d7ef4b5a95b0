// The bound of a beam end's capacity shear, worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/beam_end_shear_cap.h"

namespace {

// The bound by hand: the largest gravity pair plus the largest scaled
// earthquake pair with the orthogonal share.
TEST(BeamEndShearCapTest, LargestPairsByHand) {
    double v[23] = {};
    v[1] = 2;
    v[2] = 1;
    v[3] = -5;
    v[9] = 3;
    v[10] = -4;
    v[11] = 1;
    v[12] = -2;
    const engineering::BeamEndShearCap c = engineering::BeamEndShearCapOf(v, 1.4, 1.6, 2, 3, 0.3);
    EXPECT_DOUBLE_EQ(c.Gravity, 3);  // |2 + 1| and |2 - 5|
    EXPECT_DOUBLE_EQ(c.Factored, std::fabs(1.4 * 2 - 1.6 * 5));
    // 2 * 4 + 0.3 * 3 * 2 = 9.8 against 3 * 2 + 0.3 * 2 * 4 = 8.4.
    EXPECT_DOUBLE_EQ(c.Cap, 3 + 9.8);
}

// Without earthquake shears the bound is the gravity shear; the sign of a
// shear does not matter.
TEST(BeamEndShearCapTest, NoEarthquakeLeavesTheGravityShear) {
    double v[23] = {};
    v[1] = -3;
    v[4] = -2;
    const engineering::BeamEndShearCap c = engineering::BeamEndShearCapOf(v, 1.4, 1.6, 4, 4, 0.3);
    EXPECT_DOUBLE_EQ(c.Gravity, 5);
    EXPECT_DOUBLE_EQ(c.Factored, 1.4 * 3 + 1.6 * 2);
    EXPECT_DOUBLE_EQ(c.Cap, 5);
}

}  // namespace
