#include "virmon/beam/beam_zone_stirrups.h"

#include <algorithm>
#include <cmath>

namespace virmon {

double WorkingStressZoneStirrupArea(double z, double Mt, double R, double M, double h, double b, double fc,
                                    double fyw) {
    if (z < 0.2) return 0;
    const double amin = 0.15 * 1.106 * std::sqrt(fc) * b / fyw;
    return std::max((std::abs(Mt) + M - std::abs(R)) / (h * 0.000008 * fyw), amin * z);
}

}  // namespace virmon
