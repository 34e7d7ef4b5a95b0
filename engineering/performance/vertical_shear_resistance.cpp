/*
 * Works the concrete and tie shares first, then joins them per direction under the knowledge
 * factor, which leaves the wrap's share unscaled. The two limits depend only on area and concrete
 * strength.
 */
#include "engineering/performance/vertical_shear_resistance.h"

#include <algorithm>
#include <cmath>

namespace engineering {

VerticalShearResistance VerticalShearResistanceOf(const VerticalShearResistanceInput& in, const VerticalShearRules& rules) {
    VerticalShearResistance r;
    r.Ac = in.Panel && rules.SinglePanelArea ? static_cast<double>(static_cast<float>(in.Ac)) : in.Ac;
    // A negative strength would turn the square roots into NaN, so it counts as 0.
    const double fc = std::max(in.fc, 0.0);
    const double fct = 1.106 * std::sqrt(fc);
    r.Vc = 0.65 * fct * r.Ac / 1000;
    if (!in.Panel && r.Ac > 0) r.Vc *= 1 + 0.7 * in.GravityAxial / r.Ac;
    double d = in.TieDiameter;
    if (in.Panel) {
        d = std::max(d, 6.0);
        r.LegsX = r.LegsY = 2;
        // A 300 cm panel with 10 mm ties gets floor(300 / 25) + 1 = 13 legs in Y; equal widths
        // take the other branch.
        if (in.WidthX > in.WidthY) r.LegsY = std::floor(in.WidthX / (2.5 * d)) + 1;
        else r.LegsX = std::floor(in.WidthY / (2.5 * d)) + 1;
    } else {
        r.LegsX = std::max(in.LegsX, 2.0);
        r.LegsY = std::max(in.LegsY, 2.0);
    }
    // The confined spacing must be below the normal one, so with Spacing 0 it is passed over and
    // the default below applies, which also keeps the division by s defined.
    double s = in.ConfinedSpacing > 0 && in.ConfinedSpacing < in.Spacing ? in.ConfinedSpacing : in.Spacing;
    if (s == 0) s = in.Panel ? 20 : 25;
    const double AswX = r.LegsX * 0.00785 * d * d, AswY = r.LegsY * 0.00785 * d * d;
    r.VwX = in.BarFactor * AswX * in.WidthX * in.fyw / s / 1000;
    r.VwY = in.BarFactor * AswY * in.WidthY * in.fyw / s / 1000;
    const double share = in.Panel || in.WallColumn ? 1.0 : 0.8;
    r.VrX = (r.VwX + share * r.Vc) * in.Knowledge + in.VfX;
    r.VrY = (r.VwY + share * r.Vc) * in.Knowledge + in.VfY;
    r.Vlim = 0.85 * r.Ac * std::sqrt(fc / 10) / 100;
    r.Vprt = 8.66745 * std::sqrt(fc / 10) * r.Ac / 1000;
    return r;
}

double LimitedShearResistance(double Vr, double Vlim, double Vf) { return Vr > Vlim ? Vlim + Vf : Vr; }

bool WithinUpperLimit(double Vprt, float Vmax) { return Vprt >= static_cast<double>(Vmax); }

double WrapShearShare(double layers, double thickness, double modulus, double elongation, double w) {
    // An elongation of 0.015 halves to 0.0075 and is capped at 0.004; below 0.008 the half itself
    // counts.
    const double ef = std::min(0.5 * elongation, 0.004);
    return 2.0 * layers * thickness * 10 * modulus * ef * w / 10000;
}

}  // namespace engineering
