#include "engineering/design/shell_forces.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using engineering::ShellEccentricity;
using engineering::ShellMembraneForces;

TEST(ShellForces, HalfSphereDome) {
    // k = 1: R = r, α = π/2, N1 = N2 = q r.
    const auto f = ShellMembraneForces(3, 1.2, 5, 1.0, 0, 0);
    EXPECT_NEAR(f.N1, 6, 1e-9);
    EXPECT_NEAR(f.N2, 6, 1e-9);
}

TEST(ShellForces, ShallowDome) {
    // k = 0.6: R = 5 / √0.84 = 5.4554, α = atan(5 / (0.4 R)).
    const auto f = ShellMembraneForces(3, 1.0, 5, 0.6, 0, 0);
    const double R = 5 / std::sqrt(0.84);
    const double a = std::atan(5 / (0.4 * R));
    EXPECT_NEAR(f.N1, R / (1 + std::cos(a)), 1e-9);
    EXPECT_NEAR(f.N2, R * (1 / (1 + std::cos(a)) - std::cos(a)), 1e-9);
}

TEST(ShellForces, DomeRisingAboveAHalfSphereKeepsItsSphereRadius) {
    // k = 1.5, r = 4, q = 1: R = 4 / sqrt(1 - 0.25) = 4.6188; R - k R < 0, so
    // alpha = pi / 2 and cos alpha = 0: N1 = N2 = q R = 4.6188 (not q r = 4).
    // k = 1.2, r = 5, q = 2: R = 5 / sqrt(0.96) = 5.1031, N1 = N2 = 10.2062.
    struct Case { double q, r, k, N; };
    for (const Case c : {Case{1, 4, 1.5, 4.618802}, Case{2, 5, 1.2, 10.206207}}) {
        const auto f = ShellMembraneForces(3, c.q, c.r, c.k, 0, 0);
        EXPECT_NEAR(f.N1, c.N, 1e-5) << c.k;
        EXPECT_NEAR(f.N2, c.N, 1e-5) << c.k;
    }
    // A cylinder over a half circle and more takes the same radius: r = 3,
    // k = 1.5, q = 1, Lc = 8: R = 3.4641, N1 = 3.4641, N2 = 64 / (4 R) = 4.6188.
    const auto cyl = ShellMembraneForces(5, 1.0, 0, 1.5, 3, 8);
    EXPECT_NEAR(cyl.N1, 3.464102, 1e-5);
    EXPECT_NEAR(cyl.N2, 4.618802, 1e-5);
}

TEST(ShellForces, DomeRisingTwiceItsRadiusOrMoreStaysFinite) {
    for (double k : {1.5, 2.0, 2.5, 10.0}) {
        const auto f = ShellMembraneForces(3, 1.0, 4, k, 0, 0);
        EXPECT_TRUE(std::isfinite(f.N1)) << k;
        EXPECT_TRUE(std::isfinite(f.N2)) << k;
        EXPECT_GT(f.N1, 0) << k;
    }
}

TEST(ShellForces, ConeAndCylinder) {
    const auto cone = ShellMembraneForces(4, 1.0, 4, 0.5, 0, 0);
    const double a = std::atan(0.5);
    EXPECT_NEAR(cone.N1, 2 / (std::sin(a) * std::sin(a) + 2), 1e-9);
    EXPECT_NEAR(cone.N2, 2 / 0.25, 1e-9);
    const auto cyl = ShellMembraneForces(5, 1.0, 0, 1.0, 3, 8);
    EXPECT_NEAR(cyl.N1, 3, 1e-9);
    EXPECT_NEAR(cyl.N2, 64.0 / 12, 1e-9);
}

TEST(ShellForces, Eccentricities) {
    EXPECT_NEAR(ShellEccentricity(10, 3, 0), 0.063, 1e-12);
    EXPECT_NEAR(ShellEccentricity(10, 0, 1), 0.018, 1e-12);
    EXPECT_NEAR(ShellEccentricity(10, 0, 0), 0.025, 1e-12);
    EXPECT_NEAR(ShellEccentricity(40, 0, 0), 0.04, 1e-12);
}

}  // namespace

namespace {

TEST(ShellShapeAndForces, TheRulesOfTheSheetsAndOfTheDesignRun) {
    using engineering::ShellShapeAndForces;
    using engineering::ShellShapeRules;
    const ShellShapeRules sheet{}, design{true, true};
    // Cone r = 4, k = 0.5, q = 1: H = 2, tan a = 0.5, sin² a = 0.2.
    // Sheets: Nx = 2 / (2 x 0.2) = 5; design run: 2 / (0.2 + 2) = 0.909091;
    // both Ny = 2 / 0.25 = 8 and R = 4 / sin a = 4 x sqrt(5) / 1 = 8.944272.
    const auto a = ShellShapeAndForces(4, 4, 0, 0.5, 1, sheet), b = ShellShapeAndForces(4, 4, 0, 0.5, 1, design);
    EXPECT_TRUE(a.Valid);
    EXPECT_NEAR(a.H, 2, 1e-12);
    EXPECT_NEAR(a.R, 8.944272, 1e-6);
    EXPECT_NEAR(a.Nx, 5, 1e-9);
    EXPECT_NEAR(b.Nx, 0.909091, 1e-6);
    EXPECT_NEAR(a.Ny, 8, 1e-9);
    EXPECT_NEAR(b.Ny, 8, 1e-9);
    // A dome rising 250 %: no sphere. The sheets give no values; the design
    // run takes the half sphere, R = r = 4, Nx = Ny = q R = 4.
    const auto c = ShellShapeAndForces(3, 4, 0, 2.5, 1, sheet), d = ShellShapeAndForces(3, 4, 0, 2.5, 1, design);
    EXPECT_FALSE(c.Valid);
    EXPECT_EQ(c.Nx, 0);
    EXPECT_NEAR(d.R, 4, 1e-12);
    EXPECT_NEAR(d.Nx, 4, 1e-9);
    EXPECT_NEAR(d.Ny, 4, 1e-9);
    // A vault r = 3, L = 8, k = 1 (half circle): R = 3, f = 3, Nx = 3 q,
    // Ny = q 64 / 12 = 5.333333, the same under both.
    const auto e = ShellShapeAndForces(5, 3, 8, 1, 1, sheet);
    EXPECT_NEAR(e.R, 3, 1e-12);
    EXPECT_NEAR(e.f, 3, 1e-12);
    EXPECT_NEAR(e.Nx, 3, 1e-12);
    EXPECT_NEAR(e.Ny, 64.0 / 12, 1e-12);
}

}  // namespace
