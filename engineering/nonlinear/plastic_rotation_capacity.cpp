/*
 * Evaluates the rotation capacity and its check in float or double, as the rules choose, narrowing
 * the inputs before any arithmetic.
 */
#include "engineering/nonlinear/plastic_rotation_capacity.h"

#include <cmath>

namespace engineering {

namespace {

// Constants are written as T because a double literal would promote the float version's
// intermediate results.
template <typename T>
T Capacity(T phiU, T phiY, T Lp, T Ls, T db) {
    // Avoids dividing by Ls below.
    if (Ls == 0) return 0;
    return T(2) / T(3) * (std::fabs(phiU - phiY) * Lp * (T(1) - T(0.5) * Lp / Ls) + T(4.5) * phiU * db);
}

}  // namespace

double PlasticRotationCapacity(double phiU, double phiY, double Lp, double Ls, double db, const PlasticRotationRules& rules) {
    if (rules.SinglePrecision)
        return Capacity<float>(static_cast<float>(phiU), static_cast<float>(phiY), static_cast<float>(Lp),
                               static_cast<float>(Ls), static_cast<float>(db));
    return Capacity<double>(phiU, phiY, Lp, Ls, db);
}

bool WithinPlasticRotationLimit(double capacity, double demand, const PlasticRotationRules& rules) {
    if (rules.SinglePrecision) return 0.75f * static_cast<float>(capacity) > static_cast<float>(demand);
    return 0.75 * capacity > demand;
}

}  // namespace engineering
