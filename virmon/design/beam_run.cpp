// The beam run of the design: the flexural pass over every beam (five
// sections, span bottom bars, continuous top area), then the line bars,
// the deflection rounds with the increment question, the shear pass and
// the final marking.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "model/libraries/libraries.h"
#include "engineering/design/flexural_section.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_detail_services.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/quantity_services.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_values_services.h"

namespace virmon {

BeamDesignState BeamDesign;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr std::int32_t BeamTableSize = 30001;

std::int32_t BeamCount() { return std::min(model::Model.BeamCount, BeamTableSize); }

struct Section {
    model::R32 strength, steel, comp;
};
const Section Sections[6] = {
    {},
    {K::ConcreteStressTopLeft, K::AsTopLeft, K::AsCompTopLeft},
    {K::ConcreteStressBottomLeft, K::AsBottomLeft, K::AsCompBottomLeft},
    {K::ConcreteStressTopRight, K::AsTopRight, K::AsCompTopRight},
    {K::ConcreteStressBottomRight, K::AsBottomRight, K::AsCompBottomRight},
    {K::ConcreteStressSpan, K::AsSpan, K::AsCompSpan},
};

struct SectionResult {
    double AsComp = 0, As = 0, f = 0;
};

SectionResult Design(std::int32_t beam, std::int32_t kind, double bw, double h, double bf, double hf, double M) {
    SectionResult r;
    const auto& m = common::Materials;
    engineering::DesignFlexuralSection(beam, kind, bw, h, bf, hf, M, r.AsComp, r.As, r.f, m.CurrentConcreteClass,
                                       m.CurrentSteelClass);
    return r;
}

void Store(K& rec, int k, const SectionResult& r) {
    rec.Set(Sections[k].strength, static_cast<float>(r.f));
    rec.Set(Sections[k].steel, static_cast<float>(r.As));
    rec.Set(Sections[k].comp, static_cast<float>(r.AsComp));
}

void Cap(K& rec, int k, double b, double h) {
    if (rec.Get(Sections[k].steel) > 0.2 * b * h) rec.Set(Sections[k].steel, static_cast<float>(0.2 * b * h));
    if (rec.Get(Sections[k].comp) > 0.1 * b * h) rec.Set(Sections[k].comp, static_cast<float>(0.1 * b * h));
}

void FlexuralBeam(std::int32_t j) {
    const BeamDesignOptions& o = BeamDesign.Options;
    auto& sd = engineering::SectionDesign;
    const auto& mat = common::Materials;
    const model::BeamEntry& e = model::Model.BeamTable[j];
    common::StatusText("K", j);
    B beam;
    K rec;
    rt::Get(model::BeamFileNo, j, beam);
    rt::Get(model::BeamRebarFileNo, j, rec);
    BeamDesign.CurrentBeam = j;
    common::SetElementMaterial(e.MaterialNumber);
    if (mat.CurrentSteelClass > 5) return;
    const std::int32_t p = rec.Get(K::DeflectionIncrement);
    if (BeamDesign.RepeatCycle != 0 && p == 0) return;

    // Ratios.
    const double fck = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    const double fyk = mat.SteelClassStrength[mat.CurrentSteelClass];
    const double r = 1.106 * std::sqrt(fck) / mat.CurrentConcreteFactor / (fyk / mat.CurrentSteelFactor);
    double rhoMin = std::max(0.8 * r, o.BeamMinSteelFactor * r);
    if (mat.DesignCodeIndex == 3) rhoMin = std::max(0.8 * std::sqrt(fck) / fyk, 14 / fyk);
    const double ag = DesignSettings.GroundAccelerationCoefficient;
    double ks = o.SupportBottomSteelRatio;
    if (o.ShearGatedCode != 0 && o.BottomRatioReductionValue < 0.5) ks *= 0.6;
    if (ag < 0.01 && mat.SeismicCodeIndex < 6) {
        rhoMin = 0.8 * r;
        ks = 0;
    }
    // Flags.
    std::int16_t flags = rec.Get(K::DesignWarnings);
    if (flags < 0) flags = 0;
    if (!(model::Model.HighDuctility != 0 && ag >= 0.01 && o.SeismicDetailingOption != 0) && (flags & 1) != 0) {
        flags = static_cast<std::int16_t>(flags & ~1);
        rec.Set(K::DesignWarnings, flags);
        rt::Put(model::BeamRebarFileNo, j, rec);
    }
    rec.Set(K::DesignWarnings, flags);
    sd.MemberWorkFactor = 1.0;

    BeamLineValues line;
    BeamSpanDesign(line, j, 0);
    BeamDesign.ChainFirst[j] = static_cast<std::int16_t>(BeamLine.ChainFirst);
    BeamDesign.ChainLast[j] = static_cast<std::int16_t>(BeamLine.ChainLast);
    BeamDesign.DesignSpan[j] = static_cast<float>(line.L);
    const std::int32_t fixity = beam.Get(B::EndCondition);
    double L = line.Lc;
    if (L < 0.1) L = 0.1;
    double Mspan = line.Mmax;

    // Flange and depth.
    const bool strip = j > model::Model.BeamCount;
    double over[2] = {0, 0}, thick[2] = {0, 0};
    if (!strip) {
        over[0] = rec.Get(K::FlangeB1);
        thick[0] = rec.Get(K::FlangeD1);
        over[1] = rec.Get(K::FlangeB2);
        thick[1] = rec.Get(K::FlangeD2);
    }
    double t = 0;
    const std::int32_t slabs[2] = {beam.Get(B::LeftSlab), beam.Get(B::RightSlab)};
    for (int k = 0; k < 2; ++k) {
        if (slabs[k] < 1) continue;
        const SlabTableValues s = SlabValues(slabs[k]);
        if (e.StartLevel - s.LevelOffsetA > 10) over[k] = thick[k] = 0;
        if (s.SlabKind == 2 && s.CatalogueCode == 3 && s.Thickness > t) {
            t = s.Thickness;
            over[k] = thick[k] = 0;
        }
    }
    double bf = over[0] + over[1];
    if (bf > 0) bf += e.Width;
    double hf = thick[0] > 0 && thick[1] > 0 ? (thick[0] + thick[1]) / 2 : std::max(thick[0], thick[1]);
    const double b = e.Width;
    const double h = e.Depth - t;

    // Section kinds and flags.
    const double d = engineering::EffectiveDepth(h);
    std::int32_t spanKind = strip ? 3 : 1;
    if (((fixity == 3 || fixity == 4) && Mspan < 0.01) ||
        (beam.Get(B::LeftShear, 1) <= 0 && beam.Get(B::StartColumn) == 0 && beam.Get(B::PreviousSpan) == 0) ||
        (beam.Get(B::RightShear, 1) >= 0 && beam.Get(B::EndColumn) == 0 && beam.Get(B::NextSpan) == 0) ||
        beam.Get(B::PanelRecord) > 0)
        spanKind = 0;
    double startFlag = fixity == 1 || fixity == 3 || fixity > 4 || beam.Get(B::StartColumn) == 0 ? 0 : 1;
    double endFlag = fixity == 2 || fixity == 4 || fixity > 4 || beam.Get(B::EndColumn) == 0 ? 0 : 1;
    if (e.V15 != 0 || beam.Get(B::PanelRecord) > 0) startFlag = endFlag = 0;

    // Span section.
    SectionResult span = Design(j, spanKind, b, h, bf, hf, Mspan);
    Store(rec, 5, span);
    double AsSpan = span.As;
    if (p != 0 && fixity != 3 && fixity != 4) AsSpan *= 1 + p / 100.0;

    // Continuous bottom bars.
    const double Msup =
        std::max({0.0, static_cast<double>(std::abs(rec.Get(K::MaxMomentTopLeft)) - std::abs(rec.Get(K::CorrectedMomentTopLeft))),
                  static_cast<double>(std::abs(rec.Get(K::MaxMomentTopRight)) - std::abs(rec.Get(K::CorrectedMomentTopRight)))});
    std::int32_t U = 0, q = 0;
    double d1 = 0, d2 = 0;
    ChooseBeamFaceBars(j, AsSpan, Msup, Mspan, U, q, d1, d2, L, fixity, 2);
    rec.Set(K::BottomStraightCount, rt::CInt(U));
    rec.Set(K::BottomStraightDiameter, rt::CInt(d1));
    rec.Set(K::BentUpCount, rt::CInt(q));
    rec.Set(K::BentUpDiameter, rt::CInt(q > 0 ? d2 : 0));
    rec.Set(K::SecondBentUpCount, std::int16_t{0});
    rec.Set(K::SecondBentUpDiameter, std::int16_t{0});

    // Supports.
    const double hs = model::Model.BeamTable[BeamLine.ChainFirst].Depth - t;
    const double he = model::Model.BeamTable[BeamLine.ChainLast].Depth - t;
    const double ds = engineering::EffectiveDepth(hs), de = engineering::EffectiveDepth(he);
    const bool noStartMoment = strip && fixity == 3 && o.AnalysisMode == 1;
    const bool noEndMoment = strip && fixity == 4 && o.AnalysisMode == 1;
    const double fcClass = common::ConcreteStrength(mat.CurrentConcreteClass);
    auto top = [&](int k, model::R32 moment, model::R32 deduction, double hh, double dd, double flag, bool zero,
                   bool increment) {
        const double M = zero ? 0 : std::abs(rec.Get(moment)) - std::abs(rec.Get(deduction));
        SectionResult s = Design(j, 0, b, hh, 0, 0, M);
        if (flag * rhoMin * b * dd > s.As) s.As = flag * rhoMin * b * dd;
        if (p != 0 && increment) s.As *= 1 + p / 100.0;
        Store(rec, k, s);
        Cap(rec, k, b, hh);
    };
    auto bottom = [&](int k, int topK, model::R32 moment, model::R32 deduction, double hh, double flag) {
        const double M = std::abs(rec.Get(moment)) - std::abs(rec.Get(deduction));
        SectionResult s = Design(j, 0, b, hh, bf, hf, M);
        if (static_cast<float>(s.f) == static_cast<float>(fcClass)) s = Design(j, 0, b, hh, 0, hf, M);
        if (!strip && ks * flag * rec.Get(Sections[topK].steel) > s.As) s.As = ks * flag * rec.Get(Sections[topK].steel);
        Store(rec, k, s);
        Cap(rec, k, b, hh);
    };
    top(1, K::MaxMomentTopLeft, K::CorrectedMomentTopLeft, hs, ds, startFlag, noStartMoment, fixity == 4);
    bottom(2, 1, K::MaxMomentBottomLeft, K::CorrectedMomentBottomLeft, hs, startFlag);
    top(3, K::MaxMomentTopRight, K::CorrectedMomentTopRight, he, de, endFlag, noEndMoment, fixity == 3);
    bottom(4, 3, K::MaxMomentBottomRight, K::CorrectedMomentBottomRight, he, endFlag);
    rt::Put(model::BeamRebarFileNo, j, rec);

    // Continuous top area over the line.
    double At = 0;
    K other;
    for (std::int32_t k = BeamLine.ChainFirst; k <= BeamLine.ChainLast && k >= 1; ++k) {
        rt::Get(model::BeamRebarFileNo, k, other);
        At = std::max({At, static_cast<double>(other.Get(K::AsTopLeft)), static_cast<double>(other.Get(K::AsTopRight))});
        if (j == BeamLine.ChainFirst) {
            other.Set(K::NegativeSpanFlag, std::uint8_t{0});
            rt::Put(model::BeamRebarFileNo, k, other);
        }
    }
    const double firstBar = model::BarLibraries.BarTable[2][std::clamp(rt::CLng(model::BarLibraries.BarGroupFrom12[2]), 1, 13)];
    At = (BarArea(1, firstBar) + At) * o.ContinuousTopFraction;
    rt::Get(model::BeamRebarFileNo, j, rec);

    // A line of one beam whose span hogs more than a tenth of its support moments.
    {
        K first, last;
        rt::Get(model::BeamRebarFileNo, BeamLine.ChainFirst, first);
        rt::Get(model::BeamRebarFileNo, BeamLine.ChainLast, last);
        const double Mh = (std::abs(first.Get(K::MaxMomentTopLeft)) - std::abs(first.Get(K::CorrectedMomentTopLeft)) +
                           std::abs(last.Get(K::MaxMomentTopRight)) - std::abs(last.Get(K::CorrectedMomentTopRight))) /
                          10;
        if (Mspan < 0 && fixity <= 2 && BeamLine.ChainFirst == BeamLine.ChainLast && std::abs(Mspan) > Mh) {
            const SectionResult s = Design(j, 1, b, he, bf, hf, std::abs(Mspan));
            At = std::max(At, s.As);
            rec.Set(K::NegativeSpanFlag, std::uint8_t{1});
        }
    }
    // Ductility limit: the two faces of a section differ by at most 0.85 ρb.
    if (engineering::SectionDesign.Ts500Rules == 1 && !strip) {
        const double rb = engineering::BalancedRebarRatio(mat.CurrentConcreteClass, mat.CurrentSteelClass);
        auto limit = [&](double& a1, double& a2, double depth) {
            const double r1 = a1 / (b * depth), r2 = a2 / (b * depth);
            if (std::abs(r1 - r2) <= 0.85 * rb) return;
            if (r1 > r2) a2 = (r1 - 0.85 * rb) * b * depth; else a1 = (r2 - 0.85 * rb) * b * depth;
        };
        auto pair = [&](int k1, int k2, double depth) {
            double a1 = rec.Get(Sections[k1].steel), a2 = rec.Get(Sections[k2].steel);
            limit(a1, a2, depth);
            rec.Set(Sections[k1].steel, static_cast<float>(a1));
            rec.Set(Sections[k2].steel, static_cast<float>(a2));
        };
        pair(1, 2, ds);
        pair(3, 4, de);
        double a5 = rec.Get(Sections[5].steel);
        limit(At, a5, d);
        rec.Set(Sections[5].steel, static_cast<float>(a5));
    }
    rec.Set(K::TopContinuousArea, static_cast<float>(At));
    rt::Put(model::BeamRebarFileNo, j, rec);
}

void FlexuralPass() {
    DesignRuns.PassCaption = common::LangText("KIRISLERIN BETONARME TASARIMI", "BEAMS REINFORCED CONCRETE DESIGN");
    auto& sd = engineering::SectionDesign;
    const double ag = DesignSettings.GroundAccelerationCoefficient;
    sd.WorkingMaxSteelRatio = ag > 0.01 && common::Materials.SeismicCodeIndex > 0 ? 0.02 : 0.04;
    sd.DesignPassKind = 2;
    for (std::int32_t j = 1; j <= BeamTableSize; ++j) {
        if (model::Model.BeamTable[j].Number == 0) break;
        FlexuralBeam(j);
    }
}

// Walks the beams 1..BeamCount, skipping ahead over the line each call leaves in ChainLast.
template <typename F>
void LineWalk(F call) {
    for (std::int32_t k = 1; k <= BeamCount();) {
        common::StatusText("K", k);
        BeamLine.ChainLast = k;
        call(k);
        const std::int32_t last = BeamLine.ChainLast;
        k = last > k && last - k < 20 ? last + 1 : k + 1;
    }
}

void FinalMarking() {
    B beam;
    K rec;
    const auto& mat = common::Materials;
    for (std::int32_t k = 1; k <= BeamCount(); ++k) {
        rt::Get(model::BeamFileNo, k, beam);
        rt::Get(model::BeamRebarFileNo, k, rec);
        common::SetElementMaterial(model::Model.BeamTable[k].MaterialNumber);
        if (mat.CurrentSteelClass >= 6) continue;
        std::int32_t shortMask = 0, overMask = 0;
        BeamRebarShortfallMasks(k, shortMask, overMask);
        if (overMask <= 0) continue;
        const float fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const std::pair<int, int> bits[] = {{1, 5}, {2, 1}, {8, 2}, {4, 3}, {16, 4}};
        for (const auto& [bit, section] : bits)
            if (overMask & bit) rec.Set(Sections[section].strength, fc);
        rec.Set(K::DesignWarnings, static_cast<std::int16_t>(rec.Get(K::DesignWarnings) | 8));
        rt::Put(model::BeamRebarFileNo, k, rec);
    }
}

}  // namespace

void DesignBeams() {
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    int proposed = 10;
    BeamDesign.RepeatCycle = 0;
    DeflectionShortCount = 0;
    auto& sd = engineering::SectionDesign;
    for (;;) {
        FlexuralPass();
        BeamDesignPass();
        sd.MemberWorkFactor = 1.0;
        sd.WorkingMaxSteelRatio = 0.04;
        DeflectionShortCount = 0;
        DesignRuns.PassCaption = common::LangText("KIRISLERIN SEHIM KONTROLU", "BEAMS DEFLECTION CHECK");
        LineWalk([](std::int32_t k) { DrawBeamDetail(k, 1); });
        if (DeflectionShortCount == 0 || DesignSettings.RetrofitProject == 1) break;
        if (BeamDesign.RepeatCycle != 0) proposed += 5;
        const std::string caption = common::LangText("SEHIM KONTROLU-", "DEFLECTION CHECK-") +
                                    rt::Str(DeflectionShortCount) + common::LangText(" KIRIS", "BEAM");
        DeflectionShortCount = 0;
        const std::string answer = gui::InputBox(
            common::LangText("SEHIMI YETERSIZ KIRISLER ICIN DONATI ARTIM ORANINI GIRIN VE ONAYLAYIN",
                             "ENTER REBAR INCREMENT RATIO FOR INSUFFICIENT DEFLECTION OFF BEAM"),
            caption, std::to_string(proposed));
        const int ratio = std::clamp(static_cast<int>(rt::Val(answer)), 0, 100);
        if (ratio == 0) break;
        proposed = ratio;
        K rec;
        LineWalk([&](std::int32_t k) {
            rt::Get(model::BeamRebarFileNo, k, rec);
            if (rec.Get(K::DesignWarnings) & 2) DrawBeamDetail(k, 2);
        });
        if (DeflectionShortCount <= 0) break;
        BeamDesign.RepeatCycle = 1;
    }
    DesignRuns.PassCaption = common::LangText("KIRISLERIN BURULMALI KESME KONTOLU", "BEAMS SHEAR CHECK WITH TORSION");
    LineWalk([](std::int32_t k) {
        if (model::Model.BeamTable[k].V15 == 0) ReportBeamShearTorsion(k, 1);
    });
    FinalMarking();
}

}  // namespace virmon
