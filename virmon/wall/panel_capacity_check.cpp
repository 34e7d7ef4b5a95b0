/*
 * Recomputes a panel's reinforcement and draws its capacity sheet from the results, leaving the
 * headline values in PanelCapacitySheet. The order matters: ComputePanelReinforcement runs first,
 * the rebar record is read after it, and the moment and shear lines then read the tables in
 * PanelCheck, which nothing here fills. SetElementMaterial selects the material whose strengths
 * and phi factors the later steps use. Forces and moments stay in t and t·m throughout and are
 * multiplied by the unit factors only where text is built.
 */
#include "virmon/wall/panel_capacity_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/wall/panel_reinforcement.h"
#include "virmon/wall/panel_reinforcement_drawing.h"

namespace virmon {

PanelCapacitySheetState PanelCapacitySheet;

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

std::string F(double x, std::string_view pattern) { return common::FormatNum(x, pattern); }

// The number as the platform turns it into text, without its leading blank.
std::string Plain(double v) {
    std::string s = rt::Str(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

// The colour is set on the picture before the text is drawn and stays in force afterwards, so a
// later drawing call that sets no colour of its own inherits it.
void Line(int colour, double column, double row, std::int32_t style, const std::string& text) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(colour));
    TextOutFont(text, column, row, style);
}

// The axial force of column record `column` in load case c, and the column
// linked to it (0 none).
float AxialForce(std::int32_t column, std::int32_t c, std::int32_t& linked) {
    // The caller must have checked that the column file is open and that the column number is at
    // least 1. A case outside 1..22 gives a force of 0, but the linked column is still reported.
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    linked = r.Get(VM::LinkedMember);
    return c >= 1 && c <= 22 ? r.Get(VM::AxialForce, c) : 0.0f;
}

}  // namespace

void DrawPanelCapacityCheck(std::int32_t panel) {
    PanelCapacitySheetState& s = PanelCapacitySheet;
    // Clearing the state before the guards means that a refused panel leaves zeros, not the values
    // of the sheet drawn before it. The write counter is carried over.
    s = PanelCapacitySheetState{.Writes = s.Writes};
    const model::ProjectModel& m = model::Model;
    if (panel < 1 || !m.BeamTable.InRange(panel) || !rt::Files.IsOpen(model::BeamFileNo) ||
        !rt::Files.IsOpen(model::PanelRebarFileNo))
        return;
    const model::BeamEntry& e = m.BeamTable[panel];
    const auto& opt = model::Options;
    const double uF = opt.ForceUnitFactor, uM = common::NumberText.MomentUnitFactor;
    const std::string unit = opt.ForceUnitText;
    auto& mat = common::Materials;

    // 1. Title.
    if (gui::Picture* p = CurrentResultPicture()) p->Cls();
    PrintOnPicture("P" + std::to_string(e.Number) + LangText(" PANELI KAPASITE KONTROLU", " PANEL CAPACITY CHECK    "));

    // 2, 3. The panel's computation, then its bars afresh.
    BR beam;
    rt::Get(model::BeamFileNo, panel, beam);
    const std::int32_t w = beam.Get(BR::PanelRecord);
    // A panel without a panel record keeps the title just printed and gets nothing else; no
    // computation is run and nothing is written.
    if (w < 1) return;
    // The magnitude of the mode tells a retrofit project (2) from others (1), and a minus sign
    // marks material number 0. A retrofit project with material 0 therefore runs with -2.
    std::int32_t mode = model::RetrofitProject(m) == 1 ? 2 : 1;
    if (e.MaterialNumber == 0) mode = -mode;
    const std::int32_t flags = ComputePanelReinforcement(w, mode);
    s.Flags = flags;
    VR rec;
    rt::Get(model::PanelRebarFileNo, w, rec);
    common::SetElementMaterial(e.MaterialNumber);
    // The class table's strength (not the working-stress allowable of
    // ConcreteStrength): the stored strengths are fck or fck / factor.
    const double fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];

    // 4. The concrete strengths the checks used and the shear-area flag.
    if (mat.CurrentSteelClass != 6) {
        // The record's values stand unless a branch replaces them. Flags of 0 or less give both
        // directions the divided strength: fck 250 with factor 1.5 gives 166.7. With positive
        // flags, bit 1 puts the full fck in the first direction, bit 2 in the second, and bit 4 in
        // both; flags of 1 thus leave the second value as stored.
        float used1 = rec.Get(VR::CaseConcreteValueX(2)), used2 = rec.Get(VR::CaseConcreteValueY(2));
        if (flags <= 0) {
            // The concrete material factor in force (not the code's divisor).
            const double factor = mat.CurrentConcreteFactor;
            used1 = used2 = static_cast<float>(factor != 0 ? fck / factor : fck);
        } else {
            if ((flags & 1) != 0) used1 = static_cast<float>(fck);
            if ((flags & 2) != 0) used2 = static_cast<float>(fck);
            if ((flags & 4) != 0) used1 = used2 = static_cast<float>(fck);
        }
        rec.Set(VR::CaseConcreteValueX(2), used1);
        rec.Set(VR::CaseConcreteValueY(2), used2);
        // The other status bits are preserved; just bit 8 is set or cleared. The test for positive
        // flags has to come with the bit test, because a negative number such as -1 also has bit 4
        // set. The panel design sheet turns bit 8 into its shear-area remark.
        std::int16_t status = rec.Get(VR::CheckFlags);
        status = static_cast<std::int16_t>((flags > 0 && (flags & 4) != 0) ? (status | 8) : (status & ~8));
        rec.Set(VR::CheckFlags, status);
        rt::Put(model::PanelRebarFileNo, w, rec);
        ++s.Writes;
    }

    // 5. The detail, with a welded-mesh web counted over the clear length.
    double webCount = rec.Get(VR::WebBarCount), webDiameter = rec.Get(VR::WebBarCode);
    // A web code above 10000 names a welded mesh, not a diameter: 10007 is entry 7 of the mesh
    // library. Codes past 11000 are left as they are.
    if (webDiameter > 10000 && webDiameter - 10000 <= 1000) {
        const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[static_cast<std::int32_t>(webDiameter) - 10000];
        webDiameter = rt::RoundEven(mesh.MeshDiameter1);
        const double L = common::Hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                       common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
        const double clear = (L - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100;
        // Whole spacings are counted first and then multiplied by the bars per place. A clear
        // length of 300 cm with a mesh spacing of 150 mm gives 300 / 15 = 20 places, and 40 bars
        // at two per place. A mesh without a spacing gives 0 and avoids the division.
        webCount = mesh.MeshSpacing1 > 0 ? rt::RoundEven(rt::Int(clear / (mesh.MeshSpacing1 / 10)) * mesh.BarsPerPlace1) : 0;
    }
    double edgeCount = rec.Get(VR::MainBarCount);
    s.DetailWebCount = webCount, s.DetailWebDiameter = webDiameter;
    DrawPanelReinforcement(panel, 2, webCount, webDiameter, edgeCount, rec.Get(VR::MainBarDiameter));
    const double xI = PanelDetail.StartReferenceX, xJ = PanelDetail.EndReferenceX;

    // 6-8. Direction, case and the end columns' axial forces.
    const auto& T = PanelCheck.Table;
    // Axis numbers above 2000 are lines along x. The choice fixes which table column supplies the
    // lever arms and which one the design moment, so both must switch together.
    const bool alongX = e.LineAxis > 2000;
    const int a = alongX ? 4 : 5;
    const auto arm = [&](int p) { return T[p][a]; };
    const double Md = T[10][alongX ? 1 : 2];
    const double Mpr = PanelCheck.MomentResult[1][1];
    // The stored case counts from 1 within the seismic group, so 8 is added to reach the column
    // record's numbering: a stored 1 reads axial force 9.
    const std::int32_t c = static_cast<std::int32_t>(PanelCheck.MomentResult[1][2]) + 8;
    const double Mw = PanelCheck.MomentResult[2][0];
    s.Case = c;
    const double eq = model::CodeTables.LoadFactorTable[0][4];
    const std::int32_t start = beam.Get(BR::StartColumn), end = beam.Get(BR::EndColumn);
    double NI = 0, NIl = 0, NJ = 0, NJl = 0;
    std::int32_t linkI = 0, linkJ = 0;
    // AxialForce returns the linked column through its last argument, and that column's force is
    // then fetched in turn. The link of the linked column is dropped, so the chain is followed one
    // step. An end without a column keeps zeros.
    if (start > 0 && rt::Files.IsOpen(model::ColumnFileNo)) {
        NI = AxialForce(start, c, linkI) * eq;
        std::int32_t unused = 0;
        if (linkI > 0) NIl = AxialForce(linkI, c, unused) * eq;
    }
    if (end > 0 && rt::Files.IsOpen(model::ColumnFileNo)) {
        NJ = AxialForce(end, c, linkJ) * eq;
        std::int32_t unused = 0;
        if (linkJ > 0) NJl = AxialForce(linkJ, c, unused) * eq;
    }
    // The reversal affects the arrows alone; the moment sums and the printed terms below use
    // magnitudes or the table's own values.
    const double sign = m.Nonlinear > 0 && (c == 9 || c == 11) ? -1 : 1;

    // 9. The axial-force arrows.
    const auto nz = [](double v) { return "Nz=" + F(v, "####0.###"); };
    if (start > 0) {
        // Colours 10 and 14 stand for the two senses of overturning. Within one colour the arrows
        // at the two ends run opposite ways, which is why the coordinates of the end column are
        // swapped against those of the start column.
        DrawArrowWithText(nz(sign * (NI + NIl)), xI - 5, 110, xI - 5, 45, 10);
        DrawArrowWithText(nz(-sign * (NI + NIl)), xI + 5, 55, xI + 5, 120, 14);
    }
    if (end > 0) {
        DrawArrowWithText(nz(sign * (NJ + NJl)), xJ - 5, 55, xJ - 5, 120, 10);
        DrawArrowWithText(nz(-sign * (NJ + NJl)), xJ + 5, 110, xJ + 5, 45, 14);
    }

    // 10. The moment lines.
    const auto tension = [&](int p) { return std::fabs(T[p][3] * T[p][1] / 1000 * arm(p)); };
    // Rows 1 and 2 are the start and end columns, rows 3 and 4 the columns linked to them. A
    // compressed column counts concrete and steel: 0.85 × 200 × 900 + 3650 × 10 = 189500 kg, or
    // 189.5 t after the division, and 379 t·m at an arm of 2 m.
    const auto compression = [&](int p) { return std::fabs((0.85 * T[p][6] * T[p][2] + T[p][3] * T[p][1]) / 1000 * arm(p)); };
    // Both senses begin with the panel's own capacity. The plus sense has the start end in tension
    // and the other in compression, the minus sense the reverse, and an end without a column adds
    // nothing.
    float plus = static_cast<float>(Mpr), minus = static_cast<float>(Mpr);
    if (start > 0) plus = static_cast<float>(plus + tension(1) + tension(3));
    if (end > 0) plus = static_cast<float>(plus + compression(2) + compression(4));
    if (end > 0) minus = static_cast<float>(minus + tension(2) + tension(4));
    if (start > 0) minus = static_cast<float>(minus + compression(1) + compression(3));
    const bool aci = mat.DesignCodeIndex == 3;
    const float phi = mat.PhiFactors[3];
    // Phi multiplies the whole sum, Mpr included, which is why the printed formula puts it before
    // the bracket.
    if (aci) plus *= phi, minus *= phi;
    s.Md = Md, s.PlusMr = plus, s.MinusMr = minus;
    // The demand keeps the sign of its case; the capacities are magnitudes.
    const float md = static_cast<float>(std::fabs(Md));
    const auto verdict = [&](float mr) { return PanelMomentVerdict(md, mr); };
    Line(14, 40, 8, 0, "Mpr=" + F(Mpr, "#####0.0"));
    Line(14, 3, 20, 0, LangText("Deprem Kombinasyonu:", "Seismic Combination:") + std::to_string(c));
    const auto force = [&](double n, int p) { return F(uF * std::fabs(n), "#####0.0#") + " × " + F(std::fabs(arm(p)), "###0.0##"); };
    std::string line = "Md=" + force(NI, 1);
    if (linkI > 0) line += " + " + force(NIl, 3);
    line += " + " + force(NJ, 2);
    if (linkJ != 0) line += " + " + force(NJl, 4);
    // The total is the table's design moment with its sign, not a sum of the printed terms, which
    // show magnitudes.
    line += " + " + F(uM * Mw, "#####0.0#") + " = " + F(uM * Md, "#####0.0#");
    Line(15, 3, 21, 0, line);
    const std::string P = aci ? Plain(phi) + "x [" : "[";
    const auto Tt = [&](int p) {
        return F(uF * T[p][3], "####0") + "/ 1000 x " + F(T[p][1], "###0.0") + " × " + F(std::fabs(arm(p)), "###0.0##");
    };
    // This piece closes a bracket it does not open: the text placed before it by the caller
    // supplies \"( 0.85 x\".
    const auto Ct = [&](int p) {
        return F(uF * T[p][6], "####0") + " × " + F(T[p][2], "####0.0") + " + " + F(uF * T[p][3], "####0") + " × " +
               F(T[p][1], "###0.0") + ") / 1000 x" + F(std::fabs(arm(p)), "###0.0##");
    };
    line = "+Mr=" + P + Tt(1);
    if (linkI > 0) line += " + " + Tt(3);
    line += " + ( 0.85 x " + Ct(2);
    if (linkJ != 0) line += " + ( 0.85 x " + Ct(4);
    line += " + " + F(uM * Mpr, "#####0.0#") + "] = " + F(uM * plus, "#####0.0#") + verdict(plus);
    Line(15, 3, 23, 0, line);
    line = "-Mr= " + P + " ( 0.85 x " + Ct(1);
    if (linkI > 0) line += " + ( 0.85 x " + Ct(3);
    line += " + " + Tt(2);
    if (linkJ != 0) line += " + " + Tt(4);
    line += " + " + F(uM * Mpr, "#####0.0#") + " ]= " + F(uM * minus, "#####0.0#") + verdict(minus);
    Line(15, 3, 25, 0, line);

    // 11. The current section.
    s.SectionArea = T[8][3], s.SectionFcd = T[8][4], s.SectionFyd = T[8][5];

    // 12. The shear lines. The design shear is shown with its sign and
    // counts for both senses in the comparisons.
    const double Vc = T[9][1], Vs = T[9][4], Vd = std::fabs(T[9][5]), Vrh = T[9][6];
    double Vr = Vc + Vs;
    std::string vrText = "Vr = Ach (0.65  fctd + rsh fyd) = ", vrhText;
    if (aci) {
        // Under ACI the reduction applies to Vr alone; Vrh is taken from the table as it stands.
        // The clamp keeps the index within the phi factors.
        Vr *= mat.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
        vrText = "Vr= â×[0.17×ûfc×Ach×(1+Nu/14/Ag)+Av×fyt×d/s] = ";
    }
    vrhText = PanelShearLimitText(aci, uF, mat.SeismicCodeIndex);
    s.Vd = Vd, s.Vr = Vr, s.Vrh = Vrh;
    Line(14, 3, 27, 0, LangText("KESME KONTROLU", "SHEAR CHECK   "));
    Line(15, 3, 28, 0, "Vd=" + common::FieldNum(uF * T[9][5], 10, 3) + unit);
    Line(15, 3, 29, 3, vrText + common::FieldNum(uF * Vr, 10, 3) + unit);
    Line(15, 3, 30, 3, vrhText + common::FieldNum(uF * Vrh, 10, 3) + unit);
    const PanelShearVerdict verdictLine = PanelShearVerdictLine(Vd, Vr, Vrh);
    Line(verdictLine.Colour, 3, 31, 0, verdictLine.Text);
}

std::string PanelMomentVerdict(float md, float mr) {
    // The marker follows the printed capacity, so \"< Md\" reads as capacity below demand.
    return md > mr ? "  < Md   " + LangText("kesit yetersiz", "INCREASE SIZE ")
                   : "  > Md   " + LangText("kesit yeterli", "size Ok.     ");
}

std::string PanelShearLimitText(bool aci, double uF, std::int32_t seismicCode) {
    // The coefficient belongs to the unit system, and a force factor of exactly 1 selects the 2.2
    // form.
    if (aci) return uF == 1 ? "Vrh=2.2×ûfc×Ac = " : "Vrh=0.66×ûfc×Ac = ";
    return seismicCode == 6 || seismicCode == 8 || seismicCode == 9 ? "Vrh = 0.85×Ac×(fck)½ = " : "Vrh = 0.22 fcd Ach = ";
}

PanelShearVerdict PanelShearVerdictLine(double Vd, double Vr, double Vrh) {
    // Both comparisons are strict, so equality fails here, unlike in the moment verdict. Vd 50
    // with Vr 50 and Vrh 80 prints \"Vd > Vr\" and \"Vd < Vrh\" and takes colour 12.
    const bool ok = Vr > Vd && Vrh > Vd;
    return {std::string(Vd >= Vr ? "Vd > Vr" : "Vd < Vr") + " ,  " + (Vd >= Vrh ? "Vd > Vrh" : "Vd < Vrh") + "    " +
                (ok ? LangText("kesit yeterli", "size Ok.     ") : LangText("kesit yetersiz", "INCREASE SIZE ")),
            ok ? 10 : 12};
}

}  // namespace virmon
