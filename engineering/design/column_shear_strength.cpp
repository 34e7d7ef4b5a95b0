/*
 * Computes a column's shear strength in X and Y as a concrete share plus a tie share, capped by an
 * upper limit. ColumnShearStrengthOf works on plain inputs and looks nothing up. The other
 * functions derive inputs of the kind it takes, namely leg counts, tie spacing and the earthquake
 * test, so a caller that needs them runs them first.
 */
#include "engineering/design/column_shear_strength.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engineering {

namespace {

constexpr double BarAreaFactor = 0.00785;  // cm² of one bar is this times φ² (mm)
// Two legs at 45 degrees count 0.707 each, so 0.586 of a leg is lost.
constexpr double DiamondLoss = 2 - 2 * 0.707;  // legs a diamond tie loses to its slope

}  // namespace

ColumnShearStrength ColumnShearStrengthOf(const ColumnShearStrengthInput& in, const ColumnShearRules& rules) {
    ColumnShearStrength r;
    const double Ac = in.Area;
    const double strength = rules.RootOfClassValue ? in.ClassValue : in.fck;
    // The three material factors are divisors in this branch and must not be 0.
    if (!in.Aci) {
        r.fcd = in.fck / in.ConcreteFactor;
        r.fctd = 1.106 * std::sqrt(in.fck) / in.TensionFactor;
        r.fywd = in.fywk / in.SteelFactor;
        r.VcBefore = r.Vc = 0.65 * r.fctd * Ac / 1000;
        // 0.85 √fck with fck in MPa, turned into kgf/cm².
        r.Vmax = in.Code2018 ? 0.85 * 10.197 * std::sqrt(strength / 10) * Ac / 1000 : 0.22 * r.fcd * Ac / 1000;
        // With Ac = 2500 and fck = 300 the bound is 37.5 t: under a smaller axial force, a column
        // governed by earthquake shear has only its ties to resist. VcBefore keeps the dropped
        // share.
        if (in.SeismicGoverns && 0.05 * Ac * in.fck > in.AxialForce * 1000) r.Vc = 0;
        r.k = in.FullConcreteShare ? 1.0 : 0.8;
    } else {
        // 1000 Nd / Ac is the axial stress in kgf/cm², over 140 (14 MPa).
        const double root = std::sqrt(strength);
        r.fcd = in.fck;
        r.fywd = in.fywk;
        r.VcBefore = r.Vc = Ac > 0 ? 0.5376 * root * Ac * (1 + 1000 * in.AxialForce / Ac / 140) / 1000 : 0;
        r.Vmax = 2.2 * root * Ac / 1000;
        r.k = 1.0;
    }
    const double leg = BarAreaFactor * in.Diameter * in.Diameter;
    r.AswX = in.LegsX * leg;
    r.AswY = in.LegsY * leg;
    if (in.Diamond) {
        if (rules.DiamondEachDirection) {
            // With 5 legs in X and 3 in Y this rule lowers X only; the other branch lowers
            // neither.
            if (in.LegsX > 3) r.AswX -= DiamondLoss * leg;
            if (in.LegsY > 3) r.AswY -= DiamondLoss * leg;
        } else if (in.LegsX >= 4 && in.LegsY >= 4) {
            r.AswX -= DiamondLoss * leg;
            r.AswY -= DiamondLoss * leg;
        }
    }
    const double s = in.Spacing > 0 ? in.Spacing : 25;
    r.VwX = in.DepthX * r.AswX * r.fywd / s / 1000;
    r.VwY = in.DepthY * r.AswY * r.fywd / s / 1000;
    r.VrX = std::min(r.k * r.Vc + r.VwX, r.Vmax);
    r.VrY = std::min(r.k * r.Vc + r.VwY, r.Vmax);
    return r;
}

double GoverningTieSpacing(double s1, double s2) {
    // An s2 under 1 counts as not given. s1 = 0 gives 25 even when s2 is 10, because s2 must be
    // smaller than s1 to be taken.
    const double s = s2 >= 1 && s2 < s1 ? s2 : s1;
    return s == 0 ? 25.0 : s;
}

void RecordTieLegs(std::int32_t legCode, std::int32_t pattern, std::int32_t layout, double b, double h,
                   std::int32_t extraX, std::int32_t extraY, std::int32_t& legsX, std::int32_t& legsY) {
    std::int32_t L1 = legCode, L2 = legCode;
    if (pattern != 3) {
        // Code 21 splits into 2 and 1, which gives 6 and 4 legs before the extras, or 4 and 6
        // after the swap. Layout 2 together with b < h still swaps once.
        L1 = legCode / 10;
        L2 = legCode - 10 * L1;
        if (layout == 2 || b < h) std::swap(L1, L2);
    }
    legsX = 2 * L1 + 2 + extraX;
    legsY = 2 * L2 + 2 + extraY;
}

void RecordTieLegs(const model::VerticalRebarRecord& bars, double b, double h, std::int32_t& legsX,
                   std::int32_t& legsY) {
    using VR = model::VerticalRebarRecord;
    RecordTieLegs(bars.Get(VR::TieLegCode), bars.Get(VR::TiePattern), bars.Get(VR::LayoutSide), b, h,
                  bars.Get(VR::ExtraLegsX), bars.Get(VR::ExtraLegsY), legsX, legsY);
}

bool SeismicShearGoverns(const model::VerticalMemberRecord& col, const ColumnShearRules& rules) {
    using VM = model::VerticalMemberRecord;
    for (int c = 9; c <= 12; ++c) {
        const model::CaseArray field = c <= 10 ? VM::ShearX : VM::ShearY;
        const double gravity = std::fabs(static_cast<double>(col.Get(field, 1)) + col.Get(field, 2));
        const double e = std::fabs(col.Get(field, c));
        const double half = rules.HalfSumInSinglePrecision ? static_cast<float>((gravity + e) / 2) : 0.5 * (gravity + e);
        // This amounts to e > gravity: V1 = 10 and V2 = -4 give 6, so an e of 7 passes its half
        // sum of 6.5, while an e of 6 only equals its own. Single precision matters only close to
        // equality.
        if (e > half) return true;
    }
    return false;
}

}  // namespace engineering
