// The bars a joist slab counts by its ribs, as both take-offs count them.

#include <gtest/gtest.h>

#include "engineering/quantity/joist_slab_bars.h"

namespace {

TEST(JoistSlabBars, WhichBarsRunAlongTheRibs) {
    struct Case {
        int direction;
        bool x, y;
    };
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(engineering::BarsRunAlongRibs(c.direction, true), c.x);
        EXPECT_EQ(engineering::BarsRunAlongRibs(c.direction, false), c.y);
    }
}

// By hand: ribs every 50 cm across 3.875 m are 387.5 / 50 = 7; two bars to a
// rib are 14. Bars every 30 cm across 4.875 m are 487.5 / 30 + 1 = 17; a
// group without a spacing has none; across 6 m at 50 cm, 12 ribs.
TEST(JoistSlabBars, GroupCounts) {
    struct Case {
        double run, second, ribSpacing;
        bool alongRibs;
        double count;
    };
    const Case cases[] = {
        {3.875, 2, 50, true, 14}, {3.875, 1, 50, true, 7},  {4.875, 30, 50, false, 17},
        {4.875, 0, 50, false, 0}, {6.0, 2, 50, true, 24},   {4.875, 1, 60, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        EXPECT_DOUBLE_EQ(engineering::JoistGroupCount(c.run, c.second, c.ribSpacing, c.alongRibs), c.count);
    }
    EXPECT_DOUBLE_EQ(engineering::RibsAcross(4.0, 50), 8);
    EXPECT_DOUBLE_EQ(engineering::RibsAcross(4.0, 0), 0);
}

// Web bars of a rib: from the depth limit up, 2 (h / spacing rounded up - 1):
// 60 cm at 25 cm is 2 x (3 - 1) = 4; 60 cm at 30 cm is 2; 59 cm under a
// 60 cm limit none; 32 cm at 30 cm under a 30 cm limit 2 x (2 - 1) = 2.
TEST(JoistSlabBars, WebBarsOfADeepRib) {
    EXPECT_DOUBLE_EQ(engineering::RibWebBarsPerRib(60, 60, 25), 4);
    EXPECT_DOUBLE_EQ(engineering::RibWebBarsPerRib(60, 60, 30), 2);
    EXPECT_DOUBLE_EQ(engineering::RibWebBarsPerRib(59, 60, 30), 0);
    EXPECT_DOUBLE_EQ(engineering::RibWebBarsPerRib(32, 30, 30), 2);
    EXPECT_DOUBLE_EQ(engineering::RibWebBarsPerRib(60, 60, 0), 0);
}

}  // namespace
