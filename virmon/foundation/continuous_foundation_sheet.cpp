/*
 * Draws the design results of one foundation record on the current result picture, for a strip
 * foundation or a tie beam. The record number picks a pair of records in the foundation and design
 * files; the member's kind and table number then choose its sizes, labels and bar lines. Both
 * records live in shared work buffers that are briefly reloaded with the first record of the
 * member's run and then restored. The soil stress maximum is gathered in ContinuousSheet while the
 * elevation figure is drawn, so the stress check and the plate moment have to come after the
 * figure.
 */
#include "virmon/foundation/continuous_foundation_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "engineering/design/foundation_section.h"
#include "engineering/design/section_design_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/continuous_sheet_work.h"
#include "virmon/foundation/foundation_sheet_text.h"
#include "virmon/foundation/joint_soil_stresses.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// The one shared instance; the drawing routine resets its soil stress maximum, values and joint
// index before the figure uses them.
ContinuousSheetWork ContinuousSheet;

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
namespace ff = model::foundationfields;
using common::LangText;

}  // namespace

using namespace foundation_sheet;
// Prints four rows of stress and its ± part for one member end, then lets that end raise the
// running maximum. Calling it for both ends leaves the larger result in SigmaMax; w.Soil and
// w.Values must be filled beforehand.
void PrintJointSoilStresses(std::int32_t joint, double column, std::int32_t direction, double plate) {
    ContinuousSheetWork& w = ContinuousSheet;
    const JointSoilRows r = JointSoilStressRows(w.Soil, joint, direction, plate, w.Values);
    // A joint without a stress record leaves both the sheet and the running maximum untouched.
    if (!r.Found) return;
    // The factor serves the printed numbers alone; RaiseSoilStress below receives the rows
    // unscaled, so SigmaMax must still be converted wherever it is printed.
    const double f = model::Options.PressureUnitFactor * w.Values.SoilStressFactor;
    // The order g, q, e, w has to match the soil labels that the sheet writes in the same rows 16
    // to 19.
    const double values[4][2] = {{r.G, r.mG}, {r.Q, r.mQ}, {r.E, r.mE}, {r.W, r.mW}};
    for (int i = 0; i < 4; ++i) {
        Text(9, "±", column + 7, 16 + i);
        Number(11, values[i][0] * f, column, 16 + i, 7, 3);
        Number(11, values[i][1] * f, column + 7, 16 + i, 6, 2);
    }
    w.SigmaMax = RaiseSoilStress(r, w.Values, w.SigmaMax);
}

void DrawContinuousFoundationSheet(std::int32_t n) {
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    common::MaterialState& mat = common::Materials;
    ContinuousSheetWork& w = ContinuousSheet;
    // Both files are needed, because record n of one belongs with record n of the other. If either
    // is closed the function returns before the picture is cleared.
    if (!rt::Files.IsOpen(model::FoundationFileNo) || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return;
    // Record numbers start at 1, and the integer division counts complete records: a file of 3.5
    // record lengths accepts n from 1 to 3.
    const long long records = rt::LOF(model::FoundationFileNo) / static_cast<long long>(FR::Size);
    if (n < 1 || n > records) return;

    // 1. The sheet, the material factors, the member's direction.
    SheetHost.ResultPictureIndex = 0;
    // The picture may be absent, so each direct use of p below is guarded.
    gui::Picture* p = CurrentResultPicture();
    if (p) p->Cls();
    // These go into the shared material state and remain set after the sheet is finished.
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    // r and d refer to shared buffers, not copies: every later Get into them changes what the rest
    // of the function reads.
    FR& r = model::WorkBuffers.Foundation[0];
    TD& d = FoundationDesign.Design[0];
    rt::Get(model::FoundationFileNo, n, r);
    rt::Get(model::FoundationDesignFileNo, n, d);
    const std::int32_t kind = r.Get(FR::FoundationKind);
    const bool continuous = kind == model::ContinuousFootingKind;
    const std::int32_t t = r.Get(FR::FoundationNumber);

    // 2. The member's data by kind.
    std::string title;
    // Web width, depth and base width in cm. They stay 0 when the member number is outside its
    // table, and the title then has no member label.
    double b = 0, D = 0, B = 0;
    std::int32_t material = 0;
    if (continuous) {
        const bool in = m.ContinuousFootingTable.InRange(t);
        title = LangText(" SUREKLI TEMEL BETONARME SONUCLARI", " CONT. FOUNDATION DESIGN RESULTS") +
                (in ? rt::RTrim(ff::Strip(t).Label) : "");
        if (in) {
            b = ff::StripWebWidth(t), D = ff::StripDepth(t), B = ff::StripBaseWidth(t);
            material = ff::StripMaterial(ff::Strip(t));
        }
    } else {
        const bool in = m.TieBeamTable.InRange(t);
        title = LangText(" BAG KIRISI BETONARME SONUCLARI", " TIE BEAM DESIGN RESULT") + (in ? rt::RTrim(ff::Tie(t).Label) : "");
        if (in) b = ff::TieWidth(t), D = ff::TieDepth(t);
        // Equal widths mean no projecting plate, so the tests comparing B with b are false for a
        // tie beam.
        B = b;
        // A tie beam takes its material from the first strip foundation if there is one, else from
        // the first single footing, else from the first mat. With none of them the index stays 0.
        if (ff::StripAxis(1) >= 1) material = ff::StripMaterial(ff::Strip(1));
        else if (ff::FootingSizeX(1) >= 1) material = ff::FootingMaterial(ff::Footing(1));
        else if (ff::MatThickness(1) > 0) material = ff::MatMaterial(ff::Mat(1));
    }

    // 3. Material (the foundation classes in work) and title.
    common::SetElementMaterial2(material);
    PrintOnPicture(title);

    // 4. The run of the member: its first record gives the sketch and the plate.
    std::int32_t first = n;
    // Walks back while the records still carry the same kind and number. If records 5, 6 and 7
    // belong to one member and n is 7, first becomes 5; a member whose records were not adjacent
    // would be cut short here.
    for (std::int32_t k = n - 1; k >= 1; --k) {
        // A local record is used for the search so that the buffer behind r keeps its contents.
        FR other;
        rt::Get(model::FoundationFileNo, k, other);
        if (other.Get(FR::FoundationKind) != kind || other.Get(FR::FoundationNumber) != t) break;
        first = k;
    }
    // Copied out of the first record because the buffers are reloaded with record n straight
    // afterwards; they stay 0 for a tie beam.
    double plateDepth = 0, plateStress = 0, plateArea = 0, plateDiameter = 0, plateSpacing = 0;
    rt::Get(model::FoundationFileNo, first, r);
    rt::Get(model::FoundationDesignFileNo, first, d);
    if (r.Get(FR::FoundationKind) == model::ContinuousFootingKind) {
        const double screen = MainState.ScreenWidthPx;
        if (screen > 980 && p) {
            // The detail picture is placed by screen width: above 1400 pixels at the top right,
            // from 981 to 1400 lower down, and at 980 or less it is left out.
            if (screen > 1400) p->PaintPicture(DetailPicture("Picture1", 3), 950, 15);
            else p->PaintPicture(DetailPicture("Picture1", 3), 610, 320);
        }
        plateDepth = d.Get(TD::BaseSlabDepth);
        plateStress = d.Get(TD::BaseSlabStress);
        plateArea = d.Get(TD::BaseSlabArea);
        plateDiameter = d.Get(TD::BaseSlabBarDiameter);
        plateSpacing = d.Get(TD::BaseSlabBarSpacing);
    }

    // 5. The member's own records again; the load-case names; the panels.
    rt::Get(model::FoundationFileNo, n, r);
    rt::Get(model::FoundationDesignFileNo, n, d);
    common::LoadCaseNames();
    if (p) {
        DrawMarkLines(*p, 635, 2, 940, 480);
        DrawMarkLines(*p, 5, 300, 632, 480);
    }

    // 6. The design table's labels.
    Text(12, LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :"), 2, 20, 1);
    Text(10,
         LangText("altMsol                  ustMsol                     Maciklik                   altMsag                  ustMsag",
                  "botMlft                  topMlft                     Mspan                      botMrgt                  topMrgt"),
         20, 21);
    const std::string momentUnit = o.MomentUnitText;
    Text(10, LangText("M duzeltme ", "M correct  ") + momentUnit + ":", 3, 22);
    Text(10, "max M        " + momentUnit + ":", 3, 23);
    Text(10, m.ConcreteStressLabel + "       " + o.StressUnitText + ":", 3, 24);
    Text(10, m.CompressionSteelLabel + "             (cm²):", 3, 25);
    Text(10, m.TensionSteelLabel + "              (cm²):", 3, 26);
    Text(10, LangText("DONATI:", "REBAR  :"), 3, 27, 1);

    // 7. The values of the five sections.
    const double mf = common::NumberText.MomentUnitFactor, sf = o.StressUnitFactor;
    // The span comes last in the array although it is printed in the middle, at column 41. This
    // lets the two moment arrays below use indices 0 to 3 for the supports, while the section
    // loops use k - 1 for all five.
    const double columns[5] = {17, 28, 53, 64, 41};  // left bottom, left top, right bottom, right top, span
    const model::R32 corrected[4] = {TD::StartBottomCorrection, TD::StartTopCorrection, TD::EndBottomCorrection,
                                     TD::EndTopCorrection};
    const model::R32 largest[4] = {TD::StartBottomMoment, TD::StartTopMoment, TD::EndBottomMoment, TD::EndTopMoment};
    for (int k = 0; k < 4; ++k) Number(11, d.Get(corrected[k]) * mf, columns[k], 22, 7, 3);
    // The span has no correction value, so its cell in this row shows where the largest span
    // moment occurs.
    Text(11, "(" + common::FieldNum(r.Get(FR::MaxSpanMomentAt), 5, 2) + "m)", 43, 22);
    for (int k = 0; k < 4; ++k) Number(11, d.Get(largest[k]) * mf, columns[k], 23, 7, 3);
    Number(11, r.Get(FR::MaxSpanMoment) * mf, 41, 23, 7, 3);
    const double fck = common::ConcreteStrength(mat.CurrentFoundationConcreteClass);
    const bool aci = mat.DesignCodeIndex == 3;
    bool insufficient = false;
    for (int k = 1; k <= 5; ++k) {
        const double stress = d.Get(TD::Concrete(k));
        // Sections k = 1..5 of the record: left bottom, left top, right bottom, right top, span.
        const double column = columns[k - 1];
        // The colour changes slightly before the limit: with a strength of 130, a stress of 129.5
        // is already printed in colour 12, but the section counts as insufficient from 130 on.
        // With design code index 3 the strength is printed in place of the stress, while the
        // colour still follows the stress.
        Number(stress > fck - 1 ? 12 : 11, (aci ? fck : stress) * sf, column, 24, 7, 3);
        // 8. The section check.
        if (stress >= fck) insufficient = true;
    }
    for (int k = 1; k <= 5; ++k) Number(11, d.Get(TD::CompressionArea(k)), columns[k - 1], 25, 7, 3);
    // The sign of the stored area is dropped for display.
    for (int k = 1; k <= 5; ++k) Number(11, std::fabs(d.Get(TD::TensionArea(k))), columns[k - 1], 26, 7, 3);

    // 9. The figure and the soil stresses of the two ends.
    w.SigmaMax = 0;
    w.Values = FoundationSheetValuesOfProject();
    w.Soil = model::SoilJointIndex{};
    w.Soil.Build(model::SoilFileNo);
    // The values and the joint index must be ready by now, because the figure also prints the soil
    // stresses of a continuous foundation's ends and raises SigmaMax.
    DrawFoundationElevationFigure();

    // 10. The value block.
    const double c = 81;
    const bool entry = continuous && m.ContinuousFootingTable.InRange(t);
    // Both stay 0 for a tie beam or a number outside the table, which switches off the peripheral
    // beam's text, shear area and bars.
    const double bp = entry ? ff::StripBeamWidth(t) : 0, hp = entry ? ff::StripBeamDepth(t) : 0;
    const std::int32_t wallRecord = r.Get(FR::WallPanel);
    // A wall panel on the strip takes precedence over a peripheral beam in the size texts and in
    // the shear area.
    const bool wall = continuous && model::ResultFiles.PanelRecordCount > 0 && wallRecord > 0;
    double topWidth = 0, topHeight = 0, panelDepth = 0;
    std::string topName;
    if (wall) {
        model::VerticalMemberRecord panel;
        if (rt::Files.IsOpen(model::PanelFileNo)) rt::Get(model::PanelFileNo, wallRecord, panel);
        const std::int32_t beam = panel.Get(model::VerticalMemberRecord::PanelLink);
        if (m.BeamTable.InRange(beam)) {
            const model::BeamEntry& e = m.BeamTable[beam];
            topWidth = e.Width;
            panelDepth = e.Depth;
            const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
            // The storey is the leading part of the beam number: with a divisor of 1000, beam 2015
            // lies on storey 2.
            const std::int32_t storey = e.Number / divisor;
            const auto level = [&](std::int32_t s) { return m.StoreyTable.InRange(s) ? m.StoreyTable[s].Level : 0.0f; };
            // Levels are in m and sizes in cm. From level 3.0 to 6.0 with D = 50 the height is 300
            // + 50 = 350 cm. A storey outside the table counts as level 0.
            topHeight = (level(storey) - level(panel.Get(model::VerticalMemberRecord::BottomStorey))) * 100 + D;
        }
        topName = "PANEL";
    } else if (continuous && hp >= 1 && bp >= 1) {
        topWidth = bp, topHeight = hp;
        topName = LangText("HATIL", "PERIPHERAL BEAM");
    }
    // The name doubles as the flag for an upper part; without one, the width and depth are printed
    // alone.
    if (!topName.empty()) {
        Text(15, topName, c + 13, 5);
        Text(15, "B=" + BlankLed(b) + "/" + BlankLed(topWidth) + "cm", c + 2, 3);
        Text(15, "D=" + BlankLed(D) + "/" + BlankLed(topHeight) + "cm", c + 2, 4);
    } else {
        Text(15, "B=" + BlankLed(b) + "cm", c + 2, 3);
        Text(15, "D=" + BlankLed(D) + "cm", c + 2, 4);
    }
    if (continuous && b < B) {
        Text(15, LangText("ampB=", "ftgB=") + BlankLed(B) + "cm", c + 22, 3);
        Text(15, LangText("ampD=", "ftgD=") + BlankLed(plateDepth) + "cm", c + 22, 4);
    }
    Text(15, "I=" + BlankLed(r.Get(FR::StartJoint)), c + 7, 6);
    Text(15, "J=" + BlankLed(r.Get(FR::EndJoint)), c + 25, 6);
    // The material index counts from 0, the shown number from 1.
    Text(15, "Mat=E" + Whole(material + 1), c + 13, 3);
    Text(15,
         "C" + common::FormatNum(mat.ConcreteClassStrength[std::clamp(mat.CurrentFoundationConcreteClass, 0, 20)] / 10.0, "##0.#") +
             "/" + common::SteelClassName(mat.CurrentFoundationSteelClass),
         c + 13, 4);
    if (continuous) {
        const double lf = o.LineLoadUnitFactor;
        Text(15, "g=" + common::FormatNum(lf * r.Get(FR::LineLoadG), "###0.0##") + o.LineLoadUnitText, c + 2, 2);
        // The fill load, and the wall load if the record names a valid wall entry, are divided by
        // 100 before the line load factor; the unit is appended once, after both.
        std::string q = "Qg=" + common::FormatNum(lf * (entry ? ff::StripFillLoad(ff::Strip(t)) : 0) / 100, "###0.0##");
        const std::int32_t wallEntry = r.Get(FR::WallEntry);
        if (wallEntry > 0 && m.WallTable.InRange(wallEntry))
            q += ", Qw=" + common::FormatNum(lf * m.WallTable[wallEntry].V3 / 100, "###0.0##");
        Text(15, q + o.LineLoadUnitText, c + 22, 2);
    }

    // 11. End loads: labels and the governing earthquake and wind slots.
    Text(10, "Ti" + o.ForceUnitText, c + 9, 10);
    Text(10, "Tj" + o.ForceUnitText, c + 27, 10);
    const char* loadLabels[5] = {"Tg:", "Tq:", "Tz:", "Te:", "Tw:"};
    for (int i = 0; i < 5; ++i) Text(10, loadLabels[i], c, 11 + i);
    // The slots are chosen once per record, so the two ends show the same earthquake and wind
    // case.
    const int e = GoverningLoadSlot(r, 9), wind = GoverningLoadSlot(r, 13);

    // 12. The soil stress labels and the largest soil stress.
    if (continuous) {
        const char* soilLabels[4] = {"Gzg:", "Gzq:", "Gze:", "Gzw:"};
        for (int i = 0; i < 4; ++i) Text(10, soilLabels[i], c, 16 + i);
        const double pf = o.PressureUnitFactor;
        // A stress equal to the allowable one still passes.
        const bool within = static_cast<float>(w.Values.AllowableSoilStress) >= w.SigmaMax;
        Text(within ? 14 : 12,
             LangText("Gmax=", "åmax=") + common::FieldNum(pf * w.SigmaMax, 7, 2) + (within ? " <" : " >") +
                 common::FieldNum(pf * w.Values.AllowableSoilStress, 7, 2) + o.PressureUnitText,
             c, 20);
        // The height warning depends on bit 4 of the strip's check flags and is withheld when the
        // record has a wall panel.
        if ((ff::StripCheckFlag(t) & 4) != 0 && wallRecord <= 0)
            Text(14,
                 "D > Ln / 10  " + LangText("Temel yuksekligini artırın", "Increase the height of the foundation") +
                     " (TS500-10.4.2)",
                 c + 1, 30);
    }

    // 13. The end load values.
    const double ff_ = o.ForceUnitFactor;
    // Same order as loadLabels; value 3 goes under the Ti heading and value 4 under Tj.
    const int loadSlots[5] = {1, 2, 8, e, wind};
    for (int i = 0; i < 5; ++i) {
        Number(11, r.Get(FR::FoundationValue3, loadSlots[i]) * ff_, c + 7, 11 + i, 7, 3);
        Number(11, r.Get(FR::FoundationValue4, loadSlots[i]) * ff_, c + 23, 11 + i, 7, 3);
    }

    // 14. The shear check.
    const double vd = d.Get(TD::DesignShear);
    // The end spacing is used when it is set, otherwise the general one. If neither is set the
    // spacing is 0 and the check is skipped.
    const double spacing = d.Get(TD::StirrupEndSpacing) != 0 ? d.Get(TD::StirrupEndSpacing) : d.Get(TD::StirrupSpacing);
    if (continuous && vd > 0 && spacing > 0) {
        const double cover = engineering::SectionDesign.FoundationCover;
        // Cover is taken off the web depth in both cases, but off the upper part only for a
        // peripheral beam. With b = 40, D = 80, cover 5 and a 25/30 beam, the area is 40·75 +
        // 25·25 = 3625 cm². Without a beam bp is 0 and the second term vanishes.
        const double ac = wall ? b * (D - cover) + topWidth * panelDepth : b * (D - cover) + bp * (hp - cover);
        engineering::FoundationShearInputs in;
        in.ConcreteArea = ac;
        in.Aci = aci;
        in.TsStrength = fck;
        in.AciStrength = static_cast<float>(mat.ConcreteClassStrength[std::clamp(mat.CurrentFoundationConcreteClass, 0, 20)]);
        // The stored number counts stirrup sets of two legs each, so 2 sets enter as 4 bars.
        in.StirrupArea = BarArea(2.0 * d.Get(TD::StirrupLegs), d.Get(TD::StirrupDiameter));
        in.Depth = D;
        in.StirrupStrength = common::SteelStrength(mat.CurrentFoundationStirrupClass);
        in.Spacing = spacing;
        in.AciFactor = mat.PhiFactors[std::clamp<std::int32_t>(model::CodeTables.ShearFactorIndex, 0, 10)];
        const double vr = engineering::FoundationShearResistance(in);
        // Equality counts as not enough.
        const bool enough = vr > vd;
        Text(enough ? 11 : 12,
             "Vd=" + common::FormatNum(ff_ * vd, "####0.0") + ",  " + "Vr=" + common::FormatNum(ff_ * vr, "####0.0") +
                 (enough ? " ò" : " ñ"),
             85, 22, 3);
    }

    // 15. The footing plate.
    if (continuous && B > b) {
        // The plate's projection in m: (B - b) / 200 is half the difference for a centred web, (B
        // - b) / 100 the whole of it for an eccentric one. B = 120 and b = 40 give 0.4 m or 0.8 m.
        const double a = (B - b) / (ff::StripEccentricSide(t) != 0 ? 100.0 : 200.0);
        // Cantilever moment per m of strip under the largest soil stress: 0.4 m and 20 t/m² give
        // 0.16 · 20 / 2 = 1.6 tm. It is 0 if no end supplied a stress.
        const double moment = a * a * w.SigmaMax / 2;
        Text(10, LangText("Mamp=", "Mftg="), 63, 27);
        Text(10, m.ConcreteStressLabel + " =", 63, 28);
        Text(10, m.TensionSteelLabel + "  =", 63, 29);
        Number(11, mf * moment, 70, 27, 6, 2);
        Number(11, sf * plateStress, 70, 28, 6, 2);
        Number(11, plateArea, 70, 29, 6, 2);
    }

    // 16. The bar lines.
    const auto group = [&](model::I16 count, model::I16 diameter, std::string_view tr, std::string_view en) {
        const std::int32_t k = d.Get(count);
        if (k <= 0) return std::string();
        return Whole(k) + Phi + Whole(d.Get(diameter)) + LangText(tr, en);
    };
    const auto join = [](std::string& line, const std::string& item) {
        if (item.empty()) return;
        if (!line.empty()) line += " + ";
        line += item;
    };
    std::string stirrup;
    {
        // The set count is written from 2 upwards. Two sets of diameter 8 at 20 with end spacing
        // 10 read as 2, the diameter sign, then 8/20/10.
        const std::int32_t sets = d.Get(TD::StirrupLegs);
        if (sets >= 2) stirrup += Whole(sets);
        stirrup += Phi + Whole(d.Get(TD::StirrupDiameter)) + "/" + Whole(d.Get(TD::StirrupSpacing));
        if (d.Get(TD::StirrupEndSpacing) > 0) stirrup += "/" + Whole(d.Get(TD::StirrupEndSpacing));
        stirrup += LangText("(etriye)", "(stirrup)");
    }
    std::string l1, l2, l3;
    if (continuous) {
        join(l1, group(TD::MontageCount, TD::MontageDiameter, " (mon.)", "(mon.) "));
        join(l1, group(TD::WebBarCount, TD::WebBarDiameter, " (gov.)", " (web.)"));
        join(l1, group(TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter, " (sol alt ila.)", "(lft bot add.) "));
        join(l1, group(TD::RightBottomExtraCount, TD::RightBottomExtraDiameter, " (sag alt ila.)", " (rgt bot add.)"));
        join(l2, group(TD::StraightCount, TD::StraightDiameter, " (duz)", "(str) "));
        join(l2, group(TD::BentCount, TD::BentDiameter, " (pilye)", "(bent.) "));
        join(l2, group(TD::LeftTopExtraCount, TD::LeftTopExtraDiameter, " (sol ust ila.)", " (lft top add.)"));
        join(l2, group(TD::RightTopExtraCount, TD::RightTopExtraDiameter, " (sag ust ila.)", " (rgt top add.)"));
        l3 = stirrup;
        // The plate bars come from the run's first record, unlike the other bars in these lines.
        if (B > b) l3 += " + " + Phi + Whole(plateDiameter) + "/" + Whole(plateSpacing) + LangText(" (amp.)", " (ftg.)");
    } else {
        l1 = group(TD::TieTopBarCount, TD::TieTopBarDiameter, " (ust)", " (top)");
        const std::string web = group(TD::WebBarCount, TD::WebBarDiameter, " (gov.)", " (web.)");
        if (!web.empty()) l1 += " + " + web;
        l2 = group(TD::TieBottomBarCount, TD::TieBottomBarDiameter, " (alt)", "(bot) ");
        // A tie beam carries its stirrups on the second line, leaving the third free for the
        // warning below.
        if (d.Get(TD::StirrupDiameter) > 0 && d.Get(TD::StirrupSpacing) > 0) l2 += " + " + stirrup;
    }
    // Set when any of the five sections reached the concrete strength; it applies to both kinds of
    // member.
    if (insufficient) l3 += LangText("     !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!   ") + "  (As>0.02·Ac)";
    Text(14, l1, 12, 27);
    Text(14, l2, 12, 28);
    Text(14, l3, 12, 29);

    // 17. The peripheral beam's bars.
    if (continuous && hp > 0 && bp > 0) {
        Text(14,
             "2×" + Whole(d.Get(TD::HorizontalBarCount)) + Phi + Whole(d.Get(TD::HorizontalBarDiameter)) +
                 LangText("  (Hatil yatay),  ", "  (Tie horiz.),   ") + Phi + Whole(d.Get(TD::VerticalBarDiameter)) + "/" +
                 Whole(d.Get(TD::VerticalBarSpacing)) + LangText(" (Hatil dusey)", " (Tie vertic.)"),
             12, 30);
    }
}

}  // namespace virmon
