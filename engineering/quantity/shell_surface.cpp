/*
 * Finds the curved area of a shell from the four corners of its plan and a rise in percent, with
 * no result for shapes or rises it can't form. Shape 3 is a spherical cap, 4 a cone, 5 and 6
 * barrels along y and x.
 */
#include "engineering/quantity/shell_surface.h"

#include <cmath>
#include <numbers>

namespace engineering {

double ShellRisePercent(std::int32_t shape, double rise) {
    double p = rise == 0 ? 60 : rise;
    if (shape == 3 && p > 100) p = 100;
    return p;
}

std::optional<double> ShellSurfaceArea(std::int32_t shape, double rise, const double (&x)[4], const double (&y)[4],
                                       bool centreOnBCAndAD) {
    if (shape < 3 || shape > 6) return std::nullopt;
    const double k = ShellRisePercent(shape, rise) / 100;
    const int c = centreOnBCAndAD ? 1 : 0;
    const double cx = (x[c] + x[c + 2]) / 2, cy = (y[c] + y[c + 2]) / 2;
    double r = 0;
    // The plan radius is the mean distance of the corners from the centre.
    for (int j = 0; j < 4; ++j) r += std::hypot(x[j] - cx, y[j] - cy) / 4;
    constexpr double pi = std::numbers::pi;
    if (shape == 4) {
        if (k <= 0) return std::nullopt;
        return pi * r * std::hypot(r, k * r);
    }
    // From a² - (a - h)² with h = k a; a rise of 60 % gives 0.84, and 0 or 200 % leaves no radius.
    const double root = 1 - (1 - k) * (1 - k);
    if (root <= 0) return std::nullopt;
    if (shape == 3) {
        const double a = r / std::sqrt(root);
        return 2 * pi * a * (k * a);
    }
    const double spanX = (std::fabs(x[1] - x[0]) + std::fabs(x[2] - x[3])) / 2;
    const double spanY = (std::fabs(y[3] - y[0]) + std::fabs(y[2] - y[1])) / 2;
    const double half = (shape == 5 ? spanX : spanY) / 2, L = shape == 5 ? spanY : spanX;
    const double a = half / std::sqrt(root), h = k * a;
    // Once the rise reaches the radius, the half angle stays at a quarter turn.
    const double theta = a > h ? std::atan(half / (a - h)) : pi / 2;
    return 2 * theta * a * L;
}

}  // namespace engineering
