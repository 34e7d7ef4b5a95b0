/*
 * Takes the larger of the moment demand and the least area, so a zero or negative moment sum still
 * gives the least area in a zone long enough for stirrups.
 */
#include "engineering/design/working_stress_stirrups.h"

#include <algorithm>
#include <cmath>

namespace engineering {

double WorkingStressStirrupArea(double z, double Mt, double R, double M, double h, double b, double fc, double fyw,
                                const WorkingStressStirrupRules& rules) {
    if (z < 0.2 || (rules.NoneAtTheLimit && z <= 0.2)) return 0;
    const double least = 0.15 * 1.106 * std::sqrt(fc) * b / fyw;
    return std::max((std::abs(Mt) + M - R) * rules.WorkFactor / (h * 0.000008 * fyw), least * z);
}

}  // namespace engineering
