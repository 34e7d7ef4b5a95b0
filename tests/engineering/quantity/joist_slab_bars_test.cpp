// The bars a joist slab counts by its ribs, as both take-offs count them.

#include <gtest/gtest.h>

#include <string>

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

// The transverse ribs under both take-offs' rules, by hand: a clear run of
// 3.775 m is one 3.5 m (screen), none of 4 m (print); 7.5 m two of 3.5 m
// under both; 7.0 m two on screen, one of 4 m in print.
TEST(JoistSlabBars, TransverseRibCountsUnderBothRules) {
    struct Case {
        double L, screen, print;
    };
    const Case cases[] = {{3.775, 1, 0}, {4.775, 1, 1}, {7.0, 2, 1}, {7.5, 2, 2}, {3.4, 0, 0}, {-0.1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        EXPECT_DOUBLE_EQ(engineering::TransverseRibCount(c.L, engineering::ScreenSlabQuantityRules()), c.screen);
        EXPECT_DOUBLE_EQ(engineering::TransverseRibCount(c.L, engineering::PrintedSlabQuantityRules()), c.print);
    }
}

// The run that counts them: a slab of 7.35 m span along its ribs, the two
// edges across them 0.15 m inner values each. On screen the clear run its
// bars spread over, 7.35 - 2 x 0.15 = 7.05 m, less 0.10: 6.95 m, one rib of
// 3.5 m. In print the span less the inner values of the edges on beams
// only: with edge 2 on a wall, 7.35 - 0.15 - 0.10 = 7.10 m, above 7 m, two
// ribs of 3.5 m (the clear run would give one of 4 m); both on beams 6.95 m,
// one; neither 7.25 m, two.
TEST(JoistSlabBars, TransverseRibRunUnderBothRules) {
    const struct {
        bool beam1, beam2;
        double screen, print;
        double screenRibs, printRibs;
    } cases[] = {
        {true, false, 6.95, 7.10, 1, 2},
        {true, true, 6.95, 6.95, 1, 1},
        {false, false, 6.95, 7.25, 1, 2},
    };
    const double inner[2] = {0.15, 0.15};
    const auto& screen = engineering::ScreenSlabQuantityRules();
    const auto& print = engineering::PrintedSlabQuantityRules();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.beam1) + " " + std::to_string(c.beam2));
        const bool beams[2] = {c.beam1, c.beam2};
        const double s = engineering::TransverseRibRun(7.05, 7.35, inner, beams, screen);
        const double p = engineering::TransverseRibRun(7.05, 7.35, inner, beams, print);
        EXPECT_NEAR(s, c.screen, 1e-9);
        EXPECT_NEAR(p, c.print, 1e-9);
        EXPECT_DOUBLE_EQ(engineering::TransverseRibCount(s, screen), c.screenRibs);
        EXPECT_DOUBLE_EQ(engineering::TransverseRibCount(p, print), c.printRibs);
    }
    // A group slab's run on screen is its group's width.
    const bool both[2] = {true, true};
    EXPECT_NEAR(engineering::TransverseRibRun(9.0, 7.35, inner, both, screen), 8.9, 1e-9);
}

// A 5 x 4 m bay, ribs along X: one line at mid-span from edge (0,0)-(5,0) to
// edge (0,4)-(5,4), 4 m less 0.25 plus 0.40 = 4.15 m; two lines at thirds
// 2 x 4.15 = 8.3 m. Its ties across ribs 10 cm wide every 50 cm: 415 / 60 =
// 6.92, 6 whole on screen, 7 to the nearest in print, times (50 - 10) / 20 +
// 1 = 3: 18 and 21; 450 / 60 = 7.5 rounds to 8 (halves to even), 650 / 60 =
// 10.83 to 11, 390 / 60 = 6.5 to 6.
// On screen, an 8 x 4 m bay whose ribs run along its 8 m: two division
// lines across; on a beam each 4 - 0.25 + 0.4 = 4.15 m (8.3 m); with no
// beam on either edge across the ribs one rib of the whole 4 m edge from
// corner to corner (two uncut lines would be 8 m).
TEST(JoistSlabBars, WithoutBeamsTheScreensDistributionRibRunsCornerToCornerOnce) {
    const engineering::TransverseRibEdges e{0, 0, 8, 0, 0, 4, 8, 4};
    EXPECT_NEAR(engineering::ScreenTransverseRibLength(e, 2, 0.25, true), 8.3, 1e-6);
    EXPECT_NEAR(engineering::ScreenTransverseRibLength(e, 2, 0.25, false), 4.0, 1e-6);
    EXPECT_DOUBLE_EQ(engineering::ScreenTransverseRibLength(e, 0, 0.25, false), 0);
    // whole(400 / 60) x 3 = 18 ties, not whole(800 / 60) x 3 = 39.
    EXPECT_DOUBLE_EQ(engineering::TransverseRibTies(4.0, 10, 50, engineering::ScreenSlabQuantityRules()), 18);
}

TEST(JoistSlabBars, TransverseRibLengthAndTies) {
    const engineering::TransverseRibEdges e{0, 0, 5, 0, 0, 4, 5, 4};
    EXPECT_NEAR(engineering::TransverseRibLength(e, 1, 0.25), 4.15, 1e-6);
    EXPECT_NEAR(engineering::TransverseRibLength(e, 2, 0.25), 8.3, 1e-6);
    EXPECT_DOUBLE_EQ(engineering::TransverseRibLength(e, 0, 0.25), 0);
    const auto& screen = engineering::ScreenSlabQuantityRules();
    const auto& print = engineering::PrintedSlabQuantityRules();
    EXPECT_DOUBLE_EQ(engineering::TransverseRibTies(4.15, 10, 50, screen), 18);
    EXPECT_DOUBLE_EQ(engineering::TransverseRibTies(4.15, 10, 50, print), 21);
    EXPECT_DOUBLE_EQ(engineering::TransverseRibTies(4.5, 10, 50, print), 24);
    EXPECT_DOUBLE_EQ(engineering::TransverseRibTies(3.9, 10, 50, print), 18);
    // Ribs every 60 cm, 15 wide: (60 - 10) / 20 = 2.5 up to 3, plus 1: 4.
    EXPECT_DOUBLE_EQ(engineering::TransverseRibTies(5.15, 15, 60, screen), 24);
}

}  // namespace
