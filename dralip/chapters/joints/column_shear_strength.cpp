/*
 * Computes tie legs, tie spacing and the X and Y shear strengths purely from its arguments,
 * without shared state. The leg and spacing helpers prepare values for the inputs of
 * ColumnShearStrength, which adds the concrete and tie shares and caps each sum last.
 */
#include "dralip/chapters/joints/column_shear_strength.h"

#include <cmath>
#include <utility>

namespace dralip::joints {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

void RecordedTieLegs(const VR& bars, double b, double h, int& legsX, int& legsY) {
    const int code = bars.Get(VR::TieLegCode);
    int nX = code, nY = code;
    if (bars.Get(VR::TiePattern) != 3) {
        // Code 21 gives 2 and 1, so 2 + 4 = 6 legs in X and 4 in Y before the cross-ties;
        // exchanged, 4 and 6.
        nX = code / 10;
        nY = code - 10 * nX;
        const int orientation = bars.Get(VR::LayoutSide);
        if (orientation == 2 || (orientation != 2 && b < h)) std::swap(nX, nY);
    }
    legsX = 2 + 2 * nX + bars.Get(VR::ExtraLegsX);
    legsY = 2 + 2 * nY + bars.Get(VR::ExtraLegsY);
}

double ShearTieSpacing(double s1, double s2) {
    const double s = s2 > 0 && s2 < s1 ? s2 : s1;
    return s == 0 ? 25 : s;
}

ShearStrength ColumnShearStrength(const ShearStrengthInputs& in) {
    ShearStrength r;
    const double Ac = in.Area;
    if (!in.Aci) {
        r.fcd = in.fck / in.ConcreteFactor;
        r.fctd = 1.106 * std::sqrt(in.fck) / in.TensionFactor;
        r.fywd = in.fywk / in.SteelFactor;
        r.Vc = 0.65 * r.fctd * Ac / 1000;
        r.Vmax = in.NewSeismicCode ? 0.85 * 10.197 * std::sqrt(in.ClassValue / 10) * Ac / 1000 : 0.22 * Ac * r.fcd / 1000;
        // With Ac 2500 and fck 300 the limit is 37500 kg: an axial force of 30 t drops the
        // concrete share and only the ties remain.
        if (in.SeismicShearGoverns && 1000 * in.Nd < 0.05 * Ac * in.fck) r.Vc = 0;
    } else {
        const double root = std::sqrt(in.ClassValue);
        r.fcd = in.fck;
        r.fywd = in.fywk;
        r.Vc = Ac > 0 ? 0.5376 * root * Ac * (1 + in.Nd / Ac / 140) / 1000 : 0;
        r.Vmax = 2.2 * Ac * root / 1000;
    }
    const double leg = 0.00785 * in.TieDiameter * in.TieDiameter;
    r.AshX = leg * in.LegsX;
    r.AshY = leg * in.LegsY;
    if (in.Rhombic) {
        // Two legs count 0.707 each, so 5 legs act as 4.414.
        if (in.LegsX > 3) r.AshX -= (2 - 2 * 0.707) * leg;
        if (in.LegsY > 3) r.AshY -= (2 - 2 * 0.707) * leg;
    }
    const double s = in.Spacing > 0 ? in.Spacing : 25;
    r.VwX = r.AshX * in.DimX * r.fywd / s / 1000;
    r.VwY = r.AshY * in.DimY * r.fywd / s / 1000;
    const double f = in.Aci ? 1.0 : in.Panel ? 1.0 : 0.8;
    r.VrX = r.VwX + f * r.Vc;
    r.VrY = r.VwY + f * r.Vc;
    if (r.VrX > r.Vmax) r.VrX = r.Vmax;
    if (r.VrY > r.Vmax) r.VrY = r.Vmax;
    return r;
}

bool SeismicShearGoverns(const VM& col) {
    for (int c = 9; c <= 12; ++c) {
        const auto field = c <= 10 ? VM::ShearX : VM::ShearY;
        const double e = std::fabs(col.Get(field, c));
        const double gravity = std::fabs(static_cast<double>(col.Get(field, 1)) + col.Get(field, 2));
        // Amounts to gravity < earthquake: 4 against 6 gives 5 < 6 and governs, 6 against 6 does
        // not.
        const float half = static_cast<float>((gravity + e) / 2);
        if (half < e) return true;
    }
    return false;
}

}  // namespace dralip::joints
