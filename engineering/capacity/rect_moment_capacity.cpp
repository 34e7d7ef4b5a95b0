/*
 * Two independent closed formulas, one capping the steel ratio and one solving for the
 * neutral-axis depth; unusable sections return 0 before any division.
 */
#include "engineering/capacity/rect_moment_capacity.h"

#include <cmath>

namespace engineering {

double RectMomentCapacityUltimate(const RectSection& s, double fcd, double fyd) {
    const double d = s.Height - 3;
    if (s.Height < 4 || s.Width <= 0 || fcd == 0) return 0;
    double rho = s.SteelArea / (s.Width * d);
    // Steel beyond the cap adds nothing: with b 30 and d 50, at most 60 cm² counts.
    if (rho > 0.04) rho = 0.04;
    return rho * s.Width * d * d * fyd * (1 - 0.59 * rho * fyd / fcd) / 100000;
}

double RectMomentCapacityWorking(const RectSection& s, double fs) {
    const double d = s.Height - 3;
    if (s.Height < 4 || s.Width <= 0 || s.SteelArea <= 0) return 0;
    const double x = 15 * s.SteelArea / s.Width * (std::sqrt(1 + s.Width * d / (7.5 * s.SteelArea)) - 1);
    return s.SteelArea * fs * (d - x / 3) / 100000;
}

}  // namespace engineering
