/*
 * Computes the shape and membrane forces of domes, cones and cylindrical shells, and a least
 * eccentricity from thickness. ShellMembraneForces fixes the rule choices and passes on only the
 * two forces, dropping the validity flag.
 */
#include "engineering/design/shell_forces.h"

#include <cmath>
#include <numbers>

namespace engineering {

ShellShapeValues ShellShapeAndForces(std::int32_t kind, double r, double L, double k, double q,
                                     const ShellShapeRules& rules) {
    ShellShapeValues v;
    if (kind == 4) {
        v.Valid = r > 0 && k > 0;
        // Under the plus-two rule a cone without radius or slope still runs on; the guards on s
        // and t below then prevent division by zero.
        if (!v.Valid && !rules.ConeForceOverSineSquaredPlusTwo) return v;
        v.H = k * r;
        v.Theta = std::atan(k);
        const double s = std::sin(v.Theta), t = std::tan(v.Theta);
        if (s > 0) v.R = r / s;
        v.Nx = rules.ConeForceOverSineSquaredPlusTwo ? q * v.H / (s * s + 2) : q * v.H / (2 * s * s);
        v.Ny = t != 0 ? q * v.H / (t * t) : 0;
        return v;
    }
    // The sphere (or circle) through the springing rising f = k R: its
    // opening angle is a half sphere's (pi / 2) from k = 1 on.
    const double under = 1 - (1 - k) * (1 - k);
    if (under > 0) {
        v.R = r / std::sqrt(under);
        v.f = k * v.R;
        v.Theta = v.R > v.f ? std::atan(r / (v.R - v.f)) : std::numbers::pi / 2;
    } else if (rules.NoSphereAsHalfSphere) {
        v.R = r;
        v.f = r;
        v.Theta = std::numbers::pi / 2;
    } else {
        return v;
    }
    v.Valid = r > 0;
    const double c = std::cos(v.Theta);
    if (kind == 3) {
        v.Nx = q * v.R / (1 + c);
        // Ny changes sign at about 51.8 degrees, being negative for flatter domes.
        v.Ny = q * v.R * (1 / (1 + c) - c);
    } else {
        v.Nx = q * v.R;
        v.Ny = v.R > 0 ? q * L * L / (4 * v.R) : 0;
    }
    return v;
}

ShellForces ShellMembraneForces(std::int32_t spanMode, double q, double r, double k, double cylinderRadius,
                                double cylinderLength) {
    ShellShapeRules rules;
    rules.ConeForceOverSineSquaredPlusTwo = true;
    rules.NoSphereAsHalfSphere = true;
    const bool cylinder = spanMode != 3 && spanMode != 4;
    const ShellShapeValues v = ShellShapeAndForces(spanMode, cylinder ? cylinderRadius : r,
                                                   cylinder ? cylinderLength : 0, k, q, rules);
    return ShellForces{v.Nx, v.Ny};
}

double ShellEccentricity(double h, std::int32_t concreteCode, std::int32_t ts500Rules) {
    // Code 3 takes precedence over ts500Rules. For h = 20 the three branches give 0.066, 0.021 and
    // 0.025, the last being the floor that holds up to h = 25.
    if (concreteCode == 3) return 0.03 * h / 100 + 0.06;
    if (ts500Rules != 0) return 0.03 * h / 100 + 0.015;
    const double e = 0.1 * h / 100;
    return e < 0.025 ? 0.025 : e;
}

}  // namespace engineering
