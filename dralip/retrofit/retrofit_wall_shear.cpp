/*
 * Prints the shear check for walls added between existing columns. After a head with pictures and
 * general rod data, PrintRetrofitWallShearCheck walks the ordered walls, skips those that are not
 * retrofit panels, and for each remaining one compares the seismic demand at the column and beam
 * connections with the capacity of ribs, rods, column bars and friction. The steps share state:
 * Engine.LineY carries the print position, and common::Materials holds the current material
 * classes, which change with each SetElementMaterial call and must be read right after it.
 */
#include "dralip/retrofit/retrofit_wall_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/walls/panel_connection_shear.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "dralip/retrofit/retrofit_wall_pictures.h"
#include "dralip/retrofit/rod_shear_capacity.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

// Zero means not chosen: the check then writes 30 for the spacing and 20 for the diameter into
// this shared record, where they stay.
model::PanelRodSettings PanelRods;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

std::string N(double v) { return common::FormatNum(v, "###0.##"); }

// A block line: cut or padded to 104 characters, closed by the rule, then
// converted for the printer font.
void BlockLine(const std::string& text, int bold = 0) {
    // The 104 characters and the closing rule make 105, the width of the frame lines with 103
    // dashes between two corners. Longer text is cut so that the right edge stays straight.
    std::string line = rt::Left(text + common::Blanks(104), 104) + "¡";
    Engine.LineY += 3;
    int offset = 0;
    double x = Engine.LineX;
    PrintLine(ConvertTurkishChars(line, offset), x, Engine.LineY, 8, bold);
}

double FcdOf(int cls) { return common::ConcreteStrength(cls) / common::MaterialFactor(3); }
// The strength is held at 0 or above so that the root is defined. A strength of 250 gives 1.106 ×
// 15.81 = 17.49 before the division by the material factor.
double FctdOf(int cls) { return 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(cls), 0)) / common::MaterialFactor(5); }

void PrintPictures() {
    const double top = Engine.LineY + 5;
    if (Engine.OutputMode == OutputPrinter) {
        const bool english = common::Language.EnglishFlag != 0;
        print::Printer& p = print::ProgramPrinter();
        p.PaintPicture(RodRibDetailPicture(english), Engine.PageOffsetX + 15, Engine.PageOffsetY + top);
        p.PaintPicture(RetrofitPanelPicture(english), Engine.PageOffsetX + 85, Engine.PageOffsetY + top);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The graphic file receives a reference to each picture by its number, 11 and 10, at the
        // same positions, instead of the image.
        PrintLineSegment(15, top, 0, 0, 0, -3, 0, 11);
        PrintLineSegment(85, top, 0, 0, 0, -3, 0, 10);
    }
    // The space is taken in every output mode, so the text below starts at the same height even
    // where no picture is drawn.
    Engine.LineY += 100;
}

}  // namespace

// Rounds downwards, also for negative values: -1.5 becomes -2.
double IntPart(double v) { return std::floor(v); }

// Gives one rod more than the whole quotient: 5 over a capacity of 2 gives 3, and an exact 4 over
// 2 also gives 3. When ribs and bars already carry more than the demand, the remainder is negative
// and the result can be 0 or less, so the callers raise it to the rib count. A capacity of 0 gives
// 0 and avoids the division.
double RodsFor(double remaining, double rodCapacity) { return rodCapacity > 0 ? 1 + IntPart(remaining / rodCapacity) : 0; }

void EdgeColumnBars(std::int32_t c, int direction, double t, double& diameter, double& count) {
    // Both outputs are zeroed first, so a column outside the table or a project without existing
    // bar data reports no bars.
    diameter = count = 0;
    const model::ProjectModel& m = model::Model;
    if (c <= 0 || c > 15001 || RetrofitFlags().ExistingRebarData == 0) return;
    // The column's own existing bars: the set is cleared first.
    VR set;
    combined::ApplyMedRecord(1, c, nullptr, &set);
    double web = set.Get(VR::WebBarCode);
    // A web code above 10000 names a mesh, not a diameter; the mesh library supplies its first
    // diameter, or 0 when the code is not found.
    if (web > 10000) {
        const model::MeshEntry* mesh = model::MeshOfWebCode(static_cast<int>(web));
        web = mesh ? IntPart(mesh->MeshDiameter1) : 0;
    }
    const double b = m.ColumnTable[c].SizeX, h = m.ColumnTable[c].SizeY;
    const double across = direction == 1 ? h : b, along = direction == 1 ? b : h;
    // A column thinner across the wall than along it counts its main bars. Otherwise, squares
    // included, the web bars plus two are shared out over the wall thickness: 4 web bars, t = 25
    // and across = 50 give 6 × 25 / 50 = 3. The test for at least 1 keeps the division from a zero
    // size.
    if (across < along) {
        diameter = set.Get(VR::MainBarDiameter);
        count = set.Get(VR::MainBarCount);
    } else if (across >= 1) {
        diameter = web;
        count = IntPart((set.Get(VR::WebBarCount) + 2) * t / across);
    }
}

void PrintRetrofitWallShearCheck() {
    const model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    // f and k convert forces and stresses for printing only; the calculation below stays in the
    // program's own units.
    const double f = o.ForceUnitFactor, k = o.StressUnitFactor;
    const std::string& fu = o.ForceUnitText;
    const std::string& su = o.StressUnitText;
    common::MaterialState& ms = common::Materials;
    BuildMemberOrder(OrderWalls);
    PrintPageHeader(0);
    if (PanelRods.Spacing == 0) PanelRods.Spacing = 30;
    if (PanelRods.Diameter == 0) PanelRods.Diameter = 20;
    const double rodDiameter = PanelRods.Diameter, rodSpacing = PanelRods.Spacing;
    {
        double x = Engine.LineX;
        PrintLine(Lang("GÜÇLENDİRMEDE PANEL-KOLON KESME KONTROLU", "SHEAR CHECK FOR RETROFITTED SHEARWALL"), x, Engine.LineY, 10, 1);
    }
    Engine.LineY += 3;
    PrintPictures();
    // The head of the report shows values for concrete class 6. Each panel below works with its
    // own governing class instead.
    const double fcd0 = FcdOf(6), fctd0 = FctdOf(6);
    const double fyd = ms.SteelClassStrength[ms.BeamColumnSteelClass] / ms.SteelMaterialFactor;
    PrintConvertedLine(" C" + rt::LTrim(common::StrDot(ms.ConcreteClassStrength[6] / 10)));
    PrintConvertedLine("fcd =" + common::FormatNum(fcd0 * k, "###0.#") + "   fctd=" + common::FormatNum(fctd0 * k, "##0.##") + su);
    PrintConvertedLine("fyd =" + common::FormatNum(fyd * k, "###0.#") + su);
    Engine.LineY += 2;
    PrintPlainLine(Lang("Rot kesme kuvvet kapasitesi:", "Rod shear force capacity   :"));
    const RodCapacity rod0 = RodShearCapacity(rodDiameter, 6);
    PrintConvertedLine("Vr=" + N(rod0.Capacity * f) + fu + "  " + "ø" + rt::LTrim(common::StrDot(rodDiameter)) + " l=" +
                       common::FormatNum(rod0.Length, "###0") + " mm");
    Engine.LineY += 20;

    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(walls, decltype(Engine.MemberOrderList)::Upper); ++i) {
        const std::int32_t r = Engine.MemberOrderList[i];
        if (r < 1) continue;
        VM wall;
        BR beam;
        KR stored;
        rt::Get(model::PanelFileNo, r, wall);
        const std::int32_t pb = wall.Get(VM::PanelLink);
        if (pb < 1 || pb > 30001) continue;
        rt::Get(model::BeamFileNo, pb, beam);
        // Stored rib and rod counts are optional: wherever the record yields no positive count,
        // the calculated one is used.
        if (rt::Files.IsOpen(model::BeamRebarFileNo)) rt::Get(model::BeamRebarFileNo, pb, stored);
        const model::BeamEntry& e = m.BeamTable[pb];
        const std::int32_t storey = model::MemberStorey(e.Number, m.BeamDivisor);
        const std::int32_t c1 = beam.Get(BR::StartColumn), c2 = beam.Get(BR::EndColumn);
        // A column number outside the table counts as material 0, so a missing edge column does
        // not match a panel whose material number is above 0.
        const auto material = [&](std::int32_t c) { return c >= 1 && c <= 15001 ? m.ColumnTable[c].MaterialNumber : 0; };
        // The storey ticks and the symmetry axes.
        if (!column_wall::PanelShown(e)) continue;
        // Retrofit panels only: walls of a material of their own.
        if (material(c1) == e.MaterialNumber || material(c2) == e.MaterialNumber) continue;
        // Asked before the block starts, because its 12 lines of 3 move LineY by 36 and the page
        // is not tested again inside it.
        if (PageFull(40)) PrintPageHeader(1);
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        common::SetElementMaterial(e.MaterialNumber);
        if (ms.CurrentSteelClass == 6) continue;
        int gov = ms.CurrentConcreteClass;
        double fcd = FcdOf(gov), fctd = FctdOf(gov);
        // Lowers the governing concrete to the weakest of panel and edge columns. A column linked
        // to another member takes its material from that member's row. fctd always follows the
        // class chosen by fcd, and on equal strength the earlier class stays.
        const auto edge = [&](std::int32_t c) {
            VM col;
            if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, col);
            const std::int32_t linked = col.Get(VM::LinkedMember);
            const std::int32_t row = linked != 0 && linked >= 1 && linked <= 15001 ? linked : c;
            common::SetElementMaterial(m.ColumnTable[row].MaterialNumber);
            if (fcd > FcdOf(ms.CurrentConcreteClass)) {
                gov = ms.CurrentConcreteClass;
                fcd = FcdOf(gov);
                fctd = FctdOf(gov);
            }
        };
        double d1 = 0, d2 = 0;
        if (c1 > 0) {
            // This equals half of outer minus inner, the distance from the axis to the middle of
            // the column. With inner 0.2 and outer 0.3 at both ends and L = 5, each end adds 0.05:
            // Lc is 5.1 between column centres, and the clear length ln is 4.6.
            d1 = (beam.Get(BR::StartSupportOuter) + beam.Get(BR::StartSupportInner)) / 2 - beam.Get(BR::StartSupportInner);
            edge(c1);
        }
        if (c2 > 0) {
            d2 = (beam.Get(BR::EndSupportInner) + beam.Get(BR::EndSupportOuter)) / 2 - beam.Get(BR::EndSupportInner);
            edge(c2);
        }
        const double Lc = L + d1 + d2;
        const double ln = L - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner);
        const auto level = [&](std::int32_t s) { return s >= 0 && s <= 99 ? static_cast<double>(m.StoreyTable[s].Level) : 0.0; };
        // Cuts the height down to whole hundredths, so 2.999 becomes 2.99.
        const double H = IntPart((level(storey) - level(wall.Get(VM::BottomStorey))) * 100) / 100;
        // Beam connection: the largest panel shear of the seismic cases.
        double vpx = 0;
        // kx remembers the case that gave the largest shear, because the friction force below
        // takes its axial force from the same pair of cases. It stays 9 if all shears are zero.
        int kx = 9;
        for (int c = 9; c <= 12; ++c)
            for (const double v : {std::fabs(wall.Get(VM::ShearX, c)), std::fabs(wall.Get(VM::ShearY, c))})
                if (v > vpx) {
                    vpx = v;
                    kx = c;
                }
        // Column connection; without a length between the columns no demand.
        double vpy = 0;
        for (int c = 9; c <= 12; ++c) {
            vpy = std::max(vpy, engineering::PanelConnectionShear(wall, beam, c, Lc));
        }
        const double t = e.Width;
        const double vc1 = 5 * fcd * t / 1000, vc2 = 0.85 * fctd * t * 25 / 1000;
        // The weaker of the two rib limits counts. With fcd = 130, fctd = 10 and t = 25, vc1 is
        // 16.25 and vc2 is 5.31, so vb is 5.31.
        const double vb = vc2 > vc1 ? vc1 : vc2;
        const auto area = [&](std::int32_t c) {
            const model::ColumnEntry& ce = c >= 1 && c <= 15001 ? m.ColumnTable[c] : model::ColumnEntry{};
            return static_cast<double>(ce.SizeX) * ce.SizeY;
        };
        const double a1 = area(c1), a2 = area(c2);
        // The smaller edge column governs for both connections.
        const double ac = a1 > a2 ? a2 : a1;
        const double vk = 0.85 * fctd * ac / 1000;
        const int direction = e.LineAxis < 2001 ? 2 : 1;
        double d1b, n1b, d2b, n2b;
        EdgeColumnBars(c1, direction, t, d1b, n1b);
        EdgeColumnBars(c2, direction, t, d2b, n2b);
        // Dividing by 127.3 turns count times diameter squared, in mm, into cm2: 4 bars of 16 give
        // 4 × 256 / 127.3 = 8.04.
        const double as1 = n1b * d1b * d1b / 127.3, as2 = n2b * d2b * d2b / 127.3;
        // Diameter, count and area must come from the same column, the one with less steel; on a
        // tie it is the first. If one column has no bars, the bar share vrebar is 0.
        const double d = as1 > as2 ? d2b : d1b, n = as1 > as2 ? n2b : n1b, as = as1 > as2 ? as2 : as1;
        const RodCapacity rod = RodShearCapacity(rodDiameter, gov);
        const double vr = rod.Capacity;
        const double vrebar = fyd * as / 1000;
        // Half a metre of the height is left out before dividing by the spacing in centimetres: H
        // = 3.00 and a spacing of 30 give 250 / 30, so 8 ribs.
        double nC = IntPart(100 * (H - 0.5) / rodSpacing);
        if (stored.Get(KR::ColumnRibCount) > 0) nC = stored.Get(KR::ColumnRibCount);
        // Rods cover what ribs and column bars leave of the demand. The rib count is the lower
        // limit and is applied last, so a stored 5 rods with 8 ribs still becomes 8.
        double mC = RodsFor(vpy - vb * nC - vrebar, vr);
        if (stored.Get(KR::ColumnRodCount) > 0) mC = stored.Get(KR::ColumnRodCount);
        if (mC < nC) mC = nC;
        const double vC = vb * nC + vr * mC + vrebar;
        const auto larger = [&](int a, int b) {
            const double va = std::fabs(wall.Get(VM::AxialForce, a)), vb2 = std::fabs(wall.Get(VM::AxialForce, b));
            return va > vb2 ? va : vb2;  // the second case on a tie
        };
        const double ne = kx < 11 ? larger(9, 10) : larger(11, 12);
        // ne is a magnitude, the larger one of the governing pair of cases. An axial force of 30
        // in case 1 and ne = 10 give 1.4 × 20 = 28.
        const double F = 1.4 * std::fabs(wall.Get(VM::AxialForce, 1) - ne);
        // One rib for each full half metre of clear length: 4.6 gives 9.
        double nB = IntPart(ln / 0.5);
        if (stored.Get(KR::BeamRibCount) > 0) nB = stored.Get(KR::BeamRibCount);
        double mB = RodsFor(vpx - vb * nB - vk - F, vr);
        if (mB < nB) mB = nB;
        // Unlike at the columns, the stored rod count comes after the lower limit, so a stored 5
        // stays 5 even with 9 ribs.
        if (stored.Get(KR::BeamRodCount) > 0) mB = stored.Get(KR::BeamRodCount);
        const double vB = vb * nB + vr * mB + vk + F;

        const std::string materialText = "       C" + common::FormatNum(ms.ConcreteClassStrength[gov] / 10, "###0") + "   fcd=" +
                                         N(fcd * k) + "   fctd=" + N(fctd * k) + su;
        // Tests the same flag as EdgeColumnBars, so the zero bars returned without existing data
        // are printed as a note instead of as numbers.
        const std::string barText = RetrofitFlags().ExistingRebarData == 0
                                        ? Lang("Mevcut kolon donatilari verilmemis", "Current column rebar not available")
                                        : common::StrDot(n) + "ø" + common::StrDot(d) + " As=" + N(as) + " cm2";
        std::string top = "Ú", bottom = "À";
        for (int z = 0; z < 103; ++z) {
            top += "Ä";
            bottom += "Ä";
        }
        PrintConvertedLine(top + "¿");
        BlockLine("¡P" + column_wall::MemberLabel(e.Number, m.BeamDivisor) +
                      Lang(" PANELİ GÜÇLENDİRME KESME KONTROLU", " SHEAR CHECK IN PANEL REFROFITTING") + materialText,
                  1);
        BlockLine(Lang("¡Bir dişin kesme kuvveti kapasitesi:", "¡shear force capacity for single rib:"));
        BlockLine("¡Vc1=" + N(fcd * k) + "×" + N(t) + "× 5 =" + N(vc1 * f) + fu + "    Vc2=0.85×" + N(fctd * k) + "×" + N(t) + "×25=" +
                  N(vc2 * f) + fu + "   >>  Vb=" + N(vb * f) + fu);
        BlockLine(Lang("¡Kolon bağlantısı kesme kontrolu:    Vpy=", "¡shear check for column conn.   :    Vpy=") + N(vpy * f) + fu, 1);
        BlockLine(Lang("¡Bir kenar kolonun kesme kuvveti kapasitesi:", "¡shear force capacity of edge column       :") +
                  "  Vk= 0.85 x " + N(fctd * k) + "×" + N(ac) + " =" + N(vk * f) + fu);
        BlockLine(Lang("¡Kolon donatısı=", "¡Column rebar = ") + barText);
        BlockLine("¡V=" + common::StrDot(nC) + "×" + N(vb * f) + " (diş)+" + common::StrDot(mC) + "×" + N(vr * f) + Lang(" (rot)+", " (rot)+") +
                  N(vrebar * f) + Lang(" (donati) =", " (rebar) = ") + N(vC * f) + ">" + N(vpy * f) + fu);
        BlockLine(Lang("¡Kiriş bağlantısı kesme kontrolu:    Vpx=", "¡Beam connection shear control  :    Vpx=") + N(vpx * f) + fu, 1);
        BlockLine(Lang("¡Sürtünme kuvveti= 1.4 x (Ng - Ne) = ", "¡Friction force  = 1.4 x (Ng - Ne) = ") +
                  common::FormatNum(F * f, "####0.##") + fu);
        BlockLine("¡V=" + common::StrDot(nB) + "×" + N(vb * f) + " (diş)+" + common::StrDot(mB) + "×" + N(vr * f) + " (rot)+" + N(vk * f) +
                  Lang(" (kolon) +", " (colum) +") + N(F * f) + Lang(" (sürtünme) =", " (friction) =") + N(vB * f) + ">" + N(vpx * f) + fu);
        PrintConvertedLine(bottom + "Ù");
    }
}

}  // namespace dralip::retrofit
