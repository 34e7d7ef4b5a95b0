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
#include "engineering/design/beam_shear_torsion.h"
#include "engineering/geometry/beam_run_ends.h"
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

// x² · y / 3 of a rectangle, x its shorter side; 0 for one of no size.
double RectangleTorsion(double a, double b) {
    if (a <= 0 || b <= 0) return 0;
    const double x = std::min(a, b), y = std::max(a, b);
    return x * x * y / 3;
}

}  // namespace

double RequiredStirrupRatio() { return BeamShearTorsion.RequiredStirrupRatio; }

BeamLineEnds FindBeamLineEnds(std::int32_t beam) {
    // The walk's records, each filled whole by its read before it is looked at.
    thread_local B walk, neighbour;
    const engineering::BeamRunEnds run = engineering::FindBeamRunEnds(
        beam, decltype(Model.BeamTable)::Upper, engineering::ViewerBeamRunEndsRules, walk, neighbour);
    BeamLineEnds ends;
    ends.First = run.First;
    ends.Last = run.Last;
    ends.OuterLeft = run.StartOffset;
    ends.OuterRight = run.EndOffset;
    BeamLine.ChainFirst = ends.First;
    BeamLine.ChainLast = ends.Last;
    return ends;
}

namespace {

// Steps up to the stirrup capacity: false when the line gets no check.
bool PrepareSection(ShearTorsionWork& w) {
    const std::int32_t beam = w.Beam;
    // Filled whole by the read (zeros past the file's end).
    thread_local B given;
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
        const common::AxisPoint p0 = common::AxisCrossing(e.LineAxis, ef.StartAxis);
        const common::AxisPoint p1 = common::AxisCrossing(e.LineAxis, el.EndAxis);
        const double x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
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

    // The given element's record is the one just read: nothing since writes a beam record.
    if (w.First == beam) w.FirstRecord = given;
    else rt::Get(model::BeamFileNo, w.First, w.FirstRecord);
    if (w.Last == beam) w.LastRecord = given;
    else rt::Get(model::BeamFileNo, w.Last, w.LastRecord);
    w.EndCode = w.FirstRecord.Get(B::EndCondition);
    // A haunch counts at an end whose haunch length is above 0.
    w.dL = ef.Depth + (ef.V10 > 0 ? ef.V9 : 0) - w.c;
    w.dR = el.Depth + (el.V11 > 0 ? el.V9 : 0) - w.c;
    BeamEndSupportDepth(beam, w.First, w.Last, w.FirstRecord, w.LastRecord, w.dL, w.dR);

    w.Aci = mat.DesignCodeIndex == 3;
    w.phi = mat.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    w.fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const double root = std::sqrt(std::max(0.0, w.fck));
    if (w.Aci) {
        w.fctd = root;
        w.fywd = common::SteelStrength(mat.CurrentStirrupClass);
    }

    // Capacities of the section with the stored stirrups.
    if (w.Rebar.Get(K::StirrupSpacing) == 0) w.Rebar.Set(K::StirrupSpacing, 25);
    w.s = w.Rebar.Get(K::StirrupSpacing);
    w.se = w.Rebar.Get(K::StirrupSpacing2);
    const engineering::BeamShearTorsionInput in{.Aci = w.Aci,
                                                 .bw = w.bw,
                                                 .h = w.h,
                                                 .c = w.c,
                                                 .Sx = w.Sx,
                                                 .dStart = w.dL,
                                                 .dEnd = w.dR,
                                                 .fctd = w.fctd,
                                                 .RootFc = root,
                                                 .fywd = w.fywd,
                                                 .Phi = w.phi,
                                                 .StirrupSets = static_cast<double>(w.Rebar.Get(K::StirrupSets)),
                                                 .StirrupDiameter = static_cast<double>(w.Rebar.Get(K::StirrupDiameter)),
                                                 .Spacing = w.s,
                                                 .EndSpacing = w.se};
    const engineering::BeamShearTorsionSection x = engineering::BeamShearTorsionSectionOf(in, engineering::ViewerBeamShearTorsionRules);
    w.Section = x;
    if (x.d <= 0 || w.dL <= 0 || w.dR <= 0) return false;
    if (w.Aci) {
        w.fyd = common::SteelStrength(mat.CurrentSteelClass);
        engineering::SectionDesign.DesignConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
        engineering::SectionDesign.DesignSteelStrength = static_cast<float>(w.fyd);
    }
    return true;
}

// The critical sections and the span that turns end shears into a load.
void CriticalSections(ShearTorsionWork& w) {
    const B& F = w.FirstRecord;
    const B& L = w.LastRecord;
    w.aL = (F.Get(B::StartSupportOuter) + F.Get(B::StartSupportInner)) / 2.0;
    w.aR = (L.Get(B::EndSupportInner) + L.Get(B::EndSupportOuter)) / 2.0;
    const engineering::BeamCriticalSectionInput in{.Aci = w.Aci,
                                                   .aL = w.aL,
                                                   .aR = w.aR,
                                                   .StartOnColumn = F.Get(B::StartColumn) != 0,
                                                   .EndOnColumn = L.Get(B::EndColumn) != 0,
                                                   .EndCode = w.EndCode,
                                                   .dL = w.dL,
                                                   .dR = w.dR,
                                                   .Ln = w.Ln,
                                                   .SectionsFromAxes = model::Options.Value[2][1] == 1.0};
    const engineering::BeamCriticalSections x = engineering::BeamCriticalSectionsOf(in, engineering::ViewerBeamShearTorsionRules);
    w.aLc = x.xL;
    w.aRc = x.xR;
    w.LoadSpan = x.LoadSpan;
}

std::string Label(const ShearTorsionWork& w, int row) {
    if (row <= 6)
        return "¡ " + common::StrDot(w.DeadFactor) + "·G(1) + " + common::StrDot(w.LiveFactor) + "·Q(" +
               std::to_string(row + 1) + ")";
    const int k = 9 + (row - 7) / 2;
    return std::string("¡ ") + ((row - 7) % 2 == 0 ? "G(1) + Q(2) + E(" : "G(1) + Q(2) - E(") + std::to_string(k) + ")";
}

// The combination rows; their report lines only when `withText` (the
// design run, which shows no report, forms none).
void FormRows(ShearTorsionWork& w, bool withText) {
    engineering::BeamShearTorsionCombination rows[15];
    engineering::BeamShearTorsionRows(w.FirstRecord, w.LastRecord, w.DeadFactor, w.LiveFactor, w.Aci, w.Section,
                                      {w.aLc, w.aRc, w.LoadSpan}, rows);
    const double u = w.Aci ? model::Options.ForceUnitFactor : 1.0;
    for (int j = 1; j <= engineering::BeamShearTorsionCombinations; ++j) {
        ShearTorsionRow& r = w.Rows[j];
        const engineering::BeamShearTorsionCombination& c = rows[j];
        r.V1 = c.V1;
        r.V2 = c.V2;
        r.T1 = c.T1;
        r.T2 = c.T2;
        r.Left = c.Left;
        r.Right = c.Right;
        r.FailLeft = c.FailLeft;
        r.FailRight = c.FailRight;
        if (!withText) continue;
        using common::FieldNum;
        r.Text = common::PadRight(Label(w, j), 25) + "¡" + FieldNum(u * r.V1, 8, 2) + "¡" + FieldNum(u * r.V2, 8, 2) +
                 "¡" + FieldNum(u * r.T1, 8, 2) + "¡" + FieldNum(u * r.T2, 8, 2) + "¡";
        if (w.Aci) {
            const bool below = r.Left < w.Section.Limit && r.Right < w.Section.Limit;
            r.Text += FieldNum(u * r.Left, 8, 5) + " , " + FieldNum(u * r.Right, 8, 5) + (below ? " < " : " > ") +
                      FieldNum(u * w.Section.Limit, 8, 5) + " ¡";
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
    // One work a thread, its values made fresh for every line (its row
    // table kept); its records are each read or copied whole before use.
    static const ShearTorsionValues fresh;
    thread_local ShearTorsionWork w;
    static_cast<ShearTorsionValues&>(w) = fresh;
    w.Beam = beam;
    w.DeadFactor = model::CodeTables.DesignDeadFactor;
    w.LiveFactor = model::CodeTables.DesignLiveFactor;
    if (!PrepareSection(w)) return;
    CriticalSections(w);
    FormRows(w, mode == 0);
    RedesignShearTorsionBars(w);
    if (mode == 0) WriteShearTorsionReport(w);
}

}  // namespace virmon
