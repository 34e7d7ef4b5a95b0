#include "engineering/capacity/turned_column_capacity.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Worked by hand: curves giving 40 (first) and 10 (second) t·m. Not turned:
// X 40, Y 10; turned 90°: X 10, Y 40; turned 30°: X 0.8660254·40 + 0.5·10 =
// 39.641016, Y 0.5·40 + 0.8660254·10 = 28.660254 — under both rule sets (the
// printed 57.295 degrees per radian moves 30° by 0.0000071 rad, 0.00008 t·m).
TEST(TurnedColumnCapacity, BothRuleSets) {
    struct Case {
        double angle;
        int loadCase;
        double expected;
    } cases[] = {{0, 1, 40}, {0, 2, 40}, {0, 3, 10}, {0, 4, 10}, {90, 1, 10}, {90, 4, 40}, {30, 1, 39.641016}, {30, 3, 28.660254}};
    for (const TurnedCapacityRules& rules : {ScreenTurnedCapacityRules, PrintedTurnedCapacityRules})
        for (const Case& c : cases) EXPECT_NEAR(TurnedColumnCapacity(40, 10, c.angle, c.loadCase, rules), c.expected, 1e-3) << c.angle;
    EXPECT_NEAR(TurnedColumnCapacity(40, 10, 30, 1, ScreenTurnedCapacityRules), 39.6410162, 1e-7);
    EXPECT_GT(std::fabs(TurnedColumnCapacity(40, 10, 30, 1, PrintedTurnedCapacityRules) - 39.6410162), 1e-5);
}

}  // namespace
}  // namespace engineering
