/*
 * Checks the arc laid over a chord from its height: the tangent point and angle go back to the
 * caller, while the centre, end points and apex land in slots 100 to 103 of the shared ArcLists.
 * ArcX[200] is an input, so the lists are reset before each test.
 */
#include "virmon/sheets/arc_centre.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/geometry/arc_points.h"

namespace {

using common::ArcLists;

class ArcCentreTest : public testing::Test {
protected:
    void SetUp() override { ArcLists = common::ArcListState{}; }
};

TEST_F(ArcCentreTest, TangentPointCentreAndOffsetCircle) {
    double h = 2, tx = 0, ty = 0;
    // Radius (5 * 5 + 2 * 2) / (2 * 2) = 7.25 puts the centre at 2 - 7.25 = -5.25.
    const double r = virmon::ArcCentrePoints(0, 0, 10, 0, h, tx, ty);
    EXPECT_NEAR(tx, 5, 1e-5);
    EXPECT_NEAR(ty, 7.25 * 7.25 / 5.25 - 5.25, 1e-5);
    EXPECT_NEAR(r, std::atan(ty / 5), 1e-5);
    EXPECT_NEAR(ArcLists.ArcX[100], 5, 1e-5);
    EXPECT_NEAR(ArcLists.ArcY[100], -5.25, 1e-5);
    EXPECT_NEAR(ArcLists.ArcX[101], 0, 1e-5);
    EXPECT_NEAR(ArcLists.ArcX[102], 10, 1e-5);
    EXPECT_NEAR(ArcLists.ArcY[103], 2, 1e-5);  // the apex

    ArcLists.ArcX[200] = 1;  // an offset radius
    virmon::ArcCentrePoints(0, 0, 10, 0, h, tx, ty);
    EXPECT_NEAR(ArcLists.ArcY[103], 3, 1e-5);
    EXPECT_NEAR(std::hypot(ArcLists.ArcX[101] - 5, ArcLists.ArcY[101] + 5.25), 8.25, 1e-4);
}

TEST_F(ArcCentreTest, NegativeHalfCircleAndZeroHeight) {
    double h = -9, tx = 0, ty = 0;
    // The height is passed by reference and cut to half the chord, keeping its sign.
    virmon::ArcCentrePoints(0, 0, 10, 0, h, tx, ty);
    EXPECT_EQ(h, -5);
    EXPECT_NEAR(ArcLists.ArcY[100], 0, 1e-5);
    EXPECT_NEAR(ArcLists.ArcY[103], -5, 1e-5);

    h = 0;
    tx = ty = 42;
    ArcLists.ArcX[100] = 77;
    // Zero height returns 0 and leaves earlier results standing.
    EXPECT_EQ(virmon::ArcCentrePoints(0, 0, 10, 0, h, tx, ty), 0);
    EXPECT_EQ(tx, 42);
    EXPECT_EQ(ArcLists.ArcX[100], 77);
}

}  // namespace
