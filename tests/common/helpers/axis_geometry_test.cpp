/*
 * Checks the plane geometry built on the global Axes tables: crossings and angles of axes, new
 * axes laid through points, and helpers for vector directions, angle means and distances. An X
 * axis is x = slope * y + offset with id 1000 + position, a Y axis is y = slope * x + offset with
 * id 2000 + position. Tests that need axes fill the tables first and then pass ids, while the
 * vector tests read a side value that VectorAngle leaves in Axes.
 */
#include "common/helpers/axis_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/rt/errors.h"

namespace common {
namespace {

const double kPi = 4 * std::atan(1.0);

// Axes is global, so it is reset on both sides of a test: axes or a direction left behind would
// otherwise reach the next one.
class AxisGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { Axes = AxisState{}; }
    void TearDown() override { Axes = AxisState{}; }
    static void X(int i, float slope, float offset) { Axes.XAxisTable[i] = {slope, offset, ""}; }
    static void Y(int i, float slope, float offset) { Axes.YAxisTable[i] = {slope, offset, ""}; }
};

TEST_F(AxisGeometryTest, CrossingOfTheTwoFamilies) {
    X(1, 0, 5);   // x = 5
    Y(1, 0, 3);   // y = 3
    EXPECT_EQ(AxisCrossX(1001, 2001), 5.0f);
    EXPECT_EQ(AxisCrossY(1001, 2001), 3.0f);
    EXPECT_EQ(AxisCrossX(2001, 1001), 5.0f);   // either order
    EXPECT_EQ(AxisCrossY(2001, 1001), 3.0f);
    // Sloped axes: x = 0.5 y + 1 and y = 0.25 x + 2.
    X(2, 0.5f, 1);
    Y(2, 0.25f, 2);
    // Putting one equation into the other gives x = (sx * oy + ox) / (1 - sx * sy) = 2 / 0.875,
    // about 2.2857, and y = 2.25 / 0.875, about 2.5714. The work is in double and rounded to float
    // once, hence the exact comparison.
    const double x = (0.5 * 2 + 1) / (1 - 0.25 * 0.5);
    const double y = (1 * 0.25 + 2) / (1 - 0.5 * 0.25);
    EXPECT_EQ(AxisCrossX(1002, 2002), static_cast<float>(x));
    EXPECT_EQ(AxisCrossY(1002, 2002), static_cast<float>(y));
}

TEST_F(AxisGeometryTest, ParallelAndUndefinedCrossingsGiveZero) {
    Y(1, 0, 3);
    Y(2, 0, 7);
    EXPECT_EQ(AxisCrossX(2001, 2002), 0.0f);
    EXPECT_EQ(AxisCrossY(2001, 2002), 0.0f);
    X(1, 1, 0);
    // Both equations describe the same line, so the divisor 1 - 1 * 1 is zero and the result has
    // to be 0 instead of a division.
    Y(3, 1, 0);   // slopes with a product of 1: x = y and y = x
    EXPECT_EQ(AxisCrossX(1001, 2003), 0.0f);
    EXPECT_EQ(AxisCrossX(0, 2001), 0.0f);
    EXPECT_EQ(AxisCrossX(1001, 0), 0.0f);
    EXPECT_EQ(AxisCrossY(3001, 2001), 0.0f);
    EXPECT_EQ(AxisCrossY(1001, 3001), 0.0f);
    EXPECT_EQ(AxisCrossX(-5, 2001), 0.0f);   // damaged ids never index the tables
    EXPECT_EQ(AxisCrossY(1001, -2001), 0.0f);
}

TEST_F(AxisGeometryTest, TwoAxesOfOneFamily) {
    Y(1, 0, 3);
    Y(2, 1, 1);   // y = x + 1 meets y = 3 at x = 2
    EXPECT_EQ(AxisCrossX(2001, 2002), 2.0f);
    EXPECT_EQ(AxisCrossY(2001, 2002), 3.0f);
    X(1, 0, 4);
    X(2, -1, 10);  // x = -y + 10 meets x = 4 at y = 6
    EXPECT_EQ(AxisCrossX(1001, 1002), 4.0f);
    EXPECT_EQ(AxisCrossY(1001, 1002), 6.0f);
}

// An index without its thousands is read by argument place: the first 7 is X axis 7 and the second
// is Y axis 7.
TEST_F(AxisGeometryTest, BareIndexesTakeTheFamilyOfTheirPlace) {
    X(7, 0, 11);
    Y(7, 0, 13);
    EXPECT_EQ(AxisCrossX(7, 7), 11.0f);   // X axis 7, Y axis 7
    EXPECT_EQ(AxisCrossY(7, 7), 13.0f);
    EXPECT_EQ(AxisIndex(2007), 7);
    EXPECT_EQ(AxisIndex(1007), 7);
    EXPECT_EQ(AxisIndex(7), 7);
}

// The crossing as a point is the two co-ordinates asked for one by one,
// defined or not.
TEST_F(AxisGeometryTest, CrossingAsAPointIsItsTwoCoordinates) {
    X(1, 0, 5);
    Y(1, 0, 3);
    X(2, 0.5f, 1);
    Y(2, 0.25f, 2);
    Y(3, 1, 1);
    X(3, 1, 0);
    Y(4, 1, 0);
    // Besides plain crossings in either order, the pairs cover one family (2001, 2003), bare
    // indexes (2, 2), an axis with itself, a slope product of 1, and ids outside both families.
    const std::int32_t pairs[][2] = {{1001, 2001}, {2001, 1001}, {1002, 2002}, {2001, 2003}, {1001, 1002},
                                     {2, 2},       {2001, 2001}, {1003, 2004}, {0, 2001},    {1001, 3001},
                                     {-5, 2001}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::to_string(p[0]) + " " + std::to_string(p[1]));
        const AxisPoint c = AxisCrossing(p[0], p[1]);
        EXPECT_EQ(c.x, AxisCrossX(p[0], p[1]));
        EXPECT_EQ(c.y, AxisCrossY(p[0], p[1]));
    }
    const AxisPoint sloped = AxisCrossing(1002, 2002);
    EXPECT_EQ(sloped.x, static_cast<float>((0.5 * 2 + 1) / (1 - 0.25 * 0.5)));
    EXPECT_EQ(sloped.y, static_cast<float>((1 * 0.25 + 2) / (1 - 0.5 * 0.25)));
    EXPECT_EQ(AxisCrossing(1003, 2004).x, 0.0f);  // slopes with a product of 1
}

TEST_F(AxisGeometryTest, AxisAngles) {
    Y(1, 1, 0);
    X(1, 1, 0);
    Y(2, 0, 0);
    X(2, 0, 0);
    // The slope 1 line reads 135, not 45, and x = y gives the same angle as y = x because they are
    // one line.
    EXPECT_NEAR(AxisAngleDeg(2001), 135, 1e-4);
    EXPECT_NEAR(AxisAngleDeg(1001), 135, 1e-4);
    EXPECT_EQ(AxisAngleDeg(2002), 0.0f);
    EXPECT_EQ(AxisAngleDeg(1002), 90.0f);
    // A bare index names no family here and gives 0, unlike in the crossings; 3005 throws where a
    // crossing would give 0.
    EXPECT_EQ(AxisAngleDeg(5), 0.0f);
    EXPECT_THROW(AxisAngleDeg(3005), rt::VbError);   // outside the tables
}

TEST_F(AxisGeometryTest, AxisThroughAPointSquareToAnother) {
    Y(1, 0.5f, 0);
    // k goes in as a free table position and comes back as a full id. The new axis belongs to the
    // other family, with the base slope negated: x = -0.5 * y + 7 passes through (4, 6), as -3 + 7
    // = 4.
    std::int32_t k = 901;
    SetAxisLine(2001, k, 4, 6);
    EXPECT_EQ(k, 1901);
    EXPECT_EQ(Axes.XAxisTable[901].Coefficient1, -0.5f);
    EXPECT_EQ(Axes.XAxisTable[901].Coefficient2, 7.0f);
    X(1, 2, 0);
    k = 902;
    SetAxisLine(1001, k, 1, 3);
    EXPECT_EQ(k, 2902);
    EXPECT_EQ(Axes.YAxisTable[902].Coefficient1, -2.0f);
    EXPECT_EQ(Axes.YAxisTable[902].Coefficient2, 5.0f);   // y = -2 x + 5 through (1, 3)
}

TEST_F(AxisGeometryTest, AxisThroughTwoPoints) {
    std::int32_t k = 995;
    // The longer extent picks the family, which keeps the slope within -1 to 1: 10 across and 2 up
    // make a Y axis of slope 2 / 10.
    EXPECT_TRUE(SetAxisLine2P(k, 0, 0, 10, 2));
    EXPECT_EQ(k, 2995);
    EXPECT_FLOAT_EQ(Axes.YAxisTable[995].Coefficient1, 0.2f);
    k = 996;
    EXPECT_TRUE(SetAxisLine2P(k, 0, 0, 2, 2));   // a tie makes an X axis
    EXPECT_EQ(k, 1996);
    EXPECT_EQ(Axes.XAxisTable[996].Coefficient1, 1.0f);
    k = 997;
    // Points this close together define no direction: the call reports false and leaves both k and
    // the tables as they were.
    EXPECT_FALSE(SetAxisLine2P(k, 0, 0, 0.005, 0.009));
    EXPECT_EQ(k, 997);
    EXPECT_EQ(Axes.XAxisTable[997].Coefficient1, 0.0f);
    EXPECT_EQ(Axes.YAxisTable[997].Coefficient1, 0.0f);
    // The new axes cross where expected.
    k = 990;
    // k and m now hold 1990 and 2991, so they can go straight into the crossing calls.
    SetAxisLine2P(k, 1, 1, 1, 9);   // x = 1
    std::int32_t m = 991;
    SetAxisLine2P(m, 0, 4, 8, 4);   // y = 4
    EXPECT_EQ(AxisCrossX(k, m), 1.0f);
    EXPECT_EQ(AxisCrossY(k, m), 4.0f);
}

TEST_F(AxisGeometryTest, VectorAngleQuadrantsAndSideValue) {
    // The arguments are x1, x2, y1, y2, so this vector is (1, -1). The result is in radians from 0
    // up to a full turn, while the side value is in degrees with y turned; its conversion uses
    // 3.14159, hence the small excess over 45.
    EXPECT_FLOAT_EQ(VectorAngle(0, 1, 0, -1), static_cast<float>(7 * kPi / 4));
    EXPECT_NEAR(Axes.LastDirectionDeg, 45 * kPi / 3.14159, 1e-9);   // about 45.00004
    EXPECT_FLOAT_EQ(Axes.LastDirectionDegS, static_cast<float>(Axes.LastDirectionDeg));

    struct Case { double x2, y2; double angle; };
    const Case cases[] = {
        {1, 0, 0}, {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2},
        {1, 1, kPi / 4}, {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(VectorAngle(0, c.x2, 0, c.y2), static_cast<float>(c.angle)) << c.x2 << "," << c.y2;
    }
    // Equal points leave the same 270 as a vector straight up, so the side value alone can't tell
    // them apart.
    VectorAngle(3, 3, 4, 4);
    EXPECT_EQ(Axes.LastDirectionDeg, 270);   // two equal points
    VectorAngle(0, 0, 0, 1);                 // straight up in plan: 270 with y turned
    EXPECT_EQ(Axes.LastDirectionDeg, 270);
    VectorAngle(0, 0, 0, -1);
    EXPECT_EQ(Axes.LastDirectionDeg, 90);
    VectorAngle(0, -1, 0, 0);
    EXPECT_EQ(Axes.LastDirectionDeg, 180);
}

// The side value alone, worked without leaving it behind: the values
// VectorAngle leaves for the same vectors.
TEST_F(AxisGeometryTest, SideDirectionIsTheSideValueLeftNothingElse) {
    // A marker no direction gives: it must still stand after the direct calls, and is checked
    // before the loop, where VectorAngle overwrites it.
    Axes.LastDirectionDeg = -7;
    EXPECT_NEAR(VectorSideDirection(0, 1, 0, -1), 45 * kPi / 3.14159, 1e-9);
    EXPECT_EQ(VectorSideDirection(0, 0, 0, 1), 270);
    EXPECT_EQ(VectorSideDirection(0, 0, 0, -1), 90);
    EXPECT_EQ(VectorSideDirection(0, -1, 0, 0), 180);
    EXPECT_EQ(VectorSideDirection(3, 3, 4, 4), 270);
    EXPECT_EQ(Axes.LastDirectionDeg, -7);
    for (const auto& [x2, y2] : {std::pair{1.0, 1.0}, {-1.0, 1.0}, {-1.0, -1.0}, {2.0, -0.5}}) {
        VectorAngle(0, x2, 0, y2);
        EXPECT_EQ(VectorSideDirection(0, x2, 0, y2), Axes.LastDirectionDeg) << x2 << "," << y2;
    }
}

TEST_F(AxisGeometryTest, AngleDifferencesAndMeans) {
    // Angles are compared as undirected lines, so the result stays within 0 to 90: 10 and 350
    // differ by 340, which is 160 after taking off 180, and so 20.
    EXPECT_FLOAT_EQ(AngleDiff90(10, 350), 20);
    EXPECT_FLOAT_EQ(AngleDiff90(0, 90), 90);
    EXPECT_FLOAT_EQ(AngleDiff90(30, 200), 10);
    EXPECT_FLOAT_EQ(AngleDiff90Wrap(350, 10), 20);
    EXPECT_FLOAT_EQ(AngleDiff90Wrap(0, 135), 45);
    EXPECT_FLOAT_EQ(AngleDiff90Wrap(10, 100), 90);

    double a1 = 10, a2 = 170;
    // 10 and 170 are lines only 20 apart, so the smaller is raised by 180 before averaging: (190 +
    // 170) / 2 = 180, which folds back to 0.
    EXPECT_DOUBLE_EQ(WeightedAngleMean(a1, 1, a2, 1), 0);
    EXPECT_EQ(a1, 190);      // the raised value goes back to the caller
    EXPECT_EQ(a2, 170);
    float f1 = 170, f2 = 10;
    EXPECT_DOUBLE_EQ(WeightedAngleMean(f1, 1, f2, 3), 5);   // (170 + 3 * 190) / 4 = 185, less 180
    EXPECT_EQ(f2, 190.0f);
    EXPECT_DOUBLE_EQ(WeightedAngleMean(20.0, 1, 40.0, 1), 30);   // values, nothing written
    // Weights that sum to zero define no mean, and the call throws.
    EXPECT_THROW(WeightedAngleMean(20.0, 0, 40.0, 0), rt::VbError);
}

TEST_F(AxisGeometryTest, DistancesAndLengths) {
    EXPECT_FLOAT_EQ(PointLineDistance(0, 0, 10, 0, 5, 3), 3);    // horizontal line
    EXPECT_FLOAT_EQ(PointLineDistance(2, 0, 2, 10, 5, 3), 3);    // vertical line
    EXPECT_FLOAT_EQ(PointLineDistance(0, 0, 10, 10, 0, 2), std::sqrt(2.0f));
    // The same line given by a segment ten times as long: the distance must not depend on how far
    // apart the defining points are.
    EXPECT_FLOAT_EQ(PointLineDistance(0, 0, 1, 10, 1, 0), PointLineDistance(0, 0, 10, 100, 1, 0));
    // Both gaps are 3 here, so a result of 3 and not 4.24 shows that only the x gap counts.
    EXPECT_FLOAT_EQ(PointLineDistance(4, 4, 4, 4, 7, 1), 3);     // two equal points: |x2 - px|
    EXPECT_FLOAT_EQ(Hypot(3, 4), 5);
    EXPECT_EQ(Hypot(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Hypot3(2, 3, 6), 7);
    // A negative input yields 0 rather than NaN.
    EXPECT_EQ(SafeSqrt(-4), 0.0f);
    EXPECT_FLOAT_EQ(SafeSqrt(9), 3);
}

}  // namespace
}  // namespace common
