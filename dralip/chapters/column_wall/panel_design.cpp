/*
 * Prints the wall panel results as a ruled table, one block per reinforced panel, and runs the
 * masonry report first where unreinforced panels call for it. PrintPanelDesign scans the panel
 * records to see which reports are due, then walks the panels in the order held in
 * Engine.MemberOrderList. For each panel it reads the wall, bar and beam records, derives geometry
 * and shear steel, and joins the values into fixed-width rows. The current material is shared
 * state in common::Materials, so SetElementMaterial must run for a panel before its strengths are
 * read. Values changed for printing are changed in local record copies only.
 */
#include "dralip/chapters/column_wall/panel_design.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/column_wall/required_section.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/geometry/model_fields.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::column_wall {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using R = VerticalRebarRecord;

namespace {

// Inner column widths. They sum to 96; with the left border and seven separators a row is 104
// characters, which is the width Closed pads to before it adds the right border. A changed width
// needs the same change in the row texts and in Closed.
const std::initializer_list<int> Widths = {6, 27, 10, 10, 7, 7, 7, 22};
const std::string Phi(1, static_cast<char>(248));

// The mesh of the library's row; none outside the loaded rows.
const model::MeshEntry* Mesh(int row) {
    const model::BarLibraryState& lib = model::BarLibraries;
    // Rows count from 1. The array bound is tested as well as the loaded count, so a count beyond
    // the table cannot index past it. Callers test for null and then leave the mesh text out.
    if (row < 1 || row > lib.MeshCount || row > decltype(lib.MeshLibrary)::Upper) return nullptr;
    return &lib.MeshLibrary[row];
}

std::string Closed(const std::string& text) { return slab_beam::PadText(text, 104) + slab_beam::BoxVertical; }

// The level of the panel's top: its storey's level and the mean offset of its ends.
double PanelTopLevel(const model::BeamEntry& e) {
    // The storey is the whole part of number over divisor: with a divisor of 100, panel 305 is on
    // storey 3. The max keeps a zero divisor from dividing by zero.
    const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / std::max(Model.BeamDivisor, 1)));
    const double level = storey >= 0 && storey <= 99 ? static_cast<double>(Model.StoreyTable[storey].Level) : 0.0;
    // The end offsets are in cm and the level in m, so 200 takes the mean and converts it: offsets
    // of 20 and 40 raise the top by 0.30 m.
    return level + (e.StartLevel + e.EndLevel) / 200.0;
}

}  // namespace

double WallWebSteel(double vd, double vc, double fyd, double t, double lw) {
    // Tonnes become kg, kg over fyd gives cm², and the length in metres spreads it. With vd 100,
    // vc 40, fyd 3650 and lw 300 this is 60000 / 3650 / 3 = 5.48 cm²/m; for t = 25 the minimum of
    // 6.25 then governs. A concrete share above vd gives a negative value, which the minimum also
    // replaces, as it does the 0 used when fyd or lw is not positive.
    double asw = fyd > 0 && lw > 0 ? (vd - vc) * 1000 / fyd / (lw / 100) : 0;
    if (asw < 0.25 * t) asw = 0.25 * t;
    return asw;
}

// The cap takes over below a ratio of 0.5: 0.25 would give 2.4 and returns 2. A ratio of 1 gives
// 1.5 and a ratio of 2 gives 1.
double WallSlendernessFactor(double ratio) { return std::min(2.0, 3 / (1 + ratio)); }

void PrintPanelDesign() {
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    // Without panel records nothing is printed, not even a page header.
    if (walls <= 0) return;
    // Census: reinforced panels (masonry and unreinforced concrete are not).
    bool reinforced = false, unreinforced = false;
    // Stops as soon as both kinds have been met, since further records cannot change the outcome.
    for (std::int32_t w = 1; w <= walls && !(reinforced && unreinforced); ++w) {
        VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
        // A link outside the beam table selects material 0 instead of reading past the table. The
        // call changes the shared current material, so the printing loop has to select it again
        // for each panel.
        common::SetElementMaterial(b >= 1 && b <= decltype(Model.BeamTable)::Upper ? Model.BeamTable[b].MaterialNumber : 0);
        const int steel = common::Materials.CurrentSteelClass;
        if (steel != 6 && steel != 8) reinforced = true;
        else unreinforced = true;
    }
    // The masonry report first, for a new masonry or mixed building.
    if (unreinforced && masonry::ExistingBuildingFlag() == 0 && masonry::BuildingKindFlags() > 0) {
        PrintPageHeader(0);
        masonry::RunMasonryReport(2, 10);
        Engine.LineY += 3;
    }
    // Comes after the masonry report, so a building with unreinforced panels only still gets that
    // report but no empty panel table.
    if (!reinforced) return;
    const bool retrofit = slab_beam::Services.RetrofitProject == 1;
    const bool ultimate = Model.DesignMethod == 1, aci = common::Materials.DesignCodeIndex == 3;
    // Each label is three characters long, which keeps the heading aligned with the stress column.
    const std::string stressLabel = aci ? "fc'" : ultimate ? "fcd" : "Gb ";
    // Has to run before the loop below, which takes its panel numbers from the order list.
    BuildMemberOrder(OrderWalls);
    PrintPageHeader(0);
    StartChapterEntry(PanelDesignChapter, "PANEL BETONARME HESAP SONUÇLARI", "PANEL DESIGN RESULTS");
    if (retrofit) PrintRetrofitNote();
    // The title and column heads are kept together because they are printed again after each page
    // break in the loop.
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(PrintableText(common::LangText("  PANEL BETONARME HESAP SONUÇLARI", "  PANEL DESIGN RESULTS           ")), x, Engine.LineY, 10, 1);
        BodyLine(Converted(slab_beam::TopRule("", Widths)));
        BodyLine(PrintableText("¡Panel ¡                           ¡    N (t) ¡     maxM ¡  " + stressLabel +
                               common::LangText("  ¡   ï   ¡   As  ¡    Donatı            ¡", "  ¡   ï   ¡   As  ¡    Rebar             ¡")));
        BodyLine(Converted(slab_beam::SeparatorRule("", Widths)));
    };
    head();
    const model::OptionsState& o = model::Options;
    // With a force factor of 1, forces get three decimals and moments two; any other unit drops
    // one decimal from both within the same field width.
    const int nd = o.ForceUnitFactor == 1 ? 0 : 1;
    const double fu = o.ForceUnitFactor, mu = common::NumberText.MomentUnitFactor, su = o.StressUnitFactor;
    // The required section is worked out only for ultimate strength design, and only when the
    // option asks for it.
    const bool required = ultimate && static_cast<int>(o.Value[12][13]) == 1;
    for (std::int32_t i = 1; i <= walls && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t w = Engine.MemberOrderList[i];
        // An entry outside the record range ends the list; the rest of it is not read.
        if (w < 1 || w > walls) break;
        VerticalMemberRecord r;
        VerticalRebarRecord x;
        rt::Get(model::PanelFileNo, w, r);
        rt::Get(model::PanelRebarFileNo, w, x);
        const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
        // Guards the table access on the next line and passes over panels whose beam entry has no
        // number.
        if (b < 1 || b > decltype(Model.BeamTable)::Upper || Model.BeamTable[b].Number == 0) continue;
        const model::BeamEntry& e = Model.BeamTable[b];
        BeamRecord beam;
        BeamRebarRecord beamBars;
        rt::Get(model::BeamFileNo, b, beam);
        rt::Get(model::BeamRebarFileNo, b, beamBars);
        const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(e.Number) / std::max(Model.BeamDivisor, 1)));
        // In a retrofit project only members of material 0 are listed. The skip stands before the
        // page break test, so a hidden panel cannot start a new page.
        if (!PanelShown(e) || (retrofit && e.MaterialNumber != 0)) continue;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        // Keeps 15 units free so that a panel's rows stay together. The old page's table is closed
        // with its bottom rule before the new header and column heads are printed; text file
        // output has no page breaks here.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 15) {
            BodyLine(Converted(slab_beam::BottomRule("", Widths)));
            PrintPageHeader(1);
            head();
        }
        // The scan above and the previous panel have left their own material selected, so this
        // must come before any strength or class is read.
        common::SetElementMaterial(e.MaterialNumber);
        // A member of an existing material is reported with the bars found in it.
        if (e.MaterialNumber > 0 && model::ResultFiles.ExistingRebarMode == 1) combined::ApplyMedRecord(0, b, &beamBars, &x);
        const common::MaterialState& m = common::Materials;
        const int steelClass = m.CurrentSteelClass;
        // Sizes, section and height.
        const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
        // Clear length between the supports, from m to cm: 5.00 m with 0.25 m taken off at each
        // end gives 450 cm.
        const double net = (length - beam.Get(BeamRecord::StartSupportInner) - beam.Get(BeamRecord::EndSupportInner)) * 100;
        // The line axis number decides the direction. Below 2001 the panel's length lies along Y,
        // so a 25 cm wall of 450 cm net length has Bx = 25 and By = 450; otherwise the two are
        // swapped.
        const bool firstFamily = e.LineAxis < 2001;
        const double bx = firstFamily ? e.Width : net, by = firstFamily ? net : e.Width;
        double openings = 0;
        for (long k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
            const model::OpeningEntry& op = Model.OpeningTable[k];
            // The first row with a zero here ends the table, so the scan need not run to its upper
            // bound.
            if (op.V1 == 0) break;
            if (op.V2 == 2 && op.V1 == b) openings += static_cast<double>(e.Width) * op.V4;
        }
        // The lower limit of 0.1 keeps the steel ratio, which divides by this area, from dividing
        // by zero when openings take up the whole section.
        const double area = std::max(0.1, bx * by - openings);
        const double top = PanelTopLevel(e);
        // First estimate of the bottom: the top less the beam entry's depth, in cm. The panel
        // below or the end columns can replace it.
        double reference = top - e.Depth / 100.0;
        const std::int16_t below = r.Get(VerticalMemberRecord::MemberBelow);
        if (below >= 1 && below <= walls) {
            VerticalMemberRecord under;
            rt::Get(model::PanelFileNo, below, under);
            const std::int32_t ub = under.Get(VerticalMemberRecord::PanelLink);
            // With a panel below, the height runs from top to top, whatever the depth says.
            if (ub >= 1 && ub <= decltype(Model.BeamTable)::Upper) reference = PanelTopLevel(Model.BeamTable[ub]);
        } else {
            const std::int16_t c1 = beam.Get(BeamRecord::StartColumn), c2 = beam.Get(BeamRecord::EndColumn);
            if (c1 > 0 && c2 > 0 && c1 <= decltype(Model.ColumnTable)::Upper && c2 <= decltype(Model.ColumnTable)::Upper) {
                const double l1 = model::sheetfields::ColumnBaseLevel(c1), l2 = model::sheetfields::ColumnBaseLevel(c2);
                const double low = std::min(l1, l2), high = std::max(l1, l2);
                // Without a panel below, the estimate stands if it lies between the two column
                // bases; otherwise their mean is used. With bases at 0.00 and -1.00 m, an estimate
                // of -0.40 stays, while -1.20 becomes -0.50.
                if (reference < low || reference > high) reference = (l1 + l2) / 2;
            }
        }
        const double hk = top - reference;
        // Horizontal web steel for the shear.
        const double fc = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)];
        const double factor5 = common::MaterialFactor(5);
        const double fck = common::ConcreteStrength(m.CurrentConcreteClass);
        // Design tensile strength in kg/cm²: fck 250 with a factor of 1.5 gives 1.106 * 15.81 /
        // 1.5 = 11.66. A missing factor or strength gives 0, so the concrete then carries no share
        // and the steel takes the full shear.
        const double fctd = factor5 != 0 && fck > 0 ? 1.106 * std::sqrt(fck) / factor5 : 0;
        // Uses the stirrup class, not the main steel class. A zero factor gives 0, which makes
        // WallWebSteel return its minimum.
        const double fyd = m.SteelMaterialFactor != 0 ? m.SteelClassStrength[std::clamp(m.CurrentStirrupClass, 0, 10)] / m.SteelMaterialFactor : 0;
        // The longer side is the web that carries the shear and the shorter one the thickness.
        // Equal sides count as running along Y.
        const bool alongX = bx > by;
        const double t = alongX ? by : bx, lw = alongX ? bx : by;
        const rt::LoadCaseField v = alongX ? VerticalMemberRecord::ShearX : VerticalMemberRecord::ShearY;
        const int e1 = alongX ? 9 : 11;
        // Picks the larger in magnitude of a pair of load cases, 9 and 10 along X or 11 and 12
        // along Y. The sign is kept here and dropped in the next step.
        const double ve = std::fabs(r.Get(v, e1 + 1)) >= std::fabs(r.Get(v, e1)) ? r.Get(v, e1 + 1) : r.Get(v, e1);
        // The larger of the factored vertical loads and the unfactored ones plus the pair's shear.
        // With factors 1.4 and 1.6, shears of 20 and 10 and a pair value of 35, this is max(44,
        // 65) = 65.
        const double vd = std::max<double>(std::fabs(ColumnWallSettings.DeadLoadFactor * r.Get(v, 1) + ColumnWallSettings.LiveLoadFactor * r.Get(v, 2)),
                                   std::fabs(r.Get(v, 1) + r.Get(v, 2)) + std::fabs(ve));
        // The concrete share is taken on the area without openings: 0.65 * 11.66 * 8750 / 1000 =
        // 66.3 t.
        const double asw = WallWebSteel(vd, 0.65 * fctd * area / 1000, fyd, t, lw);
        // Has to be settled before the ACI step below writes fc over these same values, or every
        // panel that step touches would be compared with its own limit. A value equal to fc
        // already counts as insufficient.
        const bool insufficient = std::fabs(x.Get(R::CaseConcreteValueX(1))) >= fc || std::fabs(x.Get(R::CaseConcreteValueY(1))) >= fc ||
                                  x.Get(R::CaseConcreteValueX(2)) >= fc || x.Get(R::CaseConcreteValueY(2)) >= fc;
        // Texts.
        const bool timber = e.MaterialNumber <= 10 && m.MaterialTable[e.MaterialNumber].V5 == 5;
        // One field holds two meanings: up to 10000 it is a bar diameter, above that 10000 plus a
        // mesh row. So 12 means 12 mm bars and 10012 means mesh row 12.
        const int webCode = x.Get(R::WebBarCode);
        // The library holds a mesh's spacings in mm; the bar texts give them in cm.
        const model::MeshEntry* mesh = webCode > 10000 ? Mesh(webCode - 10000) : nullptr;
        // The stored count is for one end of the wall, hence the 2×. The closing plus sign joins
        // the web bars that follow.
        std::string vertical = x.Get(R::MainBarCount) >= 1 ? "2×" + PlainNumber(x.Get(R::MainBarCount)) + Phi + PlainNumber(x.Get(R::MainBarDiameter)) + "+" : "";
        const std::string verticalWord = common::LangText(" (düşey)", " (vertical)");
        if (x.Get(R::WebBarCount) > 0) {
            if (webCode <= 10000) vertical += "2×" + PlainNumber(x.Get(R::WebBarCount)) + Phi + PlainNumber(webCode) + verticalWord;
            else if (mesh)
                vertical += "2×" + Phi + PlainNumber(mesh->MeshDiameter1) + (mesh->BarsPerPlace1 == 2 ? "d" : "") + "/" + PlainNumber(mesh->MeshSpacing1 / 10) +
                            verticalWord + "<" + rt::RTrim(mesh->MeshName) + ">";
        }
        if (timber) vertical = common::LangText("AHSAP DUVAR", "WOOD WALL");
        const std::string word = common::LangText("(düşey)", "(vertical)");
        const std::size_t q = vertical.find(word);
        // A long bar text gives up its direction word to fit the narrow last column; the row
        // position still tells vertical from horizontal. The length is counted in bytes.
        if (vertical.size() > 24 && q != std::string::npos) vertical.erase(q, word.size());
        std::string horizontal;
        if (webCode <= 10000) horizontal = Phi + PlainNumber(x.Get(R::TieDiameter)) + "/" + PlainNumber(x.Get(R::TieSpacing)) + common::LangText(" (yatay)", " (horizontal)");
        else if (mesh)
            horizontal = Phi + PlainNumber(mesh->MeshDiameter2) + "/" + PlainNumber(mesh->MeshSpacing2 / 10) + common::LangText(" (yatay)<", " (horizontal)<") +
                         rt::RTrim(mesh->MeshName) + ">";
        if (timber) horizontal.clear();
        // Stands after the bar and timber texts because it overrides both for these steel classes.
        if (steelClass >= 6 && steelClass <= 10) {
            vertical = common::LangText("donatısız", "non R/C  ");
            horizontal.clear();
        }
        const std::string label = "¡P" + slab_beam::PadText(MemberLabel(e.Number, Model.BeamDivisor), 5) + "¡Bx=" +
                                  slab_beam::PadText(common::FormatNum(bx, "###0") + "  By=" + common::FormatNum(by, "###0"), 15);
        const std::string ends = "¡      ¡I/J :" + slab_beam::PadText(common::FormatNum(r.Get(VerticalMemberRecord::MiddleJointTop), "###0") + "/" +
                                                                       common::FormatNum(r.Get(VerticalMemberRecord::MiddleJointBottom), "###0"),
                                                                   13);
        const std::string warning = insufficient ? common::LangText("!! KESIT YETERSIZ !!", "!! INCREASE SIZE  !!") : std::string();
        std::string extra;
        if (required) {
            const std::optional<double> ast = RequiredSectionArea(bx, by, e.MaterialNumber, x, x.Get(R::BetaX), x.Get(R::BetaY));
            // When no area is found, nine blanks and a dash fill the same ten places as the
            // number, so the unit stays in line.
            extra = "Ast=" + (ast ? FieldNum(*ast, 10, 3) : std::string(9, ' ') + "-") + " cm²";
        }
        // A member of an existing material designed with its existing bars.
        if (e.MaterialNumber > 0 && model::ResultFiles.ExistingRebarMode == 1) extra = common::LangText("Mevcut Donatı", "Exist Rebar  ");
        // The record copy: ACI prints the strength, timber and masonry no steel.
        if (aci && steelClass < 6) {
            for (int k = 1; k <= 3; ++k) x.Set(R::CaseConcreteValueX(k), static_cast<float>(fc)), x.Set(R::CaseConcreteValueY(k), static_cast<float>(fc));
            beamBars.Set(BeamRebarRecord::ConcreteStressSpan, static_cast<float>(fc));
        }
        // Clearing the areas also brings the printed steel ratio to zero, since steelCells derives
        // it from them.
        if (timber || steelClass == 6)
            for (int k = 1; k <= 2; ++k) x.Set(R::CaseSteelAreaX(k), 0.0f), x.Set(R::CaseSteelAreaY(k), 0.0f);
        const std::string V(1, slab_beam::BoxVertical);
        // Units are converted here and nowhere earlier, so callers pass stored values. Field
        // widths 10, 10, 7, 7 and 7 must match the middle columns of Widths.
        const auto cells = [&](double n, double moment, double stress, double ratio, double as) {
            return FieldNum(n * fu, 10, 3 - nd) + V + FieldNum(moment * mu, 10, 2 - nd) + V + FieldNum(stress * su, 7, 1) + V + FieldNum(ratio, 7, 4) + V +
                   FieldNum(as, 7, 2) + V;
        };
        // The ratio is worked out from the area without openings: 87.5 cm² on 8750 cm² prints
        // 0.0100.
        const auto steelCells = [&](double n, double moment, double stress, double as) { return cells(n, moment, stress, as / area, as); };
        if (ultimate) {
            // Steel class 6 shows a stress in place of the web steel. The ACI step leaves that
            // value alone because it only touches classes below 6.
            const std::string h4 = steelClass == 6 ? "¡      ¡fbt=" + FieldNum(x.Get(R::CaseConcreteValueX(3)) * su, 5, 2) + o.StressUnitText + " "
                                                   : "¡      ¡Asw=" + FieldNum(asw, 6, 2) + " cm²/m  ";
            BodyLine(Converted(Closed(label + "X-( G+Q )¡" +
                                      steelCells(x.Get(R::CaseAxialForceX(1)), x.Get(R::CaseMajorMomentX(1)), std::fabs(x.Get(R::CaseConcreteValueX(1))),
                                                 x.Get(R::CaseSteelAreaX(1))) +
                                      vertical)));
            BodyLine(Converted(Closed(ends + "X-(G+Q+E)¡" +
                                      steelCells(x.Get(R::CaseAxialForceX(2)), x.Get(R::CaseMajorMomentX(2)), x.Get(R::CaseConcreteValueX(2)),
                                                 x.Get(R::CaseSteelAreaX(2))) +
                                      horizontal)));
            // Both G+Q rows print the same axial force, the one stored for X; the rows with E each
            // have their own.
            BodyLine(Converted(Closed("¡      ¡Hk =" + FieldNum(hk, 6, 3) + " m" + "      Y-( G+Q )¡" +
                                      steelCells(x.Get(R::CaseAxialForceX(1)), x.Get(R::CaseMajorMomentY(1)), x.Get(R::CaseConcreteValueY(1)),
                                                 x.Get(R::CaseSteelAreaY(1))) +
                                      "  " + extra)));
            BodyLine(Converted(Closed(h4 + "Y-(G+Q+E)¡" +
                                      steelCells(x.Get(R::CaseAxialForceY(2)), x.Get(R::CaseMajorMomentY(2)), x.Get(R::CaseConcreteValueY(2)),
                                                 x.Get(R::CaseSteelAreaY(2))) +
                                      warning)));
        } else {
            // Without ultimate design there are two rows only, one per direction, and the warning
            // shares the last cell with the horizontal bars. Height and web steel are not printed.
            BodyLine(Converted(Closed(label + "     X   ¡" +
                                      steelCells(x.Get(R::CaseAxialForceX(1)), x.Get(R::CaseMajorMomentX(1)), std::fabs(x.Get(R::CaseConcreteValueX(1))),
                                                 x.Get(R::CaseSteelAreaX(1))) +
                                      vertical)));
            BodyLine(Converted(Closed(ends + "     Y   ¡" +
                                      steelCells(x.Get(R::CaseAxialForceX(1)), x.Get(R::CaseMajorMomentY(1)), x.Get(R::CaseConcreteValueY(1)),
                                                 x.Get(R::CaseSteelAreaY(1))) +
                                      horizontal + warning)));
        }
        const float soilMoment = beam.Get(BeamRecord::SpanMoment);
        // A zero moment means no soil row. This row calls cells directly because its ratio comes
        // from the record instead of being divided out of the panel area.
        if (soilMoment != 0)
            BodyLine(Converted(Closed("¡      ¡" + std::string(18, ' ') + (firstFamily ? "X" : "Y") + common::LangText("-(Zemin)¡", "-(Soil) ¡") +
                                      cells(x.Get(R::CaseAxialForceX(1)), soilMoment, std::fabs(beamBars.Get(BeamRebarRecord::ConcreteStressSpan)),
                                            beamBars.Get(BeamRebarRecord::AsCompSpan), beamBars.Get(BeamRebarRecord::AsSpan)))));
        const float ratio = r.Get(VerticalMemberRecord::Slenderness);
        // Printed only for storeys more than 0.5 above the seismic load level and for ratios above
        // 0 up to 2, where the factor lies between 2 and 1.
        if (storey >= 0 && storey <= 99 && Model.StoreyTable[storey].Level > Model.SeismicLoadLevel + 0.5 && ratio > 0 && ratio <= 2)
            BodyLine(Converted(Closed("¡      ¡Hw/Lw =" + FieldNum(ratio, 5, 2) + " > 3/(1+Hw/Lw)=¡" + FieldNum(WallSlendernessFactor(ratio), 5, 2) +
                                      "     ¡          ¡       ¡       ¡       ¡" +
                                      (model::Options.SeismicCodeIndex() == 5 ? "TDY 2007-2.5.2.3" : "TBDY2018-4.3.4.9"))));
        // No separator follows the last panel or stands close to the page end, where the next
        // panel closes the table with a bottom rule.
        if (i < walls && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 17))
            BodyLine(Converted(slab_beam::SeparatorRule("", Widths)));
    }
    BodyLine(Converted(slab_beam::BottomRule("", Widths)));
}

}  // namespace dralip::column_wall
