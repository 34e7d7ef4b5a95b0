/*
 * Checks a rectangular section's moment capacity by ultimate strength and by working stress, with
 * the inputs that must give 0.
 */
#include "engineering/capacity/rect_moment_capacity.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(RectMomentCapacity, Ultimate) {
    // Depth is the height less 3: 50 gives 47 and about 15.62, while 3.9 leaves 0.9, positive yet
    // expected to give 0.
    struct Case {
        RectSection s;
        double expected;
    } cases[] = {
        {{30, 50, 10}, 10.0 / (30 * 47) * 30 * 47 * 47 * 3652 * (1 - 0.59 * (10.0 / 1410) * 3652 / 170) / 100000},
        {{30, 3.9, 10}, 0},   // too shallow
        {{0, 50, 10}, 0},     // no width
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RectMomentCapacityUltimate(c.s, 170, 3652), c.expected, 1e-9) << c.s.Height;
    // ρ above 0.04 counts as 0.04.
    const RectSection over{30, 50, 0.05 * 30 * 47}, limit{30, 50, 0.04 * 30 * 47};
    EXPECT_DOUBLE_EQ(RectMomentCapacityUltimate(over, 170, 3652), RectMomentCapacityUltimate(limit, 170, 3652));
}

TEST(RectMomentCapacity, WorkingStress) {
    const RectSection s{30, 50, 10};
    // By hand with modular ratio 15: x = 17.25, lever 47 − x/3 = 41.25, 10·1400·41.25/100000 =
    // 5.775, barely inside the tolerance.
    EXPECT_NEAR(RectMomentCapacityWorking(s, 1400), 5.78, 0.005);
    EXPECT_EQ(RectMomentCapacityWorking({30, 50, 0}, 1400), 0);
    EXPECT_EQ(RectMomentCapacityWorking({30, 3.9, 10}, 1400), 0);
}

}  // namespace
}  // namespace engineering
