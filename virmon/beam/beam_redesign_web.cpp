// The redesign's web (side) bars and stirrups.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_redesign_work.h"
#include "virmon/beam/beam_zone_stirrups.h"
#include "virmon/design/beam_design.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

std::int32_t BeamBarRows() { return std::clamp(model::BarLibraries.BarGroupCount[2], 0, 13); }
double BeamBar(std::int32_t r) { return model::BarLibraries.BarTable[2][r]; }

}  // namespace

std::int32_t FirstWebBarCount(double h, double hweb) {
    // The added 1 keeps the divisor above 0. With hweb 60 the spacing is 31, so h = 70 gives 2·(2
    // − 1) = 2 bars and h = 100 gives 2·(3 − 1) = 4.
    const double spacing = rt::Int(hweb / 2) + 1;
    return std::max(0, static_cast<std::int32_t>(2 * (rt::Int(h / spacing) - 1)));
}

void ChooseWebBars(double b, double h, double Areq, double spanAs, double cover, std::int32_t& count,
                   double& diameter) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const double least = o.MinWebBarDiameter;
    const std::int32_t rows = BeamBarRows();
    diameter = 0;
    for (std::int32_t r = 1; r <= rows; ++r)
        if (BeamBar(r) >= least) {
            diameter = BeamBar(r);
            break;
        }
    // In the first pass a section below the depth limit, or one with a count of 0, gets no area
    // check. A required area from the deep-span pass bypasses this exit.
    if (Areq == 0 && (h < o.WebBarDepthLimit || count == 0)) return;
    const double have = rt::RoundEven(0.00785 * count * diameter * diameter);
    // With b = 30, h = 80 and a cover of 3 cm the first rule gives 0.001·30·77 = 2.31 cm²; the
    // other takes 8 % of the span steel.
    double Amin = engineering::SectionDesign.Ts500Rules != 0 ? 0.001 * b * (h - cover) : 0.08 * spanAs;
    Amin = std::max(Amin, Areq);
    if (have >= Amin) return;
    const double need = rt::RoundEven(Amin);
    std::int32_t n = count == 0 ? 2 : count;
    const std::int32_t from = std::clamp(static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom10[2]), 1, 13);
    // First search: the least area of pairs spaced at least 10 cm.
    double best = 1000, bestD = 0;
    std::int32_t bestPairs = 0;
    for (std::int32_t r = from; r <= rows; ++r) {
        const double dd = BeamBar(r);
        if (dd < least || dd <= 0) continue;
        const double a2 = 2 * 0.00785 * dd * dd;
        // For need = 2 and h = 80, bars of 10 have 1.57 cm² a pair, so Int(1.99/1.57) + 1 = 2
        // pairs give 3.14 cm² at 26.7 cm. Bars of 12 have 2.26 a pair, so one pair is enough, and
        // it wins with the smaller area.
        const std::int32_t pairs = static_cast<std::int32_t>(rt::Int((need - 0.01) / a2)) + 1;
        const double s = h / (pairs + 1);
        if (s >= 10 && pairs * a2 > need && pairs * a2 < best) {
            best = pairs * a2;
            bestD = dd;
            bestPairs = pairs;
        }
    }
    if (bestD > 0) {
        diameter = bestD;
        count = 2 * bestPairs;
        return;
    }
    // Second search: more pairs; the last diameter takes as many as it needs.
    // Without a usable diameter the bars stay as they were.
    std::int32_t last = 0;
    // Finds the last usable row first, because the search below lifts the 10 cm limit for that row
    // alone. If no row qualifies, last stays 0 and the search does not run.
    for (std::int32_t r = from; r <= rows; ++r)
        if (BeamBar(r) >= least && BeamBar(r) > 0) last = r;
    for (std::int32_t r = from; r <= last; ++r) {
        const double dd = BeamBar(r);
        if (dd < least || dd <= 0) continue;
        const double a2 = 2 * 0.00785 * dd * dd;
        // The loop ends because each further pair adds a2, which is above 0, until the need is
        // covered. Rows before the last leave earlier, once the spacing falls under 10 cm.
        for (std::int32_t pairs = n / 2;; ++pairs) {
            const double s = h / (pairs + 1);
            if (r != last && s < 10) break;
            if (pairs * a2 >= need) {
                diameter = dd;
                count = 2 * pairs;
                return;
            }
        }
    }
}

bool RestsOnOtherMembers(const model::BeamRecord& beam) {
    return (beam.Get(B::StartColumn) < 1 && (beam.Get(B::StartCrossBeam1) >= 1 || beam.Get(B::StartCrossBeam2) >= 1)) ||
           (beam.Get(B::EndColumn) < 1 && (beam.Get(B::EndCrossBeam1) >= 1 || beam.Get(B::EndCrossBeam2) >= 1));
}

void OneZoneSpacings(std::int32_t options, std::int32_t endCondition, bool restsOnOtherMembers, double& spacing1,
                     double& spacing2) {
    const bool one = (model::CantileverStirrupsInOneZone(options) && (endCondition == 3 || endCondition == 4)) ||
                     (model::FreeEndStirrupsInOneZone(options) && restsOnOtherMembers);
    if (one && spacing1 >= 1 && spacing2 >= 1) {
        // Spacings of 20 and 10 become 10 and 0. A second call changes nothing, as the second
        // spacing is then below 1.
        spacing1 = spacing2;
        spacing2 = 0;
    }
}

// Reduces the end shears to the critical sections, turns shears or moments into a stirrup area for
// each of two zones and stores the choice in rec, not on file. It needs the line values, depths,
// spans, Fixity, First and Last in w, and leaves LeftShear there for RedesignSupportBars.
void RedesignStirrups(RedesignWork& w, model::BeamRecord& beam, model::BeamRebarRecord& rec) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const auto& mat = common::Materials;
    const auto& sd = engineering::SectionDesign;
    const BeamLineValues& v = w.Line;
    const double c = sd.BeamCover, L = w.L;
    // 1: end shears and the loads between them.
    double VdL = o.DeadLoadFactor * v.Vg1 + o.LiveLoadFactor * v.Vq1;
    double VdR = o.DeadLoadFactor * v.Vg2 + o.LiveLoadFactor * v.Vq2;
    const double VsL = std::abs(v.Vg1 + v.Vq1), VsR = std::abs(v.Vg2 + v.Vq2);
    // Taken before the shears lose their signs: 12 and −8 over 5 m give 20/5 = 4 per metre, while
    // 12 and 8 would give 0.8.
    const double qd = L > 0 ? std::abs(VdL - VdR) / L : 0;  // no span: no load between the ends
    const double qs = L > 0 ? std::abs(VsL - VsR) / L : 0;
    VdL = std::abs(VdL);
    VdR = std::abs(VdR);
    // 2: zones.
    const double zL = 100 * w.x0, zR = 100 * L - zL;
    // 3: critical sections.
    B first, last;
    rt::Get(model::BeamFileNo, w.First, first);
    rt::Get(model::BeamFileNo, w.Last, last);
    const bool aci = mat.DesignCodeIndex == 3;
    // Support sizes come from this beam, the column test from the line's outer members. For 0.25 +
    // 0.25, hL = 60 and L = 6, xL is 0.25 + min(0.6, 2) = 0.85. The depth counts for at most a
    // third of the span, which matters in short, deep beams.
    double xL = (beam.Get(B::StartSupportOuter) + beam.Get(B::StartSupportInner)) / 2.0;
    if (first.Get(B::StartColumn) >= 1 || (aci && w.Fixity != 3)) xL += std::min(w.hL / 100, L / 3);
    double xR = (beam.Get(B::EndSupportOuter) + beam.Get(B::EndSupportInner)) / 2.0;
    if (last.Get(B::EndColumn) >= 1 || (aci && w.Fixity != 4)) xR += std::min(w.hR / 100, L / 3);
    if (o.ShearSectionShift == 1.0) {
        xL += v.a1;
        xR += v.a2;
    }
    double VL = std::abs(VdL - qd * xL), VR = std::abs(VdR - qd * xR);
    const double VsL2 = std::abs(VsL - qs * xL), VsR2 = std::abs(VsR - qs * xR);
    // 4-5: stirrup areas of the two zones.
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    double A1 = 0, A2 = 0;
    if (mat.DesignMethod == 1) {
        // The larger of the factored shear and the unfactored one plus VE1 governs: 8.6 against 6
        // + 4 = 10 gives 10 000.
        VL = 1000 * std::max(VL, VsL2 + v.VE1);
        VR = 1000 * std::max(VR, VsR2 + v.VE2);
        const StrengthZoneSection s{w.b, w.h, c, fc, common::MaterialFactor(5), fyw, mat.CurrentSteelFactor,
                                    o.ConcreteShearFactor};
        A1 = StrengthZoneStirrupArea(zL, VL, w.hL, s);
        A2 = StrengthZoneStirrupArea(zR, VR, w.hR, s);
    } else {
        A1 = WorkingStressZoneStirrupArea(zL, rec.Get(K::MaxMomentTopLeft), rec.Get(K::CorrectedMomentTopLeft),
                                          w.Mspan, w.hL, w.b, fc, fyw);
        A2 = WorkingStressZoneStirrupArea(zR, rec.Get(K::MaxMomentTopRight), rec.Get(K::CorrectedMomentTopRight),
                                          w.Mspan, w.hR, w.b, fc, fyw);
    }
    w.LeftShear = VL;
    // 6: none inside a shear wall.
    if (w.Wall) A1 = A2 = 0;
    // 7: stirrup choice.
    double d = 0, u = 0, zone = 0;
    std::int32_t sets = 1;
    DesignRecordStirrups(w.Beam, rec, A1, A2, zL, zR, w.Fixity, v.a1 + v.a2, d, u, zone, sets);
    double spacing1 = u, spacing2 = zone;
    // 8: one spacing for cantilevers and for beams resting on other members.
    OneZoneSpacings(o.StirrupOptions, w.Fixity, RestsOnOtherMembers(beam), spacing1, spacing2);
    rec.Set(K::StirrupSets, rt::CInt(sets));
    rec.Set(K::StirrupDiameter, rt::CInt(d));
    rec.Set(K::StirrupSpacing, rt::CInt(spacing1));
    rec.Set(K::StirrupSpacing2, rt::CInt(spacing2));
}

// Has to follow RedesignSupportBars, because it counts the support bars which that step places in
// rec and in the neighbours' records on file.
void RedesignDeepSpanWebBars(RedesignWork& w, const model::BeamRecord& beam, model::BeamRebarRecord& rec) {
    // Only a depth above a quarter of the clear span goes on: at Lc = 5 m, 130 cm does (1.25 <
    // 1.3), while 120 cm returns and keeps the web bars.
    if (w.Lc / 4 >= w.h / 100) return;
    auto area = [](const K& r, model::BeamBarGroup g) { return Bars(r.Get(g.Count), r.Get(g.Diameter)); };
    namespace G = model::BeamBars;
    const double topBars = area(rec, G::Montage) + area(rec, G::Bent) + area(rec, G::SecondBent);
    double TL = topBars + area(rec, G::LeftTop), TR = topBars + area(rec, G::RightTop);
    double BL = area(rec, G::Straight) + area(rec, G::LeftBottom);
    double BR = area(rec, G::Straight) + area(rec, G::RightBottom);
    auto proper = [](std::int32_t n) { return n >= 1 && n <= model::Model.BeamCount; };
    const std::int32_t left = beam.Get(B::PreviousSpan), right = beam.Get(B::NextSpan);
    if (proper(left) && beam.Get(B::StartNode) >= 1) {
        K n;
        rt::Get(model::BeamRebarFileNo, left, n);
        // Of a neighbour only its bent bars and its additional bars at this joint are added; its
        // montage and straight bars stay out.
        TL += area(n, G::Bent) + area(n, G::SecondBent) + area(n, G::RightTop);
        BL += area(n, G::RightBottom);
    }
    if (proper(right) && beam.Get(B::EndNode) >= 1) {
        K n;
        rt::Get(model::BeamRebarFileNo, right, n);
        TR += area(n, G::Bent) + area(n, G::SecondBent) + area(n, G::LeftTop);
        BR += area(n, G::LeftBottom);
    }
    B first, last;
    rt::Get(model::BeamFileNo, w.First, first);
    rt::Get(model::BeamFileNo, w.Last, last);
    // Three tenths of the steel at the heavier end: 14 and 10 cm² give 4.2.
    double Areq = 0.3 * std::max(rt::RoundEven(TL + BL), rt::RoundEven(TR + BR));
    // If either end of the line has no column, 0 sends the choice back to the first-pass rules,
    // including the depth limit.
    if (first.Get(B::StartColumn) < 1 || last.Get(B::EndColumn) < 1) Areq = 0;
    ChooseWebBars(w.b, w.h, Areq, rec.Get(K::AsSpan), engineering::SectionDesign.BeamCover, w.WebCount, w.WebDiameter);
    rec.Set(K::WebBarCount, static_cast<std::int16_t>(w.WebCount));
    rec.Set(K::WebBarDiameter, static_cast<std::int16_t>(w.WebDiameter));
}

}  // namespace virmon
