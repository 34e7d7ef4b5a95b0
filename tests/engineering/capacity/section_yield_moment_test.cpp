#include "engineering/capacity/section_yield_moment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

// 30 × 50 with 6.03 cm² (3ø16), cover 3, fy 4200, Ec 300000: n = 6.667,
// ρ = 0.004277, k = 0.2120, x = 9.96 cm, zc = x/3, My = 11.06 t·m.
TEST(SectionYieldMoment, UltimateByHand) {
    const YieldSection s{30, 50, 6.03, 0, 3};
    EXPECT_NEAR(SectionYieldMomentUltimate(s, 4200, 2000000, 300000), 6.03 * 4200 * (47 - 9.9627 / 3) / 100000, 1e-3);
    EXPECT_NEAR(SectionYieldMomentUltimate(s, 4200, 2000000, 300000), 11.06, 0.005);
}

// Compression bars raise the resultant: zc falls below x/3 towards d′ and
// the lever arm grows.
TEST(SectionYieldMoment, CompressionBarsLengthenTheLever) {
    const YieldSection single{30, 50, 6.03, 0, 3}, doubly{30, 50, 6.03, 4.02, 3};
    EXPECT_GT(SectionYieldMomentUltimate(doubly, 4200, 2000000, 300000),
              SectionYieldMomentUltimate(single, 4200, 2000000, 300000));
}

// The user-defined bar material's smaller modulus puts the neutral axis
// higher: a longer lever, the same tension force.
TEST(SectionYieldMoment, SofterSteelGivesAShallowerNeutralAxis) {
    const YieldSection s{30, 50, 6.03, 0, 3};
    const double stiff = SectionYieldMomentUltimate(s, 4200, 2000000, 300000);
    const double soft = SectionYieldMomentUltimate(s, 4200, 550000, 300000);
    EXPECT_GT(soft, stiff);
    EXPECT_LT(soft, 6.03 * 4200 * 47 / 100000);
}

// Working stress with fs 1900: x = 14.09 cm, My = 4.85 t·m.
TEST(SectionYieldMoment, WorkingStressByHand) {
    const YieldSection s{30, 50, 6.03, 0, 3};
    const double x = 15 * 6.03 / 30 * (std::sqrt(1 + 30.0 * 47 / (7.5 * 6.03)) - 1);
    EXPECT_NEAR(x, 14.09, 0.01);
    EXPECT_NEAR(SectionYieldMomentWorking(s, 1900), 6.03 * 1900 * (47 - x / 3) / 100000, 1e-9);
    EXPECT_NEAR(SectionYieldMomentWorking(s, 1900), 4.85, 0.005);
}

struct EmptyCase {
    YieldSection s;
    const char* what;
};

TEST(SectionYieldMoment, NoBarsOrNoSectionGiveNothing) {
    const EmptyCase cases[] = {
        {{30, 50, 0, 0, 3}, "no bars"},
        {{0, 50, 6.03, 0, 3}, "no width"},
        {{30, 3, 6.03, 0, 3}, "no depth"},
    };
    for (const EmptyCase& c : cases) {
        EXPECT_EQ(SectionYieldMomentUltimate(c.s, 4200, 2000000, 300000), 0) << c.what;
        EXPECT_EQ(SectionYieldMomentWorking(c.s, 1900), 0) << c.what;
    }
    // Working stress ignores the compression bars: without tension bars, 0.
    EXPECT_EQ(SectionYieldMomentWorking({30, 50, 0, 6.03, 3}, 1900), 0);
}

}  // namespace
}  // namespace engineering
