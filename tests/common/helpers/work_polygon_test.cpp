#include "common/helpers/work_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/rt/errors.h"

namespace common {
namespace {

const double kPi = 4 * std::atan(1.0);

class WorkPolygonTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorkPolygon = WorkPolygonState{};
        PolygonSections = PolygonSectionState{};
    }
    void TearDown() override {
        WorkPolygon = WorkPolygonState{};
        PolygonSections = PolygonSectionState{};
    }

    static void Points(std::initializer_list<PolygonPoint> pts) {
        long i = 1;
        for (const auto& p : pts) PolygonSections.PolygonPointList[i++] = p;
    }
    static void Outline(std::initializer_list<std::pair<float, float>> pts) {
        std::int32_t i = 0;
        for (const auto& [x, y] : pts) {
            ++i;
            WorkPolygon.WorkPolygonX[i] = x;
            WorkPolygon.WorkPolygonY[i] = y;
        }
        WorkPolygon.WorkPolygonCount = i;
    }
    static void Circle(int points, double diameter) {
        const double r = diameter / 2;
        for (int i = 1; i <= points; ++i) {
            const double a = 2 * kPi * (i - 1) / (points - 1);
            WorkPolygon.WorkPolygonX[i] = static_cast<float>(r * std::cos(a));
            WorkPolygon.WorkPolygonY[i] = static_cast<float>(r * std::sin(a));
        }
        WorkPolygon.WorkPolygonCount = points;
    }
};

TEST_F(WorkPolygonTest, LoadElementPolygonClosesTheOutline) {
    Points({{0, 0, 101}, {4, 0, 101}, {4, 2, 101}, {0, 0, 0}, {0, 0, 0}});
    LoadElementPolygon(101);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 4);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[4], 0.0f);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[2], 4.0f);
    EXPECT_EQ(WorkPolygon.WorkPolygonY[3], 2.0f);
}

TEST_F(WorkPolygonTest, LoadElementPolygonScansPastASingleEmptyTag) {
    Points({{1, 1, 101}, {0, 0, 0}, {7, 8, 102}, {0, 0, 0}, {0, 0, 0}, {9, 9, 102}});
    LoadElementPolygon(102);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 2);   // the point after the two empty tags is not read
    EXPECT_EQ(WorkPolygon.WorkPolygonX[1], 7.0f);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[2], 7.0f);
}

TEST_F(WorkPolygonTest, LoadElementPolygonEdgeCases) {
    Points({{1, 1, 101}, {2, 2, 101}, {0, 0, 0}, {0, 0, 0}});
    LoadElementPolygon(99);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 0);
    LoadElementPolygon(101);
    LoadElementPolygon(555);   // no points: one point left over from before
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 1);
    EXPECT_EQ(WorkPolygon.WorkPolygonX[1], 1.0f);
    // A list tagged to its very end is read without passing the table.
    for (long i = 1; i <= 8000; ++i) PolygonSections.PolygonPointList[i] = {0, 0, 777};
    PolygonSections.PolygonPointList[8000] = {5, 5, 778};
    LoadElementPolygon(778);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 2);
    // More than 499 points pass the work polygon.
    EXPECT_THROW(LoadElementPolygon(777), rt::VbError);
}

TEST_F(WorkPolygonTest, AreaCentroidAndInertia) {
    Outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    float area = 0, iy = 0, ix = 0, ixy = -1;
    PolygonAreaCentroid(area, iy, ix, ixy);
    EXPECT_EQ(area, 100.0f);
    EXPECT_EQ(PolygonSections.SectionCentroidX, 5.0f);
    EXPECT_EQ(PolygonSections.SectionCentroidY, 5.0f);
    EXPECT_EQ(PolygonSections.SectionAreaHundredths, 1.0f);
    EXPECT_EQ(PolygonSections.PolygonOrientation, -1);
    EXPECT_NEAR(iy * 10000, 833.333, 1e-3);
    EXPECT_NEAR(ix * 10000, 833.333, 1e-3);
    EXPECT_EQ(ixy, 0.0f);

    Outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});   // clockwise
    PolygonAreaCentroid(area, iy, ix, ixy);
    EXPECT_EQ(area, 100.0f);
    EXPECT_EQ(PolygonSections.PolygonOrientation, 1);
    EXPECT_EQ(PolygonSections.SectionCentroidX, 5.0f);

    Outline({{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}});
    PolygonAreaCentroid(area, iy, ix, ixy);
    EXPECT_NEAR(iy * 10000, 10.0 * 20 * 20 * 20 / 12, 1e-2);
    EXPECT_NEAR(ix * 10000, 20.0 * 10 * 10 * 10 / 12, 1e-2);
}

TEST_F(WorkPolygonTest, DegeneratePolygonLeavesNoOldArea) {
    Outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    float area, iy, ix, ixy;
    PolygonAreaCentroid(area, iy, ix, ixy);
    Outline({{2, 2}, {4, 4}, {2, 2}});
    PolygonAreaCentroid(area, iy, ix, ixy);
    EXPECT_EQ(area, 0.0f);
    EXPECT_EQ(PolygonSections.SectionCentroidX, 0.0f);
    EXPECT_EQ(PolygonSections.SectionAreaHundredths, 0.0f);
}

TEST_F(WorkPolygonTest, CircleStopsAfterTheCircleTest) {
    Circle(60, 40);
    std::int16_t sx = 40, sy = 40;
    std::int32_t signature = -7;
    float en = -1, em = -1;
    PolygonColumnDirection(sx, sy, signature, en, em);
    EXPECT_EQ(signature, -7);
    EXPECT_EQ(sx, 40);
    EXPECT_EQ(sy, 40);
}

TEST_F(WorkPolygonTest, ThinRectangleSetsItsSizes) {
    Outline({{0, 0}, {100, 0}, {100, 20}, {0, 20}, {0, 0}});
    std::int16_t sx = 0, sy = 0;
    std::int32_t signature = 0;
    float en = 0, em = 0;
    PolygonColumnDirection(sx, sy, signature, en, em);
    EXPECT_EQ(sx, 100);
    EXPECT_EQ(sy, 20);
    EXPECT_FLOAT_EQ(em, 100);
    EXPECT_FLOAT_EQ(en, 20);
    // A / P x 10000 x n + cx + 10 cy = 2000 / 240 x 10000 x 5 + 50 + 100.
    EXPECT_EQ(signature, 416817);

    // Standing along y the sizes go the other way round.
    Outline({{0, 0}, {20, 0}, {20, 100}, {0, 100}, {0, 0}});
    PolygonColumnDirection(sx, sy, signature, en, em);
    EXPECT_EQ(sx, 20);
    EXPECT_EQ(sy, 100);
}

TEST_F(WorkPolygonTest, SquarishSectionKeepsItsSizes) {
    Outline({{0, 0}, {50, 0}, {50, 40}, {0, 40}, {0, 0}});
    std::int16_t sx = 7, sy = 9;
    std::int32_t signature = 0;
    float en = 0, em = 0;
    PolygonColumnDirection(sx, sy, signature, en, em);
    EXPECT_EQ(sx, 7);
    EXPECT_EQ(sy, 9);
    EXPECT_FLOAT_EQ(em, 50);
    EXPECT_FLOAT_EQ(en, 40);
    EXPECT_NE(signature, 0);
}

}  // namespace
}  // namespace common
