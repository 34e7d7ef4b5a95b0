/*
 * Turns a beam's section and materials into shear and torsion capacities, places the critical
 * sections near its two ends, and checks 14 rows of combined shear and torsion there. The section
 * and the critical sections are worked out independently; BeamShearTorsionRows needs both, plus
 * the case forces of the first and last segment. The three calls must be given the same design
 * code flag, because it decides which capacities are filled and which check reads them.
 */
#include "engineering/design/beam_shear_torsion.h"

#include <algorithm>
#include <cmath>

namespace engineering {

BeamShearTorsionSection BeamShearTorsionSectionOf(const BeamShearTorsionInput& in, const BeamShearTorsionRules& rules) {
    BeamShearTorsionSection s;
    s.bw = in.bw;
    s.dL = in.dStart;
    s.dR = in.dEnd;
    s.d = in.h - in.c;
    if (rules.DepthIsLeastOfThree) s.d = std::min({s.d, s.dL, s.dR});
    else if (s.d > s.dL) s.d = s.dL;
    else if (s.d > s.dR) s.d = s.dR;
    // x1 and y1 are the sides of the core inside the cover: 30 x 60 with c = 3 gives 24 x 54, so
    // ph = 156 and Aoh = 1296.
    const double x1 = in.bw - 2 * in.c, y1 = in.h - 2 * in.c;
    s.ph = 2 * (x1 + y1);
    s.Aoh = x1 * y1;
    s.Acp = in.bw * in.h;
    s.Pcp = 2 * (in.bw + in.h);
    if (in.Aci) {
        s.Vc = 0.5376 * in.RootFc * in.bw * s.d / 1000;
        s.VcL = 0.5376 * in.RootFc * in.bw * s.dL / 1000;
        s.VcR = 0.5376 * in.RootFc * in.bw * s.dR / 1000;
        s.Ao = 0.85 * s.Aoh;
        s.Tcr = s.Pcp > 0 ? in.Phi * in.RootFc * s.Acp * s.Acp / s.Pcp / 100000 : 0;
    } else {
        s.Vcr = 0.65 * in.fctd * in.bw * s.d / 1000;
        s.VcrL = 0.65 * in.fctd * in.bw * s.dL / 1000;
        s.VcrR = 0.65 * in.fctd * in.bw * s.dR / 1000;
        s.Vc = 0.8 * s.Vcr;
        s.VcL = 0.8 * s.VcrL;
        s.VcR = 0.8 * s.VcrR;
        s.Ao = s.Aoh;
        s.Tcr = 1.35 * in.fctd * in.Sx / 100000;
    }
    // Kept here because the end spacing may replace Vc below.
    s.VcWithD = s.Vc;
    s.Legs = 2 * in.StirrupSets;
    if (rules.AtLeastTwoLegs) s.Legs = std::max(2.0, s.Legs);
    // Dividing by 127.3 turns d² in mm² into a bar area in cm²: two legs of 8 mm give 2 · 64 /
    // 127.3 = 1.0.
    s.Asw = s.Legs * in.StirrupDiameter * in.StirrupDiameter / 127.3;
    s.Vw = in.Spacing > 0 ? s.Asw / in.Spacing * in.fywd * s.d / 1000 : 0;
    if (in.EndSpacing > 0) {
        s.Vw = s.Asw / in.EndSpacing * in.fywd * std::min(s.dL, s.dR) / 1000;
        s.Vc = std::min(s.VcL, s.VcR);
    }
    s.Vr = s.Vc + s.Vw;
    if (in.Aci) s.Vr *= in.Phi;
    const double bd = in.bw * s.d;
    s.Limit = bd > 0 ? in.Phi * (s.Vc / bd + 2 * in.RootFc / 1000) : 0;
    return s;
}

BeamCriticalSections BeamCriticalSectionsOf(const BeamCriticalSectionInput& in, const BeamShearTorsionRules& rules) {
    BeamCriticalSections x;
    x.xL = in.aL;
    x.xR = in.aR;
    // The section moves out by the effective depth in metres, but by at most a third of the clear
    // span: dL = 55 adds 0.55 at Ln = 6 and 0.40 at Ln = 1.2.
    if (in.StartOnColumn || (in.Aci && in.EndCode != 3)) x.xL += std::min(in.dL / 100, in.Ln / 3);
    if (in.EndOnColumn || (in.Aci && in.EndCode != 4)) x.xR += std::min(in.dR / 100, in.Ln / 3);
    // BeamShearTorsionRows divides by LoadSpan without a test, so it must come out above zero.
    x.LoadSpan = in.Ln > 0 ? in.Ln : 0.5;
    if (in.SectionsFromAxes && (!rules.AxesNeedSupports || in.aL + in.aR > 0)) {
        // The critical sections lie a support length further from the axes,
        // and the load spreads over the span between the axes.
        x.xL += in.aL;
        x.xR += in.aR;
        x.LoadSpan = in.Ln + in.aL + in.aR;
        if (x.LoadSpan <= 0) x.LoadSpan = 0.5;
    }
    return x;
}

void BeamShearTorsionRows(const model::BeamRecord& first, const model::BeamRecord& last, double deadFactor,
                          double liveFactor, bool aci, const BeamShearTorsionSection& s,
                          const BeamCriticalSections& x, BeamShearTorsionCombination (&rows)[15]) {
    using B = model::BeamRecord;
    auto VL = [&](int k) { return static_cast<double>(first.Get(B::LeftShear, k)); };
    auto VR = [&](int k) { return static_cast<double>(last.Get(B::RightShear, k)); };
    auto TL = [&](int k) { return static_cast<double>(first.Get(B::LeftTorsion, k)); };
    auto TR = [&](int k) { return static_cast<double>(last.Get(B::RightTorsion, k)); };
    const double fG = deadFactor, fQ = liveFactor, span = x.LoadSpan;
    // End shears of 10 and -10 over 5 m make a load of 4 t/m. A negative load is cut to 0, since
    // it would raise the shear away from the support.
    const double qE = std::max(0.0, (VL(1) + VL(2) - VR(1) - VR(2)) / span);
    const double torsion = s.Aoh > 0 ? 100 * s.ph / (1.7 * s.Aoh * s.Aoh) : 0;  // t·m to t/cm²
    for (int j = 1; j <= BeamShearTorsionCombinations; ++j) {
        BeamShearTorsionCombination& r = rows[j];
        // The TS500 branch adds onto Left and Right, so each row must start from zero; rows[0] is
        // not touched.
        r = BeamShearTorsionCombination{};
        double q = 0;
        if (j <= 6) {
            const int k = j + 1;
            const double SL = fG * VL(1) + fQ * VL(k), SR = fG * VR(1) + fQ * VR(k);
            r.V1 = std::abs(SL);
            r.V2 = std::abs(SR);
            r.T1 = std::abs(fG * TL(1) + fQ * TL(k));
            r.T2 = std::abs(fG * TR(1) + fQ * TR(k));
            q = std::max(0.0, (SL - SR) / span);
        } else {
            // Two rows per case, plus before minus: j = 9 is case 10 with +, j = 10 the same case
            // with -, and j = 14 is case 12 with -.
            const int k = 9 + (j - 7) / 2;
            const double sign = (j - 7) % 2 == 0 ? 1.0 : -1.0;
            r.V1 = std::abs(VL(1) + VL(2) + sign * VL(k));
            r.V2 = std::abs(VR(1) + VR(2) + sign * VR(k));
            r.T1 = std::abs(TL(1) + TL(2) + sign * TL(k));
            r.T2 = std::abs(TR(1) + TR(2) + sign * TR(k));
            q = qE;
        }
        // A reduction that leaves no shear is not made.
        if (r.V1 - q * x.xL > 0) r.V1 -= q * x.xL;
        if (r.V2 - q * x.xR > 0) r.V2 -= q * x.xR;
        if (aci) {
            const double bdL = s.bw * s.dL, bdR = s.bw * s.dR;
            const double vl = bdL > 0 ? r.V1 / bdL : 0, vr = bdR > 0 ? r.V2 / bdR : 0;
            const double tl = r.T1 * torsion, tr = r.T2 * torsion;
            r.Left = std::sqrt(vl * vl + tl * tl);
            r.Right = std::sqrt(vr * vr + tr * tr);
            r.FailLeft = r.Left > s.Limit;
            r.FailRight = r.Right > s.Limit;
        } else {
            // A term without capacity is left out rather than divided by zero. Ratios of 0.8 and
            // 0.7 give 0.64 + 0.49 = 1.13 and fail, though each alone would pass.
            if (s.VcrL > 0) r.Left += std::pow(r.V1 / s.VcrL, 2);
            if (s.Tcr > 0) r.Left += std::pow(r.T1 / s.Tcr, 2);
            if (s.VcrR > 0) r.Right += std::pow(r.V2 / s.VcrR, 2);
            if (s.Tcr > 0) r.Right += std::pow(r.T2 / s.Tcr, 2);
            r.FailLeft = r.Left > 1;
            r.FailRight = r.Right > 1;
        }
    }
}

}  // namespace engineering
