/*
 * Closed formulas turn the friction angle and the seismic coefficient into the four values, with
 * no check on either input.
 */
#include "engineering/walls/earth_pressure.h"

#include <cmath>

namespace engineering {

SoilPressureCoefficients SoilPressureCoefficientsOf(double frictionDeg, double C) {
    SoilPressureCoefficients k;
    const double phi = frictionDeg / 57.297;
    k.K0 = 1 - std::sin(phi);
    k.Ka = std::cos(phi) * std::cos(phi) / ((1 + std::sin(phi)) * (1 + std::sin(phi)));
    k.Lambda = std::atan(C);
    const double l = k.Lambda;
    double s = std::sin(phi) * std::sin(phi - l) / std::cos(l);
    // Negative when l exceeds phi, as at 30 degrees with C = 0.6 (l about 31 degrees); 0 keeps the
    // square root real.
    if (s < 0) s = 0;
    const double root = 1 + std::sqrt(s);
    k.Kae = std::cos(phi - l) * std::cos(phi - l) / std::cos(l) / std::cos(l) / (root * root);
    return k;
}

}  // namespace engineering
