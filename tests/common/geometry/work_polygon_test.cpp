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

}  // namespace
