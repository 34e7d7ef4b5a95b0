// The redesign of one beam: its span line's sections, bottom bars and
// insufficiency marks, with the web bars, stirrups and support bars of the
// step files, written to ".KMX".

#include "virmon/beam/beam_redesign.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/finite_element_results.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_rebar_lines.h"
#include "virmon/beam/beam_redesign_work.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_sections.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/memberservices/beam_rebar_limits.h"

namespace virmon {

// Redesigns one beam and saves the result in its rebar record. RedesignBeam reads the beam and
// rebar records into the shared buffers, designs the span and the two supports, and passes the
// same work structure and records to the stirrup, support-bar and deep-span steps. Materials,
// design options, section state and the beam line are shared globals, so the order of the steps
// matters: the material comes before the minimum ratio and top steel before bottom steel. The
// rebar record is written before the segments of the line are checked, because that check goes
// through the files by beam number.
RedesignBufferState RedesignBuffers;
RedesignOptions RedesignSettings;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// 0 left top, 1 left bottom, 2 right top, 3 right bottom, 4 span.
const BeamSectionFields& Section(int k) { return BeamSections[k + 1]; }

using Result = BeamSectionResult;

Result Design(std::int32_t beam, std::int32_t mode, double b, double h, double bf, double hf, double M) {
    return DesignBeamSection(beam, mode, b, h, bf, hf, M);
}

// Sections count from 0 here and from 1 in the shared section functions, hence the shift by one,
// as in Section().
void Store(K& rec, int k, const Result& r) { StoreBeamSection(rec, k + 1, r); }

// Both values are cut to whole 16-bit numbers, not rounded: a count of 2.9 is stored as 2.
void SetBars(K& rec, model::BeamBarGroup g, double n, double d) {
    rec.Set(g.Count, static_cast<std::int16_t>(n));
    rec.Set(g.Diameter, static_cast<std::int16_t>(d));
}

bool SameBars(const K& rec, model::BeamBarGroup a, model::BeamBarGroup b) {
    return rec.Get(a.Count) == rec.Get(b.Count) && rec.Get(a.Diameter) == rec.Get(b.Diameter);
}

}  // namespace

// Without earthquake the ratio is 0 for this beam only: the options keep
// their bottom-to-top ratio for the next beams and for the design run, which
// still takes it without earthquake under the newer seismic codes.
double RedesignMinimumRatio(double& ks) {
    const auto& mat = common::Materials;
    const BeamDesignOptions& o = BeamDesign.Options;
    ks = o.SupportBottomSteelRatio;
    const double fck = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    const double fyk = mat.SteelClassStrength[mat.CurrentSteelClass];
    // The base ratio uses design strengths. The larger of 0.8 r and the option factor times r is
    // kept, so a factor of 0.7 still gives 0.8 r while a factor of 1 gives r.
    const double r = 1.106 * std::sqrt(fck) / common::MaterialFactor(5) / (fyk / mat.CurrentSteelFactor);
    double rho = std::max(0.8 * r, o.BeamMinSteelFactor * r);
    // This code replaces the ratio above. With fck 250 and fyk 4200 the two terms are 0.00301 and
    // 0.00333, so the second governs; the first takes over once the root of fck passes 17.5.
    if (mat.DesignCodeIndex == 3) {
        const float a = static_cast<float>(0.8 * std::sqrt(fck) / fyk), b = static_cast<float>(14 / fyk);
        rho = std::max(a, b);
    }
    // This test stays last because it overrides both earlier results, including that of code 3.
    // With ks at 0, the bottom support steel gets no minimum from the top steel.
    if (model::Model.ZoneCoefficient < static_cast<float>(0.01)) {
        ks = 0;
        rho = 0.8 * r;
    }
    return rho;
}

namespace {

double FirstBeamBar12() {
    const auto& lib = model::BarLibraries;
    // The library's row number is forced into 1 to 13 before it indexes the table, so a row of 0
    // reads row 1.
    const auto row = std::clamp(static_cast<std::int32_t>(lib.BarGroupFrom12[2]), 1, 13);
    return lib.BarTable[2][row];
}

}  // namespace

double RedesignClearSpan(std::int32_t beam) { return BeamChainSpanOf(beam).ClearSpan; }

void RedesignBeam(std::int32_t& beamNumber) {
    const std::int32_t j = beamNumber;
    // A number outside the table, or below 1, returns before any buffer, file or shared state is
    // touched.
    if (!model::Model.BeamTable.InRange(j) || j < 1) return;
    auto& sd = engineering::SectionDesign;
    const auto& mat = common::Materials;
    const BeamDesignOptions& o = BeamDesign.Options;
    B& beam = RedesignBuffers.Beam;
    K& rec = RedesignBuffers.Rebar;
    const model::BeamEntry& e = model::Model.BeamTable[j];
    RedesignWork w;
    w.Beam = j;
    w.Strip = j > model::Model.BeamCount;

    // 1-2: largest ratio, records, materials.
    const float A0 = model::Model.ZoneCoefficient;
    // The 0.04 limit applies when either condition holds, a negligible zone coefficient or no
    // seismic code; otherwise it is 0.02.
    sd.WorkingMaxSteelRatio = A0 <= static_cast<float>(0.01) || mat.SeismicCodeIndex <= 0 ? 0.04 : 0.02;
    rt::Get(model::BeamFileNo, j, beam);
    rt::Get(model::BeamRebarFileNo, j, rec);
    common::SetElementMaterial(e.MaterialNumber);
    // 3: moment factor of a column standing on the beam.
    const bool reset = ColumnOverBeamFactorSwitchedOff();
    // The previous value is passed as 1, so a code other than 1 or 2 leaves the moments unscaled.
    // With an option of 1.5, code 1 gives 1.25 and code 2 gives 1.5; the option's sign is ignored.
    sd.MemberWorkFactor =
        ColumnOverBeamFactor(beam.Get(B::ColumnOnBeam), std::fabs(model::Options.Value[2][5]), reset, 1.0);
    // 4: minimum ratio.
    double ks = 0;
    // Needs the material chosen above, since the ratio is computed from the current concrete and
    // steel classes.
    const double rhoMin = RedesignMinimumRatio(ks);
    // 5: span data.
    BeamSpanDesign(w.Line, j, 0);
    w.First = BeamLine.ChainFirst;
    w.Last = BeamLine.ChainLast;
    w.Fixity = beam.Get(B::EndCondition);
    w.L = w.Line.Lc;
    // End conditions 3 and 4 pin x0 to the start or the end of the span. Otherwise it is clamped
    // to the span, and the inner maximum keeps the upper bound from dropping below 0, which
    // std::clamp does not allow.
    w.x0 = w.Fixity == 3 ? 0 : w.Fixity == 4 ? w.L : std::clamp(w.Line.x0, 0.0, std::max(0.0, w.L));
    w.Wall = beam.Get(B::PanelRecord) >= 1;
    // 6: sizes and moment factors.
    w.b = e.Width;
    w.h = e.Depth;
    w.d = engineering::EffectiveDepth(w.h);
    // The factors stay 1 unless the strip record applies and its flag is 1. A span ratio of 0.6
    // then turns a moment of 10 into 6.
    double fL = 1, fS = 1, fR = 1;
    if (model::AnalysisMode() == 0 && model::Model.SlabBeamCount >= 1 && rt::Files.IsOpen(model::BmcFileNo)) {
        model::BmcRecord bmc;
        rt::Get(model::BmcFileNo, j, bmc);
        if (bmc.Get(model::BmcRecord::StripDataFlag) == 1) {
            fL = bmc.Get(model::BmcRecord::ColumnStripRatioLeft);
            fS = bmc.Get(model::BmcRecord::ColumnStripRatioSpan);
            fR = bmc.Get(model::BmcRecord::ColumnStripRatioRight);
        }
    }
    const double Mspan = w.Line.Mmax * fS;
    w.Mspan = Mspan;
    // 7: flange.
    double over[2] = {0, 0}, thick[2] = {0, 0};
    if (!w.Strip) {
        over[0] = rec.Get(K::FlangeB1);
        thick[0] = rec.Get(K::FlangeD1);
        over[1] = rec.Get(K::FlangeB2);
        thick[1] = rec.Get(K::FlangeD2);
        const std::int32_t slabs[2] = {beam.Get(B::LeftSlab), beam.Get(B::RightSlab)};
        // A slab whose level is more than 10 below the beam's start level adds no flange on its
        // side. Overhang and thickness are cleared together so that it does not enter the mean
        // thickness either; a difference of exactly 10 keeps the flange.
        for (int k = 0; k < 2; ++k)
            if (slabs[k] >= 1 && static_cast<float>(e.StartLevel - SlabValues(slabs[k]).LevelOffsetA) > 10.0f)
                over[k] = thick[k] = 0;
    }
    // The web width is added only when there is an overhang: 40 and 30 with a 25 web give 95,
    // while no overhang leaves 0, meaning no flange.
    double bf = over[0] + over[1];
    if (bf > 0) bf += w.b;
    // Thicknesses of 12 and 14 average to 13, but 12 and 0 give 12, so a missing side does not
    // halve the flange.
    const double hf = thick[0] > 0 && thick[1] > 0 ? (thick[0] + thick[1]) / 2 : std::max(thick[0], thick[1]);
    // 8: span mode.
    std::int32_t spanMode = w.Strip ? 3 : 1;
    // Mode 0, also used for the support sections, replaces the span mode in a wall, for end
    // conditions 3 and 4 without a positive span moment of at least 0.01, and where an end has no
    // column, no adjoining span and no shear of the supporting sign.
    if (((w.Fixity == 3 || w.Fixity == 4) && Mspan < 0.01) ||
        (beam.Get(B::LeftShear, 1) <= 0 && beam.Get(B::StartColumn) < 1 && beam.Get(B::PreviousSpan) < 1) ||
        (beam.Get(B::RightShear, 1) >= 0 && beam.Get(B::EndColumn) < 1 && beam.Get(B::NextSpan) < 1) || w.Wall)
        spanMode = 0;
    // 9: span section.
    const Result span = Design(j, spanMode, w.b, w.h, bf, hf, Mspan);
    Store(rec, 4, span);
    double AsBars = span.As;
    const std::int32_t p = rec.Get(K::DeflectionIncrement);
    // The increment is a percentage and affects only the choice of bars: 8 with 15 percent becomes
    // 9.2, while the stored span section keeps 8.
    if (p != 0 && w.Fixity != 3 && w.Fixity != 4) AsBars *= 1 + p / 100.0;
    // 10: moment continuity of the two ends.
    double cL = w.Fixity == 1 || w.Fixity >= 3 || e.V10 == -1 || beam.Get(B::StartColumn) < 1 ? 0 : 1;
    // These 0 or 1 factors multiply the minimum steel of the support sections, so a 0 drops the
    // minimum at that end and leaves the steel from the moment alone.
    double cR = w.Fixity == 2 || w.Fixity >= 3 || e.V11 == -1 || beam.Get(B::EndColumn) < 1 ? 0 : 1;
    if (e.V15 != 0 || w.Wall) cL = cR = 0;
    // 11: bottom bars.
    auto design = [&](model::R32 m, model::R32 r, double f) { return std::abs(rec.Get(m)) * f - std::abs(rec.Get(r)); };
    // The larger corrected top moment of the two ends, never below 0: 12 less 3 on the left and 10
    // less 4 on the right give 9 before the strip factor.
    const double Msup = std::max({0.0, design(K::MaxMomentTopLeft, K::CorrectedMomentTopLeft, 1),
                                  design(K::MaxMomentTopRight, K::CorrectedMomentTopRight, 1)}) * fL;
    {
        std::int32_t U = 0, q = 0;
        double d1 = 0, d2 = 0;
        BeamDesign.EndFixity = w.Fixity;
        ChooseBeamFaceBars(j, AsBars, Msup, Mspan, U, q, d1, d2, w.L, w.Fixity, 2);
        SetBars(rec, model::BeamBars::Straight, U, d1);
        SetBars(rec, model::BeamBars::Bent, q, q > 0 ? d2 : 0);
        // The record was loaded with its earlier bars, so a group this design does not use has to
        // be cleared explicitly.
        SetBars(rec, model::BeamBars::SecondBent, 0, 0);
    }
    // 12: support sections.
    const model::BeamEntry& ef = model::Model.BeamTable[w.First];
    const model::BeamEntry& el = model::Model.BeamTable[w.Last];
    // Support depths come from the outer segments of the line, which need not be beam j. A depth
    // of 50 with V9 of 20 gives 70 at an end whose V10 or V11 is at least 1, otherwise 50.
    w.hL = ef.Depth + (ef.V10 >= 1 ? ef.V9 : 0);
    w.hR = el.Depth + (el.V11 >= 1 ? el.V9 : 0);
    w.dL = engineering::EffectiveDepth(w.hL);
    w.dR = engineering::EffectiveDepth(w.hR);
    const float fcClass = common::ConcreteStrength(mat.CurrentConcreteClass);
    auto cap = [&](int k, double hh) { CapBeamSection(rec, k + 1, w.b, hh); };
    auto top = [&](int k, model::R32 m, model::R32 r, double f, double hh, double dd, double c) {
        Result s = Design(j, 0, w.b, hh, 0, 0, design(m, r, f));
        // With a ratio of 0.003, width 30 and effective depth 45 the minimum is 4.05, provided c
        // is 1.
        s.As = std::max(s.As, c * rhoMin * w.b * dd);
        Store(rec, k, s);
        cap(k, hh);
    };
    auto bottom = [&](int k, int topK, model::R32 m, model::R32 r, double f, double hh, double c) {
        const double M = design(m, r, f);
        Result s = Design(j, 0, w.b, hh, bf, hf, M);
        // When the flanged design ends exactly at the class strength, it is repeated with flange
        // width 0. Both sides are compared as float, because a double would rarely equal the
        // stored float.
        if (static_cast<float>(s.f) == fcClass) s = Design(j, 0, w.b, hh, 0, hf, M);
        s.As = std::max(s.As, c * ks * rec.Get(Section(topK).steel));
        Store(rec, k, s);
        cap(k, hh);
    };
    // Each top section goes before the bottom section of the same end, which takes its minimum
    // from the stored and capped top steel: with ks 0.5 and a top steel of 10, the bottom gets at
    // least 5.
    top(0, K::MaxMomentTopLeft, K::CorrectedMomentTopLeft, fL, w.hL, w.dL, cL);
    bottom(1, 0, K::MaxMomentBottomLeft, K::CorrectedMomentBottomLeft, fL, w.hL, cL);
    top(2, K::MaxMomentTopRight, K::CorrectedMomentTopRight, fR, w.hR, w.dR, cR);
    bottom(3, 2, K::MaxMomentBottomRight, K::CorrectedMomentBottomRight, fR, w.hR, cR);
    // 13: span top requirement over the line.
    double At = 0;
    for (std::int32_t k = w.First; k <= w.Last && k >= 1; ++k) {
        K other;
        // Beam j is taken from the buffer because its new support steel is not on file yet;
        // reading it there would bring back the earlier design.
        if (k == j) other = rec; else rt::Get(model::BeamRebarFileNo, k, other);
        At = std::max({At, static_cast<double>(other.Get(K::AsTopLeft)), static_cast<double>(other.Get(K::AsTopRight))});
    }
    At = (At + BarArea(1, FirstBeamBar12())) * o.ContinuousTopFraction;
    {
        K first, last;
        if (w.First == j) first = rec; else rt::Get(model::BeamRebarFileNo, w.First, first);
        if (w.Last == j) last = rec; else rt::Get(model::BeamRebarFileNo, w.Last, last);
        const double ends = std::abs(first.Get(K::MaxMomentTopLeft)) * fL - std::abs(first.Get(K::CorrectedMomentTopLeft)) +
                            std::abs(last.Get(K::MaxMomentTopRight)) * fR - std::abs(last.Get(K::CorrectedMomentTopRight));
        // Only a line of one segment qualifies, and its negative span moment must exceed a
        // twentieth of the end moments: with ends of 20 it has to pass 1 in size.
        if (Mspan < 0 && w.Fixity < 3 && w.First == w.Last && std::abs(Mspan) > ends / 20)
            At = std::max(At, Design(j, 1, w.b, w.hR, bf, hf, std::abs(Mspan)).As);
    }
    // 14: the two faces of a section differ by at most 0.85 ρb.
    if (sd.Ts500Rules == 1 && !w.Strip) {
        const double rb = engineering::BalancedRebarRatio(mat.CurrentConcreteClass, mat.CurrentSteelClass);
        auto limit = [&](double& a1, double& a2, double depth) {
            const double r1 = a1 / (w.b * depth), r2 = a2 / (w.b * depth);
            if (std::abs(r1 - r2) <= 0.85 * rb) return;
            // The weaker face is raised and the stronger never reduced. With rb 0.02 the allowed
            // gap is 0.017; ratios of 0.025 and 0.005 on 30 by 50 lift the second to 0.008, from
            // 7.5 to 12.
            if (r1 > r2) a2 = (r1 - 0.85 * rb) * w.b * depth; else a1 = (r2 - 0.85 * rb) * w.b * depth;
        };
        auto pair = [&](int k1, int k2, double depth) {
            double a1 = rec.Get(Section(k1).steel), a2 = rec.Get(Section(k2).steel);
            limit(a1, a2, depth);
            rec.Set(Section(k1).steel, static_cast<float>(a1));
            rec.Set(Section(k2).steel, static_cast<float>(a2));
        };
        pair(0, 1, w.dL);
        pair(2, 3, w.dR);
        double a4 = rec.Get(Section(4).steel);
        // The top requirement At stands in for the upper face of the span, so a large At can raise
        // the stored bottom steel.
        limit(At, a4, w.d);
        rec.Set(Section(4).steel, static_cast<float>(a4));
    }
    // 15: web bars, first pass.
    w.WebCount = FirstWebBarCount(w.h, o.WebBarDepthLimit);
    w.WebDiameter = 0;
    ChooseWebBars(w.b, w.h, 0, rec.Get(K::AsSpan), sd.BeamCover, w.WebCount, w.WebDiameter);
    SetBars(rec, model::BeamBars::Web, w.WebCount, w.WebDiameter);
    // 16: stirrups.
    RedesignStirrups(w, beam, rec);
    // 17: support bars.
    common::SetElementMaterial(e.MaterialNumber);
    // Steel classes above 5 skip the support bars and the whole of steps 18 and 19; only their
    // montage group is cleared.
    if (mat.CurrentSteelClass <= 5) {
        RedesignSupportBars(w, beam, rec);
        // 18: haunched ends, strips per metre, merging on short spans.
        if (e.V10 >= 1 && rec.Get(K::StartExtraBottomCount) == 0)
            SetBars(rec, model::BeamBars::LeftBottom, rec.Get(K::BottomStraightCount), rec.Get(K::BottomStraightDiameter));
        if (e.V11 >= 1 && rec.Get(K::EndExtraBottomCount) == 0)
            SetBars(rec, model::BeamBars::RightBottom, rec.Get(K::BottomStraightCount), rec.Get(K::BottomStraightDiameter));
        // Strip steel becomes steel per metre only after the support bars are chosen: 12 on a
        // width of 150 is stored as 8. Doing this twice would divide twice.
        if (w.Strip && w.b > 0)
            for (int k = 0; k < 5; ++k)
                rec.Set(Section(k).steel, static_cast<float>(rec.Get(Section(k).steel) / (w.b / 100)));
        const double Lc = RedesignClearSpan(j);
        w.First = BeamLine.ChainFirst;
        w.Last = BeamLine.ChainLast;
        w.Lc = Lc;
        if (Lc < 3 && w.NeighbourTopL == 0 && w.NeighbourTopR == 0 &&
            SameBars(rec, model::BeamBars::LeftTop, model::BeamBars::RightTop) &&
            rec.Get(K::StartExtraTopDiameter) == rec.Get(K::TopHangerDiameter)) {
            // Equal end bars turn into through bars, so the start count is added once for both
            // ends: 2 hangers with 2 extra bars at each end become 4 hangers, and both end groups
            // are emptied.
            rec.Set(K::TopHangerCount, static_cast<std::int16_t>(rec.Get(K::TopHangerCount) + rec.Get(K::StartExtraTopCount)));
            SetBars(rec, model::BeamBars::LeftTop, 0, 0);
            SetBars(rec, model::BeamBars::RightTop, 0, 0);
        }
        // The bottom bars merge by the same rule, but only where V9 is 0 as well.
        if (Lc < 3 && e.V9 == 0 && w.NeighbourBotL == 0 && w.NeighbourBotR == 0 &&
            SameBars(rec, model::BeamBars::LeftBottom, model::BeamBars::RightBottom) &&
            rec.Get(K::StartExtraBottomDiameter) == rec.Get(K::BottomStraightDiameter)) {
            rec.Set(K::BottomStraightCount,
                    static_cast<std::int16_t>(rec.Get(K::BottomStraightCount) + rec.Get(K::StartExtraBottomCount)));
            SetBars(rec, model::BeamBars::LeftBottom, 0, 0);
            SetBars(rec, model::BeamBars::RightBottom, 0, 0);
        }
        // 19: web bars of deep spans.
        if (RedesignSettings.DeepSpanWebOption != 0 && !w.Wall) RedesignDeepSpanWebBars(w, beam, rec);
    } else {
        SetBars(rec, model::BeamBars::Montage, 0, 0);
    }
    // 20: insufficiency flag and write-back.
    const float fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    bool insufficient = false;
    for (int k = 0; k < 5; ++k)
        if (rec.Get(Section(k).strength) > fc - 1) insufficient = true;
    // Bit 8 is cleared first so that a mark from an earlier design cannot survive, while the other
    // bits stay: 13 becomes 5, and 13 again if a section fails.
    std::int16_t flags = static_cast<std::int16_t>(rec.Get(K::DesignWarnings) & ~8);
    if (insufficient) flags = static_cast<std::int16_t>(flags | 8);
    rec.Set(K::DesignWarnings, flags);
    // The beam table's state flags (read by the beam sheet and the 3D view)
    // take the whole check-flags word.
    BeamStateFlagsOf(j) = flags;
    // Has to precede the loop below, which reads each segment, beam j included, back from the
    // file.
    rt::Put(model::BeamRebarFileNo, j, rec);
    // 21: provided steel of every segment of the line.
    for (std::int32_t k = w.First; k <= w.Last && k >= 1; ++k) {
        // This reuses the shared beam buffer, so after the loop it holds the last segment visited,
        // not necessarily beam j.
        rt::Get(model::BeamFileNo, k, beam);
        K seg;
        rt::Get(model::BeamRebarFileNo, k, seg);
        std::int32_t shortMask = 0, overMask = 0;
        CheckBeamRebarLimits(k, shortMask, overMask);
        if (overMask < 1) continue;
        // Pairs a mask bit with its section, which is not in numeric order: a mask of 5 marks the
        // span (4) and the right top (2).
        const std::pair<int, int> bits[] = {{1, 4}, {2, 0}, {4, 2}, {8, 1}, {16, 3}};
        for (const auto& [bit, section] : bits)
            if (overMask & bit) seg.Set(Section(section).strength, fc);
        seg.Set(K::DesignWarnings, static_cast<std::int16_t>(seg.Get(K::DesignWarnings) | 8));
        // Beam j may be changed here through seg, not through rec, which is why the buffer is read
        // once more at the end.
        rt::Put(model::BeamRebarFileNo, k, seg);
    }
    // 22: the buffer as stored.
    rt::Get(model::BeamRebarFileNo, j, rec);
}

}  // namespace virmon
