/*
 * Finds the point at a given fraction of a path's length, once from lengths stored in
 * Sheets.PathPoints and once measured from Sheets.BarPointX and BarPointY. The fraction is passed
 * by reference and comes back as the index of the point that ends the segment found, so a test
 * sets it again before the next call.
 */
#include "virmon/sheets/polyline_points.h"

#include <gtest/gtest.h>

#include "virmon/sheets/sheet_state.h"

namespace {

using virmon::Sheets;

class PolylinePointsTest : public testing::Test {
protected:
    void SetUp() override {
        Sheets = virmon::SheetState{};
        const float xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
        for (int i = 0; i < 3; ++i) {
            Sheets.PathPoints[i] = {xs[i], ys[i], i == 0 ? 0.0f : 10.0f, 0};
            Sheets.BarPointX[i] = xs[i];
            Sheets.BarPointY[i] = ys[i];
        }
    }
};

TEST_F(PolylinePointsTest, PointAtAFractionOfStoredLengths) {
    double f = 0.75;
    virmon::PointS p = virmon::PolylinePointAtFraction(0, 2, f);
    // The path is 10 + 10 = 20 long, so 0.75 means 15: 5 into the second segment, at (10, 5).
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_EQ(f, 2);
    f = 1.2;
    p = virmon::PolylinePointAtFraction(0, 2, f);
    // A fraction above 1 gives the point (0, 0) and leaves the argument as it was.
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(f, 1.2);
    // A stored zero length stops at the segment's start.
    Sheets.PathPoints[1].SegLength = 0;
    f = 0;
    p = virmon::PolylinePointAtFraction(0, 2, f);
    EXPECT_EQ(f, 1);
    EXPECT_FLOAT_EQ(p.x, 0);
}

TEST_F(PolylinePointsTest, PointAtAFractionOfMeasuredLengths) {
    double f = 0.25;
    virmon::PointS p = virmon::OutlinePointAtFraction(0, 2, f);
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_EQ(f, 1);
    // A repeated point is passed over.
    Sheets.BarPointX[3] = 10;
    Sheets.BarPointY[3] = 10;
    f = 1.0;
    p = virmon::OutlinePointAtFraction(0, 3, f);
    EXPECT_EQ(f, 2);
    EXPECT_FLOAT_EQ(p.y, 10);
}

}  // namespace
