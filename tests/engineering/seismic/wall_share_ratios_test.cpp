// The walls' block shares under each program's rules, and the behaviour
// factor the share rounding leads to.

#include <gtest/gtest.h>

#include "engineering/seismic/behaviour_factor_proposals.h"
#include "engineering/seismic/wall_share_ratios.h"

namespace engineering {
namespace {

TEST(WallShareRatios, EachProgramsRulesByHand) {
    struct Case {
        const char* what;
        double wallX, wallY, baseX, baseY;
        bool shear;
        double screenX, screenY, printedX, printedY, printedBaseX;
    };
    for (const Case& c : {
             // 28.71 / 28.85 = 0.99515 and 28.53 / 28.85 = 0.98891 in both.
             Case{"shear shares", 28.71, 28.53, 28.85, 28.85, true, 28.71 / 28.85, 28.53 / 28.85, 28.71 / 28.85, 28.53 / 28.85, 28.85},
             // -2 / 10: the viewer keeps a share of 0.0001, the printer takes |-0.2|.
             Case{"negative shear", -2, 3, 10, 10, true, 0.0001, 0.3, 0.2, 0.3, 10},
             // 120 / 100 is cut to 1; the printer's base becomes 120.
             Case{"moment above the base", 120, 30, 100, 100, false, 1, 0.3, 1, 0.3, 120},
             // 5 + (-6) < 0: no printed share; the viewer 0.05 and 0.0001.
             Case{"no wall moment", 5, -6, 100, 100, false, 0.05, 0.0001, 0, 0, 100},
             // No base: no share in either.
             Case{"no base", 5, 5, 0, -1, false, 0, 0, 0, 0, 0},
         }) {
        const WallShares s = WallSharesOf(c.wallX, c.wallY, c.baseX, c.baseY, c.shear, ScreenBlockWallShareRules);
        const WallShares p = WallSharesOf(c.wallX, c.wallY, c.baseX, c.baseY, c.shear, PrintedBlockWallShareRules);
        EXPECT_DOUBLE_EQ(s.X, c.screenX) << c.what;
        EXPECT_DOUBLE_EQ(s.Y, c.screenY) << c.what;
        EXPECT_DOUBLE_EQ(s.BaseX, c.baseX) << c.what;
        EXPECT_DOUBLE_EQ(p.X, c.printedX) << c.what;
        EXPECT_DOUBLE_EQ(p.Y, c.printedY) << c.what;
        EXPECT_DOUBLE_EQ(p.BaseX, c.printedBaseX) << c.what;
    }
}

// The TDY2007 demo: αs = 28.71 / 28.85 = 0.99515 in X, 28.53 / 28.85 =
// 0.98891 in Y. The viewer reads them to two decimals, 1.00 and 0.99:
// R = 10 - 4 x 1.00 = 6.00, raised to 6.01. The printer reads them to three,
// 0.995 and 0.989: R = 10 - 4 x 0.995 = 6.02. Nominal ductility: both shares
// at least 0.67, R = 6, the smaller share 0.99 in both.
TEST(WallShareRatios, TheShareRoundingGivesEachProgramsHighDuctilityFactor) {
    const double ax = 28.71 / 28.85, ay = 28.53 / 28.85;
    const double sx = RoundedWallShare(ax, ScreenBlockWallShareRules), sy = RoundedWallShare(ay, ScreenBlockWallShareRules);
    const double px = RoundedWallShare(ax, PrintedBlockWallShareRules), py = RoundedWallShare(ay, PrintedBlockWallShareRules);
    EXPECT_DOUBLE_EQ(sx, 1.0);
    EXPECT_DOUBLE_EQ(sy, 0.99);
    EXPECT_DOUBLE_EQ(px, 0.995);
    EXPECT_DOUBLE_EQ(py, 0.989);
    const BehaviourFactorProposal screen = BehaviourFactorsOf(sx, sy, 28.85, 28.85, ScreenBehaviourFactorRules);
    const BehaviourFactorProposal printed = BehaviourFactorsOf(px, py, 28.85, 28.85, PrintedBehaviourFactorRules);
    EXPECT_DOUBLE_EQ(screen.High, 6.01);
    EXPECT_NEAR(printed.High, 6.02, 1e-12);
    // Without the raise the viewer's share would give 6.00; with the
    // printer's share the raise would not act (6.02 > 6.01).
    EXPECT_DOUBLE_EQ(BehaviourFactorsOf(sx, sy, 28.85, 28.85, PrintedBehaviourFactorRules).High, 6.0);
    EXPECT_NEAR(BehaviourFactorsOf(px, py, 28.85, 28.85, ScreenBehaviourFactorRules).High, 6.02, 1e-12);
    EXPECT_EQ(screen.Nominal, 6);
    EXPECT_EQ(printed.Nominal, 6);
}

}  // namespace
}  // namespace engineering
