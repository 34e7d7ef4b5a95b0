/*
 * Turns a member end's shear into a stress ratio, and that ratio into a reduction factor or a
 * class text.
 */
#include "engineering/performance/damage_limit_reduction.h"

#include <cmath>

namespace engineering {

double DamageLimitReduction(double ratio, const DamageLimitReductionRules& rules) {
    const double r = rules.SingleValues ? static_cast<float>(ratio) : ratio;
    // Precision decides at the bound: 0.650000001 rounds to 0.65f and gives 1, but as a double it
    // goes on to the line.
    const bool low = rules.SingleBounds ? static_cast<float>(r) <= 0.65f : r <= 0.65;
    const bool middle = rules.SingleBounds ? static_cast<float>(r) <= 1.3f : r <= 1.3;
    if (low) return 1;
    if (!middle) return 0.5;
    // A ratio of 0.975, halfway between the bounds, gives 0.75.
    const double line = 1 - (r - 0.65) * 0.5 / (1.3 - 0.65);
    return rules.SingleValues ? static_cast<float>(line) : line;
}

double ShearStressRatio(double shear, double area, double rootFck, const ShearStressRatioRules& rules) {
    const double base = area * rootFck;
    const double r = base > 0 ? 1000.0 * std::fabs(shear) / base : 0;
    return rules.Single ? static_cast<float>(r) : r;
}

// Uses the bounds of the default rules, so text and factor change class together.
const char* DamageLimitClassText(float ratio) {
    if (ratio <= 0.65f) return "  < 0.65";
    if (ratio <= 1.3f) return "  > 0.65";
    return "  > 1.30";
}

}  // namespace engineering
