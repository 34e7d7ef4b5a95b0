#include "common/geometry/arc_points.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using common::ArcLists;
using common::ArcPoints;

class ArcPointsTest : public testing::Test {
protected:
    void SetUp() override { ArcLists = common::ArcListState{}; }
};

TEST_F(ArcPointsTest, ArcAboveTheChord) {
    double h = 2;
    int32_t n = 16;
    ASSERT_EQ(ArcPoints(0, 0, 10, 0, h, 0, 0, n), 17);
    const auto& L = ArcLists;
    EXPECT_NEAR(L.ArcX[1], 0, 1e-5);
    EXPECT_NEAR(L.ArcY[1], 0, 1e-5);
    EXPECT_NEAR(L.ArcX[17], 10, 1e-5);
    EXPECT_NEAR(L.ArcY[17], 0, 1e-5);
    EXPECT_NEAR(L.ArcX[9], 5, 1e-5);
    EXPECT_NEAR(L.ArcY[9], 2, 1e-5);
    EXPECT_NEAR(L.ArcX[100], 5, 1e-5);
    EXPECT_NEAR(L.ArcY[100], 2, 1e-5);
    const double R = 7.25;
    EXPECT_NEAR(L.ArcX[101], 2 * R * std::asin(5 / R), 1e-4);
    // Every point lies on the circle about (5, -5.25).
    for (int i = 1; i <= 17; ++i) EXPECT_NEAR(std::hypot(L.ArcX[i] - 5, L.ArcY[i] + 5.25), R, 1e-4) << i;
    EXPECT_EQ(h, 2);
}

TEST_F(ArcPointsTest, NegativeHeightBulgesRight) {
    double h = -2;
    int32_t n = 16;
    ASSERT_EQ(ArcPoints(0, 0, 10, 0, h, 0, 0, n), 17);
    EXPECT_NEAR(ArcLists.ArcX[9], 5, 1e-5);
    EXPECT_NEAR(ArcLists.ArcY[9], -2, 1e-5);
    EXPECT_NEAR(ArcLists.ArcX[1], 0, 1e-5);
}

struct HeightCase {
    double in;
    int result;
    double out;
};

TEST_F(ArcPointsTest, HeightsAtAndAboveHalfTheChord) {
    for (const HeightCase c : {HeightCase{5, 17, 5}, HeightCase{7, 17, 5}, HeightCase{-7, 17, -5},
                               HeightCase{10, 17, 5}, HeightCase{10.5, 0, 10.5}, HeightCase{0, 0, 0}}) {
        double h = c.in;
        int32_t n = 16;
        EXPECT_EQ(ArcPoints(0, 0, 10, 0, h, 0, 0, n), c.result) << c.in;
        EXPECT_EQ(h, c.out) << c.in;
        if (c.result > 0) {
            // A half circle of radius 5 about (5, 0).
            EXPECT_NEAR(ArcLists.ArcX[9], 5, 1e-5);
            // On the side of the height's sign, as a lower arc is.
            EXPECT_NEAR(ArcLists.ArcY[9], c.out, 1e-5) << c.in;
            EXPECT_NEAR(ArcLists.ArcY[100], c.out, 1e-5) << c.in;
            for (int i = 1; i <= 17; ++i) EXPECT_GE(ArcLists.ArcY[i] * c.out, -1e-4) << c.in << " " << i;
        }
    }
}

// A half circle on a chord in any direction lies on the side the height's
// sign gives: to the left of P1 -> P2 for a positive height.
TEST_F(ArcPointsTest, AHalfCircleTakesTheSideOfItsSign) {
    const struct {
        double x1, y1, x2, y2;
    } chords[] = {{0, 0, 10, 0}, {10, 0, 0, 0}, {0, 0, 0, 10}, {0, 10, 0, 0}, {0, 0, 6, 8}, {6, 8, 0, 0}};
    for (const auto& c : chords)
        for (const double sign : {1.0, -1.0}) {
            double h = sign * 9;
            int32_t n = 16;
            ASSERT_EQ(ArcPoints(c.x1, c.y1, c.x2, c.y2, h, 0, 0, n), 17);
            // The left normal of the chord, times the sign, from its mid point.
            const double len = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
            const double nx = -(c.y2 - c.y1) / len * sign, ny = (c.x2 - c.x1) / len * sign;
            const double mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
            EXPECT_NEAR(ArcLists.ArcX[9], mx + 5 * nx, 1e-4) << c.x1 << "," << c.y1 << " " << sign;
            EXPECT_NEAR(ArcLists.ArcY[9], my + 5 * ny, 1e-4) << c.x1 << "," << c.y1 << " " << sign;
            EXPECT_NEAR(ArcLists.ArcX[1], c.x1, 1e-4);
            EXPECT_NEAR(ArcLists.ArcY[17], c.y2, 1e-4);
        }
}

TEST_F(ArcPointsTest, ZeroChordBuildsNothing) {
    double h = 1;
    int32_t n = 16;
    ArcLists.ArcX[1] = 77;
    EXPECT_EQ(ArcPoints(3, 3, 3, 3, h, 0, 0, n), 0);
    EXPECT_EQ(ArcLists.ArcX[1], 77);
}

TEST_F(ArcPointsTest, SegmentCountRaisedAndBounded) {
    double h = 2;
    int32_t n = 4;
    EXPECT_EQ(ArcPoints(0, 0, 10, 0, h, 0, 0, n), 17);
    EXPECT_EQ(n, 16);
    // Too many segments would run into the mid point at position 100.
    n = 150;
    EXPECT_EQ(ArcPoints(0, 0, 10, 0, h, 0, 0, n), common::ArcMaxSegments + 1);
    EXPECT_EQ(n, common::ArcMaxSegments);
    EXPECT_NEAR(ArcLists.ArcX[n + 1], 10, 1e-4);
    EXPECT_NEAR(ArcLists.ArcX[100], 5, 1e-4);  // the mid point is not overwritten
    n = 60;
    EXPECT_EQ(ArcPoints(0, 0, 10, 0, h, 0.5, 0.5, n), 2 * common::ArcMaxRingSegments + 2);
    EXPECT_EQ(n, common::ArcMaxRingSegments);
}

TEST_F(ArcPointsTest, RingBand) {
    double h = 2;
    int32_t n = 16;
    ASSERT_EQ(ArcPoints(0, 0, 10, 0, h, 0.5, 0.5, n), 34);
    const auto& L = ArcLists;
    for (int i = 1; i <= 17; ++i) EXPECT_NEAR(std::hypot(L.ArcX[i] - 5, L.ArcY[i] + 5.25), 7.75, 1e-4) << i;
    for (int i = 18; i <= 34; ++i) EXPECT_NEAR(std::hypot(L.ArcX[i] - 5, L.ArcY[i] + 5.25), 6.75, 1e-4) << i;
    // The outer arc runs from the P1 side to the P2 side, the inner one back.
    EXPECT_LT(L.ArcX[1], L.ArcX[17]);
    EXPECT_GT(L.ArcX[18], L.ArcX[34]);
    EXPECT_NEAR(L.ArcX[18], L.ArcX[17] - (L.ArcX[17] - 5) * (1.0 / 7.75), 1e-3);
}

TEST_F(ArcPointsTest, ReversedChordStillStartsAtP1) {
    double h = 2;
    int32_t n = 16;
    ASSERT_EQ(ArcPoints(10, 0, 0, 0, h, 0, 0, n), 17);
    EXPECT_NEAR(ArcLists.ArcX[1], 10, 1e-5);
    EXPECT_NEAR(ArcLists.ArcX[17], 0, 1e-5);
    EXPECT_NEAR(ArcLists.ArcY[9], -2, 1e-5);  // left of the direction 10 -> 0 is down
}

// The turn from the chord towards the arc's middle point: for a rise of
// 0.4 over a chord of 8 the middle point lies 0.4 beside the chord's
// middle, 4 along it, so the turn is atan(0.4 / 4) = atan(0.1), to the left
// of the chord for a positive rise. The end tangents' angle lies a whole
// turn away for an arc to the right of a chord along +x, or to the left of
// one just below +x: the turn stays small there too. The directions are
// single-precision angles: the turns agree to 1e-6.
TEST_F(ArcPointsTest, TheMiddleTurnIsHalfTheEndTangentsTurnFromTheChord) {
    const double t = std::atan(0.1);
    const double dy = 8 * std::sin(-0.05), dx = 8 * std::cos(-0.05);
    const struct {
        double x2, y2, rise, want;
    } cases[] = {
        {8, 0, 0.4, t},
        {8, 0, -0.4, -t},
        {-8, 0, 0.4, t},
        {-8, 0, -0.4, -t},
        {dx, dy, 0.4, t},
        {dx, -dy, -0.4, -t},
        {8, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double rise = c.rise;
        EXPECT_NEAR(common::ArcMiddleTurn(0, 0, c.x2, c.y2, rise), c.want, 1e-6)
            << "chord to (" << c.x2 << ", " << c.y2 << "), rise " << c.rise;
    }
}

}  // namespace
