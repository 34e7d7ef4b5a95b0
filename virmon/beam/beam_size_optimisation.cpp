// The size optimisation of a beam line: trial widths and depths designed
// with the design run's section, bottom-bar and stirrup routines and priced
// at the project's unit prices.

#include "virmon/beam/beam_size_optimisation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_rebar_lines.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/beam/beam_zone_stirrups.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/beam_sections.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// Compares in single precision, so two values that differ only in the last digits of a double
// count as equal and not as below.
bool Below(double a, double b) { return static_cast<float>(a) < static_cast<float>(b); }

using Section = BeamSectionResult;

Section Design(std::int32_t beam, std::int32_t mode, double b, double h, double bf, double hf, double M) {
    return DesignBeamSection(beam, mode, b, h, bf, hf, M);
}

// The concrete does not reach the strength the section asks for.
bool ConcreteShort(const Section& s) {
    // Uses the current concrete class, so the element's material must have been set. A strength
    // equal to the one asked for already counts as short.
    const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    return static_cast<float>(fc) <= static_cast<float>(s.f);
}

// The span section fails when it needs steel for a moment of either sign
// and got none, or its concrete falls short.
bool SpanFails(const Section& s, double M) { return (s.As == 0 && std::abs(M) > 0) || ConcreteShort(s); }

// A support section fails when it got no steel for a moment above 0 (its
// moment less the face deduction: a deduction larger than the moment
// leaves nothing to carry), or its concrete falls short.
bool SupportFails(const Section& s, double M) { return (s.As == 0 && M > 0) || ConcreteShort(s); }

// Gives the mean of two flange thicknesses, or the only one present: 12 and 15 give 13.5, 12 and 0
// give 12, and no flange gives 0.
double Flange(double D1, double D2) {
    if (D1 > 0 && D2 > 0) return (D1 + D2) / 2;
    if (D1 > 0) return D1;
    if (D2 > 0) return D2;
    return 0;
}

// The beam column of the rebar table from row `from` (rows 1 to 13): the
// first diameter not below `least`, 0 when none is.
double FirstBeamBarFrom(std::int32_t from, double least) {
    const auto& bars = model::BarLibraries;
    // The row count is held to 0 to 13, so a bad library count cannot lead the search outside the
    // rows in use.
    const std::int32_t rows = std::clamp(bars.BarGroupCount[2], 0, 13);
    for (std::int32_t r = std::max(from, 1); r <= rows; ++r)
        if (bars.BarTable[2][r] >= least) return bars.BarTable[2][r];
    return 0;
}

}  // namespace

double PreferredMontageDiameter() {
    // The starting row comes from the library and is forced into 1 to 13. A result of 0 means that
    // no bar from there on reaches the minimum diameter.
    const std::int32_t from = std::clamp(rt::CLng(model::BarLibraries.BarGroupFrom12[2]), 1, 13);
    return FirstBeamBarFrom(from, BeamDesign.Options.MinTopBarDiameter);
}

double PreferredWebBarDiameter() { return FirstBeamBarFrom(1, BeamDesign.Options.MinWebBarDiameter); }

SizePrices SizePricesOf(double fck, double fyk, bool strengthMethod) {
    const auto& p = model::CodeTables.UnitPrices;
    SizePrices s;
    s.Steel = fyk > 3500 ? p[10] : p[9];
    const double top = strengthMethod ? 200 : 225;
    // The limits are exclusive. With the strength method 250 takes p[5], 200 takes p[3] and 170
    // takes p[1]; without it p[5] starts above 225.
    s.Concrete = fck > top ? p[5] : fck > 170 ? p[3] : p[1];
    s.Formwork = p[7];
    return s;
}

// Seven trials in steps of 5 follow from here. A size of 60 with a least value of 30 starts at 45
// and runs to 75, with the present size fourth; a size of 30 with a least value of 20 starts at
// 20, not 15.
double FirstTrial(double size, double least) {
    const double first = size - 15;
    return first <= least ? least : first;
}

// Works on the beam's own end moments, not those of the chain ends. With 12.5 less 3 on the left
// and 4 less 6 on the right the result is 9.5; if both differences are negative it is 0.
double BottomBarSupportMoment(const SizeRun& run) {
    const float left = static_cast<float>(std::abs(run.OwnMtL) - std::abs(run.OwnRtL));
    const float right = static_cast<float>(std::abs(run.OwnMtR) - std::abs(run.OwnRtR));
    return std::max({0.0f, left, right});
}

// Designs one trial section and prices it. A failed check only marks the trial and the work goes
// on; it returns early just where no span, width or stirrup spacing is left to calculate with. The
// routines called share BeamDesign and SectionDesign, so trials must run one after another.
TrialResult PriceTrial(const SizeRun& run, double b, double hTrial) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const auto& sd = engineering::SectionDesign;
    const auto& mat = common::Materials;
    TrialResult r;
    const double L = run.L;
    // Written as a negation so that a span that is not a number is refused too.
    if (!(L > 0) || b <= 0) {  // nothing to design over: no span or no width
        r.Insufficient = true;
        return r;
    }
    const double h = hTrial - run.SlabDeduction;
    const double Bf = run.B1 + run.B2;
    const double hf = Flange(run.D1, run.D2);
    // The part of the two side faces that needs no formwork. With two rows it is the slab
    // thickness on each side; otherwise it cancels both sides and leaves only the width b in the
    // formwork cost.
    const double e = run.TwoRows ? run.D1 + run.D2 : 2 * h;
    const bool cantilever = run.EndCondition == 3 || run.EndCondition == 4;
    // A cantilever or a span without moment is designed in mode 0, the mode also used for the
    // support sections.
    const std::int32_t spanMode = run.M == 0 || cantilever ? 0 : 1;
    const Section span = Design(run.Beam, spanMode, b, h, Bf, hf, run.M);
    if (SpanFails(span, run.M)) r.Insufficient = true;

    // Bottom bars.
    const double Ms = BottomBarSupportMoment(run);
    double As = span.As, dst = 0, dbu = 0;
    std::int32_t nst = 0, nbu = 0;
    BeamDesign.EndFixity = run.EndCondition;
    ChooseBeamFaceBars(run.Beam, As, Ms, run.M, nst, nbu, dst, dbu, L, run.EndCondition, 2);
    // Diameters in mm give areas in cm²: three bars of 16 give 3 * 256 / 127.3 = 6.03.
    const double Ast = nst * dst * dst / 127.3, Abu = nbu * dbu * dbu / 127.3;
    const double Aspan = Ast + Abu;

    // Support sections.
    const double hL = h + run.HaunchL, hR = h + run.HaunchR;
    // Designs for the moment left after the face deduction. The top steel calls below pass no
    // flange and so get a plain rectangle, while the bottom steel calls pass the slab flange.
    auto support = [&](double hh, double bf, double hff, double Mx, double Rx) {
        const double M = std::abs(Mx) - std::abs(Rx);
        const Section s = Design(run.Beam, 0, b, hh, bf, hff, M);
        if (SupportFails(s, M)) r.Insufficient = true;
        return s.As;
    };
    double AtL = support(hL, 0, 0, run.MtL, run.RtL);
    double AbL = support(hL, Bf, hf, run.MbL, run.RbL);
    double AtR = support(hR, 0, 0, run.MtR, run.RtR);
    double AbR = support(hR, Bf, hf, run.MbR, run.RbR);

    // Montage and web bars.
    const double Q = std::max(AtL, AtR) / 4;
    // At least two bars, more if the spacing limit asks for them. The count may then become a
    // fraction, since only the area is priced: with 12 mm bars aT is 1.13, so Q = 3 raises nT from
    // 2 to 2.65.
    double nT = std::max(rt::Int(b / o.MaxBarSpacing) + 1, 2.0);
    const double dT = PreferredMontageDiameter(), dW = PreferredWebBarDiameter();
    const double aT = 0.00785 * dT * dT;
    if (aT > 0 && Q > aT * nT) nT = Q / aT;
    const double Am = aT * nT;
    // With a depth limit of 60, sw is 31: a depth of 70 gives 2 web bars, and a depth of 30 would
    // give -2, which the lower bound turns into 0.
    const double sw = rt::Int(o.WebBarDepthLimit / 2 + 1);
    const double nW = std::max(0.0, 2 * (rt::Int(h / sw) - 1));
    const double Aw = 0.00785 * dW * dW * nW;

    // Design shears at the support faces.
    const bool strength = mat.DesignMethod == 1;
    const double g1 = strength ? o.DeadLoadFactor : 1.0, g2 = strength ? o.LiveLoadFactor : 1.0;
    double VdL = std::abs(g2 * run.V2L + g1 * run.V1L), VsL = std::abs(run.V2L + run.V1L);
    double VdR = std::abs(g2 * run.V2R + g1 * run.V1R), VsR = std::abs(run.V2R + run.V1R);
    double qd = 0, qs = 0;
    // The load per metre is recovered from the end shears, whose magnitudes are subtracted or
    // added according to the end moment signs. Shears of 12 and 8 over 5 m give 4 when added and
    // 0.8 when subtracted.
    if (run.SignL >= 0 && run.SignR > 0) {
        qd = (VdL - VdR) / L;
        qs = (VsL - VsR) / L;
    } else if (run.SignL < 0 && run.SignR <= 0) {
        qd = (VdR - VdL) / L;
        qs = (VsR - VsL) / L;
    } else {
        qd = (VdL + VdR) / L;
        qs = (VsL + VsR) / L;
    }
    const double xL = 100 * run.x, xR = 100 * L - xL;
    // Moves the shear one section height into the span, only at an end with a support width. A
    // height of 60 cm and a load of 4 per metre take off 2.4.
    if (run.aL > 0) {
        VdL -= hL * qd / 100;
        VsL -= hL * qs / 100;
    }
    if (run.aR > 0) {
        VdR -= hR * qd / 100;
        VsR -= hR * qs / 100;
    }
    // The reduction can push a shear below zero, and the stirrup design needs its magnitude.
    VdL = std::abs(VdL), VsL = std::abs(VsL), VdR = std::abs(VdR), VsR = std::abs(VsR);

    // Stirrup areas of the two zones.
    const double c = sd.BeamCover;
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    double ArL = 0, ArR = 0;
    if (!strength) {
        ArL = WorkingStressZoneStirrupArea(xL, run.MtL, run.RtL, run.M, hL, b, fc, fyw);
        ArR = WorkingStressZoneStirrupArea(xR, run.MtR, run.RtR, run.M, hR, b, fc, fyw);
    } else {
        const StrengthZoneSection s{b, h, c, fc, common::MaterialFactor(5), fyw, mat.CurrentSteelFactor,
                                    o.ConcreteShearFactor};
        // Each zone takes the larger of the service shear plus the earthquake term and the
        // factored shear. The haunched height goes in separately, because s carries the depth
        // without haunch.
        ArL = StrengthZoneStirrupArea(xL, 1000 * std::max(VsL + run.VeL, VdL), hL, s);
        ArR = StrengthZoneStirrupArea(xR, 1000 * std::max(VsR + run.VeR, VdR), hR, s);
    }

    // Stored before the stirrups are chosen, so these areas are present even when the trial ends
    // for want of a spacing.
    r.MontageArea = Am, r.WebArea = Aw, r.ZoneAreaL = ArL, r.ZoneAreaR = ArR;

    // Stirrups and their quantity.
    double ds = 0, sm = 0, w1 = 0, w2 = 0;
    std::int32_t sets = 1;
    BeamDesign.TopBarDiameter = dT;
    BeamDesign.BottomBarDiameter = dst;
    DesignBeamStirrups(run.Beam, ArL, ArR, nbu, dbu, xL, xR, ds, sm, w1, w2, sets, 2, run.aL + run.aR);
    // This test also protects the divisions by sm below.
    if (!(sm > 0)) {  // no stirrup spacing: the trial cannot be priced
        r.Insufficient = true;
        return r;
    }
    // The larger end spacing serves both end zones, each 2 h long. With L = 5 m, h = 50, se = 10
    // and sm = 20 there are 11 end stirrups and 300 / 20 = 15 in the middle. If the zones leave no
    // middle, the whole span takes the spacing sm.
    const double se = std::max(w1, w2);
    double ne = 0, nm = 0;
    if (se > 0) {
        ne = rt::Int(2 * h / se) + 1;
        const double lm = 100 * L - 4 * h;
        if (lm > 0) {
            nm = rt::Int(lm / sm);
        } else {
            ne = 0;
            nm = rt::Int(100 * L / sm) + 1;
        }
    } else {
        nm = rt::Int(100 * L / sm) + 1;
    }
    // Bar area in cm² times total length in m, the same unit as the bar terms added to it in Cs.
    // Diameter 8 with h = 50, b = 30, 26 stirrups and one set gives about 20.9.
    const double Sq = ds * ds * (2 * (h + b) * (nm + ne) / 100) * sets * 0.00785;

    // Costs.
    const double Cf = (2 * h + b - e) * run.Prices.Formwork * run.Lc / 100;
    // The concrete inside the slab thickness is left out: b = 30, h = 50 and hf = 12 count 0.114
    // m² of section.
    const double Cc = run.Prices.Concrete * run.Lc * b * (h - hf) / 10000;
    const double rho = sd.WorkingMaxSteelRatio;
    // The steel limit must be tested on the full support areas, before the bars already provided
    // are taken off below. With 46 cm of effective depth, b = 30 and a ratio of 0.02 the limit is
    // 27.6 cm².
    if (Below((h - c) * b * rho, Aspan) || Below((hL - c) * b * rho, AtL) || Below((hL - c) * b * rho, AbL) ||
        Below((hR - c) * b * rho, AtR) || Below((hR - c) * b * rho, AbR))
        r.Insufficient = true;
    // Only the steel beyond the bars already running to the support is priced as extra. AtL = 8
    // with Am = 2.3 and Abu = 2 leaves 3.7; a shortfall becomes 0, so it cannot lower the cost.
    AtL = AtL < Abu + Am ? 0 : AtL - Am - Abu;
    AtR = AtR < Abu + Am ? 0 : AtR - Am - Abu;
    AbL = AbL >= Ast ? AbL - Ast : 0;
    AbR = AbR >= Ast ? AbR - Ast : 0;
    const double Cs = run.Prices.Steel * 0.000785 *
                      ((Am + Aw + Aspan) * run.La + (AtL + AtR + AbL + AbR) * run.La / 4 + Sq);
    r.Total = rt::RoundEven(Cc + Cf + Cs);
    return r;
}

void TakeLineValues(SizeRun& run, const BeamLineValues& line) {
    run.M = line.Mmax;
    run.L = line.Lc;
    // run.EndCondition must be set before this call. Conditions 3 and 4 put the division point at
    // one end of the span, and otherwise x0 is kept within 0 to L.
    run.x = run.EndCondition == 3 ? 0 : run.EndCondition == 4 ? run.L : std::clamp(line.x0, 0.0, std::max(run.L, 0.0));
    run.V1L = line.Vg1, run.V2L = line.Vq1, run.V1R = line.Vg2, run.V2R = line.Vq2;
    run.SignL = line.M1;
    run.SignR = line.M2;
    run.VeL = line.VE1, run.VeR = line.VE2;
    run.aL = line.a1, run.aR = line.a2;
}

SizeRun PrepareSizeRun(std::int32_t beam) {
    auto& sd = engineering::SectionDesign;
    const auto& mat = common::Materials;
    SizeRun run;
    run.Beam = beam;
    // This limit goes into the shared section state, where PriceTrial reads it for its steel
    // check.
    sd.WorkingMaxSteelRatio =
        model::Model.ZoneCoefficient > static_cast<float>(0.01) && mat.SeismicCodeIndex >= 1 ? 0.02 : 0.04;
    B rec;
    K bars;
    rt::Get(model::BeamFileNo, beam, rec);
    rt::Get(model::BeamRebarFileNo, beam, bars);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    run.B0 = e.Width;
    run.H0 = e.Depth;
    // Must precede the price lookup, which reads the strengths of the current classes.
    common::SetElementMaterial(e.MaterialNumber);
    run.Prices = SizePricesOf(mat.ConcreteClassStrength[mat.CurrentConcreteClass],
                              mat.SteelClassStrength[mat.CurrentSteelClass], mat.DesignMethod == 1);
    const bool reset = ColumnOverBeamFactorSwitchedOff();
    // The factor stays in the shared state for all trials; BeamSizeOptimisation sets it back to
    // 1.0 after the last one.
    sd.MemberWorkFactor =
        ColumnOverBeamFactor(rec.Get(B::ColumnOnBeam), std::fabs(model::Options.Value[2][5]), reset, 1.0);
    for (const std::int32_t slab : {static_cast<std::int32_t>(rec.Get(B::LeftSlab)),
                                    static_cast<std::int32_t>(rec.Get(B::RightSlab))}) {
        if (slab < 1) continue;
        const SlabTableValues s = SlabValues(slab);
        // With such a slab on both sides the thicker one counts; they are not added.
        if (s.SlabKind == 2 && s.Thickness > 0) run.SlabDeduction = std::max(run.SlabDeduction, rt::RoundEven(s.Thickness));
    }
    // The chain's axis length and clear span as the member diagram walks it,
    // then the span data of the design (which walks the chain again).
    const BeamChainSpan chain = BeamChainSpanOf(beam);
    BeamLineValues line;
    BeamSpanDesign(line, beam, 0);
    // Valid only after BeamSpanDesign has set the chain for this beam.
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    K fk, lk;
    rt::Get(model::BeamRebarFileNo, first, fk);
    rt::Get(model::BeamRebarFileNo, last, lk);
    run.Lc = chain.ClearSpan;
    run.La = chain.AxisLength;
    run.EndCondition = rec.Get(B::EndCondition);
    TakeLineValues(run, line);
    const model::BeamEntry& ef = model::Model.BeamTable[first];
    const model::BeamEntry& el = model::Model.BeamTable[last];
    run.HaunchL = ef.V10 >= 1 ? ef.V9 : 0;
    run.HaunchR = el.V11 >= 1 ? el.V9 : 0;
    // Left support values come from the first piece of the chain and right ones from the last,
    // while the Own values below come from the beam itself. For a single-piece line they are the
    // same records.
    run.MtL = fk.Get(K::MaxMomentTopLeft), run.RtL = fk.Get(K::CorrectedMomentTopLeft);
    run.MbL = fk.Get(K::MaxMomentBottomLeft), run.RbL = fk.Get(K::CorrectedMomentBottomLeft);
    run.MtR = lk.Get(K::MaxMomentTopRight), run.RtR = lk.Get(K::CorrectedMomentTopRight);
    run.MbR = lk.Get(K::MaxMomentBottomRight), run.RbR = lk.Get(K::CorrectedMomentBottomRight);
    run.OwnMtL = bars.Get(K::MaxMomentTopLeft), run.OwnRtL = bars.Get(K::CorrectedMomentTopLeft);
    run.OwnMtR = bars.Get(K::MaxMomentTopRight), run.OwnRtR = bars.Get(K::CorrectedMomentTopRight);
    run.B1 = bars.Get(K::FlangeB1), run.D1 = bars.Get(K::FlangeD1);
    run.B2 = bars.Get(K::FlangeB2), run.D2 = bars.Get(K::FlangeD2);
    auto thin = [](double D) { return D >= 1 && D <= 9; };
    // Depth is not varied for a beam shallower than 40 with a flange 1 to 9 thick, nor for one
    // with a panel record. A depth of 32 with D1 = 7 therefore gets width trials only.
    run.TwoRows = !(run.H0 < 40 && (thin(run.D1) || thin(run.D2))) && rec.Get(B::PanelRecord) < 1;
    // The support sections of the line's right end read the last piece's
    // records last: the current-beam buffers hold them on return.
    rt::Get(model::BeamFileNo, last, model::WorkBuffers.Beam[0]);
    model::WorkBuffers.BeamRebar[0] = lk;
    return run;
}

void ShowBeamSizeWindow(const model::BeamEntry& entry) {
    ShowSizeToolWindowAt(2, common::ElementLetter("K") + rt::LTrim(rt::Str(entry.Number)) + "  KIRIS BOYUT OPTIMIZASYONU",
                         300, 250, KeptSizeToolPlace());
    DrawSunkenBox(5, 5, 290, 140);
    if (gui::Picture* p = SheetHost.Tool3Surface) {
        p->Line(5, 150, 25, 160, gui::QBColor(12), gui::BoxMode::Filled);
        p->Line(5, 150, 25, 160, gui::QBColor(0), gui::BoxMode::Box);
        p->Line(5, 170, 25, 180, gui::QBColor(8), gui::BoxMode::Filled);
        p->Line(5, 170, 25, 180, gui::QBColor(0), gui::BoxMode::Box);
    }
    Tool3Text("KIRIS MALIYETI", 30, 157, 1);
    Tool3Text("YETERSIZ KESIT", 30, 177, 1);
}

void BeamSizeOptimisation() {
    const std::int32_t beam = MainState.CurrentMemberNumber;
    // Nothing is shown or changed unless the current member is a valid beam and both record files
    // are open.
    if (!model::Model.BeamTable.InRange(beam) || beam < 1) return;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    ShowBeamSizeWindow(model::Model.BeamTable[beam]);

    const SizeRun run = PrepareSizeRun(beam);
    const int rows = run.TwoRows ? 2 : 1;
    for (int row = 1; row <= rows; ++row) {
        // Row 1 varies the width at the present depth, and row 2 varies the depth at the present
        // width.
        double size = row == 1 ? FirstTrial(run.B0, 20) : FirstTrial(run.H0, 30);
        for (int i = 1; i <= 7; ++i, size += 5) {
            const TrialResult t = row == 1 ? PriceTrial(run, size, run.H0) : PriceTrial(run, run.B0, size);
            SizeTrials.Size[i][row] = size;
            // A cost of 0 stands for an insufficient trial, while its size is still stored.
            SizeTrials.Cost[i][row] = t.Insufficient ? 0 : rt::RoundEven(t.Total / 1000 * 10000);
        }
    }
    // Has to follow the last PriceTrial, so that later section designs do not inherit this beam's
    // factor.
    engineering::SectionDesign.MemberWorkFactor = 1.0;
    DrawSizeCostChart(run.TwoRows ? 1 : 0, run.B0, run.H0);
}

}  // namespace virmon
