/*
 * Works out the shear strength of a beam line's two ends and judges it against the design shears.
 * BeamShearStrengthOf settles the spacing, then the concrete share and section limit by code, then
 * adds the stirrups and caps the sum; the two verdict functions only read its result.
 */
#include "engineering/design/beam_shear_strength.h"

#include <algorithm>
#include <cmath>

namespace engineering {

double BeamShearStirrupSpacing(double spacing, double denseSpacing) {
    return denseSpacing > 0 && denseSpacing < spacing ? denseSpacing : spacing;
}

BeamShearStrength BeamShearStrengthOf(const BeamShearStrengthInputs& in, const BeamShearStrengthRules& rules) {
    BeamShearStrength v;
    v.s = BeamShearStirrupSpacing(in.Spacing, in.DenseSpacing);
    if (v.s == 0) v.s = rules.ZeroSpacing;
    // Leaves before the divisions by s, with Known false and the strengths 0.
    if (v.s == 0) return v;
    v.Known = true;
    const double fck = in.fck;
    v.fcd = fck / in.ConcreteFactor;
    v.fctd = 1.106 * std::sqrt(fck) / in.TensileFactor;
    v.fyd = in.StirrupStrength / in.SteelFactor;
    const double dL = in.dL, dR = in.dR;
    if (in.Aci) {
        v.fcd = fck;
        v.fctd = std::sqrt(fck);
        v.fyd = in.StirrupStrength;
        v.VcL = 0.5376 * std::sqrt(fck) * in.bwFirst * dL / 1000;
        v.VcR = 0.5376 * std::sqrt(fck) * in.bwLast * dR / 1000;
        v.VrmaxL = 2.2 * std::sqrt(fck) * in.bwFirst * dL / 1000;
        v.VrmaxR = 2.2 * std::sqrt(fck) * in.bwLast * dR / 1000;
    } else {
        const double bL = rules.EndSpanWidths ? in.bwFirst : in.bw, bR = rules.EndSpanWidths ? in.bwLast : in.bw;
        v.VcL = in.ShareFactor * 0.65 * v.fctd * bL * dL / 1000;
        v.VcR = in.ShareFactor * 0.65 * v.fctd * bR * dR / 1000;
        if (in.StrengthBasedCode) {
            const double f = rules.LimitFromClassStrength ? std::max(in.ClassStrength, 0.0) : fck;
            // f / 10 brings kgf/cm² to about MPa for the root, and 10.197 turns MPa back to
            // kgf/cm²; dividing by 1000 gives tonnes.
            v.VrmaxL = 0.85 * 10.197 * std::sqrt(f / 10) * bL * dL / 1000;
            v.VrmaxR = 0.85 * 10.197 * std::sqrt(f / 10) * bR * dR / 1000;
        } else {
            v.VrmaxL = 0.22 * v.fcd * bL * dL / 1000;
            v.VrmaxR = 0.22 * v.fcd * bR * dR / 1000;
        }
    }
    // The concrete share is dropped at both ends unless gravity carries at
    // least half of the total shear at both.
    if (!(0.5 * (in.VgqL + in.VEL) >= in.VEL && 0.5 * (in.VgqR + in.VER) >= in.VER)) v.VcL = v.VcR = 0;
    // 0.00785 · d² is π d² / 4 with mm² turned to cm²: one set of 8 mm legs gives 1.0048 cm², and
    // with s 10, a depth of 45 and fyd 3650 a stirrup share of about 16.5 t.
    v.Asw = 2 * in.StirrupSets * 0.00785 * in.StirrupDia * in.StirrupDia;
    v.VwL = dL * v.Asw * v.fyd / v.s / 1000;
    v.VwR = dR * v.Asw * v.fyd / v.s / 1000;
    v.VrL = std::min(v.VcL + v.VwL, v.VrmaxL);
    v.VrR = std::min(v.VcR + v.VwR, v.VrmaxR);
    return v;
}

// Without a known strength the limits are 0, so a positive Ve reads as too small; Known tells the
// two cases apart.
bool BeamShearSectionTooSmall(const BeamShearStrength& s, double VeL, double VeR) {
    return s.VrmaxL < VeL || s.VrmaxR < VeR;
}

bool BeamShearCheckPasses(const BeamShearStrength& s, double VeL, double VeR) {
    return s.Known && s.VrL > VeL && s.VrR > VeR && !BeamShearSectionTooSmall(s, VeL, VeR);
}

}  // namespace engineering
