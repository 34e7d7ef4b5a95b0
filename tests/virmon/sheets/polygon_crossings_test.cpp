/*
 * Cuts lines and segments against closed polygons and checks both the returned code and the
 * crossing lists left in the shared Sheets state. ClipLineToPolygon also moves the line ends
 * passed to it by reference, while SegmentPolygonCrossings leaves its points, with interpolated
 * levels, in CrossPoint1 and CrossPoint2. The fixture resets the state before a test, since a list
 * would otherwise still hold the previous result.
 */
#include "virmon/sheets/polygon_crossings.h"

#include <vector>

#include <gtest/gtest.h>

#include "sheet_fixture.h"

namespace {

using virmon::ClipLineToPolygon;
using virmon::Sheets;

// The first point is repeated at the end, so four sides need five points, and callers pass 4 as
// the count.
std::vector<gui::PointApi> Square() { return {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}; }

class PolygonCrossingsTest : public testing::Test {
protected:
    void SetUp() override { sheettest::ResetSheetState(); }
};

TEST_F(PolygonCrossingsTest, LineAcrossASquare) {
    const auto sq = Square();
    float x1 = -1000, y1 = 50, x2 = 1000, y2 = 50;
    EXPECT_EQ(ClipLineToPolygon(x1, y1, x2, y2, sq, 4, 1), 1);
    EXPECT_FLOAT_EQ(x1, 0);
    EXPECT_FLOAT_EQ(x2, 100);
    EXPECT_FLOAT_EQ(y1, 50);
    const auto& L = Sheets.ClipPoints1;
    // Element 0 of the list carries the number of crossings in x; the points themselves start at
    // element 1.
    EXPECT_EQ(L[0].x, 2);
    // Two crossings stay in scan order.
    EXPECT_EQ(L[1], (gui::PointApi{100, 50}));
    EXPECT_EQ(L[2], (gui::PointApi{0, 50}));
}

TEST_F(PolygonCrossingsTest, VertexCountsOnce) {
    const auto sq = Square();
    float x1 = -10, y1 = -10, x2 = 110, y2 = 110;
    // The diagonal runs through two corners, and a corner lies on two sides, yet two crossings are
    // counted and not four. The last argument, 2, selects ClipPoints2.
    EXPECT_EQ(ClipLineToPolygon(x1, y1, x2, y2, sq, 4, 2), 1);
    EXPECT_EQ(Sheets.ClipPoints2[0].x, 2);
    EXPECT_NEAR(x1, 0, 1e-3);
    EXPECT_NEAR(x2, 100, 1e-3);
    EXPECT_EQ(Sheets.ClipPoints1[0].x, 0);  // the other list is untouched
}

TEST_F(PolygonCrossingsTest, ConcaveOutlineCrossedFourTimes) {
    const std::vector<gui::PointApi> u{{0, 0},   {100, 0},  {100, 100}, {70, 100}, {70, 30},
                                       {30, 30}, {30, 100}, {0, 100},   {0, 0}};
    float x1 = 1000, y1 = 50, x2 = -1000, y2 = 50;
    EXPECT_EQ(ClipLineToPolygon(x1, y1, x2, y2, u, 8, 1), 2);
    // The line runs from right to left, but the four crossings are sorted by rising x, so its
    // start becomes 0 and its end 100: the direction is turned round.
    EXPECT_FLOAT_EQ(x1, 0);
    EXPECT_FLOAT_EQ(x2, 100);
    const auto& L = Sheets.ClipPoints1;
    ASSERT_EQ(L[0].x, 4);
    EXPECT_EQ(L[1].x, 0);
    EXPECT_EQ(L[2].x, 30);
    EXPECT_EQ(L[3].x, 70);
    EXPECT_EQ(L[4].x, 100);
}

TEST_F(PolygonCrossingsTest, TouchingOrMissingLeavesTheLine) {
    const auto sq = Square();
    // At y = 0 the line lies along a side, at y = -5 it misses the square; both return 0 and keep
    // the ends.
    for (float y : {0.0f, -5.0f}) {
        float x1 = -10, y1 = y, x2 = 110, y2 = y;
        EXPECT_EQ(ClipLineToPolygon(x1, y1, x2, y2, sq, 4, 1), 0) << y;
        EXPECT_EQ(x1, -10);
        EXPECT_EQ(x2, 110);
    }
}

TEST_F(PolygonCrossingsTest, AtMostTenCrossings) {
    // A comb whose teeth a level line crosses 14 times.
    std::vector<gui::PointApi> comb{{0, 0}};
    for (int i = 0; i < 7; ++i) {
        comb.push_back({20 * i + 5, 100});
        comb.push_back({20 * i + 15, 0});
    }
    comb.push_back({150, -20});
    comb.push_back({0, -20});
    comb.push_back({0, 0});
    float x1 = -1, y1 = 50, x2 = 200, y2 = 50;
    EXPECT_EQ(ClipLineToPolygon(x1, y1, x2, y2, comb, static_cast<int>(comb.size()) - 1, 1), 2);
    EXPECT_EQ(Sheets.ClipPoints1[0].x, 10);
}

TEST_F(PolygonCrossingsTest, SegmentCrossingsNearestFirstWithLevels) {
    const std::vector<virmon::Point3S> sq{{0, 0, 0}, {100, 0, 10}, {100, 100, 20}, {0, 100, 30}, {0, 0, 0}};
    EXPECT_EQ(virmon::SegmentPolygonCrossings(-10, 25, 110, 25, sq, 4), 1);
    EXPECT_FLOAT_EQ(Sheets.CrossPoint1[1].x, 0);
    // The side from (0, 100) to (0, 0) falls from level 30 to 0, so at y = 25 the level is 30 *
    // 0.25 = 7.5.
    EXPECT_FLOAT_EQ(Sheets.CrossPoint1[1].z, 7.5);
    EXPECT_FLOAT_EQ(Sheets.CrossPoint2[1].x, 100);
    EXPECT_FLOAT_EQ(Sheets.CrossPoint2[1].z, 12.5);
    EXPECT_EQ(virmon::SegmentPolygonCrossings(-10, 125, 110, 125, sq, 4), 0);
}

TEST(SegmentValueAtPoint, FeetBeyondTheEndsAreReflected) {
    EXPECT_DOUBLE_EQ(virmon::SegmentValueAtPoint(0, 0, 10, 10, 0, 20, 5, 3), 15);
    // The foot at 12 is 2 past the end at 10, so it counts as 8 and gives 10 + 8 = 18.
    EXPECT_NEAR(virmon::SegmentValueAtPoint(0, 0, 10, 10, 0, 20, 12, 3), 18, 1e-5);
    EXPECT_NEAR(virmon::SegmentValueAtPoint(0, 0, 10, 10, 0, 20, -2, 3), 12, 1e-5);
    EXPECT_DOUBLE_EQ(virmon::SegmentValueAtPoint(0, 0, 10, 10, 0, 10, 7, 3), 10);
    // Both ends coincide, so there is no length to divide by and the first end's value, 4, is
    // returned.
    EXPECT_DOUBLE_EQ(virmon::SegmentValueAtPoint(1, 1, 4, 1, 1, 9, 7, 3), 4);
}

}  // namespace
