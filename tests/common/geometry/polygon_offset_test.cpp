/*
 * Checks that OffsetPolygon moves the outline in the global WorkPolygon outwards for a positive
 * distance and inwards for a negative one. It works in place, so Load has to run again before each
 * new offset.
 */
#include "common/geometry/polygon_offset.h"

#include <vector>

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"

namespace {

using common::WorkPolygon;

// Points go in from position 1, and the count includes the repeated closing point: the square
// gives 5.
void Load(const std::vector<std::pair<float, float>>& pts) {
    WorkPolygon = common::WorkPolygonState{};
    int i = 0;
    for (auto [x, y] : pts) {
        ++i;
        WorkPolygon.WorkPolygonX[i] = x;
        WorkPolygon.WorkPolygonY[i] = y;
    }
    WorkPolygon.WorkPolygonCount = i;
}

void ExpectPoint(int i, double x, double y) {
    EXPECT_NEAR(WorkPolygon.WorkPolygonX[i], x, 1e-5) << "point " << i;
    EXPECT_NEAR(WorkPolygon.WorkPolygonY[i], y, 1e-5) << "point " << i;
}

TEST(OffsetPolygon, GrowsASquareInEitherOrientation) {
    Load({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    common::OffsetPolygon(1);
    ExpectPoint(1, -1, -1);
    ExpectPoint(2, 3, -1);
    ExpectPoint(3, 3, 3);
    ExpectPoint(4, -1, 3);
    ExpectPoint(5, -1, -1);

    // The same square with its corners in the opposite order: +1 still grows it, so the sign
    // follows the inside, not the winding.
    Load({{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}});
    common::OffsetPolygon(1);
    ExpectPoint(1, -1, -1);
    ExpectPoint(2, -1, 3);
    ExpectPoint(3, 3, 3);
    ExpectPoint(4, 3, -1);
}

TEST(OffsetPolygon, ShrinksAndZeroLeavesIt) {
    Load({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    common::OffsetPolygon(-0.5);
    ExpectPoint(1, 0.5, 0.5);
    ExpectPoint(3, 1.5, 1.5);
    Load({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    // One float step above 2, compared exactly below: recomputing the corner could round it away.
    WorkPolygon.WorkPolygonX[2] = 2.0000002f;
    common::OffsetPolygon(0);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[2], 2.0000002f);
}

TEST(OffsetPolygon, LongOutlinesAreMovedWhole) {
    // 300 points along the sides of a 30 x 30 square: every point is moved
    // from the outline as it was, also past position 100.
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 75; ++i) pts.push_back({i * 0.4f, 0});
    for (int i = 0; i < 75; ++i) pts.push_back({30, i * 0.4f});
    for (int i = 0; i < 75; ++i) pts.push_back({30 - i * 0.4f, 30});
    for (int i = 0; i < 75; ++i) pts.push_back({0, 30 - i * 0.4f});
    pts.push_back(pts.front());
    Load(pts);
    common::OffsetPolygon(1);
    ExpectPoint(1, -1, -1);
    ExpectPoint(76, 31, -1);
    ExpectPoint(151, 31, 31);
    // Position 200 is step 49 of the third side: x = 30 - 19.6 = 10.4 stays and y goes from 30 to
    // 31.
    ExpectPoint(200, 30 - 49 * 0.4, 31);
    ExpectPoint(226, -1, 31);
    ExpectPoint(301, -1, -1);
}

}  // namespace
