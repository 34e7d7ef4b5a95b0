/*
 * Finds the neutral axis depth c by comparing the steel ratio with the balanced one, then sums the
 * second moments of the compressed concrete and the transformed steel about that axis. No state is
 * kept between calls. As = 0 is accepted: its ratio is below the balanced one, so c becomes 0 and
 * the division by As is never reached.
 */
#include "engineering/design/cracked_section.h"

#include <cmath>

namespace engineering {

namespace {

// The steel strain at the concrete's crushing times the steel modulus, and
// the steel modulus (kgf/cm²).
constexpr double CrushingSteelStress = 6000, SteelModulus = 2000000;

}  // namespace

CrackedSection CrackedSectionOf(double As, double b, double h, double fcd, double fyd, double Ec, double cover,
                                const CrackedSectionRules& rules) {
    CrackedSection s;
    if (b <= 0 || h <= 0 || fcd <= 0 || fyd <= 0 || Ec <= 0) return s;
    const double rho = As / (b * h);
    const double rhoB = 0.7225 * (fcd / fyd) * CrushingSteelStress / (fyd + CrushingSteelStress);
    double c = h * CrushingSteelStress / (CrushingSteelStress + fyd);
    if (rho < rhoB) {
        c = As * fyd / (0.85 * fcd * b) / 0.85;
    } else if (rho > rhoB) {
        c = CrushingSteelStress * As * (std::sqrt(1 + b * h * fcd / (2076 * As)) - 1) / (1.7 * fcd * b) / 0.85;
    }
    if (c > h) c = h;
    const double arm = h - cover - c;
    s.Below = rules.DistanceToSteel ? arm : h - c;
    const double n = SteelModulus / Ec;
    // The divisor turns cm⁴ into m⁴.
    s.Inertia = (b * c * c * c / 3 + n * As * arm * arm) / 100000000;
    return s;
}

}  // namespace engineering
