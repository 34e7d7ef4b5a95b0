/*
 * Finds the slab flanges beside a beam and works out the section they form with the web.
 * BeamEffectiveFlanges reads the beam, slab and storey tables of the global Model and fills a
 * BeamFlanges, one call of Side for each slab. TSectionOf and MemberWindowSection take that
 * structure with a depth and a top level, and change it as they go, so a caller that needs the
 * unclamped flanges must keep a copy.
 */
#include "engineering/capacity/beam_flanges.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"

namespace engineering {

namespace {

using model::Model;

double Distance(std::int32_t a1, std::int32_t b1, std::int32_t a2, std::int32_t b2) {
    const common::AxisPoint p1 = common::AxisCrossing(a1, b1), p2 = common::AxisCrossing(a2, b2);
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    return std::hypot(x2 - x1, y2 - y1);
}

// Integer division takes the storey from a member number: 312 with a divisor of 100 gives 3. A
// divisor not above 0 gives storey 0.
std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

double StoreyLevel(std::int32_t s) {
    using Storeys = decltype(Model.StoreyTable);
    return Storeys::InRange(s) ? Model.StoreyTable[s].Level : 0.0;
}

// One side of the section: overhang b, thickness t and slab level L.
void Side(std::int32_t beam, std::int32_t family, double span, double k, std::int32_t slab, const FlangeRules& rules,
          double& b, double& t, double& L) {
    b = t = L = 0;
    using Floors = decltype(Model.FloorTable);
    // No slab, or one outside the table, leaves overhang, thickness and level at 0. The beam
    // number is not tested here; BeamEffectiveFlanges has done it.
    if (slab == 0 || !Floors::InRange(slab)) return;
    const model::BeamEntry& e = Model.BeamTable[beam];
    const model::FloorEntry& s = Model.FloorTable[slab];
    const std::int16_t A1 = s.V9, A2 = s.V10, B1 = s.V11, B2 = s.V12;
    t = s.V2;
    if (s.V7 > 0 && s.V8 > 0) {  // ribbed: the topping
        // The topping is the last two digits of V13, at least 5: 3207 gives t = 7 and an overhang
        // of 42, while 3203 gives 5 and 30. The level stays 0.
        t = s.V13 - 100 * (s.V13 / 100);
        if (t < 5) t = 5;
        b = 6 * t;
        return;
    }
    if (static_cast<float>(s.V2) == static_cast<float>(e.Depth)) {  // hidden beam
        b = 0;
        if (rules.Hidden == HiddenBeamSlab::CountsNothing) t = 0;
        return;
    }
    double Ls = 0;
    // The mean length of the slab's two opposite sides across the beam, in cm: the sides on B1 and
    // B2 for family 1, those on A1 and A2 for family 2.
    if (family == 1) Ls = (Distance(B1, A1, B1, A2) + Distance(B2, A1, B2, A2)) * 100 / 2;
    else if (family == 2) Ls = (Distance(B1, A1, B2, A1) + Distance(B1, A2, B2, A2)) * 100 / 2;
    if (family == 1 || family == 2) {
        // A tenth of span * k, in cm: 5 m at 0.8 gives 40. It is then held to half the slab width
        // and to 6 t, so a 6 cm slab would cut it to 36.
        b = span * k * 10;
        if (b > Ls / 2) b = Ls / 2;
        if (b > 6 * t) b = 6 * t;
    }
    double o = 0;
    const std::int16_t kind = s.V15, axis = e.LineAxis;
    const std::int16_t lo = s.V6, lo2 = s.V16;
    if (kind == 0) {
        o = lo;
    } else if (rules.OffsetOnNamedEdgeOnly) {
        const std::int16_t named = kind == 1 ? B1 : kind == 2 ? B2 : kind == 3 ? A1 : kind == 4 ? A2 : 0;
        if (named != 0 && axis == named) o = lo;
    } else if (kind == 1 || kind == 2) {
        // Of the two sides, the one named by the code takes lo2 and the opposite one lo. A beam on
        // neither axis keeps an offset of 0.
        if (axis == B1) o = kind == 1 ? lo2 : lo;
        if (axis == B2) o = kind == 1 ? lo : lo2;
    } else if (kind == 3 || kind == 4) {
        if (axis == A1) o = kind == 3 ? lo2 : lo;
        if (axis == A2) o = kind == 3 ? lo : lo2;
    }
    const std::int32_t sb = StoreyOf(e.Number, Model.BeamDivisor);
    const std::int32_t ss = StoreyOf(s.Number, Model.SlabDivisor);
    // Storey levels are in m and the offset in cm. For a beam and slab of the same storey the
    // levels cancel and only the offset remains.
    L = (StoreyLevel(sb) - StoreyLevel(ss)) * 100 + o;
    if (rules.AciOverhang && model::Options.DesignCodeIndex() == 3) {
        // Replaces the span-based overhang found above. With depth 60, both end levels 0, t 15 and
        // no offset, p1, p2 and the web are 45, below 4 t = 60, so b is 45.
        const double p1 = std::max(0.0, e.Depth - e.StartLevel - t + o);
        const double p2 = std::max(0.0, e.Depth - e.EndLevel - t + o);
        b = std::max(p1, p2);
        const double web = std::abs(e.Depth - t);
        if (b > web) b = web;
        if (b > 4 * t) b = 4 * t;
    }
}

}  // namespace

BeamFlanges BeamEffectiveFlanges(std::int32_t beam, std::int32_t axisFamily, double span, std::int32_t slab1,
                                 std::int32_t slab2, std::int32_t endCondition, const FlangeRules& rules) {
    BeamFlanges f;
    if (!Model.BeamTable.InRange(beam)) return f;
    // The factor on the span: for 5 m the overhang before its limits is 30 cm for code 0, 40 for 1
    // and 2, 75 for 3 and 4, and 50 otherwise.
    const double k = endCondition == 0 ? 0.6 : (endCondition == 1 || endCondition == 2) ? 0.8
                     : (endCondition == 3 || endCondition == 4) ? 1.5 : 1.0;
    Side(beam, axisFamily, span, k, slab1, rules, f.Overhang1, f.Thickness1, f.SlabLevel1);
    Side(beam, axisFamily, span, k, slab2, rules, f.Overhang2, f.Thickness2, f.SlabLevel2);
    return f;
}

double TorsionConstant(double x, double y) {
    if (x <= 0 || y <= 0) return 0;
    // Sorting the sides makes the order of x and y irrelevant and keeps the ratio at most 1. A
    // square of 30 by 30 gives 810000 * 0.4225 / 3 = 114075.
    const double a = std::max(x, y), b = std::min(x, y);
    const double r = b / a;
    return b * b * b * a * (1 - 0.63 * r + 0.0525 * std::pow(r, 5)) / 3;
}

TSection TSectionOf(std::int32_t beam, double D, double T, BeamFlanges& f, const TSectionRules& rules) {
    double Bw = 0;
    if (Model.BeamTable.InRange(beam)) {
        const model::BeamEntry& e = Model.BeamTable[beam];
        Bw = e.Width;
        // Only the overhangs are cleared, and before they are copied below, so the flanges add no
        // area or inertia while f keeps their thickness.
        if (rules.WebAloneOnlyAtFlagOne ? e.V15 == 1 : e.V15 != 0) f.Overhang1 = f.Overhang2 = 0;
    }
    auto clamp = [&](double& L, double H) {
        if (L > T) L = T;
        // Tested on the level already lowered to T. With T 0, D 60 and H 12, a level of 5 becomes
        // 0, and one of -55, whose bottom would be at -72... becomes -60 since -67 lies below -60.
        if (L - H < T - D) L = T - D;
    };
    clamp(f.SlabLevel1, f.Thickness1);
    clamp(f.SlabLevel2, f.Thickness2);
    const double B1 = f.Overhang1, H1 = f.Thickness1, B2 = f.Overhang2, H2 = f.Thickness2;
    const double yw = T - D / 2, y1 = f.SlabLevel1 - H1 / 2, y2 = f.SlabLevel2 - H2 / 2;
    const double Ac = D * Bw + H1 * B1 + H2 * B2;
    TSection t;
    t.Centroid = yw;
    // Leaves before the division by the area, with the inertia at 0.
    if (Ac == 0) return t;
    const double yc = (D * Bw * yw + H1 * B1 * y1 + H2 * B2 * y2) / Ac;
    const double I0 = D * D * D * Bw / 12 + H1 * H1 * H1 * B1 / 12 + H2 * H2 * H2 * B2 / 12;
    // Each part's own inertia plus its area times the squared distance to the common centroid. A
    // web of 30 by 60 alone gives 540000 cm⁴, returned as 0.0054 m⁴.
    const double Ix = I0 + (yw - yc) * (yw - yc) * D * Bw + (y1 - yc) * (y1 - yc) * H1 * B1 +
                      (y2 - yc) * (y2 - yc) * H2 * B2;
    t.Centroid = yc;
    t.Inertia = Ix * 1e-8;
    return t;
}

double BeamGrossInertia(std::int32_t beam, double D, double T, BeamFlanges& f) {
    return TSectionOf(beam, D, T, f, ViewerTSectionRules).Inertia;
}

WindowSectionProperties MemberWindowSection(std::int32_t beam, double D, double T, BeamFlanges& f,
                                            std::int32_t rectangularOption, double feaFloorSwitch) {
    WindowSectionProperties out;
    double Bw = 0;
    bool panel = false;
    if (Model.BeamTable.InRange(beam)) {
        Bw = Model.BeamTable[beam].Width;
        panel = Model.BeamTable[beam].V15 != 0;
    }
    auto clamp = [&](double& L, double H) {
        if (L > T) L = T;
        if (L - H < T - D) L = T - D;
    };
    clamp(f.SlabLevel1, f.Thickness1);
    clamp(f.SlabLevel2, f.Thickness2);
    if (panel || model::BeamSectionsWithoutFlanges(rectangularOption)) f.Overhang1 = f.Overhang2 = 0;
    const double B1 = f.Overhang1, H1 = f.Thickness1, B2 = f.Overhang2, H2 = f.Thickness2;
    const double yw = T - D / 2, y1 = f.SlabLevel1 - H1 / 2, y2 = f.SlabLevel2 - H2 / 2;
    out.Ac = D * Bw + H1 * B1 + H2 * B2;
    if (out.Ac == 0) return out;
    const double yc = (D * Bw * yw + H1 * B1 * y1 + H2 * B2 * y2) / out.Ac;
    const double I0 = D * D * D * Bw / 12 + H1 * H1 * H1 * B1 / 12 + H2 * H2 * H2 * B2 / 12;
    // Only the web gets its distance term here; those of the flanges depend on the switch below,
    // although the centroid already counts them.
    out.Ix = I0 + (yw - yc) * (yw - yc) * D * Bw;
    if (feaFloorSwitch > 0) {
        // f is cleared after the area and centroid were taken from the copies, so those still
        // include the flanges; the torsion constant below and the caller see them gone.
        if (model::FlangesOutOfStiffness(rectangularOption))
            f.Overhang1 = f.Overhang2 = f.Thickness1 = f.Thickness2 = 0;
        else
            out.Ix += (y1 - yc) * (y1 - yc) * H1 * B1 + (y2 - yc) * (y2 - yc) * H2 * B2;
    }
    // Reads f and not the copies, so flanges dropped above add nothing: TorsionConstant returns 0
    // for a thickness of 0.
    out.Ib = TorsionConstant(Bw, D) + TorsionConstant(Bw + f.Overhang1, f.Thickness1) +
             TorsionConstant(Bw + f.Overhang2, f.Thickness2);
    return out;
}

}  // namespace engineering
