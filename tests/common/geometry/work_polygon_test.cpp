#include "common/geometry/work_polygon.h"

#include <gtest/gtest.h>

namespace {

using common::WorkPolygon;

void SetSquare() {
    WorkPolygon = common::WorkPolygonState{};
    const float xs[] = {0, 2, 2, 0, 0}, ys[] = {0, 0, 2, 2, 0};
    for (int i = 0; i < 5; ++i) {
        WorkPolygon.WorkPolygonX[i + 1] = xs[i];
        WorkPolygon.WorkPolygonY[i + 1] = ys[i];
    }
    WorkPolygon.WorkPolygonCount = 5;
}

TEST(WorkPolygon, RotateQuarterTurnCounterClockwise) {
    SetSquare();
    common::RotatePolygon(1.5707963267948966);
    EXPECT_NEAR(WorkPolygon.WorkPolygonX[2], 0, 1e-5);
    EXPECT_NEAR(WorkPolygon.WorkPolygonY[2], 2, 1e-5);
    EXPECT_NEAR(WorkPolygon.WorkPolygonX[3], -2, 1e-5);
    EXPECT_NEAR(WorkPolygon.WorkPolygonY[3], 2, 1e-5);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[1], 0);  // the origin stays
}

TEST(WorkPolygon, RotateByZeroChangesNothing) {
    SetSquare();
    WorkPolygon.WorkPolygonX[2] = 2.0000001f;
    common::RotatePolygon(0);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[2], 2.0000001f);
}

TEST(WorkPolygon, ExtentsAndMeans) {
    SetSquare();
    common::PolygonExtents();
    EXPECT_EQ(WorkPolygon.PolygonMaxX, 2);
    EXPECT_EQ(WorkPolygon.PolygonMinY, 0);
    // The closing point counts in the sums: (0+2+2+0+0) / 4.
    EXPECT_EQ(WorkPolygon.PolygonMeanX, 1);
}

TEST(WorkPolygon, ExtentsOfEmptyAndFarPolygons) {
    WorkPolygon = common::WorkPolygonState{};
    common::PolygonExtents();
    EXPECT_EQ(WorkPolygon.PolygonMaxX, -1000);
    EXPECT_EQ(WorkPolygon.PolygonMinX, 1000);
    // Points beyond the start values keep the start value on the other side.
    WorkPolygon.WorkPolygonCount = 1;
    WorkPolygon.WorkPolygonX[1] = 2000;
    WorkPolygon.WorkPolygonY[1] = 5;
    common::PolygonExtents();
    EXPECT_EQ(WorkPolygon.PolygonMinX, 1000);
    EXPECT_EQ(WorkPolygon.PolygonMaxX, 2000);
}

// A 40 × 60 section about its centre: the corners turn clockwise from the
// lower left and close; an odd size keeps its half in single precision;
// what stood after the closing point is cleared.
TEST(WorkPolygon, CentredRectangle) {
    WorkPolygon = common::WorkPolygonState{};
    WorkPolygon.WorkPolygonX[6] = 7;
    WorkPolygon.WorkPolygonY[6] = 7;
    common::CentredRectangle(40, 60);
    const float xs[] = {-20, -20, 20, 20, -20, 0}, ys[] = {-30, 30, 30, -30, -30, 0};
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 5);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(WorkPolygon.WorkPolygonX[i + 1], xs[i]) << i;
        EXPECT_EQ(WorkPolygon.WorkPolygonY[i + 1], ys[i]) << i;
    }
    EXPECT_EQ(WorkPolygon.PolygonMinX, -20);
    EXPECT_EQ(WorkPolygon.PolygonMaxY, 30);
    // The closing corner counts in the means: -20 / 4 and -30 / 4.
    EXPECT_FLOAT_EQ(WorkPolygon.PolygonMeanX, -5);
    EXPECT_FLOAT_EQ(WorkPolygon.PolygonMeanY, -7.5);
    common::CentredRectangle(25.3, 0);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[3], static_cast<float>(25.3 / 2));
    EXPECT_EQ(WorkPolygon.PolygonMaxY, 0);
}

}  // namespace
