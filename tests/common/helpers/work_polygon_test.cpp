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

// A ring section as one closed outline: the outer circle of radius `outer`
// counter-clockwise, a step in to the inner circle of radius `inner`, that
// circle clockwise and the step back out; `segments` edges on each circle,
// 2 (segments + 1) + 1 points in all.
void Ring(int segments, double outer, double inner) {
    WorkPolygonState& w = WorkPolygon;
    std::int32_t i = 0;
    const auto add = [&](double x, double y) {
        ++i;
        w.WorkPolygonX[i] = static_cast<float>(x);
        w.WorkPolygonY[i] = static_cast<float>(y);
    };
    for (int j = 0; j <= segments; ++j) {
        const double a = 2 * kPi * j / segments;
        add(outer * std::cos(a), outer * std::sin(a));
    }
    for (int j = 0; j <= segments; ++j) {
        const double a = -2 * kPi * j / segments;
        add(inner * std::cos(a), inner * std::sin(a));
    }
    add(outer, 0);
    w.WorkPolygonCount = i;
}

// The ring test, worked with the closed forms of regular N-gons (N = 29 edges
// on each circle, 61 points): area A = N/2 (Ro² - Ri²) sin(2pi/N) and
// moment I = N/24 (Ro⁴ - Ri⁴) sin(2pi/N) (2 + cos(2pi/N)), the same about
// both axes, so |Iyy - Ixx| is about 0; the two steps cancel.
TEST_F(WorkPolygonTest, RingStopsUnlessItsMomentIsFarOff) {
    // Diameters 60 and 40, section sizes 60 x 60: A = 1558.54, pi r² = 2827.43
    // (r = 30), |A - pi r²| = 1268.9 is not a full circle; pi r² - A = 1268.9 >
    // 1000, ri = sqrt(1268.9 / pi) = 20.097, pi r⁴/4 - pi ri⁴/4 = 508044.7 against
    // I = 502576.7: 5468 below 10 000 000, a ring. Nothing is set.
    Ring(29, 30, 20);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 61);
    std::int16_t sx = 60, sy = 60;
    std::int32_t signature = -7;
    float en = -1, em = -1;
    PolygonColumnDirection(sx, sy, signature, en, em);
    EXPECT_EQ(signature, -7);
    EXPECT_EQ(sx, 60);
    EXPECT_EQ(sy, 60);
    EXPECT_EQ(en, -1);
    EXPECT_EQ(em, -1);

    // Diameters 300 and 280 with section sizes 200 x 200 (r = 100): A = 9039.51,
    // pi r² - A = 22376.4, ri = 84.396, pi r⁴/4 - pi ri⁴/4 = 38 695 046 against
    // I = 94 399 365: 55.7 million off, not a ring. The analysis goes on: the
    // extents of the short edges (at most 32.4 cm) are within 3 times of each
    // other, so the sizes stay; P = 2N (Ro + Ri) sin(pi/N) + 2 x 20 = 1838.562,
    // the signature A / P x 10000 x 61 + cx + 10 cy = 2 999 137.16 (centroid 0).
    Ring(29, 150, 140);
    sx = sy = 200;
    PolygonColumnDirection(sx, sy, signature, en, em);
    EXPECT_EQ(sx, 200);
    EXPECT_EQ(sy, 200);
    EXPECT_NEAR(signature, 2999137, 2);
    EXPECT_NEAR(em, 32.44, 0.05);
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
