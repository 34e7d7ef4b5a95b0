/*
 * Computes three independent terms from plain numbers, without shared state; a share from
 * BalancedEndShare is meant to feed BalancedEndMoment.
 */
#include "engineering/joints/balanced_column_shear_terms.h"

#include <algorithm>

namespace engineering {

double BalancedEndShare(double own1, double other1, double own2, double other2) {
    double s = 0;
    for (const auto& [a, b] : {std::pair{own1, other1}, std::pair{own2, other2}}) {
        const double x = std::fabs(a), y = std::fabs(b);
        // A case without moments is skipped, avoiding 0 / 0. Pairs (30, 10) and (20, 60) give 0.75
        // and 0.25, so 0.75 is returned.
        if (x + y != 0) s = std::max(s, x / (x + y));
    }
    return s;
}

double BalancedEndMoment(double beams, double columns, double share, double own, double k, const BalancedShearRules& rules) {
    const double bound = std::fabs(own) / rules.OwnCapacityDivisor;
    // With beams 200, share 0.75 and a bound of 180 the result is 150; a bound of 120 would govern
    // instead.
    if (k * std::fabs(beams) <= columns && share != 0 && beams != 0) return std::min(std::fabs(beams) * share, bound);
    return bound;
}

BalancedShearCap BalancedAnalysisShearCap(const std::array<double, 23>& vx, const std::array<double, 23>& vy, double rx,
                                          double ry, double cG, double cQ) {
    const auto one = [&](const std::array<double, 23>& v, double own, double cross, int c1, int c2) {
        double gq = 0, gf = 0;
        for (std::size_t j = 2; j <= 6; ++j) {
            gq = std::max<double>(gq, std::fabs(static_cast<float>(v[1]) + static_cast<float>(v[j])));
            gf = std::max(gf, std::fabs(cG * v[1] + cQ * v[j]));
        }
        double cap = gf;
        for (int i : {c1, c1 + 1}) cap = std::max(cap, std::fabs(v[static_cast<std::size_t>(i)]) * own / 2 + gq);
        for (int m : {c2, c2 + 1}) cap = std::max(cap, std::fabs(v[static_cast<std::size_t>(m)]) * cross / 2 + gq);
        return cap;
    };
    // For Y both the dimensions and the case pairs swap, so cases 11 and 12 go with ry in either
    // direction.
    return BalancedShearCap{one(vx, rx, ry, 9, 11), one(vy, ry, rx, 11, 9)};
}

}  // namespace engineering
