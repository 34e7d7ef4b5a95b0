// The basement building period check of both programs: the whole building's
// period against 1.1 times the top period, in single precision.

#include "engineering/seismic/basement_period_check.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(BasementPeriodCheck, BelowOneTenthAboveTheTopPeriodByTheRules) {
    struct Case {
        float All, Top;
        bool Viewer, Printer;
    };
    // 1.1 x 1.0 = 1.1: 1.05 holds in both, 1.10 only where the limit passes
    // (the printed chapter), 1.12 in neither; no period of the whole
    // building never holds.
    const Case cases[] = {
        {1.05f, 1.0f, true, true},
        {1.10f, 1.0f, false, true},
        {1.12f, 1.0f, false, false},
        {0.0f, 1.0f, false, false},
        // 1.1 x 0.5 = 0.55 exactly in single precision.
        {0.55f, 0.5f, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BasementPeriodHolds(c.All, c.Top, BasementPeriodRules{false}), c.Viewer) << c.All << " " << c.Top;
        EXPECT_EQ(BasementPeriodHolds(c.All, c.Top, BasementPeriodRules{true}), c.Printer) << c.All << " " << c.Top;
    }
    // X at the limit, Y below it.
    EXPECT_EQ(BasementPeriodFlags(1.10f, 1.0f, 0.9f, 1.0f, BasementPeriodRules{false}), 2);
    EXPECT_EQ(BasementPeriodFlags(1.10f, 1.0f, 0.9f, 1.0f, BasementPeriodRules{true}), 3);
}

}  // namespace
}  // namespace engineering
