// The curved surface of a shell slab, worked by hand over a 10 x 10 m plan
// (the corners' mean distance from the centre r = 5 √2 = 7.0711 m).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engineering/quantity/shell_surface.h"

namespace {

TEST(ShellSurface, DomeVaultAndCone) {
    const double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    const double r = 5 * std::sqrt(2.0), pi = std::numbers::pi;
    // Dome, rise 0 counting as 60 %: a = r / √(1 - 0.16), rise 0.6 a.
    const double a = r / std::sqrt(1 - 0.4 * 0.4);
    EXPECT_NEAR(*engineering::ShellSurfaceArea(3, 0, x, y), 2 * pi * a * 0.6 * a, 1e-9);
    // A dome's rise above 100 counts as 100: a hemisphere, 2 π r² = 314.16.
    EXPECT_NEAR(*engineering::ShellSurfaceArea(3, 150, x, y), 314.159265, 1e-5);
    // Vault over the first pair of edges, rise 100: a half cylinder of radius
    // 5 over 10 m, π × 5 × 10 = 157.08.
    EXPECT_NEAR(*engineering::ShellSurfaceArea(5, 100, x, y), 157.079633, 1e-5);
    // Cone of rise 100 %: height r over the circle of radius r, its side
    // π r √(r² + r²) = π × 7.0711 × 10 = 222.14.
    EXPECT_NEAR(*engineering::ShellSurfaceArea(4, 100, x, y), 222.144147, 1e-5);
    EXPECT_FALSE(engineering::ShellSurfaceArea(2, 60, x, y).has_value());
    // A vault of rise 250 %: no circle through it.
    EXPECT_FALSE(engineering::ShellSurfaceArea(5, 250, x, y).has_value());
}

// The spans of a vault are the mean extents in X and Y: a 12 m (X) by 6 m
// (Y) plan, vault spanning Y at rise 100: a half cylinder of radius 3 over
// 12 m, π × 3 × 12 = 113.10.
TEST(ShellSurface, AVaultSpansItsOwnPairOfEdges) {
    const double x[4] = {0, 12, 12, 0}, y[4] = {0, 0, 6, 6};
    EXPECT_NEAR(*engineering::ShellSurfaceArea(6, 100, x, y), 113.097336, 1e-5);
    EXPECT_NEAR(*engineering::ShellSurfaceArea(5, 100, x, y), std::numbers::pi * 6 * 6, 1e-9);
}

}  // namespace
