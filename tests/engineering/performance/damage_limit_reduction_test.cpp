// The shear-stress reduction factor of the concrete damage limits and its
// class text, at the bounds and between them.

#include <gtest/gtest.h>

#include <string>

#include "engineering/performance/damage_limit_reduction.h"

namespace engineering::test {
namespace {

TEST(DamageLimitReduction, FallsFromOneToHalfBetweenTheBounds) {
    struct Case {
        float r;
        double cb;
        const char* text;
    } cases[] = {
        {0.0f, 1.0, "  < 0.65"},  {0.65f, 1.0, "  < 0.65"}, {0.66f, 1 - (0.66f - 0.65) * 0.5 / 0.65, "  > 0.65"},
        {0.975f, 0.75, "  > 0.65"}, {1.0f, 1 - 0.35 * 0.5 / 0.65, "  > 0.65"}, {1.3f, 0.5, "  > 0.65"},
        {1.31f, 0.5, "  > 1.30"}, {2.0f, 0.5, "  > 1.30"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DamageLimitReduction(c.r), c.cb, 1e-6) << c.r;
        EXPECT_EQ(std::string(DamageLimitClassText(c.r)), c.text) << c.r;
    }
    // r = 1.0 by hand: 1 - 0.35 · 0.5 / 0.65 = 0.730769...
    EXPECT_NEAR(DamageLimitReduction(1.0f), 0.730769, 1e-6);
}

}  // namespace
}  // namespace engineering::test
