// The shear-stress reduction factor of the concrete damage limits and its
// class text, at the bounds and between them, under the rules of the
// viewer's tables (bounds as singles), of the printed hinge tables (ratio
// and factor in single precision too) and of the printed strain report
// (bounds as doubles).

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

// The hinge tables' factor: 1 up to a shear stress ratio of 0.65, falling
// linearly to 0.5 at 1.3 and 0.5 above (r = 0.975: 1 − 0.325·0.5/0.65 =
// 0.75; r = 0.8: 1 − 0.15·0.5/0.65 = 0.884615).
TEST(DamageLimitReduction, OneUpTo065LinearTo13HalfAbove) {
    struct Case {
        double r, factor;
    };
    const Case cases[] = {
        {0.0, 1.0},  {0.5, 1.0},          {0.65, 1.0},  {0.975, 0.75},
        {1.3, 0.5},  {1.3000001, 0.5},    {2.0, 0.5},   {0.8, 1 - 0.15 * 0.5 / 0.65},
        // Just above 0.65 in double precision but 0.65 in single precision.
        {0.650000001, 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(DamageLimitReduction(c.r), c.factor, 1e-12) << c.r;
    EXPECT_EQ(DamageLimitReduction(0.650000001), 1.0);
}

// The three rule sets at the values where they part:
//  - r = 0.650000001 is 0.65 as a single: 1 with single bounds; with double
//    bounds it is above 0.65: 1 − 0.000000001·0.5/0.65 = 0.99999999923;
//  - r = 1.3000000001 is the single 1.29999995231628, not above 1.3f: on
//    the line with single bounds, the viewer's 1 − 0.6500000001·0.5/0.65 =
//    0.49999999992, the printed tables' from the single ratio 1 −
//    0.64999995231628·0.5/0.65 = 0.50000003668, as a single 0.500000059604645;
//    above 1.3 with double bounds: 0.5;
//  - r = 0.8 in single precision is 0.800000011920929: the printed tables'
//    factor float(1 − 0.150000011920929·0.5/0.65) = float(0.88461537544) =
//    0.884615361690521, the viewer's 1 − 0.15·0.5/0.65 = 0.884615384615.
TEST(DamageLimitReduction, TheRulesOfEachTable) {
    const DamageLimitReductionRules viewer{}, printed{true, true}, strain{false, false};
    const struct {
        double r;
        DamageLimitReductionRules rules;
        double factor;
    } cases[] = {
        {0.650000001, viewer, 1.0},
        {0.650000001, printed, 1.0},
        {0.650000001, strain, 1 - 0.000000001 * 0.5 / 0.65},
        {1.3000000001, viewer, 1 - 0.6500000001 * 0.5 / 0.65},
        {1.3000000001, printed, 0.500000059604645},
        {1.3000000001, strain, 0.5},
        {0.8, viewer, 0.884615384615},
        {0.8, printed, 0.884615361690521},
        {0.8, strain, 0.884615384615},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DamageLimitReduction(c.r, c.rules), c.factor, 1e-11)
            << c.r << " single bounds " << c.rules.SingleBounds << " single values " << c.rules.SingleValues;
}

}  // namespace
}  // namespace engineering::test
