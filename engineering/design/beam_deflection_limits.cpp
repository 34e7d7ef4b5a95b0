/*
 * Two independent formulas, both guarded against division by a zero section or divisor.
 */
#include "engineering/design/beam_deflection_limits.h"

#include <algorithm>

namespace engineering {

double LongTimeDeflectionFactor(double G, double Q, double compressionSteel, double b, double d,
                                const LongTimeDeflectionRules& rules) {
    const double rho = b > 0 && d > 0 ? compressionSteel / (b * d) : 0.0;
    // As′ = 10 cm² in 25 × 40 cm gives ρ′ = 0.01 and λ = 2 / 1.5 = 1.33.
    const double lambda = 2 / (1 + 50 * rho);
    const bool applies = rules.WhileDeadLoadAboveZero ? G > 0 : G + Q != 0;
    return applies ? 1 + lambda * G / (G + Q) : 1.0;
}

double AllowedDeflection(double span, double divisor) {
    return divisor > 0 ? std::max(span, 0.5) * 1000 / divisor : 0.0;
}

}  // namespace engineering
