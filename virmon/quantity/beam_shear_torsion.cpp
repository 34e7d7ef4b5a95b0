// The combination table of a beam line's shear and torsion check: the line
// between two supports, its section and material values, the 14 rows of
// end shears and torsions reduced to the critical sections and their check
// values, by ACI 318 (code index 3) or by TS500 (every other index).
#include "virmon/quantity/beam_shear_torsion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_end_support_depth.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion_work.h"

namespace virmon {

BeamShearTorsionState BeamShearTorsion;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

struct Point {
    double x = 0, y = 0;
};

Point StartPoint(const model::BeamEntry& e) {
    return {common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis)};
}
Point EndPoint(const model::BeamEntry& e) {
    return {common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
}

bool Flagged(std::int32_t k) { return Model.BeamTable[k].V15 != 0; }

// x² · y / 3 of a rectangle, x its shorter side; 0 for one of no size.
double RectangleTorsion(double a, double b) {
    if (a <= 0 || b <= 0) return 0;
    const double x = std::min(a, b), y = std::max(a, b);
    return x * x * y / 3;
}

}  // namespace

double RequiredStirrupRatio() { return BeamShearTorsion.RequiredStirrupRatio; }

BeamLineEnds FindBeamLineEnds(std::int32_t beam) {
    BeamLineEnds ends;
    ends.First = ends.Last = beam;
    const model::BeamEntry& g = Model.BeamTable[beam];
    const Point S = StartPoint(g), E = EndPoint(g);
    // A second-family axis runs along x: the walk compares x; else y.
    const bool alongX = g.LineAxis > 2000;
    auto coord = [&](const Point& p) { return alongX ? p.x : p.y; };
    B r, n;
    std::int32_t current = beam;
    // Both walks are bounded: linked records that turn back on themselves
    // end the walk instead of holding the viewer.
    for (int step = 0; step < 100; ++step) {
        rt::Get(model::BeamFileNo, current, r);
        ends.First = current;
        ends.OuterLeft = r.Get(B::StartSupportInner);
        const std::int32_t left = r.Get(B::PreviousSpan);
        if (left == 0 || !Model.BeamTable.InRange(left) || Flagged(left)) break;
        if (r.Get(B::StartColumn) != 0 || r.Get(B::StartNode) < 1) break;
        if (Model.BeamTable[left].Number != g.Number) break;
        rt::Get(model::BeamFileNo, left, n);
        if (n.Get(B::EndNode) != r.Get(B::StartNode)) break;
        if (coord(EndPoint(Model.BeamTable[left])) > coord(E) - 0.01) break;
        current = left;
    }
    current = beam;
    for (int step = 0; step < 100; ++step) {
        rt::Get(model::BeamFileNo, current, r);
        ends.OuterRight = r.Get(B::EndSupportInner);
        const std::int32_t right = r.Get(B::NextSpan);
        if (right == 0 || !Model.BeamTable.InRange(right) || Flagged(right)) break;
        if (r.Get(B::EndColumn) != 0 || r.Get(B::EndNode) < 1) break;
        if (Model.BeamTable[right].Number != g.Number) break;
        rt::Get(model::BeamFileNo, right, n);
        if (n.Get(B::StartNode) != r.Get(B::EndNode)) break;
        if (coord(StartPoint(Model.BeamTable[right])) < coord(S) + 0.01) break;
        current = right;
        ends.Last = current;
    }
    // The outer length is the last element's own, whatever record the
    // stop tests read last.
    rt::Get(model::BeamFileNo, ends.Last, r);
    ends.OuterRight = r.Get(B::EndSupportInner);
    BeamLine.ChainFirst = ends.First;
    BeamLine.ChainLast = ends.Last;
    return ends;
}

namespace {

// Steps up to the stirrup capacity: false when the line gets no check.
bool PrepareSection(ShearTorsionWork& w) {
    const std::int32_t beam = w.Beam;
    B given;
    rt::Get(model::BeamFileNo, beam, given);
    rt::Get(model::BeamRebarFileNo, beam, w.Rebar);
    if (given.Get(B::PanelRecord) > 0) return false;

    const BeamLineEnds ends = FindBeamLineEnds(beam);
    w.First = ends.First;
    w.Last = ends.Last;
    const model::BeamEntry& e = Model.BeamTable[beam];
    const model::BeamEntry& ef = Model.BeamTable[w.First];
    const model::BeamEntry& el = Model.BeamTable[w.Last];
    {
        const double x0 = common::AxisCrossX(e.LineAxis, ef.StartAxis), y0 = common::AxisCrossY(e.LineAxis, ef.StartAxis);
        const double x1 = common::AxisCrossX(e.LineAxis, el.EndAxis), y1 = common::AxisCrossY(e.LineAxis, el.EndAxis);
        w.Ln = std::hypot(x1 - x0, y1 - y0) - ends.OuterLeft - ends.OuterRight;
        if (w.Ln < 0.2) w.Ln = 0.2;
    }

    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    const double gammaS = mat.SteelMaterialFactor;
    const double fcd = common::ConcreteStrength(mat.CurrentConcreteClass) / common::MaterialFactor(3);
    w.fyd = gammaS != 0 ? common::SteelStrength(mat.CurrentSteelClass) / gammaS : 0;
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(fcd);
    engineering::SectionDesign.DesignSteelStrength = static_cast<float>(w.fyd);
    const std::int32_t set = std::clamp<std::int32_t>(e.MaterialNumber, 0, 10);
    if (w.fyd == 0 || Model.MaterialTable[set].V5 == 2) return false;
    w.fctd = 1.106 * std::sqrt(common::ConcreteStrength(mat.CurrentConcreteClass)) / common::MaterialFactor(5);
    w.fywd = common::SteelStrength(mat.CurrentStirrupClass) / gammaS;

    w.bw = e.Width;
    w.h = e.Depth;
    w.c = BeamDesign.Options.BeamCover;
    // A section with no stirrup strength or no core has nothing to check.
    if (w.fywd <= 0 || w.bw <= 2 * w.c || w.h <= 2 * w.c) return false;
    const BeamFlanges f = BeamEffectiveFlanges(beam, e.LineAxis / 1000, w.Ln, given.Get(B::LeftSlab),
                                               given.Get(B::RightSlab), given.Get(B::EndCondition));
    w.Sx = RectangleTorsion(w.bw, w.h) + RectangleTorsion(f.Overhang1, f.Thickness1) +
           RectangleTorsion(f.Overhang2, f.Thickness2);
    w.x1 = w.bw - 2 * w.c;
    w.y1 = w.h - 2 * w.c;
    w.ph = 2 * (w.x1 + w.y1);
    w.Aoh = w.x1 * w.y1;
    w.Acp = w.bw * w.h;
    w.Pcp = 2 * (w.bw + w.h);

    rt::Get(model::BeamFileNo, w.First, w.FirstRecord);
    rt::Get(model::BeamFileNo, w.Last, w.LastRecord);
    w.EndCode = w.FirstRecord.Get(B::EndCondition);
    // A haunch counts at an end whose haunch length is above 0.
    w.dL = ef.Depth + (ef.V10 > 0 ? ef.V9 : 0) - w.c;
    w.dR = el.Depth + (el.V11 > 0 ? el.V9 : 0) - w.c;
    BeamEndSupportDepth(beam, w.First, w.Last, w.FirstRecord, w.LastRecord, w.dL, w.dR);
    w.d = std::min({w.h - w.c, w.dL, w.dR});
    if (w.d <= 0 || w.dL <= 0 || w.dR <= 0) return false;

    w.Aci = mat.DesignCodeIndex == 3;
    w.phi = mat.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    w.fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const double root = std::sqrt(std::max(0.0, w.fck));
    if (w.Aci) {
        w.fctd = root;
        w.fyd = common::SteelStrength(mat.CurrentSteelClass);
        engineering::SectionDesign.DesignConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
        engineering::SectionDesign.DesignSteelStrength = static_cast<float>(w.fyd);
        w.fywd = common::SteelStrength(mat.CurrentStirrupClass);
        w.Vc = 0.5376 * root * w.bw * w.d / 1000;
        w.VcL = 0.5376 * root * w.bw * w.dL / 1000;
        w.VcR = 0.5376 * root * w.bw * w.dR / 1000;
        w.Ao = 0.85 * w.Aoh;
        w.Tcr = w.Pcp > 0 ? w.phi * root * w.Acp * w.Acp / w.Pcp / 100000 : 0;
    } else {
        w.Vcr = 0.65 * w.fctd * w.bw * w.d / 1000;
        w.Vc = 0.8 * w.Vcr;
        w.VcrL = 0.65 * w.fctd * w.bw * w.dL / 1000;
        w.VcrR = 0.65 * w.fctd * w.bw * w.dR / 1000;
        w.VcL = 0.8 * w.VcrL;
        w.VcR = 0.8 * w.VcrR;
        w.Ao = w.Aoh;
        w.Tcr = 1.35 * w.fctd * w.Sx / 100000;
    }
    w.VcWithD = w.Vc;

    // Stirrup capacity of the stored stirrups.
    if (w.Rebar.Get(K::StirrupSpacing) == 0) w.Rebar.Set(K::StirrupSpacing, 25);
    w.legs = std::max(2.0, 2.0 * w.Rebar.Get(K::StirrupSets));
    const double phiS = w.Rebar.Get(K::StirrupDiameter);
    w.s = w.Rebar.Get(K::StirrupSpacing);
    w.se = w.Rebar.Get(K::StirrupSpacing2);
    w.Asw = w.legs * phiS * phiS / 127.3;
    w.Vw = w.Asw / w.s * w.fywd * w.d / 1000;
    if (w.se > 0) {
        w.Vw = w.Asw / w.se * w.fywd * std::min(w.dL, w.dR) / 1000;
        w.Vc = std::min(w.VcL, w.VcR);
    }
    w.Vr = w.Vc + w.Vw;
    if (w.Aci) w.Vr *= w.phi;
    w.limit = w.phi * (w.Vc / (w.bw * w.d) + 2 * root / 1000);
    return true;
}

// The critical sections and the span that turns end shears into a load.
void CriticalSections(ShearTorsionWork& w) {
    const B& F = w.FirstRecord;
    const B& L = w.LastRecord;
    w.aL = (F.Get(B::StartSupportOuter) + F.Get(B::StartSupportInner)) / 2.0;
    w.aR = (L.Get(B::EndSupportInner) + L.Get(B::EndSupportOuter)) / 2.0;
    w.aLc = w.aL;
    w.aRc = w.aR;
    if (F.Get(B::StartColumn) != 0 || (w.Aci && w.EndCode != 3)) w.aLc += std::min(w.dL / 100, w.Ln / 3);
    if (L.Get(B::EndColumn) != 0 || (w.Aci && w.EndCode != 4)) w.aRc += std::min(w.dR / 100, w.Ln / 3);
    w.LoadSpan = w.Ln > 0 ? w.Ln : 0.5;
    if (model::Options.Value[2][1] == 1.0) {
        // Shears at the support axes: the critical sections lie a support
        // distance further, and the load spreads over the axis span.
        w.aLc += w.aL;
        w.aRc += w.aR;
        w.LoadSpan = w.Ln + w.aL + w.aR;
        if (w.LoadSpan <= 0) w.LoadSpan = 0.5;
    }
}

std::string Label(const ShearTorsionWork& w, int row) {
    if (row <= 6)
        return "¡ " + common::StrDot(w.DeadFactor) + "·G(1) + " + common::StrDot(w.LiveFactor) + "·Q(" +
               std::to_string(row + 1) + ")";
    const int k = 9 + (row - 7) / 2;
    return std::string("¡ ") + ((row - 7) % 2 == 0 ? "G(1) + Q(2) + E(" : "G(1) + Q(2) - E(") + std::to_string(k) + ")";
}

void FormRows(ShearTorsionWork& w) {
    const B& F = w.FirstRecord;
    const B& L = w.LastRecord;
    auto VL = [&](int k) { return static_cast<double>(F.Get(B::LeftShear, k)); };
    auto VR = [&](int k) { return static_cast<double>(L.Get(B::RightShear, k)); };
    auto TL = [&](int k) { return static_cast<double>(F.Get(B::LeftTorsion, k)); };
    auto TR = [&](int k) { return static_cast<double>(L.Get(B::RightTorsion, k)); };
    const double fG = w.DeadFactor, fQ = w.LiveFactor;
    const double span = w.LoadSpan;
    const double qE = std::max(0.0, (VL(1) + VL(2) - VR(1) - VR(2)) / span);
    const double u = w.Aci ? model::Options.ForceUnitFactor : 1.0;
    for (int j = 1; j <= 14; ++j) {
        ShearTorsionRow& r = w.Rows[j];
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
            const int k = 9 + (j - 7) / 2;
            const double sign = (j - 7) % 2 == 0 ? 1.0 : -1.0;
            r.V1 = std::abs(VL(1) + VL(2) + sign * VL(k));
            r.V2 = std::abs(VR(1) + VR(2) + sign * VR(k));
            r.T1 = std::abs(TL(1) + TL(2) + sign * TL(k));
            r.T2 = std::abs(TR(1) + TR(2) + sign * TR(k));
            q = qE;
        }
        if (r.V1 - q * w.aLc > 0) r.V1 -= q * w.aLc;
        if (r.V2 - q * w.aRc > 0) r.V2 -= q * w.aRc;
        if (w.Aci) {
            const double t1 = 100 * r.T1 * w.ph / (1.7 * w.Aoh * w.Aoh);
            const double t2 = 100 * r.T2 * w.ph / (1.7 * w.Aoh * w.Aoh);
            r.Left = std::sqrt(std::pow(r.V1 / (w.bw * w.dL), 2) + t1 * t1);
            r.Right = std::sqrt(std::pow(r.V2 / (w.bw * w.dR), 2) + t2 * t2);
            r.FailLeft = r.Left > w.limit;
            r.FailRight = r.Right > w.limit;
        } else {
            r.Left = r.Right = 0;
            if (w.VcrL > 0) r.Left += std::pow(r.V1 / w.VcrL, 2);
            if (w.Tcr > 0) r.Left += std::pow(r.T1 / w.Tcr, 2);
            if (w.VcrR > 0) r.Right += std::pow(r.V2 / w.VcrR, 2);
            if (w.Tcr > 0) r.Right += std::pow(r.T2 / w.Tcr, 2);
            r.FailLeft = r.Left > 1;
            r.FailRight = r.Right > 1;
        }
        using common::FieldNum;
        r.Text = common::PadRight(Label(w, j), 25) + "¡" + FieldNum(u * r.V1, 8, 2) + "¡" + FieldNum(u * r.V2, 8, 2) +
                 "¡" + FieldNum(u * r.T1, 8, 2) + "¡" + FieldNum(u * r.T2, 8, 2) + "¡";
        if (w.Aci) {
            const bool below = r.Left < w.limit && r.Right < w.limit;
            r.Text += FieldNum(u * r.Left, 8, 5) + " , " + FieldNum(u * r.Right, 8, 5) + (below ? " < " : " > ") +
                      FieldNum(u * w.limit, 8, 5) + " ¡";
        } else {
            r.Text += FieldNum(r.Left, 8, 3) + " , " + FieldNum(r.Right, 8, 3) + "¡";
        }
    }
}

}  // namespace

void ReportBeamShearTorsion(std::int32_t beam, std::int32_t mode) {
    if (beam == 0 || !Model.BeamTable.InRange(beam)) return;
    // Without the beam results and their reinforcement there is nothing to check.
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    ShearTorsionWork w;
    w.Beam = beam;
    w.DeadFactor = model::CodeTables.DesignDeadFactor;
    w.LiveFactor = model::CodeTables.DesignLiveFactor;
    if (!PrepareSection(w)) return;
    CriticalSections(w);
    FormRows(w);
    RedesignShearTorsionBars(w);
    if (mode == 0) WriteShearTorsionReport(w);
}

}  // namespace virmon
