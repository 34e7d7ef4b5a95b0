/*
 * Takes square roots of stiffness ratios, catching zero stiffnesses and non-positive ratios before
 * they reach the division or the root.
 */
#include "engineering/seismic/torsional_radii.h"

#include <cmath>

namespace engineering {

TorsionalRadii RadiiOf(double kx, double ky, double kr) {
    const double x = kx == 0 ? 1.0 : kx, y = ky == 0 ? 1.0 : ky;
    return {kr / y > 0 ? std::sqrt(kr / y) : 0.0, kr / x > 0 ? std::sqrt(kr / x) : 0.0};
}

}  // namespace engineering
