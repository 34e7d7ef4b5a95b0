// The shape and membrane forces of shell slabs over a 10 m by 6 m rectangle
// (corners (0, 0), (10, 0), (10, 6), (0, 6); edges 1-2 and 3-4 10 m long).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "virmon/shells/shell_shape.h"

namespace virmon {
namespace {

// Checks ShellShapeOf on one fixed rectangle, comparing radius, half angle, membrane forces and
// least eccentricity with closed formulas. Shape supplies the corners and default load, so a test
// names just the kind and the rise in percent. Kind 3 is the dome, 4 the cone, and 5 and 6 the
// vaults along either direction. Inputs that give no usable geometry must come back with Valid
// false.
constexpr double X[4] = {0, 10, 10, 0}, Y[4] = {0, 0, 6, 6};
constexpr double Pi = std::numbers::pi;
// Each corner lies √(25 + 9) ≈ 5.831 from the centre, so the mean equals any one of them.
const double Corner = std::hypot(5.0, 3.0);  // the mean plan radius of the rectangle

// The expected forces below repeat the default P as a literal 1.51, so the two must change
// together.
ShellShape Shape(int kind, double rise, double t = 10, double P = 1.51, int rc = 0, int ts500 = 0) {
    return ShellShapeOf(X, Y, kind, rise, t, P, rc, ts500);
}

TEST(ShellShape, ThePlanCentreOfTheRectangleIsItsMiddle) {
    double cx = 0, cy = 0;
    ShellPlanCentre(X, Y, cx, cy);
    EXPECT_DOUBLE_EQ(cx, 5);
    EXPECT_DOUBLE_EQ(cy, 3);
}

TEST(ShellShape, AHemisphereCarriesRTimesPBothWays) {
    for (double rise : {100.0, 130.0}) {
        // A dome's rise is cut to 100, so 130 gives the same hemisphere.
        const ShellShape s = Shape(3, rise);
        ASSERT_TRUE(s.Valid);
        EXPECT_EQ(s.Rise, 100);
        EXPECT_DOUBLE_EQ(s.Rxy, Corner);
        EXPECT_DOUBLE_EQ(s.R, Corner);
        EXPECT_DOUBLE_EQ(s.f, s.R);
        EXPECT_DOUBLE_EQ(s.Theta, Pi / 2);
        EXPECT_NEAR(s.Nx, s.R * 1.51, 1e-12);
        EXPECT_NEAR(s.Ny, s.R * 1.51, 1e-12);
        EXPECT_NEAR(s.Mmin, s.e * s.R * 1.51, 1e-12);
    }
}

TEST(ShellShape, ARiseOfZeroIsTakenAsSixtyPercent) {
    const ShellShape s = Shape(3, 0), t = Shape(3, 60);
    EXPECT_EQ(s.Rise, 60);
    EXPECT_DOUBLE_EQ(s.R, t.R);
    EXPECT_DOUBLE_EQ(s.Nx, t.Nx);
    // R = Rxy / √(1 − 0.4²), f = 0.6 R, θ = atan(Rxy / (R − f)).
    EXPECT_NEAR(s.R, Corner / std::sqrt(1 - 0.16), 1e-12);
    EXPECT_NEAR(s.Theta, std::atan(Corner / (s.R - 0.6 * s.R)), 1e-12);
    // Here c = 1 − 0.6 = 0.4, so Nx = R·P / 1.4 and Ny = R·P·(0.714 − 0.4).
    const double c = std::cos(s.Theta);
    EXPECT_NEAR(s.Nx, s.R * 1.51 / (1 + c), 1e-12);
    EXPECT_NEAR(s.Ny, s.R * 1.51 * (1 / (1 + c) - c), 1e-12);
}

TEST(ShellShape, VaultsTakeTheirWidthAndLengthFromOppositeEdgePairs) {
    const ShellShape a = Shape(5, 30), b = Shape(6, 30);
    EXPECT_DOUBLE_EQ(a.Rxy, 5);   // (e12 + e34) / 4
    EXPECT_DOUBLE_EQ(a.L, 6);     // (e23 + e41) / 2
    EXPECT_DOUBLE_EQ(b.Rxy, 3);
    EXPECT_DOUBLE_EQ(b.L, 10);
    EXPECT_NEAR(a.Nx, a.R * 1.51, 1e-12);
    EXPECT_NEAR(a.Ny, 1.51 * 36 / (4 * a.R), 1e-12);
    EXPECT_NEAR(b.Ny, 1.51 * 100 / (4 * b.R), 1e-12);
}

TEST(ShellShape, AVaultRisingAboveItsRadiusStandsAtAQuarterCircle) {
    const ShellShape s = Shape(5, 150);
    ASSERT_TRUE(s.Valid);
    // Unlike the dome, the rise is not cut: f = 1.5 R. R − f is then negative and atan would give
    // a negative angle, hence the fixed π/2.
    EXPECT_GT(s.f, s.R);
    EXPECT_DOUBLE_EQ(s.Theta, Pi / 2);
    EXPECT_NEAR(s.R, 5 / std::sqrt(0.75), 1e-12);
}

TEST(ShellShape, ACone) {
    const ShellShape s = Shape(4, 40);
    ASSERT_TRUE(s.Valid);
    EXPECT_DOUBLE_EQ(s.H, 0.4 * Corner);
    EXPECT_DOUBLE_EQ(s.Theta, std::atan(0.4));
    EXPECT_NEAR(s.R, Corner / std::sin(s.Theta), 1e-12);
    const double sn = std::sin(s.Theta), t = std::tan(s.Theta);
    EXPECT_NEAR(s.Nx, s.H * 1.51 / (2 * sn * sn), 1e-12);
    EXPECT_NEAR(s.Ny, s.H * 1.51 / (t * t), 1e-12);
}

TEST(ShellShape, ShapesWithoutARadiusOfCurvatureAreNotShown) {
    // R divides by √(1 − (1 − rise/100)²): the root is 0 at 200 and of −1.25 at 250, while 199
    // still leaves 0.0199.
    EXPECT_FALSE(Shape(5, 200).Valid);
    EXPECT_FALSE(Shape(6, 250).Valid);
    EXPECT_FALSE(Shape(3, -20).Valid);
    EXPECT_FALSE(Shape(4, -20).Valid);
    EXPECT_TRUE(Shape(5, 199).Valid);
    const double zero[4] = {0, 0, 0, 0};
    for (int kind : {3, 4, 5}) EXPECT_FALSE(ShellShapeOf(zero, zero, kind, 50, 10, 1.5, 0, 0).Valid) << kind;
    // A vault with no length: edges 2-3 and 4-1 of length 0.
    const double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 0, 0};
    EXPECT_FALSE(ShellShapeOf(x, y, 5, 50, 10, 1.5, 0, 0).Valid);
}

TEST(ShellShape, LeastEccentricityByTheCodeRules) {
    EXPECT_NEAR(Shape(3, 50, 10, 1, 3).e, 0.063, 1e-12);
    EXPECT_NEAR(Shape(3, 50, 10, 1, 0, 1).e, 0.018, 1e-12);
    // With neither code set, the results fit 0.001·t with a floor of 0.025: t = 10 is raised to
    // it, t = 40 gives 0.04.
    EXPECT_NEAR(Shape(3, 50, 10).e, 0.025, 1e-12);
    EXPECT_NEAR(Shape(3, 50, 40).e, 0.04, 1e-12);
}

}  // namespace
}  // namespace virmon
