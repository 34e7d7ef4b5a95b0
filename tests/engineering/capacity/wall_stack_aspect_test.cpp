#include "engineering/capacity/wall_stack_aspect.h"

#include <gtest/gtest.h>

#include <map>

namespace engineering {
namespace {

// A wall stack's height from the level under its lowest member, or from the
// basement level where that lies at or above it, and over a 250 cm side.
TEST(WallStackAspect, HeightFromTheBasementWhereItLiesHigher) {
    struct Case {
        double top, under, basement, side, height, aspect;
    };
    const Case cases[] = {
        {9, 0, 3, 250, 6, 2.4},      // a stack from the foundation: 100 · (9 − 3) / 250
        {9, 3, 3, 250, 6, 2.4},      // from the basement level itself
        {9, 6, 3, 250, 3, 1.2},      // above the basement: 100 · (9 − 6) / 250
        {9, 0, 0, 250, 9, 3.6},      // no basement
        {9, 0, 3, 0, 6, 0},          // no side
        {4.5, -3, 0, 300, 4.5, 1.5}, // a stack from a pit below level 0
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(WallStackHeight(c.top, c.under, c.basement), c.height) << c.top << " " << c.under;
        EXPECT_NEAR(WallStackAspect(c.top, c.under, c.basement, c.side), c.aspect, 1e-12) << c.top << " " << c.under;
    }
}

// The stack's ends: the links are followed to the last member, and a link
// out of range, to the member itself or round a loop ends the walk.
TEST(WallStackAspect, StackEnds) {
    const std::map<std::int32_t, std::int32_t> below{{7, 4}, {4, 1}, {1, 0}, {5, 5}, {6, 9}, {2, 3}, {3, 2}};
    auto link = [&below](std::int32_t at) {
        const auto it = below.find(at);
        return it == below.end() ? 0 : it->second;
    };
    EXPECT_EQ(StackEnd(7, 8, link), 1);
    EXPECT_EQ(StackEnd(1, 8, link), 1);
    EXPECT_EQ(StackEnd(5, 8, link), 5);  // links to itself
    EXPECT_EQ(StackEnd(6, 8, link), 6);  // 9 is no member of 1..8
    EXPECT_EQ(StackEnd(2, 8, link), 2);  // 2 → 3 → 2 …: eight steps at most, back at 2
}

}  // namespace
}  // namespace engineering
