#include "dralip/plan/arc_tangent.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/geometry/arc_points.h"

namespace dralip::test {
namespace {

class ArcTangentPointTest : public testing::Test {
protected:
    void SetUp() override { common::ArcLists = common::ArcListState{}; }
};

TEST_F(ArcTangentPointTest, TangentsMeetAboveTheBulge) {
    double a = 2, bx = 0, by = 0;
    const double angle = ArcTangentPoint(0, 0, 10, 0, a, bx, by);
    const auto& arc = common::ArcLists;
    EXPECT_NEAR(arc.ArcX[50], 5, 1e-5);
    EXPECT_NEAR(arc.ArcY[50], -5.25, 1e-5);
    // B lies on the bisector, on the bulge side, and the tangent at P1 is square to the radius.
    EXPECT_NEAR(bx, 5, 1e-5);
    EXPECT_GT(by, 2);
    EXPECT_NEAR((bx - 0) * (0 - arc.ArcX[50]) + (by - 0) * (0 - arc.ArcY[50]), 0, 1e-4);
    EXPECT_NEAR(angle, std::atan2(by, bx), 1e-6);
    // With no radial offset, points 101 and 102 are the chord ends; 103 is the apex.
    EXPECT_NEAR(arc.ArcX[101], 0, 1e-5);
    EXPECT_NEAR(arc.ArcY[101], 0, 1e-5);
    EXPECT_NEAR(arc.ArcX[102], 10, 1e-5);
    EXPECT_NEAR(arc.ArcX[103], 5, 1e-5);
    EXPECT_NEAR(arc.ArcY[103], 2, 1e-5);
    EXPECT_EQ(a, 2);

    // The other sign mirrors everything about the chord.
    double b = -2, cx = 0, cy = 0;
    const double mirrored = ArcTangentPoint(0, 0, 10, 0, b, cx, cy);
    EXPECT_NEAR(cx, bx, 1e-5);
    EXPECT_NEAR(cy, -by, 1e-5);
    EXPECT_NEAR(arc.ArcY[50], 5.25, 1e-5);
    EXPECT_NEAR(arc.ArcY[103], -2, 1e-5);
    EXPECT_NEAR(std::sin(mirrored), -std::sin(angle), 1e-6);
}

TEST_F(ArcTangentPointTest, SagittaLimitsAndDegenerateInput) {
    double a = 4.995, bx = 0, by = 0;  // 0.999 of the half chord: kept
    ArcTangentPoint(0, 0, 10, 0, a, bx, by);
    EXPECT_EQ(a, 4.995);
    a = -7;  // beyond: a half circle, written back
    ArcTangentPoint(0, 0, 10, 0, a, bx, by);
    EXPECT_EQ(a, -5);
    EXPECT_NEAR(common::ArcLists.ArcX[50], 5, 1e-6);

    bx = by = 42;
    a = 0;
    EXPECT_EQ(ArcTangentPoint(0, 0, 10, 0, a, bx, by), 0);
    a = 1;
    EXPECT_EQ(ArcTangentPoint(3, 3, 3, 3, a, bx, by), 0);  // no chord
    EXPECT_EQ(bx, 42);
    EXPECT_EQ(by, 42);
}

TEST_F(ArcTangentPointTest, RadialOffsetMovesTheThreePointsOutward) {
    common::ArcLists.ArcX[200] = 1;
    double a = 2, bx = 0, by = 0;
    ArcTangentPoint(0, 0, 10, 0, a, bx, by);
    const auto& arc = common::ArcLists;
    EXPECT_NEAR(std::hypot(arc.ArcX[101] - 5, arc.ArcY[101] + 5.25), 8.25, 1e-4);
    EXPECT_NEAR(arc.ArcY[103], 3, 1e-5);
}

}  // namespace
}  // namespace dralip::test
