/*
 * Scales and shifts the three parts of packed colours and compares the results with values worked
 * out by hand.
 */
#include "common/ui/colour_shade.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitRgb, ScalesEachPartRoundsToEvenAndCaps) {
    using gui::RGB;
    EXPECT_EQ(common::SplitRgb(RGB(15, 71, 113), 0.8, 0), RGB(12, 57, 90));  // 56.8 -> 57, 90.4 -> 90
    EXPECT_EQ(common::SplitRgb(RGB(5, 15, 200), 0.5, 0), RGB(2, 8, 100));    // 2.5 -> 2, 7.5 -> 8
    EXPECT_EQ(common::SplitRgb(RGB(200, 100, 0), 2, 10), RGB(255, 210, 10));
    // 10 - 50 = -40 is held at 0.
    EXPECT_EQ(common::SplitRgb(RGB(10, 100, 0), 1, -50), RGB(0, 50, 0));
}

}  // namespace
