#include "engineering/design/shell_forces.h"

#include <cmath>
#include <numbers>

namespace engineering {

namespace {

// Radius of the sphere through the plan circle of radius r rising k r, and
// the opening angle: a half sphere's (pi / 2) from k = 1 on, where R - k R is
// no longer positive. A dome rising beyond a full sphere (k of 2 or more)
// has no such sphere and is taken as the half sphere over its plan circle.
void Sphere(double r, double k, double& R, double& alpha) {
    const double under = 1 - (1 - k) * (1 - k);
    if (under <= 0) {
        R = r;
        alpha = std::numbers::pi / 2;
        return;
    }
    R = r / std::sqrt(under);
    alpha = R > k * R ? std::atan(r / (R - k * R)) : std::numbers::pi / 2;
}

}  // namespace

ShellForces ShellMembraneForces(std::int32_t spanMode, double q, double r, double k, double cylinderRadius,
                                double cylinderLength) {
    ShellForces f;
    double R = 0, alpha = 0;
    if (spanMode == 3) {
        Sphere(r, k, R, alpha);
        f.N1 = q * R / (1 + std::cos(alpha));
        f.N2 = q * R * (1 / (1 + std::cos(alpha)) - std::cos(alpha));
    } else if (spanMode == 4) {
        const double rise = k * r;
        const double a = std::atan(k);
        const double t = std::tan(a);
        f.N1 = q * rise / (std::sin(a) * std::sin(a) + 2);
        f.N2 = t != 0 ? q * rise / (t * t) : 0;
    } else {
        Sphere(cylinderRadius, k, R, alpha);
        f.N1 = q * R;
        f.N2 = R > 0 ? q * cylinderLength * cylinderLength / (4 * R) : 0;
    }
    return f;
}

double ShellEccentricity(double h, std::int32_t concreteCode, std::int32_t ts500Rules) {
    if (concreteCode == 3) return 0.03 * h / 100 + 0.06;
    if (ts500Rules != 0) return 0.03 * h / 100 + 0.015;
    const double e = 0.1 * h / 100;
    return e < 0.025 ? 0.025 : e;
}

}  // namespace engineering
