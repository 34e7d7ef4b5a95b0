/*
 * Gives the stirrup area over a beam's support zone, handing the allowable-stress case to the
 * engineering library and working out the strength case here.
 */
#include "virmon/beam/beam_zone_stirrups.h"

#include <algorithm>
#include <cmath>

#include "engineering/design/working_stress_stirrups.h"

namespace virmon {

double WorkingStressZoneStirrupArea(double z, double Mt, double R, double M, double h, double b, double fc,
                                    double fyw) {
    return engineering::WorkingStressStirrupArea(z, Mt, R, M, h, b, fc, fyw);
}

double StrengthZoneStirrupArea(double z, double V, double hs, const StrengthZoneSection& s) {
    if (z < 0.2) return 0;
    const double fctd = 1.106 * std::sqrt(s.fc) / s.gc;
    const double fywd = s.fyw / s.gs;
    const double Vc = s.kc * 0.65 * fctd * s.b * (s.h - s.c);
    const double amin = 0.15 * fctd * s.b / fywd;
    // The least area applies even where the concrete alone carries V; hs must exceed the cover, as
    // their difference is the divisor.
    return std::max(Vc > V ? 0 : (V - Vc) * z / fywd / (hs - s.c), amin * z);
}

}  // namespace virmon
