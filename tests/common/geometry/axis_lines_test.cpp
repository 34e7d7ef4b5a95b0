#include "common/geometry/axis_lines.h"

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"

namespace {

using common::Axes;

class AxisLinesTest : public testing::Test {
protected:
    void SetUp() override { Axes = common::AxisState{}; }
    static void X(int pos, float a, float b) { Axes.XAxisTable[pos] = {a, b, ""}; }
    static void Y(int pos, float a, float b) { Axes.YAxisTable[pos] = {a, b, ""}; }
};

TEST_F(AxisLinesTest, DistanceFromAnXAxis) {
    X(1, 0, 5);  // x = 5
    float fx = 0, fy = 0;
    EXPECT_FLOAT_EQ(common::DistanceToAxis(1001, 8, 3, fx, fy), -3);
    EXPECT_FLOAT_EQ(fx, 5);
    EXPECT_FLOAT_EQ(fy, 3);
    EXPECT_FLOAT_EQ(common::DistanceToAxis(1001, 2, 3, fx, fy), 3);
    EXPECT_FLOAT_EQ(common::DistanceToAxis(1001, 5, 7, fx, fy), 0);
}

TEST_F(AxisLinesTest, AnAxisAtTheLastPositionsSurvivesADistance) {
    X(1, 0, 5);      // x = 5
    Y(999, 0.25f, 40);  // a project axis y = 0.25x + 40 at id 2999
    X(999, 0.5f, -3);   // and x = 0.5y - 3 at id 1999
    Y(1, 0, 0);      // y = 0
    float fx = 0, fy = 0;
    // From x = 5 the point (8, 3) is 3 to the greater-x side: -3, foot (5, 3).
    EXPECT_FLOAT_EQ(common::DistanceToAxis(1001, 8, 3, fx, fy), -3);
    EXPECT_FLOAT_EQ(fx, 5);
    EXPECT_FLOAT_EQ(fy, 3);
    // From y = 0 the point (4, 2) is 2 to the greater-y side: -2, foot (4, 0).
    EXPECT_FLOAT_EQ(common::DistanceToAxis(2001, 4, 2, fx, fy), -2);
    // Both axes at position 999 are as the project gave them.
    EXPECT_EQ(Axes.YAxisTable[999].Coefficient1, 0.25f);
    EXPECT_EQ(Axes.YAxisTable[999].Coefficient2, 40);
    EXPECT_EQ(Axes.XAxisTable[999].Coefficient1, 0.5f);
    EXPECT_EQ(Axes.XAxisTable[999].Coefficient2, -3);
}

TEST_F(AxisLinesTest, DistanceFromAYAxis) {
    Y(1, 0, 0);  // y = 0
    float fx = 0, fy = 0;
    EXPECT_FLOAT_EQ(common::DistanceToAxis(2001, 4, 2, fx, fy), -2);
    EXPECT_FLOAT_EQ(fx, 4);
    EXPECT_FLOAT_EQ(fy, 0);
    EXPECT_FLOAT_EQ(common::DistanceToAxis(2001, 4, -2, fx, fy), 2);
}

TEST_F(AxisLinesTest, DistanceFromASlopedAxis) {
    Y(2, 1, 0);  // y = x
    float fx = 0, fy = 0;
    EXPECT_NEAR(common::DistanceToAxis(2002, 0, 2, fx, fy), -1.41421356, 1e-6);
    EXPECT_NEAR(fx, 1, 1e-6);
    EXPECT_NEAR(fy, 1, 1e-6);
}

TEST_F(AxisLinesTest, AngleBetweenAxes) {
    X(1, 0, 5);    // x = 5
    Y(1, 0, 0);    // y = 0
    Y(2, 1, 0);    // y = x
    X(2, 1, 0);    // x = y
    X(500, 0, 3);
    X(1000, 0, 1);
    EXPECT_FLOAT_EQ(common::AngleDeg(1001, 2001), 90);
    EXPECT_FLOAT_EQ(common::AngleDeg(2001, 1001), 90);
    EXPECT_FLOAT_EQ(common::AngleDeg(2002, 2001), 45);
    EXPECT_NEAR(common::AngleDeg(1002, 2002), 0, 1e-5);
    EXPECT_FLOAT_EQ(common::AngleDeg(2000, 1500), 0);
    EXPECT_FLOAT_EQ(common::AngleDeg(0, 2001), 0);
    EXPECT_FLOAT_EQ(common::AngleDeg(2001, 0), 0);
    EXPECT_NEAR(common::AngleDeg(1002, 1001), 45, 1e-5);
}

}  // namespace
