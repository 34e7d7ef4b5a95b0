// The beam run of the design: the flexural pass over every beam (five
// sections, span bottom bars, continuous top area), then the line bars,
// the deflection rounds with the increment question, the shear pass and
// the final marking.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "model/libraries/libraries.h"
#include "engineering/design/flexural_section.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "engineering/design/working_stress_stirrups.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/beam_record_source.h"
#include "model/results/finite_element_results.h"
#include "model/results/records.h"
#include "model/libraries/libraries.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/design_option_flags.h"
#include "model/settings/options_file.h"
#include "model/project/member_flags.h"
#include "platform/gui/desktop.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/cores.h"
#include "platform/rt/kept_threads.h"
#include "platform/rt/numtext.h"
#include "virmon/design/design_progress.h"
#include "virmon/beam/beam_stirrup_check.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_flexural_ahead.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/beam_moment_multipliers.h"
#include "virmon/beam/beam_rebar_lines.h"
#include "virmon/design/beam_line_geometry_ahead.h"
#include "virmon/design/beam_support_lengths_ahead.h"
#include "virmon/design/beam_sections.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/design/slab_design.h"
#include "virmon/building/member_check.h"
#include "virmon/memberservices/beam_rebar_limits.h"
#include "virmon/pickers/name_box.h"
#include "virmon/quantity/beam_shear_torsion.h"

namespace virmon {

BeamDesignState BeamDesign;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr std::int32_t BeamTableSize = 30001;

std::int32_t BeamCount() { return std::min(model::Model.BeamCount, BeamTableSize); }

const BeamSectionFields (&Sections)[6] = BeamSections;
using SectionResult = BeamSectionResult;

SectionResult Design(std::int32_t beam, std::int32_t kind, double bw, double h, double bf, double hf, double M) {
    return DesignBeamSection(beam, kind, bw, h, bf, hf, M);
}
void Store(K& rec, int k, const SectionResult& r) { StoreBeamSection(rec, k, r); }
void Cap(K& rec, int k, double b, double h) { CapBeamSection(rec, k, b, h); }

// The balanced bar ratio of the beam's classes, worked out at its first use
// for the beam (it sets the section's design strengths, which the beam's
// steps between its uses leave as they are).
class BalancedRatio {
public:
    double operator()() {
        const auto& mat = common::MaterialsInWork();
        if (!ratio_) ratio_ = engineering::BalancedRebarRatio(mat.CurrentConcreteClass, mat.CurrentSteelClass);
        return *ratio_;
    }

private:
    std::optional<double> ratio_;
};

struct ShearInputs {
    double b, h, hs, he, hmax, ds, de, At, L, x0;
    double Mspan;  // the span moment with its strip share
    std::int32_t fixity;
    bool strip;
    const K& before;
    BalancedRatio& rb;
};

// |M| times its strip share, as single (the record's precision), so that
// a share of 1 leaves the moment as the record holds it.
float Shared(float M, double share) { return static_cast<float>(std::abs(M) * share); }

double x0(const BeamLineValues& line, std::int32_t fixity, double L) {
    if (fixity == 3) return 0;
    if (fixity == 4) return L;
    return std::clamp(line.x0, 0.0, L);
}

// Bars of the beam bar list from its first longitudinal row.
std::int32_t BeamBarRows() { return std::clamp(model::BarLibraries.BarGroupCount[2], 0, 13); }
double BeamBar(std::int32_t r) { return model::BarLibraries.BarTable[2][r]; }
std::int32_t FirstLongitudinalRow() {
    return std::clamp(rt::CLng(model::BarLibraries.BarGroupFrom12[2]), 1, 13);
}
// The first stirrup row: the first diameter of 8 mm or more.
std::int32_t FirstStirrupRow() { return std::clamp(rt::CLng(model::BarLibraries.BarGroupFrom8[2]), 1, 13); }

}  // namespace

double SupportBottomRatio() {
    const BeamDesignOptions& o = BeamDesign.Options;
    double ks = o.SupportBottomSteelRatio;
    if (DesignSettings.ShearGatedCode != 0 && o.BottomRatioReductionValue < 0.5) ks *= 0.6;
    if (DesignSettings.GroundAccelerationCoefficient < 0.01 && common::Materials.SeismicCodeIndex < 6) ks = 0;
    return ks;
}

void ChooseBeamWebBars(double b, double hmax, double c, double spanAs, double Ar, double& webCount, double& webD) {
    const BeamDesignOptions& o = BeamDesign.Options;
    double s0 = std::min(rt::Int((o.WebBarDepthLimit - 2 * c) / 2) + 1, 30.0);
    if (hmax > o.WebBarDepthLimit) s0 = o.WebBarSpacing;
    webCount = std::max(0.0, (rt::Int((hmax - 2 * c) / s0) - 1) * 2);
    if (rt::Int((hmax - 2 * c) / (webCount / 2 + 1)) > s0 && hmax > o.WebBarDepthLimit) webCount += 2;
    webD = 0;
    for (std::int32_t r = 1; r <= BeamBarRows(); ++r)
        if (BeamBar(r) >= o.MinWebBarDiameter) {
            webD = BeamBar(r);
            break;
        }
    if (Ar == 0 && (hmax < o.WebBarDepthLimit || webCount == 0)) {
        webCount = 0;
        return;
    }
    const double Ap = webCount * 0.00785 * webD * webD;
    double Aq = engineering::SectionDesign.Ts500Rules != 0 ? 0.001 * b * (hmax - c) : 0.08 * spanAs;
    Aq = std::max(Aq, Ar);
    if (Ap >= Aq) return;
    if (webCount == 0) webCount = 2;
    double best = 1000;
    double bestK = 0, bestD = 0;
    for (std::int32_t r = FirstStirrupRow(); r <= BeamBarRows(); ++r) {
        const double dd = BeamBar(r);
        if (dd < o.MinWebBarDiameter) continue;
        const double ap = 0.0157 * dd * dd;
        double k = rt::Int((Aq - 0.01) / ap) + 1;
        const double s = rt::RoundEven((hmax - 2 * c) / (k + 1));
        if (s > s0) k = std::max(1.0, (rt::Int((hmax - 2 * c) / s0) - 1) * 2);
        const double score = std::pow(k, 1.2) * ap;
        if (s >= 10 && k * ap > Aq && score < best) {
            best = score;
            bestK = k;
            bestD = dd;
        }
    }
    if (bestD > 0) {
        webCount = 2 * bestK;
        webD = bestD;
        return;
    }
    // No spacing of 10 cm or more serves: more pairs, the last usable
    // diameter taking as many as it needs.
    std::int32_t last = 0;
    for (std::int32_t r = FirstStirrupRow(); r <= BeamBarRows(); ++r)
        if (BeamBar(r) >= o.MinWebBarDiameter && BeamBar(r) > 0) last = r;
    for (std::int32_t r = FirstStirrupRow(); r <= last; ++r) {
        const double dd = BeamBar(r);
        if (dd < o.MinWebBarDiameter || dd <= 0) continue;
        const double ap = 0.0157 * dd * dd;
        for (double k = rt::Int(webCount / 2);; ++k) {
            if (r != last && hmax / (k + 1) < 10) break;
            if (k * ap >= Aq) {
                webCount = 2 * k;
                webD = dd;
                return;
            }
        }
    }
}

namespace {

// The first beam bar from the first longitudinal row not below the least
// top bar diameter; 0 when there is none.
double FirstUsableTopDiameter() {
    for (std::int32_t r = FirstLongitudinalRow(); r <= BeamBarRows(); ++r)
        if (BeamBar(r) >= BeamDesign.Options.MinTopBarDiameter) return BeamBar(r);
    return 0;
}

// Beam j of a line that starts before it: j takes the larger continuous
// bars (top bars only of a usable diameter) and the stronger stirrups of
// the spans before it; when any of their bar areas differed, every span
// of the line up to j is given j's bars and stirrups. j's top bars are
// (topN, topD), not yet in its record.
void AgreeAlongLine(std::int32_t j, K& rec, double& topN, double& topD) {
    const BeamLineState& line = BeamLineInWork();
    model::PutBeamBars(j, rec);
    const double firstTop = FirstUsableTopDiameter();
    auto area = [](const K& r, model::I16 n, model::I16 d) { return BarArea(r.Get(n), r.Get(d)); };
    auto bent = [&](const K& r) {
        return area(r, K::BentUpCount, K::BentUpDiameter) + area(r, K::SecondBentUpCount, K::SecondBentUpDiameter);
    };
    bool changed = false;
    K k;
    for (std::int32_t i = line.ChainFirst; i < j; ++i) {
        model::GetBeamBars(i, k);
        const double kTop = area(k, K::TopHangerCount, K::TopHangerDiameter), jTop = BarArea(topN, topD);
        if (kTop != jTop) {
            changed = true;
            if (k.Get(K::TopHangerDiameter) >= firstTop && kTop > jTop) {
                topN = k.Get(K::TopHangerCount);
                topD = k.Get(K::TopHangerDiameter);
            }
        }
        for (const auto& [n, d] : {std::pair{K::BottomStraightCount, K::BottomStraightDiameter},
                                   std::pair{K::WebBarCount, K::WebBarDiameter}}) {
            const double a = area(k, n, d), b = area(rec, n, d);
            if (a == b) continue;
            changed = true;
            if (a > b) {
                rec.Set(n, k.Get(n));
                rec.Set(d, k.Get(d));
            }
        }
        if (bent(k) != bent(rec)) {
            changed = true;
            if (bent(k) > bent(rec))
                for (auto f : {K::BentUpCount, K::BentUpDiameter, K::SecondBentUpCount, K::SecondBentUpDiameter})
                    rec.Set(f, k.Get(f));
        }
        for (auto f : {K::StirrupDiameter, K::StirrupSets})
            rec.Set(f, std::max(rec.Get(f), k.Get(f)));
        // A spacing of 0 is no spacing: the smaller of the ones given.
        for (auto f : {K::StirrupSpacing, K::StirrupSpacing2}) {
            const std::int16_t a = rec.Get(f), b = k.Get(f);
            rec.Set(f, a <= 0 ? b : b <= 0 ? a : std::min(a, b));
        }
    }
    if (!changed) return;
    for (std::int32_t i = line.ChainFirst; i < j; ++i) {
        model::GetBeamBars(i, k);
        k.Set(K::TopHangerCount, rt::CInt(topN));
        k.Set(K::TopHangerDiameter, rt::CInt(topD));
        for (auto f : {K::BottomStraightCount, K::BottomStraightDiameter, K::WebBarCount, K::WebBarDiameter,
                       K::BentUpCount, K::BentUpDiameter, K::SecondBentUpCount, K::SecondBentUpDiameter,
                       K::StirrupDiameter, K::StirrupSets, K::StirrupSpacing, K::StirrupSpacing2})
            k.Set(f, rec.Get(f));
        k.Set(K::TopContinuousArea, rec.Get(K::TopContinuousArea));
        model::PutBeamBars(i, k);
    }
}

// Stirrups, web bars and top bars of the beam after its sections.
void ShearStep(std::int32_t j, const B& beam, K& rec, const BeamLineValues& line, const ShearInputs& in) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const auto& mat = common::MaterialsInWork();
    const auto& sd = engineering::SectionDesignInWork();
    const BeamLineState& chain = BeamLineInWork();
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const double c = sd.BeamCover, b = in.b, L = in.L;
    // 1-2: design shears at the critical sections.
    const double Vd1 = o.DeadLoadFactor * line.Vg1 + o.LiveLoadFactor * line.Vq1;
    const double Vd2 = o.DeadLoadFactor * line.Vg2 + o.LiveLoadFactor * line.Vq2;
    const double Vs1 = std::abs(line.Vg1 + line.Vq1), Vs2 = std::abs(line.Vg2 + line.Vq2);
    const double w = std::abs(Vd1 - Vd2) / L, ws = std::abs(Vs1 - Vs2) / L;
    // An unloaded span supported at neither end: two regions of half the span.
    double x0 = in.x0;
    if (w == 0 && e.V10 == -1 && e.V11 == -1 && x0 == 0) x0 = L / 2;
    const double l1 = x0 * 100, l2 = L * 100 - x0 * 100;
    // The line's end records; the beam's own is the one in hand (the pass
    // writes no beam record). Another beam's is read only when it is an end,
    // into storage kept for the thread (a read fills the whole record).
    thread_local B firstRead, lastRead;
    auto lineEnd = [&](std::int32_t k, B& into) -> const B& {
        if (k == j) return beam;
        model::GetBeamRecord(k, into);
        return into;
    };
    const B& first = lineEnd(chain.ChainFirst, firstRead);
    const B& last = lineEnd(chain.ChainLast, lastRead);
    const bool aci = mat.DesignCodeIndex == 3;
    double r1 = (beam.Get(B::StartSupportOuter) + beam.Get(B::StartSupportInner)) / 2.0;
    if (first.Get(B::StartColumn) != 0 || (aci && in.fixity != 3))
        r1 += std::min(static_cast<float>(in.hs / 100), static_cast<float>(L / 3));
    double r2 = (beam.Get(B::EndSupportInner) + beam.Get(B::EndSupportOuter)) / 2.0;
    if (last.Get(B::EndColumn) != 0 || (aci && in.fixity != 4))
        r2 += std::min(static_cast<float>(in.he / 100), static_cast<float>(L / 3));
    if (o.ShearSectionShift == 1.0) {
        r1 += line.a1;
        r2 += line.a2;
    }
    // Both ends reduced towards zero: the face shear, never an enlarged one.
    auto towardZero = [](double V, double reduction) { return std::max(0.0, std::abs(V) - reduction); };
    const double Vd1c = towardZero(Vd1, w * r1), Vs1c = towardZero(Vs1, ws * r1);
    const double Vd2c = towardZero(Vd2, w * r2), Vs2c = towardZero(Vs2, ws * r2);
    // 3: stirrup demand of the two regions.
    double A1 = 0, A2 = 0;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    const bool british = mat.DesignCodeIndex == 5;
    if (mat.DesignMethod == 1 && british) {
        // Shear stress against the concrete's share of the section's tension
        // steel: the line's first (last) beam's start (end) top area.
        const double fcu = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const double fyv = std::min(static_cast<double>(mat.SteelClassStrength[mat.CurrentStirrupClass]) / mat.SteelMaterialFactor, 4600.0);
        const double k = fcu > 250 ? std::pow(fcu / 250, 0.33) : 1.0;
        thread_local K endBars;
        auto topArea = [&](std::int32_t n, model::R32 field) {
            if (n == j) return static_cast<double>(rec.Get(field));
            model::GetBeamBars(n, endBars);
            return static_cast<double>(endBars.Get(field));
        };
        auto rate = [&](double Vd, double Vs, double E, double As, double dd) {
            const double V = std::max(Vs + E, Vd) * 1000;
            const double v = V / (b * dd);
            const double vc = 0.79 * 10 * k * std::pow(std::min(100 * As / (b * dd), 3.0), 0.33) *
                              std::pow(std::max(40 / dd, 1.0), 0.25) / 1.25;
            return v < vc + 4 ? 4 * b / (0.87 * fyv) : (v - vc) * b / (0.87 * fyv);
        };
        A1 = rate(Vd1c, Vs1c, line.VE1, topArea(chain.ChainFirst, K::AsTopLeft), in.ds) * l1;
        A2 = rate(Vd2c, Vs2c, line.VE2, topArea(chain.ChainLast, K::AsTopRight), in.de) * l2;
    } else if (mat.DesignMethod == 1) {
        if (aci) {
            const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
            const double fy = mat.SteelClassStrength[mat.CurrentStirrupClass];
            const double p4 = mat.PhiFactors[4], p5 = mat.PhiFactors[5];
            auto demand = [&](double Vd, double Vs, double E) {
                double V = Vd * 1000, phi = p4;
                if ((Vs + E) / p5 > Vd / p4) {
                    V = (Vs + E) * 1000;
                    phi = p5;
                }
                return V * sd.MemberWorkFactor / phi;
            };
            const double Vc = 0.5376 * std::sqrt(fc) * b * (in.h - c);
            const double least = 0.196 * std::sqrt(fc) * b / fy;
            const double V1 = demand(Vd1c, Vs1c, line.VE1), V2 = demand(Vd2c, Vs2c, line.VE2);
            A1 = std::max(Vc > V1 ? 0 : l1 * (V1 - Vc) / fy / (in.hs - c), least * l1);
            A2 = std::max(Vc > V2 ? 0 : l2 * (V2 - Vc) / fy / (in.he - c), least * l2);
        } else {
            const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
            const double fywd = fyw / mat.CurrentSteelFactor;
            const double Vc = o.ConcreteShearFactor * 0.65 * fctd * b * (in.h - c);
            const double least = 0.15 * fctd * b / fywd;
            const double V1 = std::max(Vs1c + line.VE1, Vd1c) * 1000 * sd.MemberWorkFactor;
            const double V2 = std::max(Vs2c + line.VE2, Vd2c) * 1000 * sd.MemberWorkFactor;
            A1 = std::max(Vc > V1 ? 0 : (V1 - Vc) * l1 / fywd / (in.hs - c), least * l1);
            A2 = std::max(Vc > V2 ? 0 : (V2 - Vc) * l2 / fywd / (in.he - c), least * l2);
        }
    } else {
        // From the support moments, each less its deduction with its sign.
        const engineering::WorkingStressStirrupRules rules{sd.MemberWorkFactor, true};
        A1 = engineering::WorkingStressStirrupArea(l1, rec.Get(K::MaxMomentTopLeft), rec.Get(K::CorrectedMomentTopLeft),
                                                   in.Mspan, in.hs, b, fck, fyw, rules);
        A2 = engineering::WorkingStressStirrupArea(l2, rec.Get(K::MaxMomentTopRight),
                                                   rec.Get(K::CorrectedMomentTopRight), in.Mspan, in.he, b, fck, fyw,
                                                   rules);
    }
    // A region of 0.2 cm or less needs no stirrups (under the British Code
    // it takes the stirrup rate times its length).
    if (!(mat.DesignMethod == 1 && british)) {
        if (l1 <= 0.2) A1 = 0;
        if (l2 <= 0.2) A2 = 0;
    }
    if (e.V15 != 0 || beam.Get(B::PanelRecord) > 0) A1 = A2 = 0;
    // 5: stirrups.
    double d = 0, u = 0, zone = 0;
    std::int32_t sets = 1;
    DesignRecordStirrups(j, rec, A1, A2, l1, l2, in.fixity, line.a1 + line.a2, d, u, zone, sets);
    double middle = u;
    const bool startFree = beam.Get(B::StartColumn) == 0 && beam.Get(B::PreviousSpan) > 0 &&
                           (beam.Get(B::StartCrossBeam1) > 0 || beam.Get(B::StartCrossBeam2) > 0);
    const bool endFree = beam.Get(B::EndColumn) == 0 && beam.Get(B::NextSpan) > 0 &&
                         (beam.Get(B::EndCrossBeam1) > 0 || beam.Get(B::EndCrossBeam2) > 0);
    if ((model::CantileverStirrupsInOneZone(o.StirrupOptions) && (in.fixity == 3 || in.fixity == 4)) ||
        (model::FreeEndStirrupsInOneZone(o.StirrupOptions) && (startFree || endFree))) {
        if (middle > 0 && zone > 0) {
            middle = zone;
            zone = 0;
        }
    }
    rec.Set(K::StirrupSets, rt::CInt(sets));
    rec.Set(K::StirrupDiameter, rt::CInt(d));
    rec.Set(K::StirrupSpacing, rt::CInt(middle));
    rec.Set(K::StirrupSpacing2, rt::CInt(zone));
    // 7-8: web bars of deep beams.
    double webCount = 0, webD = 0;
    ChooseBeamWebBars(b, in.hmax, c, rec.Get(K::AsSpan), 0, webCount, webD);
    rec.Set(K::WebBarCount, rt::CInt(webCount));
    rec.Set(K::WebBarDiameter, rt::CInt(webD));
    // 10: top bars for At.
    double At = in.At;
    double minSpacing = std::min((b - 2 * c) / 2 / std::max<std::int32_t>(sets, 1), 10.0);
    bool none = false;
    if (in.strip) {
        const auto& st = model::Settings;
        if (in.h < st.PlakMonDmin || !model::SlabTopMontageBars(st.PlakMonOps)) {
            none = true;
        } else {
            if (model::MontageOfSpanThird(st.PlakMonPurOps)) At = std::max(At, rec.Get(K::AsSpan) / 3.0);
            if (model::MontageOfLeastRatio(st.PlakMonPurOps)) At = std::max(At, b * st.PlakMonPur * engineering::EffectiveDepth(in.h));
            minSpacing = 10;
        }
    }
    double topN = 0, topD = 0;
    if (!none) {
        bool taken = false;
        for (std::int32_t r = FirstLongitudinalRow(); r <= BeamBarRows() && !taken; ++r) {
            const double dd = BeamBar(r);
            const double a = 0.007854 * dd * dd;
            if (dd < o.MinTopBarDiameter) continue;
            double n = std::max(rt::Int(b / o.MaxBarSpacing) + 1, 2.0 * sets);
            if (n * a > At) {
                topN = n;
                topD = dd;
                taken = true;
                break;
            }
            n = rt::Int(At / a);
            if (n * a < 0.998 * At) ++n;
            n = std::max(n, 2.0);
            if (b / (n - 1) > minSpacing) {
                topN = n;
                topD = dd;
                taken = true;
            }
        }
        if (!taken && BeamBarRows() >= 1) {
            topD = BeamBar(BeamBarRows());
            topN = rt::RoundEven(At / (0.007854 * topD * topD));
        }
    }
    // 6: the stirrups against the beam's capacity shear, with the top bars
    // just chosen (their diameter bounds the zone spacing), before the line
    // agrees on its stirrups.
    rec.Set(K::TopHangerCount, rt::CInt(topN));
    rec.Set(K::TopHangerDiameter, rt::CInt(topD));
    CheckBeamStirrups(j, beam, rec);
    // 11: the spans of one line agree on their continuous bars and stirrups.
    if (j != chain.ChainFirst && chain.ChainFirst >= 1 && chain.ChainFirst < j)
        AgreeAlongLine(j, rec, topN, topD);
    // 12: stored top bars; the support extras and the share marks are
    // chosen anew by the bar arrangement pass.
    rec.Set(K::TopHangerCount, rt::CInt(topN));
    rec.Set(K::TopHangerDiameter, rt::CInt(topD));
    for (auto f : {K::StartExtraTopCount, K::StartExtraTopDiameter, K::StartExtraBottomCount,
                   K::StartExtraBottomDiameter, K::EndExtraTopCount, K::EndExtraTopDiameter, K::EndExtraBottomCount,
                   K::EndExtraBottomDiameter})
        rec.Set(f, std::int16_t{0});
    rec.Set(K::BottomContinuation, std::uint8_t{0});
    rec.Set(K::TopContinuation, std::uint8_t{0});
    if (mat.CurrentSteelClass > 5) {
        for (auto f : {K::WebBarCount, K::WebBarDiameter, K::StirrupSets, K::StirrupDiameter, K::StirrupSpacing,
                       K::StirrupSpacing2, K::BottomStraightCount, K::BottomStraightDiameter, K::BentUpCount,
                       K::BentUpDiameter, K::SecondBentUpCount, K::SecondBentUpDiameter})
            rec.Set(f, std::int16_t{0});
    }
    // 13: moment redistribution class and marks of the two supports.
    {
        rec.Set(K::RedistributionClassLeft, std::uint8_t{0});
        rec.Set(K::RedistributionClassRight, std::uint8_t{0});
        rec.Set(K::RedistributionFlagsLeft, static_cast<std::uint8_t>(rec.Get(K::RedistributionFlagsLeft) & ~2));
        rec.Set(K::RedistributionFlagsRight, static_cast<std::uint8_t>(rec.Get(K::RedistributionFlagsRight) & ~2));
        if (in.fixity < 3 && mat.CurrentSteelClass <= 5) {
            const double Ms = o.FirstCombinationDeadFactor * beam.Get(B::LeftMoment, 1) +
                              o.FirstCombinationLiveFactor * beam.Get(B::LeftMoment, 2);
            const double Me = -o.FirstCombinationDeadFactor * beam.Get(B::RightMoment, 1) -
                              o.FirstCombinationLiveFactor * beam.Get(B::RightMoment, 2);
            const double Mr = beam.Get(B::SpanMoment);
            const double rb = in.rb();
            auto redistribution = [&](double a1, double a2, double depth, bool column) {
                if (!column) return 0;
                const double diff = std::abs(a1 - a2) / (b * depth);
                return diff < 0.4 * rb ? 2 : diff < 0.6 * rb ? 1 : 0;
            };
            rec.Set(K::RedistributionClassLeft,
                    static_cast<std::uint8_t>(redistribution(rec.Get(K::AsTopLeft), rec.Get(K::AsBottomLeft), in.ds,
                                                             beam.Get(B::StartColumn) != 0)));
            rec.Set(K::RedistributionClassRight,
                    static_cast<std::uint8_t>(redistribution(rec.Get(K::AsTopRight), rec.Get(K::AsBottomRight), in.de,
                                                             beam.Get(B::EndColumn) != 0)));
            if (Ms > Mr) rec.Set(K::RedistributionFlagsLeft, static_cast<std::uint8_t>(rec.Get(K::RedistributionFlagsLeft) | 2));
            if (Me > Mr) rec.Set(K::RedistributionFlagsRight, static_cast<std::uint8_t>(rec.Get(K::RedistributionFlagsRight) | 2));
        }
    }
    // 14: locked extras come back.
    const std::int32_t locks = rec.Get(K::BarLockFlags);
    if (locks & 1) {
        rec.Set(K::StartExtraTopCount, in.before.Get(K::StartExtraTopCount));
        rec.Set(K::StartExtraTopDiameter, in.before.Get(K::StartExtraTopDiameter));
    }
    if (locks & 2) {
        rec.Set(K::EndExtraTopCount, in.before.Get(K::EndExtraTopCount));
        rec.Set(K::EndExtraTopDiameter, in.before.Get(K::EndExtraTopDiameter));
    }
}

// `keep`, when given, keeps the beam's line walk for the deflection check.
// On a thread designing ahead of the walk (BeamWorkOfThread set) the status
// text, the beam in work and its line tables are left to the walk.
void FlexuralBeam(std::int32_t j, BeamLineWalk* keep) {
    const BeamDesignOptions& o = BeamDesign.Options;
    auto& sd = engineering::SectionDesignInWork();
    const auto& mat = common::MaterialsInWork();
    const bool ahead = BeamWorkOfThread != nullptr;
    const model::BeamEntry& e = model::Model.BeamTable[j];
    if (!ahead) common::StatusText("K", j);
    // Every read fills the whole record: the records are read into storage
    // kept for the thread, not made afresh for each beam.
    thread_local B beam;
    thread_local K rec, other;
    model::GetBeamRecord(j, beam);
    model::GetBeamBars(j, rec);
    if (!ahead) BeamDesign.CurrentBeam = j;
    const K before = rec;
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
    const double ks = SupportBottomRatio();
    if (ag < 0.01 && mat.SeismicCodeIndex < 6) rhoMin = 0.8 * r;
    // Flags.
    std::int16_t flags = rec.Get(K::DesignWarnings);
    if (flags < 0) flags = 0;
    if (!(model::Model.HighDuctility != 0 && ag >= 0.01 && o.SeismicDetailingOption != 0) && (flags & 1) != 0) {
        flags = static_cast<std::int16_t>(flags & ~1);
        rec.Set(K::DesignWarnings, flags);
        model::PutBeamBars(j, rec);
    }
    rec.Set(K::DesignWarnings, flags);
    // The moment factor of a column standing on the beam (the section design
    // multiplies every moment by it, the shear step every shear): the option
    // as written, taken off under a code whose spectrum is from Sds once the
    // vertical seismic analysis was done.
    sd.MemberWorkFactor =
        ColumnOverBeamFactor(beam.Get(B::ColumnOnBeam), model::Options.Value[2][5],
                             DesignSettings.ShearGatedCode != 0 && model::VerticalSeismicOption(model::Model) > 0, 1.0);

    BeamLineValues line;
    BeamSpanDesign(line, j, 0);
    BeamLineState& chain = BeamLineInWork();
    if (keep) *keep = BeamLineWalk{true, line, chain};
    if (!ahead) {
        BeamDesign.ChainFirst[j] = static_cast<std::int16_t>(chain.ChainFirst);
        BeamDesign.ChainLast[j] = static_cast<std::int16_t>(chain.ChainLast);
        BeamDesign.DesignSpan[j] = static_cast<float>(line.L);
    }
    const std::int32_t fixity = beam.Get(B::EndCondition);
    double L = line.Lc;
    if (L < 0.1) L = 0.1;
    // The strip shares of the start support, the span and the end support.
    const BeamMomentMultipliers mult = ReadBeamMomentMultipliers(j);
    const double ms = mult.Start, me = mult.End;
    const double Mspan = line.Mmax * mult.Span;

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
    // An end marked -1 in the beam table is no support.
    double startFlag = fixity == 1 || fixity == 3 || fixity > 4 || e.V10 == -1 || beam.Get(B::StartColumn) == 0 ? 0 : 1;
    double endFlag = fixity == 2 || fixity == 4 || fixity > 4 || e.V11 == -1 || beam.Get(B::EndColumn) == 0 ? 0 : 1;
    if (e.V15 != 0 || beam.Get(B::PanelRecord) > 0) startFlag = endFlag = 0;

    // Span section.
    SectionResult span = Design(j, spanKind, b, h, bf, hf, Mspan);
    Store(rec, 5, span);
    double AsSpan = span.As;
    if (p != 0 && fixity != 3 && fixity != 4) AsSpan *= 1 + p / 100.0;

    // Continuous bottom bars.
    const double Msup =
        std::max({0.0, static_cast<double>(std::abs(rec.Get(K::MaxMomentTopLeft)) - std::abs(rec.Get(K::CorrectedMomentTopLeft))),
                  static_cast<double>(std::abs(rec.Get(K::MaxMomentTopRight)) - std::abs(rec.Get(K::CorrectedMomentTopRight)))}) *
        ms;
    // A line that carries its largest support bottom steel into the span:
    // the largest start and end bottom area of its beams (as their records
    // now hold them).
    const bool carries = model::LineCarriesLargestSupportSteel(model::BeamArrangeOptions(model::Model, j));
    if (carries) {
        double Abot = 0;
        for (std::int32_t k = chain.ChainFirst; k <= chain.ChainLast && k >= 1; ++k) {
            const K* r = &rec;
            if (k != j) {
                model::GetBeamBars(k, other);
                r = &other;
            }
            Abot = std::max({Abot, static_cast<double>(r->Get(K::AsBottomLeft)), static_cast<double>(r->Get(K::AsBottomRight))});
        }
        if (Abot > AsSpan) AsSpan = Abot;
    }
    std::int32_t U = 0, q = 0;
    double d1 = 0, d2 = 0;
    ChooseBeamFaceBars(j, AsSpan, Msup, Mspan, U, q, d1, d2, L, fixity, 2);
    rec.Set(K::BottomStraightCount, rt::CInt(U));
    rec.Set(K::BottomStraightDiameter, rt::CInt(d1));
    rec.Set(K::BentUpCount, rt::CInt(q));
    rec.Set(K::BentUpDiameter, rt::CInt(q > 0 ? d2 : 0));
    rec.Set(K::SecondBentUpCount, std::int16_t{0});
    rec.Set(K::SecondBentUpDiameter, std::int16_t{0});

    // Supports: the line's end depths, with the drop of an end that takes it.
    const model::BeamEntry& ef = model::Model.BeamTable[chain.ChainFirst];
    const model::BeamEntry& el = model::Model.BeamTable[chain.ChainLast];
    const double hs = ef.Depth + (ef.V10 >= 1 ? ef.V9 : 0) - t;
    const double he = el.Depth + (el.V11 >= 1 ? el.V9 : 0) - t;
    const double ds = engineering::EffectiveDepth(hs), de = engineering::EffectiveDepth(he);
    const bool noStartMoment = strip && fixity == 3 && model::AnalysisMode() == 1;
    const bool noEndMoment = strip && fixity == 4 && model::AnalysisMode() == 1;
    const double fcClass = common::ConcreteStrength(mat.CurrentConcreteClass);
    auto top = [&](int k, model::R32 moment, model::R32 deduction, double m, double hh, double dd, double flag,
                   bool zero, bool increment) {
        const double M = zero ? 0 : Shared(rec.Get(moment), m) - std::abs(rec.Get(deduction));
        SectionResult s = Design(j, 0, b, hh, 0, 0, M);
        if (flag * rhoMin * b * dd > s.As) s.As = flag * rhoMin * b * dd;
        if (p != 0 && increment) s.As *= 1 + p / 100.0;
        Store(rec, k, s);
        Cap(rec, k, b, hh);
    };
    auto bottom = [&](int k, int topK, model::R32 moment, model::R32 deduction, double m, double hh, double flag) {
        const double M = Shared(rec.Get(moment), m) - std::abs(rec.Get(deduction));
        SectionResult s = Design(j, 0, b, hh, bf, hf, M);
        if (static_cast<float>(s.f) == static_cast<float>(fcClass)) s = Design(j, 0, b, hh, 0, hf, M);
        if (!strip && ks * flag * rec.Get(Sections[topK].steel) > s.As) s.As = ks * flag * rec.Get(Sections[topK].steel);
        Store(rec, k, s);
        Cap(rec, k, b, hh);
    };
    top(1, K::MaxMomentTopLeft, K::CorrectedMomentTopLeft, ms, hs, ds, startFlag, noStartMoment, fixity == 4);
    bottom(2, 1, K::MaxMomentBottomLeft, K::CorrectedMomentBottomLeft, ms, hs, startFlag);
    top(3, K::MaxMomentTopRight, K::CorrectedMomentTopRight, me, he, de, endFlag, noEndMoment, fixity == 3);
    bottom(4, 3, K::MaxMomentBottomRight, K::CorrectedMomentBottomRight, me, he, endFlag);
    model::PutBeamBars(j, rec);

    // Continuous top area over the line.
    double At = 0;
    for (std::int32_t k = chain.ChainFirst; k <= chain.ChainLast && k >= 1; ++k) {
        // The beam's own record is the one just written (its hogging mark
        // is read no more before it is cleared below).
        K& r = k == j ? rec : other;
        if (k != j) model::GetBeamBars(k, other);
        At = std::max({At, static_cast<double>(r.Get(K::AsTopLeft)), static_cast<double>(r.Get(K::AsTopRight))});
        if (j == chain.ChainFirst) {
            r.Set(K::NegativeSpanFlag, std::uint8_t{0});
            model::PutBeamBars(k, r);
        }
    }
    const double firstBar = model::BarLibraries.BarTable[2][std::clamp(rt::CLng(model::BarLibraries.BarGroupFrom12[2]), 1, 13)];
    if (!carries) At = (BarArea(1, firstBar) + At) * o.ContinuousTopFraction;
    // The beam's record as the file now holds it: the one written after the
    // sections, which the walk over the line wrote again without its hogging
    // mark when the beam starts the line (ChainFirst <= j <= ChainLast).
    if (j == chain.ChainFirst) rec.Set(K::NegativeSpanFlag, std::uint8_t{0});

    // A line of one beam whose span hogs more than a tenth of its support
    // moments: the line's first and last beam are the beam itself.
    if (Mspan < 0 && fixity <= 2 && chain.ChainFirst == chain.ChainLast) {
        const double Mh = (Shared(rec.Get(K::MaxMomentTopLeft), ms) - std::abs(rec.Get(K::CorrectedMomentTopLeft)) +
                           Shared(rec.Get(K::MaxMomentTopRight), me) - std::abs(rec.Get(K::CorrectedMomentTopRight))) /
                          10;
        if (std::abs(Mspan) > Mh) {
            const SectionResult s = Design(j, 1, b, he, bf, hf, std::abs(Mspan));
            At = std::max(At, s.As);
            rec.Set(K::NegativeSpanFlag, std::uint8_t{1});
        }
    }
    // Ductility limit: the two faces of a section differ by at most 0.85 ρb.
    BalancedRatio balanced;
    if (sd.Ts500Rules == 1 && !strip) {
        const double rb = balanced();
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
    ShearStep(j, beam, rec, line, ShearInputs{b, h, hs, he, std::max({hs, he, h}), ds, de, At, L, x0(line, fixity, L),
                                              Mspan, fixity, strip, before, balanced});
    // The diagonal bars of a coupling beam (after its web bars, whose count
    // they may raise); the line in work stays as it was.
    const BeamLineState line0 = chain;
    DesignCouplingBeamDiagonals(j, rec);
    chain = line0;
    model::PutBeamBars(j, rec);
}

// `walks`, when given, is made to keep the line walk of every beam the pass
// walks (none of the others).
void FlexuralPass(std::vector<BeamLineWalk>* walks) {
    auto& sd = engineering::SectionDesign;
    const double ag = DesignSettings.GroundAccelerationCoefficient;
    sd.WorkingMaxSteelRatio = ag > 0.01 && common::Materials.SeismicCodeIndex > 0 ? 0.02 : 0.04;
    sd.DesignPassKind = 2;
    std::int32_t last = 0;
    while (last < BeamTableSize && model::Model.BeamTable[last + 1].Number != 0) ++last;
    // The threads begin on the beams while the walk shows the pass and makes
    // room for the walks it keeps (which the designs do not read).
    ReadHeldMomentMultipliers();
    FlexuralBeamsAhead ahead(DesignRuns.BeamsSideBySide ? last : 0,
                                   [](std::int32_t j, BeamLineWalk* walk) { FlexuralBeam(j, walk); });
    if (walks) walks->assign(static_cast<std::size_t>(std::max(BeamCount(), 0)) + 1, BeamLineWalk{});
    SetPassCaption(common::LangText("KIRISLERIN BETONARME TASARIMI", "BEAMS REINFORCED CONCRETE DESIGN"));
    auto keep = [&](std::int32_t j) {
        return walks && j < static_cast<std::int32_t>(walks->size()) ? &(*walks)[static_cast<std::size_t>(j)] : nullptr;
    };
    for (std::int32_t j = 1; j <= last; ++j)
        if (!ahead.Take(j, keep(j))) ahead.DesignAtTurn(j, keep(j));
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

// The model as the walk loaded it: the line's inputs (the spans moved in;
// GiveBackSpans returns them) and a fresh work part. The station tables,
// some thirty kilobytes, stay as the last line left them: the check fills
// each before it reads it.
void ModelOf(BeamLineInputs& in, BeamLineModel& m) {
    static_cast<BeamLineWork&>(m) = BeamLineWork{};
    static_cast<BeamLineInputs&>(m) = std::move(in);
}

void GiveBackSpans(BeamLineModel& m, BeamLineInputs& in) { in.Spans = std::move(m.Spans); }

// One line of the deflection check: its inputs as the walk loaded them, the
// outcome its record takes, and what its check raised.
struct LineCheck {
    std::int32_t beam = 0;
    bool loaded = false;
    bool alone = false;  // computed at its turn: a curved span or finite-element deflections
    BeamLineInputs inputs;  // held without the station tables, so that a batch stays small
    double Results[4] = {0, 0, 0, 0};
    bool Passes = true;
    // Its outcome is there (or it is not computed beside the walk): set by the
    // thread that computed it, beside the outcome the walk reads with it.
    bool done = false;
    std::exception_ptr error;
};

// The outcome of a line's checked model.
void KeepOutcome(const BeamLineModel& m, LineCheck& line) {
    for (int i = 0; i < 4; ++i) line.Results[i] = m.Results[i];
    line.Passes = m.Passes;
}

// A curved span's arc points and the finite-element tables are work state
// shared by every line: such a line is computed at its turn, not beside others.
bool ComputedAlone(const BeamLineInputs& m) {
    if (m.Fea || model::Model.BeamTable[m.Given].V16 != 0) return true;
    for (const DeflectionSpan& s : m.Spans)
        if (model::Model.BeamTable[s.Beam].V16 != 0) return true;
    return false;
}

// The deflection check of one loaded line on the calling thread's own model
// (reused line after line): its outcome, or what it raised, kept with it.
// Its flanges and crossings are those worked out ahead, where they were.
void ComputeLine(LineCheck& line, const LineGeometryAhead& geometry) {
    thread_local std::unique_ptr<BeamLineModel> mine;
    if (!mine) mine = std::make_unique<BeamLineModel>();
    BeamLineModel& m = *mine;
    geometry.Fill(line.inputs);
    WorkOutDueInputs(line.inputs);
    ModelOf(line.inputs, m);
    try {
        CheckLineDeflection(m);
        KeepOutcome(m, line);
    } catch (...) {
        line.error = std::current_exception();
    }
    GiveBackSpans(m, line.inputs);
}

// One use of the kept threads by the beam run: a thread for each core beside
// the main thread's, fifteen at most, each runs `work` (which lives as long
// as the round), and Finish or the destructor waits for them. The run hands
// them work at each batch of the deflection check and for the bar-limit
// checks, and a design start runs the beams twice, so the threads are the
// program's kept ones (starting and ending the threads at every use cost the
// main thread more than a batch of small lines gains). The deflection check
// is bound by its threads (the walk computes the lines they have not reached
// when it comes to them): seven threads left the walk computing some 400 lines
// a run of a 40-storey building itself. The work must not throw.
class BeamRunRound {
public:
    explicit BeamRunRound(const std::function<void()>& work)
        : round_(std::clamp(rt::Cores(), 1u, 16u) - 1, work) {}
    BeamRunRound(const BeamRunRound&) = delete;
    BeamRunRound& operator=(const BeamRunRound&) = delete;
    void Finish() { round_.Finish(); }

private:
    rt::KeptThreadRound round_;
};

// The threads that compute a batch's lines while the walk loads them: each
// takes the next line in the walk's order once the walk has handed it out
// (a loaded line is only read by its thread, and the walk reads nothing a
// computation writes). When its loading is done the walk writes the lines'
// outcomes in its order as they come, computing with the threads a line
// whose outcome is not there yet.
class LinesComputedAhead {
public:
    LinesComputedAhead(std::vector<LineCheck>& lines, const LineGeometryAhead& geometry)
        : lines_(lines), geometry_(geometry), round_(work_) {}
    ~LinesComputedAhead() { Finish(); }
    LinesComputedAhead(const LinesComputedAhead&) = delete;
    LinesComputedAhead& operator=(const LinesComputedAhead&) = delete;

    // Lines 0..n-1 are loaded: the threads may take them.
    void HandOut(std::size_t n) { handed_.store(n, std::memory_order_release); }
    // No more lines are handed out.
    void Close() { closed_.store(true, std::memory_order_release); }
    // Once closed: line i's outcome is there (a loaded line that is not
    // computed alone), the walk computing taken lines meanwhile.
    void WaitFor(std::size_t i) {
        while (!std::atomic_ref<bool>(lines_[i].done).load(std::memory_order_acquire)) {
            const std::size_t k = next_++;
            if (k < handed_.load(std::memory_order_acquire)) Compute(k);
            else std::this_thread::yield();
        }
    }
    // No more lines: the walk computes with the threads what is left, and
    // waits for them.
    void Finish() {
        if (finished_) return;
        finished_ = true;
        Close();
        Work();
        round_.Finish();
    }

private:
    void Compute(std::size_t i) {
        LineCheck& line = lines_[i];
        if (line.loaded && !line.alone) ComputeLine(line, geometry_);
        std::atomic_ref<bool>(line.done).store(true, std::memory_order_release);
    }

    void Work() {
        for (;;) {
            const std::size_t i = next_++;
            while (i >= handed_.load(std::memory_order_acquire)) {
                if (closed_.load(std::memory_order_acquire)) {
                    if (i >= handed_.load(std::memory_order_acquire)) return;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
            Compute(i);
        }
    }

    std::vector<LineCheck>& lines_;
    const LineGeometryAhead& geometry_;
    std::atomic<std::size_t> handed_{0};
    std::atomic<bool> closed_{false};
    std::atomic<std::size_t> next_{0};
    bool finished_ = false;
    const std::function<void()> work_{[this] { Work(); }};
    BeamRunRound round_;
};

// The deflection check of every line (mode 1), as the line walk with
// DrawBeamDetail makes it. The lines of a batch are loaded one after the
// other in the walk's order; each line's section flanges, loads, statics and
// deflections are computed on a thread as soon as it is loaded (each reads
// only its own loaded line and, for the flanges, the project's beam, floor,
// storey and axis tables and options, which the loading does not write), and
// the outcomes are written in the walk's order: the
// records are those of the serial walk. A line's model is built on its
// thread's own model and only its inputs are held, so the computation works
// in the cache (a batch of whole models would be tens of megabytes, read cold).
// `walks` are the line walks the flexural pass kept; `geometry` the lines'
// flanges and crossings worked out ahead (stopped).
void CheckLineDeflections(const std::vector<BeamLineWalk>& walks, const LineGeometryAhead& geometry) {
    // A line's check reads only the finite-element elements of its own beam.
    const FeaBeamElementIndex feaElements(FeaTables);
    if (!DesignRuns.LinesSideBySide) {
        LineWalk([](std::int32_t k) { DrawBeamDetail(k, 1); });
        return;
    }
    constexpr std::size_t Batch = 4096;
    // The batch's lines, with their spans' storage, are kept from the run
    // before, so that a run allocates none of them (some megabytes of fresh
    // pages a run). Each line used is written afresh below.
    thread_local std::vector<LineCheck> lines;
    // The threads hold references to the lines: the batch never grows its storage.
    lines.reserve(Batch);
    // The caller's model: each line is written from it (and computed on it at
    // its turn when it is computed alone).
    auto own = std::make_unique<BeamLineModel>();
    BeamLineModel& model = *own;
    for (std::int32_t k = 1; k <= BeamCount();) {
        std::size_t n = 0;
        std::exception_ptr loadError;
        {
            LinesComputedAhead ahead(lines, geometry);
            for (; n < Batch && k <= BeamCount(); ++n) {
                if (n == lines.size()) lines.emplace_back();
                LineCheck& line = lines[n];
                line.beam = k;
                line.error = nullptr;
                line.done = false;
                common::StatusText("K", k);
                BeamLine.ChainLast = k;
                try {
                    const auto kept = static_cast<std::size_t>(k);
                    line.loaded =
                        LoadBeamLineInputs(line.inputs, k, 1, kept < walks.size() ? &walks[kept] : nullptr, true);
                } catch (...) {
                    // What the lines before it wrote is written first.
                    loadError = std::current_exception();
                    break;
                }
                line.alone = line.loaded && ComputedAlone(line.inputs);
                ahead.HandOut(n + 1);
                const std::int32_t last = BeamLine.ChainLast;
                k = last > k && last - k < 20 ? last + 1 : k + 1;
            }
            // The outcomes are written as the threads compute the lines after them.
            ahead.Close();
            for (std::size_t i = 0; i < n; ++i) {
                LineCheck& line = lines[i];
                if (!line.loaded) continue;
                if (line.alone) {
                    // Computed on the shared work state: when no other line is in work.
                    ahead.Finish();
                    geometry.Fill(line.inputs);
                    WorkOutDueInputs(line.inputs);
                    ModelOf(line.inputs, model);
                    CheckLineDeflection(model);
                    KeepOutcome(model, line);
                    GiveBackSpans(model, line.inputs);
                } else {
                    ahead.WaitFor(i);
                }
                if (line.error) std::rethrow_exception(line.error);
                // The writing reads the line's spans, its bar increase and its
                // outcome of the model.
                model.Spans = std::move(line.inputs.Spans);
                model.RebarIncreasePercent = line.inputs.RebarIncreasePercent;
                for (int r = 0; r < 4; ++r) model.Results[r] = line.Results[r];
                model.Passes = line.Passes;
                StoreLineDeflectionCheck(model, line.beam, 1);
                GiveBackSpans(model, line.inputs);
            }
        }
        if (loadError) std::rethrow_exception(loadError);
    }
}

// The bar-limit check of one beam made ahead of the final marking.
struct LimitFinding {
    bool Judged = false;
    bool BufferTaken = false;  // the check at its turn leaves the beam's record in the beam work buffer
    std::int32_t OverMask = 0;
};

constexpr std::int32_t LimitRun = 64;  // beams a thread checks in one go

// The bar-limit check of every beam, side by side, on the records as the
// marking finds them: the marking writes only section strengths and the
// insufficient-section flag, which the check does not read. A beam whose
// check fails is left to the marking's turn.
std::vector<LimitFinding> BeamLimitsAhead(const HeldBeamRecords& held, std::int32_t count) {
    std::vector<LimitFinding> found(static_cast<std::size_t>(count) + 1);
    const auto runs = static_cast<std::size_t>((count + LimitRun - 1) / LimitRun);
    std::atomic<std::size_t> next{0};
    const auto run = [&](std::size_t r) {
        const std::int32_t first = static_cast<std::int32_t>(r) * LimitRun + 1;
        const std::int32_t last = std::min(count, first + LimitRun - 1);
        for (std::int32_t k = first; k <= last; ++k) {
            LimitFinding& f = found[static_cast<std::size_t>(k)];
            try {
                std::int32_t shortMask = 0;
                K loaded;
                CheckBeamRebarLimitsApart(k, shortMask, f.OverMask, loaded, held, f.BufferTaken);
                f.Judged = true;
            } catch (...) {
                f = LimitFinding{};
            }
        }
    };
    const std::function<void()> work = [&] {
        for (std::size_t r = next++; r < runs; r = next++) run(r);
    };
    BeamRunRound round(work);
    work();
    round.Finish();
    return found;
}

void FinalMarking() {
    B beam;
    K rec;
    const auto& mat = common::Materials;
    const std::int32_t count = BeamCount();
    const bool checkAhead = DesignRuns.LinesSideBySide && count > 0 && rt::Files.IsOpen(model::BeamFileNo) &&
                            rt::Files.IsOpen(model::BeamRebarFileNo);
    // The beams' records in place (the marking writes no beam record, and
    // its rebar writes come after the checks made ahead).
    const RecordRows<B> beams(model::BeamFileNo, checkAhead ? model::Model.BeamTotal : 0);
    const RecordRows<K> rebars(model::BeamRebarFileNo, checkAhead ? model::Model.BeamTotal : 0);
    std::vector<LimitFinding> ahead;
    if (checkAhead)
        try {
            ahead = BeamLimitsAhead(HeldBeamRecords{beams.Rows(), rebars.Rows(), 1}, count);
        } catch (...) {
            // Threads that could not start leave every beam to its turn.
            ahead.clear();
        }
    // The beam whose check last left its record in the work buffer.
    std::int32_t bufferRow = 0;
    for (std::int32_t k = 1; k <= count; ++k) {
        rt::Get(model::BeamFileNo, k, beam);
        rt::Get(model::BeamRebarFileNo, k, rec);
        common::SetElementMaterial(model::Model.BeamTable[k].MaterialNumber);
        if (mat.CurrentSteelClass >= 6) continue;
        std::int32_t shortMask = 0, overMask = 0;
        const LimitFinding* f = ahead.empty() ? nullptr : &ahead[static_cast<std::size_t>(k)];
        if (f && f->Judged) {
            overMask = f->OverMask;
            if (f->BufferTaken) bufferRow = k;
        } else {
            if (bufferRow > 0) model::WorkBuffers.Beam[0] = beams[static_cast<std::size_t>(bufferRow)];
            bufferRow = 0;
            CheckBeamRebarLimits(k, shortMask, overMask);
        }
        if (overMask <= 0) continue;
        const float fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const std::pair<int, int> bits[] = {{1, 5}, {2, 1}, {8, 2}, {4, 3}, {16, 4}};
        for (const auto& [bit, section] : bits)
            if (overMask & bit) rec.Set(Sections[section].strength, fc);
        rec.Set(K::DesignWarnings, static_cast<std::int16_t>(rec.Get(K::DesignWarnings) | 8));
        rt::Put(model::BeamRebarFileNo, k, rec);
    }
    if (bufferRow > 0) model::WorkBuffers.Beam[0] = beams[static_cast<std::size_t>(bufferRow)];
}

}  // namespace

void DesignBeams() {
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    int proposed = 10;
    BeamDesign.RepeatCycle = 0;
    DeflectionCheck.Count = 0;
    auto& sd = engineering::SectionDesign;
    // The flexural pass's line walks, which the deflection check takes
    // (checked side by side) instead of walking every line again.
    std::vector<BeamLineWalk> walks;
    for (;;) {
        FlexuralPass(DesignRuns.LinesSideBySide ? &walks : nullptr);
        // The deflection check's line flanges and crossings are worked out
        // on the threads while the bar passes run.
        // (none when the lines are checked one after the other: no walk is kept).
        LineGeometryAhead geometry(walks);
        // The arrangement's bar lengths are worked out on the threads while
        // the montage pass runs (neither writes a beam record).
        SupportLengthsAhead lengths;
        BeamDesignPass();
        ArrangeBeamBars(lengths);
        geometry.Stop();
        sd.MemberWorkFactor = 1.0;
        sd.WorkingMaxSteelRatio = 0.04;
        DeflectionCheck.Count = 0;
        SetPassCaption(common::LangText("KIRISLERIN SEHIM KONTROLU", "BEAMS DEFLECTION CHECK"));
        CheckLineDeflections(walks, geometry);
        if (DeflectionCheck.Count == 0 || DesignSettings.RetrofitProject == 1 || DesignSettings.DeflectionPromptBlock >= 1)
            break;
        if (BeamDesign.RepeatCycle != 0) proposed += 5;
        const std::string caption = common::LangText("SEHIM KONTROLU-", "DEFLECTION CHECK-") +
                                    rt::Str(DeflectionCheck.Count) + common::LangText(" KIRIS", "BEAM");
        DeflectionCheck.Count = 0;
        DeflectionCheck.RebarIncreasePercent = 0;
        gui::SetScreenMousePointer(gui::vbDefault);
        const int ratio = AskRebarIncrementPercent(
            caption,
            common::LangText("SEHIMI YETERSIZ KIRISLER ICIN DONATI ARTIM ORANINI GIRIN VE ONAYLAYIN",
                             "ENTER REBAR INCREMENT RATIO FOR INSUFFICIENT DEFLECTION OFF BEAM"),
            std::to_string(proposed));
        gui::SetScreenMousePointer(gui::vbArrowHourglass);
        if (ratio == 0) break;
        proposed = ratio;
        DeflectionCheck.RebarIncreasePercent = ratio;
        K rec;
        const FeaBeamElementIndex feaElements(FeaTables);
        LineWalk([&](std::int32_t k) {
            rt::Get(model::BeamRebarFileNo, k, rec);
            if (rec.Get(K::DesignWarnings) & 2) DrawBeamDetail(k, 2);
        });
        if (DeflectionCheck.Count <= 0) break;
        BeamDesign.RepeatCycle = 1;
    }
    SetPassCaption(common::LangText("KIRISLERIN BURULMALI KESME KONTOLU", "BEAMS SHEAR CHECK WITH TORSION"));
    const ShearTorsionLinesAhead linesAhead(DesignRuns.LinesSideBySide);
    LineWalk([](std::int32_t k) {
        if (model::Model.BeamTable[k].V15 == 0) ReportBeamShearTorsion(k, 1);
    });
    FinalMarking();
}

}  // namespace virmon
