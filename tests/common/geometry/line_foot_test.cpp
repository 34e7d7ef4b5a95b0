/*
 * Checks that ProjectPointOnLine returns the distance from a point to a line and overwrites px and
 * py with the foot, so both are set again before each later call.
 */
#include "common/geometry/line_foot.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectPointOnLine, FeetOnVerticalHorizontalAndSlopedLines) {
    double px = 3, py = 7;
    EXPECT_FLOAT_EQ(common::ProjectPointOnLine(1, 0, 1, 10, px, py), 2);
    EXPECT_EQ(px, 1);
    EXPECT_EQ(py, 7);
    px = 3, py = 7;
    EXPECT_FLOAT_EQ(common::ProjectPointOnLine(0, 2, 10, 2, px, py), 5);
    EXPECT_EQ(px, 3);
    EXPECT_EQ(py, 2);
    px = 0, py = 2;
    EXPECT_NEAR(common::ProjectPointOnLine(0, 0, 1, 1, px, py), 1.41421356, 1e-6);
    EXPECT_NEAR(px, 1, 1e-12);
    EXPECT_NEAR(py, 1, 1e-12);
}

}  // namespace
