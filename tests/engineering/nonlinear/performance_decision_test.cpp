// The building's performance level from its damage shares, one routine for
// the viewer's plastic-hinge report, the printed nonlinear report and the
// building performance results block: the limits of every level, and the
// shares next to a limit where the programs' precision rules part.

#include "engineering/nonlinear/performance_decision.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// The shares in their order: beams of zones 2, 3, 4, the column shear of
// zones 2, 3, 4, the top storey's of zones 3, 4, and the plastic columns.
using S = BuildingDamageShares;

TEST(PerformanceLevelOfShares, EveryLevelAtItsLimitsUnderEachRuleSet) {
    PerformanceLevelRules viewer, printer;
    viewer.SingleToleranceTests = true;
    printer.SingleColumnShares = true;
    struct Case {
        const char* name;
        BuildingDamageShares s;
        int worst;
        int standard, viewerLevel, printerLevel;
    };
    // L = 0.2 (new codes), tol = 0.02, tol/10 = 0.002.
    const Case cases[] = {
        {"beam LS at L", S{0.2, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, 1, 1},
        {"worst zone 3", S{0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 2, 2, 2},
        {"beam CP 0.35 keeps level 2", S{0, 0.35, 0, 0, 0, 0, 0, 0, 0}, 1, 2, 2, 2},
        {"column CP 0.2 is level 3", S{0, 0, 0, 0, 0.2, 0, 0, 0, 0}, 1, 3, 3, 3},
        {"top CP 0.4 is level 3", S{0.25, 0, 0, 0, 0, 0, 0.4, 0, 0}, 1, 3, 3, 3},
        {"plastic columns 0.3 collapse", S{0, 0, 0, 0, 0, 0, 0, 0, 0.3}, 1, 4, 4, 4},
        {"beam CC 0.2 is level 3", S{0, 0, 0.2, 0, 0, 0, 0, 0, 0}, 1, 3, 3, 3},
        {"column CC 0.2 collapses", S{0, 0, 0, 0, 0, 0.2, 0, 0, 0}, 1, 4, 4, 4},
        {"column CC below tol/10", S{0, 0, 0, 0, 0, 0.0019, 0, 0, 0}, 1, 1, 1, 1},
        // tol/10 in single precision is 0.0199999995 / 10 = 0.00199999986,
        // just below 0.002: a column CC share of 0.002 misses level 1.
        {"column CC 0.002", S{0, 0, 0, 0, 0, 0.002, 0, 0, 0}, 1, 2, 2, 2},
        // 0.20000001 rounds to the single 0.2 (0.2000000030, the next single
        // is 0.2000000179): within L for the viewer only.
        {"beam LS a hair above L", S{0.20000001, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 2, 1, 2},
        // 0.1999999999 rounds to the single 0.2: the printer's column share
        // reaches the limit, the others stay below it.
        {"column CP a hair below 0.2", S{0, 0, 0, 0, 0.1999999999, 0, 0, 0, 0}, 1, 2, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PerformanceLevelOfShares(c.s, 0.2f, 0.02f, c.worst, {}), c.standard) << c.name;
        EXPECT_EQ(PerformanceLevelOfShares(c.s, 0.2f, 0.02f, c.worst, viewer), c.viewerLevel) << c.name;
        EXPECT_EQ(PerformanceLevelOfShares(c.s, 0.2f, 0.02f, c.worst, printer), c.printerLevel) << c.name;
    }
}

// The results block resets a worst column zone above 1 at level 2 when the
// building misses limited damage for another reason too.
TEST(BuildingPerformanceLevel, AtLevelTwoTheWorstZoneFallsBackWhenTheBeamsAlsoMissLimitedDamage) {
    std::int32_t worst = 3;
    EXPECT_EQ(BuildingPerformanceLevel(S{0.25, 0, 0, 0, 0, 0, 0, 0, 0}, 0.2f, 0.02f, worst), 2);
    EXPECT_EQ(worst, 1);
    worst = 3;
    EXPECT_EQ(BuildingPerformanceLevel(S{0.1, 0, 0, 0, 0, 0, 0, 0, 0}, 0.2f, 0.02f, worst), 2);
    EXPECT_EQ(worst, 3);
}

}  // namespace
}  // namespace engineering
