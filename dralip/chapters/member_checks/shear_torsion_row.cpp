/*
 * Checks a beam for shear and torsion and builds its printed row. LoadShearTorsionValues has to
 * run first: it copies the design code, covers, load factors and units into In, which the other
 * functions read. BeamShearTorsionRow then finds the run, its section, materials, end depths,
 * capacities and critical sections; the British code branches off to BritishRow, the others go
 * through the load combinations. The run's ends, its end records and the current material are also
 * left in shared state along the way.
 */
#include "dralip/chapters/member_checks/shear_torsion_row.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/member_checks/beam_end_depth.h"
#include "dralip/chapters/member_checks/beam_flanges.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "dralip/engine/number_fields.h"
#include "engineering/design/beam_shear_torsion.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

constexpr int AciCode = 3, BritishCode = 5;
constexpr int Combinations = 14;
// Spacing (cm) read for a stirrup spacing of 0 outside the British path.
constexpr double MissingSpacing = 25;
// Least clear span, m (TS500 and ACI paths; British path).
constexpr double LeastSpan = 0.2, LeastBritishSpan = 0.1;

struct Values {
    int Code = 0;
    double Cover = 0;                 // cm
    double SlabCover = 0;             // cm
    double DeadFactor = 0, LiveFactor = 0;
    double BritishDeadFactor = 0, BritishLiveFactor = 0;
    double Phi = 1;
    double ForceFactor = 1, StressFactor = 1;
    double AreaFactor = 1;
    bool SectionsFromAxes = false;
};
// Until LoadShearTorsionValues fills it, the code is 0 and the covers and load factors are 0 too.
Values In;

const model::BeamEntry& Entry(std::int32_t j) { return Model.BeamTable[j]; }

double Hypot(double x, double y) { return std::hypot(x, y); }

// The depth over which the bars act: 5 cm less above 80 cm, the beam cover
// less above 20 cm, the slab cover less below.
double EffectiveDepth(double h) {
    // Exactly 80 still takes the beam cover and exactly 20 the slab cover. Only BritishRow uses
    // these depths; the other path takes the beam cover off at any height.
    if (h > 80) return h - 5;
    if (h > 20) return h - In.Cover;
    return h - In.SlabCover;
}

// x²·y/3 of a rectangle, x its smaller side; 0 for one of no size.
double RectangleModulus(double a, double b) {
    // A web of 30 by 60 gives 30²·60/3 = 18000 cm³. An absent flange has no size and so adds
    // nothing to the sum.
    if (a <= 0 || b <= 0) return 0;
    const double x = std::min(a, b), y = std::max(a, b);
    return x * x * y / 3;
}

// The end depths with the haunch of the run's ends.
double StartDepth(std::int32_t F) { return Entry(F).Depth + (Entry(F).V10 >= 1 ? Entry(F).V9 : 0); }
// The flag for a haunch at the end is V11, at the start V10; the height V9 is that of the end
// segment itself.
double EndDepth(std::int32_t E) { return Entry(E).Depth + (Entry(E).V11 >= 1 ? Entry(E).V9 : 0); }

std::string FirstCell(std::int32_t beam) {
    // Blanks are added before the cut so that a short label still fills the 8 bytes, of which the
    // leading frame byte is one. A longer label is cut off.
    const std::string s = "\xA1" + common::ElementLetter("K") + column_wall::MemberLabel(Entry(beam).Number, Model.BeamDivisor) +
                          common::Blanks(8);
    return s.substr(0, 8) + "\xA1";
}

// The width covers the number alone; the closing frame byte comes on top of it.
std::string Cell(double value, int width, int decimals) { return FieldNum(value, width, decimals) + "\xA1"; }

std::string Mark(bool passed) { return passed ? " \xF2" : " \xF1"; }

// Section values shared by the paths.
struct Section {
    double b = 0, h = 0, c = 0;
    double fck = 0, fctd = 0, fywd = 0, rootFc = 0;
    double Asw = 0, s1 = 0, s2 = 0;
    std::int16_t sets = 0, ds = 0;
    double aL = 0, aR = 0, xL = 0, xR = 0, Lw = 0;
};

// Shear check at the two ends of the run under the British code, without torsion. Each end's shear
// is moved to its critical section and turned into a stress, which is compared with the concrete's
// to give the stirrup steel per cm. S brings the width and the critical distances; its support
// lengths and load span are replaced here.
void BritishRow(std::int32_t beam, ShearTorsionRow& row, Section& S) {
    const engineering::BeamRunSpan span = BeamRunSpan(beam, 0);
    const std::int32_t F = BeamRun.RunFirstBeam, E = BeamRun.RunLastBeam;
    // Held at a least length because the load per metre below is divided by it.
    const double LnB = std::max(span.ClearSpan, LeastBritishSpan);
    S.aL = span.StartHalfSupport;
    S.aR = span.EndHalfSupport;
    S.Lw = LnB;
    // The distances arrive measured from the support face, so both they and the load span grow by
    // the half supports: a clear span of 5 m with 0.25 m at each end gives Lw = 5.5.
    if (In.SectionsFromAxes) {
        S.xL += S.aL;
        S.xR += S.aR;
        S.Lw = LnB + S.aL + S.aR;
    }
    const double gG = In.BritishDeadFactor, gQ = In.BritishLiveFactor;
    const double VfL = std::fabs(gG * span.StartDeadShear + gQ * span.StartLiveShear), VsL = std::fabs(span.StartDeadShear + span.StartLiveShear);
    const double VfR = std::fabs(gG * span.EndDeadShear + gQ * span.EndLiveShear), VsR = std::fabs(span.EndDeadShear + span.EndLiveShear);
    double wf = 0, ws = 0;
    const double Ms = span.StartMoment, Me = span.EndMoment;
    // Recovers the uniform load from the end shears, which have lost their sign. The signs of the
    // end moments decide whether the shears are subtracted or added: with 12 t and 10 t over 5 m,
    // the last branch gives 22/5 = 4.4 t/m and the first 2/5 = 0.4 t/m. Two zero moments go to the
    // last branch.
    if (Ms >= 0 && Me > 0) {
        wf = (VfL - VfR) / S.Lw;
        ws = (VsL - VsR) / S.Lw;
    } else if (Ms < 0 && Me <= 0) {
        wf = (VfR - VfL) / S.Lw;
        ws = (VsR - VsL) / S.Lw;
    } else {
        wf = (VfL + VfR) / S.Lw;
        ws = (VsL + VsR) / S.Lw;
    }
    double fL = VfL, sL = VsL, fR = VfR, sR = VsR;
    // The shear falls by the load between the axis and the critical section: 12 - 4.4·0.75 = 8.7
    // t. An end without a support length keeps its full shear.
    if (S.aL > 0) {
        fL = std::fabs(VfL - wf * S.xL);
        sL = std::fabs(VsL - ws * S.xL);
    }
    if (S.aR > 0) {
        fR = std::fabs(VfR - wf * S.xR);
        sR = std::fabs(VsR - ws * S.xR);
    }
    // Takes the larger of the factored vertical loads and the seismic shear with the unfactored
    // ones, then turns t into kgf: 8.7 against 4 + 6 gives 10000 kgf.
    const double VL = 1000 * std::max(fL, span.StartSeismicShear + sL);
    const double VR = 1000 * std::max(fR, span.EndSeismicShear + sR);
    const double dLb = EffectiveDepth(StartDepth(F)), dRb = EffectiveDepth(EndDepth(E));

    K rf, re;
    // The top steel at the supports comes from the run's first and last segments, which need not
    // be the beam being printed.
    rt::Get(model::BeamRebarFileNo, F, rf);
    rt::Get(model::BeamRebarFileNo, E, re);
    const common::MaterialState& mat = common::Materials;
    const double fc = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    // The strength raises the concrete stress only above 250 kgf/cm²; 300 gives 1.2^0.33 = 1.06.
    const double kf = fc > 250 ? std::pow(fc / 250, 0.33) : 1;
    // Concrete shear stress in kgf/cm², the factor 10 converting from N/mm². The steel ratio is
    // capped at 3 % and the depth term never falls below 1. With b = 30, d = 50 and As = 15 the
    // ratio is 1 %, 40/50 is raised to 1, and the result is 0.79·10/1.25 = 6.32 when kf is 1.
    const auto concreteStress = [&](double As, double dd) {
        if (S.b <= 0 || dd <= 0) return 0.0;
        const double p = std::min(100 * As / (S.b * dd), 3.0);
        const double r = std::max(40 / dd, 1.0);
        return 0.79 * std::pow(std::max(p, 0.0), 0.33) * kf * 10 * std::pow(r, 0.25) / 1.25;
    };
    const double vcL = concreteStress(rf.Get(K::AsTopLeft), dLb), vcR = concreteStress(re.Get(K::AsTopRight), dRb);
    const double vL = S.b * dLb > 0 ? VL / (S.b * dLb) : 0, vR = S.b * dRb > 0 ? VR / (S.b * dRb) : 0;
    double fyv = mat.SteelMaterialFactor != 0 ? mat.SteelClassStrength[std::clamp(mat.CurrentStirrupClass, 0, 10)] / mat.SteelMaterialFactor : 0;
    fyv = std::min(fyv, 4600.0);
    // Stirrup area per cm of beam. Up to 4 kgf/cm² above the concrete stress a nominal amount
    // applies, and both formulas agree at that limit, so there is no jump. For b = 30, fyv = 3650
    // and vc = 6.32, a stress of 8 needs 0.038 and one of 12 needs 0.054 cm²/cm.
    const auto required = [&](double v, double vc) {
        if (fyv <= 0) return 0.0;
        return v < vc + 4 ? 4 * S.b / 0.87 / fyv : S.b * (v - vc) / 0.87 / fyv;
    };
    const double needL = required(vL, vcL), needR = required(vR, vcR);

    K own;
    rt::Get(model::BeamRebarFileNo, beam, own);
    const double s1 = own.Get(K::StirrupSpacing), s2 = own.Get(K::StirrupSpacing2);
    // The second spacing counts only if it is given and closer: 20 and 10 give 10, 20 and 0 give
    // 20.
    const double s = s2 > 0 && s2 < s1 ? s2 : s1;
    const double ds = own.Get(K::StirrupDiameter);
    // Each set has two legs; 0.00785 is π/4 with mm² turned into cm². One set of 8 mm bars gives
    // 1.005 cm², or 0.1005 cm²/cm at a spacing of 10.
    const double Asw = 2.0 * own.Get(K::StirrupSets) * 0.00785 * ds * ds;
    // No spacing: no stirrup counts.
    const double provided = s > 0 ? Asw / s : 0;
    row.ProvidedSteel = provided;
    row.RequiredSteel = std::max(needL, needR);
    // Both ends have to pass, and steel exactly equal to the need does not, unlike the comparison
    // in the other path.
    row.Passed = provided > needL && provided > needR;
    const double sf = In.StressFactor, fa = In.AreaFactor;
    // An area needs the length factor twice, a spacing or an area per length once. With a factor
    // of 10, 1.005 cm² prints as 100.5 mm², a spacing of 10 cm as 100 mm and 0.1005 cm²/cm as
    // 1.005 mm²/mm.
    row.Text = FirstCell(beam) + Cell(sf * vL, 7, 3) + Cell(sf * vcL, 7, 3) + Cell(fa * needL, 7, 3) + Cell(sf * vR, 7, 3) +
               Cell(sf * vcR, 7, 3) + Cell(fa * needR, 7, 3) + Cell(fa * fa * Asw, 7, 1) + Cell(fa * s, 6, 0) +
               FieldNum(fa * provided, 6, 3) + " \xA1  " + Mark(row.Passed) + " \xA1";
}

}  // namespace

// Has to be called again when the options, code tables or design method change, because the rows
// read only this copy of them.
void LoadShearTorsionValues() {
    const model::OptionsState& o = model::Options;
    // Starts from the defaults so that nothing of an earlier load remains.
    In = Values{};
    In.Code = o.DesignCodeIndex();
    In.Cover = o.Value[10][1];
    In.SlabCover = model::Options.Value[9][1];
    In.DeadFactor = model::CodeTables.DesignDeadFactor;
    In.LiveFactor = model::CodeTables.DesignLiveFactor;
    // Under the working stress method (no material factors) the BS 8110
    // end shears are not factored, as in the viewer's shear check.
    const bool factored = common::Materials.DesignMethod != 0;
    In.BritishDeadFactor = factored ? In.DeadFactor : 1;
    In.BritishLiveFactor = factored ? In.LiveFactor : 1;
    In.Phi = common::Materials.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    In.ForceFactor = o.ForceUnitFactor;
    In.StressFactor = o.StressUnitFactor;
    // Stirrup areas in mm² and spacings in mm with the N/mm² stress unit.
    In.AreaFactor = o.StressUnitSwitch() != 0 ? 10 : 1;
    In.SectionsFromAxes = o.Value[2][1] == 1;
}

ShearTorsionRow BeamShearTorsionRow(std::int32_t beam) {
    ShearTorsionRow row;
    // A beam outside the table gives a row with its default values and no file is read.
    if (!Model.BeamTable.InRange(beam)) return row;
    const bool aci = In.Code == AciCode, british = In.Code == BritishCode;
    B own;
    rt::Get(model::BeamFileNo, beam, own);

    // The run and its clear span.
    std::int32_t F = beam, E = beam;
    double eF = 0, eE = 0;
    // Starts with the beam as its own run; the ends found here are used for the span, depths,
    // supports and shears, while width, depth, stirrups and material stay those of the beam asked
    // for.
    BeamRunEnds(beam, F, E, eF, eE);
    row.First = F;
    row.Last = E;
    const model::BeamEntry& e = Entry(beam);
    const double x0 = common::AxisCrossX(e.LineAxis, Entry(F).StartAxis), y0 = common::AxisCrossY(e.LineAxis, Entry(F).StartAxis);
    const double x1 = common::AxisCrossX(e.LineAxis, Entry(E).EndAxis), y1 = common::AxisCrossY(e.LineAxis, Entry(E).EndAxis);
    // Axis distance less the support part at each end: 6.0 - 0.25 - 0.25 = 5.5 m. The lower limit
    // keeps a very short beam from a zero or negative span.
    const double Ln = std::max(Hypot(x1 - x0, y1 - y0) - eF - eE, LeastSpan);
    row.ClearSpan = Ln;

    Section S;
    S.b = e.Width;
    S.h = e.Depth;
    S.c = In.Cover;
    // Torsion modulus of the web and the slab flanges beside it.
    const BeamFlanges flanges = BeamFlangeData(beam, e.LineAxis / 1000, Ln, own.Get(B::LeftSlab), own.Get(B::RightSlab),
                                               own.Get(B::EndCondition));
    // Web and flanges simply add up: a 30 by 60 web with two flanges of 36 by 12 gives 18000 +
    // 2·1728 = 21456 cm³.
    const double Sx = RectangleModulus(S.b, S.h) + RectangleModulus(flanges.Side1.Width, flanges.Side1.Thickness) +
                      RectangleModulus(flanges.Side2.Width, flanges.Side2.Thickness);
    row.TorsionModulus = Sx;

    // Materials.
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    // ACI takes the strengths undivided, with Phi passed on separately. Otherwise the strengths
    // are divided by their material factors, and a factor of 0 gives 0 instead of a division by
    // zero. For fck = 200 and a factor of 1.5, fctd = 1.106·14.14/1.5 = 10.4 kgf/cm².
    if (aci) {
        const double fc = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
        S.rootFc = std::sqrt(std::max(fc, 0.0));
        S.fywd = common::SteelStrength(mat.CurrentStirrupClass);
    } else {
        S.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
        const double factor = common::MaterialFactor(5);
        S.fctd = factor != 0 ? 1.106 * std::sqrt(std::max(S.fck, 0.0)) / factor : 0;
        S.fywd = mat.SteelMaterialFactor != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / mat.SteelMaterialFactor : 0;
    }

    // Depths at the run's ends; a beam carried by a beam keeps the overlap.
    B rF, rE;
    rt::Get(model::BeamFileNo, F, rF);
    rt::Get(model::BeamFileNo, E, rE);
    double dL = StartDepth(F) - S.c, dR = EndDepth(E) - S.c;
    // BeamEndSupportDepth receives only the beam and the two depths, so the run's end records and
    // numbers are placed in shared state before the call.
    model::WorkBuffers.Beam[0] = rF;
    model::WorkBuffers.Beam[1] = rE;
    BeamRun.RunFirstBeam = F;
    BeamRun.RunLastBeam = E;
    BeamEndSupportDepth(beam, dL, dR);

    // Capacities.
    K bars;
    rt::Get(model::BeamRebarFileNo, beam, bars);
    S.sets = bars.Get(K::StirrupSets);
    S.ds = bars.Get(K::StirrupDiameter);
    S.s1 = bars.Get(K::StirrupSpacing);
    S.s2 = bars.Get(K::StirrupSpacing2);
    // The substitute keeps the provided steel further down from being divided by zero. The British
    // path keeps the 0, which BritishRow takes as no stirrups.
    if (!british && S.s1 == 0) S.s1 = MissingSpacing;
    const engineering::BeamShearTorsionInput in{.Aci = aci,
                                                 .bw = S.b,
                                                 .h = S.h,
                                                 .c = S.c,
                                                 .Sx = Sx,
                                                 .dStart = dL,
                                                 .dEnd = dR,
                                                 .fctd = S.fctd,
                                                 .RootFc = S.rootFc,
                                                 .fywd = S.fywd,
                                                 .Phi = In.Phi,
                                                 .StirrupSets = static_cast<double>(S.sets),
                                                 .StirrupDiameter = static_cast<double>(S.ds),
                                                 .Spacing = S.s1,
                                                 .EndSpacing = S.s2};
    const engineering::BeamShearTorsionSection X = engineering::BeamShearTorsionSectionOf(in, engineering::PrinterBeamShearTorsionRules);
    row.d = X.d;
    row.dL = dL;
    row.dR = dR;
    S.Asw = X.Asw;
    // Under ACI these two fields hold other quantities than under TS500: the concrete shear with
    // the depth term, and the torsion limit.
    row.Vcr = aci ? X.VcWithD : X.Vcr;
    row.Vw = X.Vw;
    row.Vc = X.Vc;
    row.Vr = X.Vr;
    row.Tcr = aci ? X.Limit : X.Tcr;

    // Critical sections.
    S.aL = (static_cast<double>(rF.Get(B::StartSupportOuter)) + rF.Get(B::StartSupportInner)) / 2;
    S.aR = (static_cast<double>(rE.Get(B::EndSupportInner)) + rE.Get(B::EndSupportOuter)) / 2;
    // The British path takes its own support lengths and adds them itself.
    const engineering::BeamCriticalSectionInput at{.Aci = aci,
                                                   .aL = S.aL,
                                                   .aR = S.aR,
                                                   .StartOnColumn = rF.Get(B::StartColumn) > 0,
                                                   .EndOnColumn = rE.Get(B::EndColumn) > 0,
                                                   .EndCode = rF.Get(B::EndCondition),
                                                   .dL = dL,
                                                   .dR = dR,
                                                   .Ln = Ln,
                                                   .SectionsFromAxes = In.SectionsFromAxes && !british};
    const engineering::BeamCriticalSections sections = engineering::BeamCriticalSectionsOf(at, engineering::PrinterBeamShearTorsionRules);
    S.xL = sections.xL;
    S.xR = sections.xR;
    S.Lw = sections.LoadSpan;
    // The row already holds the run, span, depths and capacities here; the design shear, torsion
    // and ratio are not set on this path.
    if (british) {
        BritishRow(beam, row, S);
        return row;
    }
    // The fourteen combinations at the two ends.
    engineering::BeamShearTorsionCombination rows[Combinations + 1];
    engineering::BeamShearTorsionRows(rF, rE, In.DeadFactor, In.LiveFactor, aci, X, sections, rows);

    // Combined check of each combination.
    int kL = 0, kR = 0;
    double maxL = 0, maxR = 0;
    for (int k = 1; k <= Combinations; ++k) {
        // The strict comparison keeps the first of equal combinations and leaves the index at 0 if
        // no ratio is above 0.
        if (rows[k].Left > maxL) {
            maxL = rows[k].Left;
            kL = k;
        }
        if (rows[k].Right > maxR) {
            maxR = rows[k].Right;
            kR = k;
        }
        // Runs over both ends of every combination, since the largest shear may belong to one
        // whose combined ratio does not govern.
        row.Vmax = std::max({row.Vmax, rows[k].V1, rows[k].V2});
    }
    // Equal ratios go to the right end. If neither end has a ratio above 0, the row keeps its
    // default shear, torsion and ratio.
    if (maxL > maxR) {
        row.Vd = rows[kL].V1;
        row.Td = rows[kL].T1;
        row.Tr = rows[kL].Left;
    } else if (kR > 0) {
        row.Vd = rows[kR].V2;
        row.Td = rows[kR].T2;
        row.Tr = rows[kR].Right;
    }

    // Stirrups required at the governing end and provided.
    const double nl = S.sets < 1 ? 2 : 2.0 * S.sets;
    // Area of one leg per cm of beam for the shear beyond the concrete's share, with 1000 turning
    // t into kgf. V = 20, Vc = 10, two legs, d = 50 and fywd = 3650 give 10000/365000 = 0.027.
    const auto shearSteel = [&](double V, double VcEnd, double dEnd) {
        if (V < VcEnd || nl * dEnd * S.fywd <= 0) return 0.0;
        return (V - VcEnd) * 1000 / (nl * dEnd * S.fywd);
    };
    // Also the area of one leg per cm, so it can be added to the shear steel; 100000 turns t·m
    // into kgf·cm. T = 1 with Ao = 1000 and fywd = 3650 gives 0.014.
    const auto torsionSteel = [&](double T) { return X.Ao * S.fywd > 0 ? T * 100000 / (2 * X.Ao * S.fywd) : 0.0; };
    const double AovL = kL > 0 ? shearSteel(rows[kL].V1, X.VcL, dL) : 0, AotL = kL > 0 ? torsionSteel(rows[kL].T1) : 0;
    const double AovR = kR > 0 ? shearSteel(rows[kR].V2, X.VcR, dR) : 0, AotR = kR > 0 ? torsionSteel(rows[kR].T2) : 0;
    // The end is chosen anew by its total steel, so it may differ from the end whose shear and
    // torsion the row shows.
    if (AovL + AotL > AovR + AotR) {
        row.ShearSteel = AovL;
        row.TorsionSteel = AotL;
    } else {
        row.ShearSteel = AovR;
        row.TorsionSteel = AotR;
    }
    row.RequiredSteel = row.ShearSteel + row.TorsionSteel;
    row.ProvidedSteel = S.s2 > 0 ? S.Asw / S.s2 : S.Asw / S.s1;
    // The steel may equal the need, but the largest shear of all combinations also has to stay
    // within the section's upper limit.
    row.Passed = row.RequiredSteel <= row.ProvidedSteel && row.Vmax <= row.Vr;

    const double ff = In.ForceFactor;
    // Forces are printed without sign and in the chosen unit, while the row keeps them signed and
    // in t. Under ACI, Tcr is printed without the force factor, as are the ratio and the steel
    // areas.
    row.Text = FirstCell(beam) + Cell(ff * row.Vcr, 7, 2) + Cell(ff * row.Vw, 7, 2) + Cell(ff * row.Vr, 7, 2) +
               Cell(ff * std::fabs(row.Vd), 7, 2) + Cell(ff * std::fabs(row.Td), 7, 4) + Cell(aci ? row.Tcr : ff * row.Tcr, 7, 4) +
               Cell(row.Tr, 7, 4) + Cell(row.ShearSteel, 6, 4) + Cell(row.TorsionSteel, 6, 4) + Cell(row.RequiredSteel, 6, 4) +
               FieldNum(row.ProvidedSteel, 7, 4) + " \xA1  " + Mark(row.Passed) + " \xA1";
    return row;
}

}  // namespace dralip::member_checks
