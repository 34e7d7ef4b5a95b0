// A column's reach below the building's lowest level and the ties over it,
// as both take-offs count them, worked by hand.

#include <gtest/gtest.h>

#include "engineering/quantity/column_foundation_extension.h"

namespace {

using engineering::ColumnExtensionTies;
using engineering::ColumnFoundationExtension;

// The lowest level at 0.80 m: a column whose bottom lies at 0 reaches 0.80 m
// below it, one at -1.00 m 1.80 m; with the option off, on a member below,
// or standing on or above the lowest level, none (a column of an upper
// storey standing at 3.00 m is not extended down to level 0).
TEST(ColumnFoundationExtension, OnlyAColumnBelowTheLowestLevelWithTheOptionOnReachesDown) {
    const struct {
        double bottom, lowest;
        bool raised, memberBelow;
        double extension;
    } cases[] = {
        {0.0, 0.8, true, false, 0.8},   {-1.0, 0.8, true, false, 1.8}, {-1.0, 0.8, false, false, 0},
        {-1.0, 0.8, true, true, 0},     {0.8, 0.8, true, false, 0},    {3.0, 0.8, true, false, 0},
        {-1.0, 0.0, true, false, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ColumnFoundationExtension(c.bottom, c.lowest, c.raised, c.memberBelow), c.extension, 1e-12)
            << c.bottom << " " << c.lowest << " " << c.raised << c.memberBelow;
}

// Whole end spacings over the extension: 1.00 m at 10 cm 10 ties, 0.55 m at
// 10 cm 5, 0.80 m at 15 cm 5; no ties without an extension or a spacing.
TEST(ColumnFoundationExtension, TiesAtTheEndSpacingOverTheExtension) {
    EXPECT_DOUBLE_EQ(ColumnExtensionTies(1.0, 10), 10);
    EXPECT_DOUBLE_EQ(ColumnExtensionTies(0.55, 10), 5);
    EXPECT_DOUBLE_EQ(ColumnExtensionTies(0.8, 15), 5);
    EXPECT_DOUBLE_EQ(ColumnExtensionTies(0, 10), 0);
    EXPECT_DOUBLE_EQ(ColumnExtensionTies(1.0, 0), 0);
}

}  // namespace
