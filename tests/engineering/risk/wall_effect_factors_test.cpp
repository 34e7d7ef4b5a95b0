// The console area, the net plan area Ap and the wall factor of the critical
// storey, worked by hand.

#include <gtest/gtest.h>

#include "engineering/risk/wall_effect_factors.h"

namespace engineering::risk {
namespace {

// Half the plan area must be greater than the console area: 100 m² keeps
// 49.9 m² (50 > 49.9) and drops 60 m² and 50 m² (50 is not greater than 50).
// Ap = plan + 0.001 − the console area kept: 100.001 with 60 m², 50.101 with
// 49.9 m².
TEST(WallEffectFactors, TheConsoleAreaKeptAndTheNetPlanArea) {
    const struct {
        double plan;
        float console;
        double kept, ap;
    } cases[] = {
        {100, 60, 0, 100.001},
        {100, 50, 0, 100.001},
        {100, 49.9f, 49.9f, 100.001 - 49.9f},
        {120, 6.75f, 6.75, 113.251},
        {13, 6.75f, 0, 13.001},
        {0, 0, 0, 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        for (const ConsoleAreaRules rules : {PrintedConsoleAreaRules, ViewerConsoleAreaRules}) {
            const double kept = KeptConsoleArea(c.plan, c.console, rules);
            EXPECT_DOUBLE_EQ(kept, c.kept);
            EXPECT_NEAR(NetPlanArea(c.plan, kept), c.ap, 1e-9);
        }
    }
}

// The viewer halves the plan in single precision: a plan of 2·a + 1e-9 m²
// is greater than 2·a in double precision, not once rounded to a float.
TEST(WallEffectFactors, TheViewerHalvesThePlanInSinglePrecision) {
    const float a = 6.75f;
    const double plan = 2.0 * a + 1e-9;
    EXPECT_DOUBLE_EQ(KeptConsoleArea(plan, a, PrintedConsoleAreaRules), 6.75);
    EXPECT_DOUBLE_EQ(KeptConsoleArea(plan, a, ViewerConsoleAreaRules), 0);
}

// 0.75 when ΣAkn/Ap > 0.002·N and the drift ratio < 0.015, both strict.
// N = 2: the limit 0.004. The demo's 1.00/120.001 = 0.00833 with a drift of
// 0.00004 takes 0.75; a ratio equal to the limit or a drift of exactly 0.015
// keeps 1.0.
TEST(WallEffectFactors, TheFactorOfOneDirection) {
    const struct {
        double ratio;
        int n;
        double drift, factor;
    } cases[] = {
        {1.0 / 120.001, 2, 0.00004, 0.75},
        {0.004, 2, 0.001, 1.0},
        {0.0041, 2, 0.015, 1.0},
        {0.0041, 2, 0.0149, 0.75},
        {0.0, 0, 0.0, 1.0},
        {0.0061, 3, 0.0, 0.75},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(WallEffectFactor(c.ratio, c.n, c.drift), c.factor) << c.ratio << " " << c.drift;
}

}  // namespace
}  // namespace engineering::risk
