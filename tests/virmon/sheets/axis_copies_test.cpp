/*
 * Checks copies of an axis into a given table slot, parallel through a point or at a perpendicular
 * distance. The slot goes in as a bare index and comes back as an axis code, 1000 higher for an X
 * axis (x = a * y + b) and 2000 higher for a Y axis (y = a * x + b).
 */
#include "model/geometry/axis_copies.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "sheet_fixture.h"

using namespace model;

namespace {

using common::Axes;

class AxisCopiesTest : public testing::Test {
protected:
    void SetUp() override { Axes = common::AxisState{}; }
};

TEST_F(AxisCopiesTest, ParallelAxisThroughAPoint) {
    sheettest::SetXAxis(3, 0.5f, 1);
    int32_t slot = 925;
    model::ParallelAxisThroughPoint(1003, slot, 10, 4);
    EXPECT_EQ(slot, 1925);
    EXPECT_EQ(Axes.XAxisTable[925].Coefficient1, 0.5f);
    // The slope stays and the intercept is solved: 10 - 0.5 * 4 = 8.
    EXPECT_EQ(Axes.XAxisTable[925].Coefficient2, 8);
    sheettest::SetYAxis(3, 2, 1);
    slot = 925;
    model::ParallelAxisThroughPoint(2003, slot, 1, 7);
    EXPECT_EQ(slot, 2925);
    EXPECT_EQ(Axes.YAxisTable[925].Coefficient2, 5);
}

TEST_F(AxisCopiesTest, CopyAtAPerpendicularDistance) {
    sheettest::SetYAxis(4, 1, 0);  // y = x
    int32_t slot = 991;
    model::CopyNodeWithOffset(2004, slot, 1);
    EXPECT_EQ(slot, 2991);
    EXPECT_EQ(Axes.YAxisTable[991].Coefficient1, 1);
    // A distance d moves the intercept by d * sqrt(1 + a * a).
    EXPECT_NEAR(Axes.YAxisTable[991].Coefficient2, std::sqrt(2.0), 1e-6);
    sheettest::SetXAxis(4, 0, 5);  // x = 5
    slot = 992;
    model::CopyNodeWithOffset(1004, slot, -0.25);
    EXPECT_EQ(slot, 1992);
    EXPECT_FLOAT_EQ(common::AxisCrossX(1992, 2004), 4.75f);
}

}  // namespace
