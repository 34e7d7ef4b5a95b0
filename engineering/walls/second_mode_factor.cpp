/*
 * Three independent steps of the amplification, none holding state: storey shears are differenced
 * into forces and searched for a sign change, a starting factor is picked, and a height ratio is
 * clamped.
 */
#include "engineering/walls/second_mode_factor.h"

#include <algorithm>

namespace engineering {

namespace {

constexpr std::int32_t LastStorey = 100;

}  // namespace

double SecondModeStoreyForce(const SecondModeSeries& in, std::int32_t s) {
    if (!in.Holds(s)) return 0;
    return in.Shear(s) - (s + 1 <= in.Top ? in.Shear(s + 1) : 0.0);
}

double SecondModeSignChange(const SecondModeSeries& in) {
    double z = 0;
    for (std::int32_t s = 1; s < in.Top && s < LastStorey; ++s) {
        const double a0 = SecondModeStoreyForce(in, s), a1 = SecondModeStoreyForce(in, s + 1);
        // Linear interpolation: forces 30 and -10 at levels 6 and 9 give 6 + 3 * 30 / 40 = 8.25. A
        // later storey overwrites z, so the upper change wins.
        if (a0 > 0 && a1 < 0) z = in.Level(s) + (in.Level(s + 1) - in.Level(s)) * a0 / (a0 - a1);
    }
    return z;
}

double FirstShearAmplification(bool assessment, std::int32_t systemCode, double least) {
    if (systemCode == 2 || systemCode == 3 || systemCode == 11) return 1;
    return std::max(assessment ? least : 1.5, least);
}

double SecondModeBeta(double H, double h, const SecondModeRules& rules) {
    if (h <= 0) return 1.3;
    const double H1 = rules.SingleHeightTerm ? static_cast<float>(2.0 * H / 3.0) : 2.0 / 3.0 * H;
    return std::clamp(H1 / h, 1.3, 2.0);
}

}  // namespace engineering
