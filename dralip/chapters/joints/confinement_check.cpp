/*
 * Prints the column chapter in two parts: the shear strength table, then, when a confinement
 * option is set, a framed table that sets the ties of each eligible column against the required
 * amount. PrintColumnConfinementCheck builds the print order, makes sure that some column takes
 * part, finds the last such column and prints three rows per column. ColumnConfinementRows
 * supplies these rows as text and does not touch the print position, but it does set the current
 * material in the shared common::Materials. Output mode, tab, page and line position live in the
 * shared Engine, so the order of the print calls fixes the layout.
 */
#include "dralip/chapters/joints/confinement_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/general/report_lines.h"
#include "engineering/design/column_shear_strength.h"
#include "dralip/chapters/joints/column_shear_table.h"
#include "dralip/chapters/joints/confinement_picture.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/design/confinement_requirement.h"
#include "engineering/design/section_tie_legs.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::joints {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::FormatNum;
using common::LangText;

constexpr double Pi = 3.14159265358979;

// Tab 1 and the other tabs keep the chapter in these index entries.
constexpr int MemberTabEntry = 25, OtherTabEntry = 43;

// A number written as plain text, without the leading blank.
std::string Plain(double v) { return rt::LTrim(rt::Str(v)); }

// The frame line is 1 + 8 + 1 + 98 + 1 = 109 signs long. The rows must keep the same split, with
// the label in the first 8 places and the text after the tee, or the vertical lines no longer
// meet.
std::string Rule(char left, char tee, char right) {
    return std::string(1, left) + std::string(8, '\xC4') + tee + std::string(98, '\xC4') + right;
}

// The Turkish characters are converted only here, at print time, so the row builders must hand
// over unconverted text. The offset is needed for the call alone and its value is dropped.
void Line(const std::string& text) {
    int offset = 0;
    BodyLine(ConvertTurkishChars(text, offset));
}

void TableHead() {
    Line(Rule('\xDA', '\xC2', '\xBF'));
    Line(LangText("¡Kolon   ¡                Kontrol                                                                           ¡",
                  "¡Column  ¡                Control                                                                           ¡"));
    Line(Rule('\xC3', '\xC5', '\xB4'));
}

// Columns of material category 1: those whose material's steel class entry is neither 6 nor 8.
long ReinforcedColumnCount() {
    const model::ProjectModel& m = model::Model;
    long n = 0;
    // The loop stops at the smaller of the column total and the table's upper bound, so a total
    // beyond the table cannot read past it.
    for (std::int32_t c = 1; c <= m.ColumnTotal && c <= decltype(m.ColumnTable)::Upper; ++c) {
        const int material = m.ColumnTable[c].MaterialNumber;
        // Material numbers above 10 are not looked up in the table. They get class 0, which is
        // neither 6 nor 8, so such a column is counted.
        const int steel = material <= 10 ? static_cast<int>(common::Materials.MaterialTable[material].SteelClass) : 0;
        if (steel != 6 && steel != 8) ++n;
    }
    return n;
}

// The count, the search for the last column and the row builder all use this one test; if they
// differed, the closing frame line could be lost. Section kinds 1 and 2 take part by themselves,
// kind 3 only when the option bits admit polygon columns.
bool Eligible(std::int32_t column, const VM& col) {
    if (col.Get(VM::PanelLink) != 0 || col.Get(VM::WallDirection) != 0) return false;
    const std::int32_t kind = ColumnSectionKind(column);
    return kind == 1 || kind == 2 || (kind == 3 && model::PolygonColumnConfinementCheck(JointSettings.ConfinementOptions));
}

// A text file gets no picture and its line position stays put. On the printer the picture starts 4
// below the line and is 57 high, so the step of 63 leaves 2 free above the table.
void PlaceRulePicture() {
    if (Engine.OutputMode == OutputTextFile) return;
    const QImage picture = ConfinementRulePicture(JointSettings.ConfinementOptions);
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + 30, Engine.PageOffsetY + Engine.LineY + 4, 150.0, 57.0);
        Engine.LineY += 63;
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The counter goes up first because the slot, the line segment and the stored image must
        // all use the same number. The segment carries it plus 101: picture 1 is sent as 102.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = picture;
        Engine.LineY += 60;
    }
}

// The factor text brings its own leading blank, so a low axial force gives "> 2/3×Asw" and a high
// one "> Asw". The caller decides what equality means through the flag it passes.
std::string Verdict(bool satisfied, const std::string& factor, const std::string& name) {
    return satisfied ? ">" + factor + name + " \xF2" : " < " + factor + name + " \xF1";
}

}  // namespace

ConfinementRows ColumnConfinementRows(int column) {
    ConfinementRows out;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    VM col;
    VR bars;
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    if (!Eligible(column, col)) return out;
    out.Eligible = true;
    const int options = JointSettings.ConfinementOptions;
    const std::int32_t kind = ColumnSectionKind(column);
    const int material = e.MaterialNumber;
    // The element's material has to be set before the strengths are read, because the current
    // concrete, steel and stirrup classes below come from this shared state.
    common::SetElementMaterial(material);
    const common::MaterialState& mat = common::Materials;
    const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fyk = common::SteelStrength(mat.CurrentSteelClass);
    const double fywk = common::SteelStrength(mat.CurrentStirrupClass);
    const int steel = mat.CurrentSteelClass;
    const int materialKind = material <= 10 ? mat.MaterialTable[material].V5 : 0;
    // 11: the material texts.
    std::string concrete, steelText;
    // For example, fyk = 4200 gives " B420C" under code index 6 and " S420" under the others.
    const auto steelName = [&] {
        return fyk > 4000 && SeismicCodeIndex() == 6 ? " B" + FormatNum(fyk / 10, "###") + "C" : " S" + FormatNum(fyk / 10, "###");
    };
    // Classes below 6 and class 9 name both concrete and steel. Material kind 5 or class 6 names
    // the concrete alone, class 7 the steel alone, and in the remaining cases both texts stay
    // empty.
    if (steel < 6 || steel == 9) {
        concrete = " C" + FormatNum(fck / 10, "##");
        steelText = steelName();
    } else if (materialKind == 5 || steel == 6) {
        concrete = " B" + FormatNum(fck / 10, "##");
    } else if (steel == 7) {
        steelText = steelName();
    }
    // 13: the tie values.
    double phi = bars.Get(VR::TieDiameter);
    // A column without a stored tie diameter is checked with 8.
    if (phi == 0) phi = 8;
    double s = bars.Get(VR::TieSpacingConfined);
    // The confined-zone spacing comes first, then the general spacing, then 15. The spacing is a
    // divisor in the circular check, so it must not stay zero.
    if (s == 0) s = bars.Get(VR::TieSpacing);
    if (s == 0) s = 15;
    int legsX = 0, legsY = 0;
    engineering::RecordTieLegs(bars, e.SizeX, e.SizeY, legsX, legsY);
    const double Nd = std::max(std::fabs(bars.Get(VR::CaseAxialForceX(2))), std::fabs(bars.Get(VR::CaseAxialForceY(2))));
    // The distance to the tie is the cover less 1.5 but at least 1: a cover of 4 gives 2.5, a
    // cover of 2 gives 1 and not 0.5.
    const double c = std::max(JointSettings.ColumnCover - 1.5, 1.0);
    // The factor is Pi/4 divided by 100, which turns a diameter in mm into an area in cm²: 8 gives
    // 64 × 0.00785 = 0.5024.
    const double Asp = phi * phi * 0.00785;
    // 12: row 1.
    std::string row1 = "¡" + rt::Left(common::ElementLetter("S") + column_wall::MemberLabel(e.Number, m.ColumnDivisor) + rt::Space(8), 8) +
                       "¡" + LangText("Malz.E", "Mat.E") + Plain(material + 1) + concrete + steelText;
    if (kind == 1) row1 += ", b/d= " + Plain(e.SizeX) + "×" + Plain(e.SizeY);
    else if (kind == 2) row1 += ", D=" + Plain(e.SizeX);
    row1 += ", " + LangText("Etriye:í", "Stirrup:í") + Plain(phi) + "/" + Plain(s);
    // Blanks are added first and the row is then cut at 108, so the closing frame sign lands in
    // place 109, under the corner drawn by Rule. Text beyond 108 is lost, so a longer row text
    // loses its end.
    const auto finish = [](const std::string& row, int n) { return rt::Left(row + rt::Space(n), 108) + "¡"; };
    if (kind == 2) {
        // The second size D2 as the column table keeps it: the inner
        // diameter of a ring, else 0.
        const double D = e.SizeX, D2 = engineering::RingInnerDiameter(D, e.SizeY);
        const double Ac = (D - D2) * (D - D2) * Pi / 4, Ack = (D - D2 - 2 * c) * (D - D2 - 2 * c) * Pi / 4;
        // A section whose gross or core area vanishes gives no ratios.
        const bool sized = Ac > 0 && Ack > 0 && fck > 0 && fywk > 0;
        const double ratio = sized ? Nd * 1000 / (0.2 * Ac * fck) : 0;
        const bool low = ratio < 1;
        const double k = low ? 2.0 / 3.0 : 1.0;
        const std::string factor = low ? " 2/3×" : " ";
        row1 += ", Nd/(0.2×Ac×fck)=" + (sized ? FormatNum(ratio, "#0.##") : std::string("-")) +
                (low ? ", » ïs > 2/3× max(ï1,ï2)" : ", » ïs > max(ï1,ï2)");
        if (!sized) {
            out.Rows[0] = finish(row1, 50);
            out.Rows[1] = finish("¡        ¡ï1= -, ï2= -", 100);
            out.Rows[2] = finish("¡        ¡ï= -", 100);
            return out;
        }
        const engineering::SpiralRatioRules rules = engineering::ConfinementSpiralRatios(Ac, Ack, fck, fywk);
        // A rule whose bit is off counts as zero and so drops out of the maximum.
        const double rho1 = (options & 2) ? rules.Rho1 : 0, rho2 = (options & 8) ? rules.Rho2 : 0;
        const double required = std::max(rho1, rho2) * k;
        std::string row2 = "¡        ¡";
        if (options & 2)
            row2 += "ï1=0.45×[" + FormatNum(Ac, "######0") + "/" + FormatNum(Ack, "######0") + "-1]×(" + FormatNum(fck, "######0") + "/" +
                    FormatNum(fywk, "######0") + ")=" + FormatNum(rho1, "###0.####") + ", ";
        if (options & 8)
            row2 += "ï2= 0.012×(" + FormatNum(fck, "######0") + "/" + FormatNum(fywk, "######0") + ")=" + FormatNum(rho2, "###0.####");
        // This is the hoop length times the bar area, over the core volume within one spacing.
        // With D = 50, D2 = 0, c = 2.5, an 8 mm tie and s = 10 it is 74.97 / 15904 = 0.0047.
        const double rhoS = Pi * (D - c) * Asp / (Ack * s);
        std::string row3 = "¡        ¡";
        if ((options & 2) && (options & 8)) row3 += "max(ï1,ï2)=" + FormatNum(required, "###0.####") + ", ";
        // The comparison is strict, so a ratio equal to the required one fails. The required value
        // already contains the reduction by k.
        row3 += "ï=2ã×" + Plain(D - c) + "×" + FormatNum(Asp, "#####0.##") + "/(" + FormatNum(Ack, "#####0.##") + "×" + Plain(s) +
                ")=" + FormatNum(rhoS, "###0.####") + Verdict(rhoS > required, factor, "max(ï1,ï2)");
        out.Rows[0] = finish(row1, 50);
        out.Rows[1] = finish(row2, 100);
        out.Rows[2] = finish(row3, 100);
        return out;
    }
    // Polygon columns that the options admit also come this way and are checked as a rectangle of
    // SizeX by SizeY.
    const double bx = e.SizeX, by = e.SizeY;
    const double Ac = bx * by, Ack = (by - 2 * c) * (bx - 2 * c);
    const bool sized = Ac > 0 && Ack > 0 && fck > 0 && fywk > 0;
    // Nd is in tonnes and the strength in kg/cm², hence the 1000. With Nd = 100, a 50 × 50 section
    // and fck = 250 the ratio is 100000 / 125000 = 0.8, which is below 1, so the reduced
    // requirement applies.
    const double ratio = sized ? Nd * 1000 / (0.2 * Ac * fck) : 0;
    const bool low = ratio < 1;
    const double k = low ? 0.66 : 1.0;
    const std::string factor = low ? " 2/3×" : " ";
    row1 += ", X/Y kol:" + Plain(legsX) + "/" + Plain(legsY) + ", Nd/(0.2×Ac×fck)=" + (sized ? FormatNum(ratio, "#0.##") : std::string("-")) +
            (low ? ", » Ash > 2/3×Asw" : ", » Ash > Asw");
    // Without a gross area, a core area or a strength the rule formulas would divide by zero, so
    // the rows show dashes and the column still keeps its place in the table.
    if (!sized) {
        out.Rows[0] = finish(row1, 50);
        out.Rows[1] = finish("¡" + LangText("X yonu  ", "X dir.  ") + "¡Asw= -", 100);
        out.Rows[2] = finish("¡" + LangText("Y yonu  ", "Y dir.  ") + "¡Asw= -", 100);
        return out;
    }
    // The tie area rules get the factor 0.5 only from code index 6 on and when the high ductility
    // checks are off; otherwise they get 1.
    const double d = SeismicCodeIndex() >= 6 && HighDuctilityChecks() == 0 ? 0.5 : 1.0;
    const auto direction = [&](const char* turkish, const char* english, double bk, int legs) {
        const engineering::TieAreaRules rules = engineering::ConfinementTieAreas(s, bk, Ac, Ack, fck, fywk, d);
        const double Asw1 = (options & 1) ? rules.Asw1 : 0, Asw2 = (options & 4) ? rules.Asw2 : 0;
        const double required = std::max(Asw1, Asw2) * k;
        const double Ash = common::RoundUp(legs) * 0.00785 * phi * phi;
        std::string row = "¡" + LangText(turkish, english) + "¡bk=" + FormatNum(bk, "###0.##") + " cm, ";
        if (options & 1) row += "Asw1=" + FormatNum(Asw1, "#####0.##");
        if (options & 4) row += ", Asw2=" + FormatNum(Asw2, "#####0.##") + " » ";
        row += ((options & 1) && (options & 4)) ? "Asw=max(Asw1,Asw2)=" : " Asw=";
        // The margin of 0.005 is half of the last printed decimal. Four legs of 8 mm give 2.0096,
        // which passes against a required 2.01 because 2.0146 is larger.
        row += FormatNum(required, "#####0.##") + ", Ash=" + Plain(legs) + "×" + FormatNum(Asp, "#####0.##") + "=" +
               FormatNum(Ash, "#####0.##") + "cm²" + Verdict(Ash + 0.005 > required, factor, "Asw");
        return finish(row, 100);
    };
    out.Rows[0] = finish(row1, 50);
    // The X direction takes the core size along Y and the Y direction the one along X, each with
    // its own leg count. A 30 × 60 column with c = 2.5 has bk = 55 for X and 25 for Y.
    out.Rows[1] = direction("X yonu  ", "X dir.  ", by - 2 * c, legsX);
    out.Rows[2] = direction("Y yonu  ", "Y dir.  ", bx - 2 * c, legsY);
    return out;
}

void PrintColumnConfinementCheck() {
    if (ReinforcedColumnCount() == 0) return;
    const model::ProjectModel& m = model::Model;
    // The order list has to be built before the loops below walk through Engine.MemberOrderList.
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    column_wall::StartChapterEntry(Engine.CurrentTab == 1 ? MemberTabEntry : OtherTabEntry, "KOLON KESME GÜVENLİK KONTROLU",
                                   "COLUMN SHEAR DESIGN CHECK");
    PrintColumnShearTable();
    // With no rule in force the shear table stands alone.
    if (JointSettings.ConfinementOptions == 0) return;
    // 5: the count of the columns that take part.
    long count = 0;
    // Counting before the new page is opened avoids a page with a title and a head but no rows.
    for (std::int32_t c = 1; c <= m.ColumnTotal && c <= decltype(m.ColumnTable)::Upper; ++c) {
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        if (Eligible(c, col)) ++count;
    }
    if (count == 0) return;
    PrintPageHeader(0);
    std::string title = LangText(" KOLON SARILMA BÖLGESİ ENİNE DONATI KONTROLU", " CONTROL OF COLUMNS CONFINEMENT ZONES TRANSVERSE REINFORCEMENT");
    if (SeismicCodeIndex() == 6) title += "   TBDY2018-7.3.4";
    PrintLine(PrintableText(title), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 3;
    PlaceRulePicture();
    TableHead();
    // 9: the last column that takes part, in print order.
    const auto orderColumn = [&](long k) {
        // Zero marks the end of the list. An entry out of range or without a column number gives
        // zero too, and the search below stops at the first one.
        const std::int32_t c = Engine.MemberOrderList[k];
        return c > 0 && c <= decltype(m.ColumnTable)::Upper && m.ColumnTable[c].Number != 0 ? c : 0;
    };
    long last = 0;
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper && orderColumn(k) != 0; ++k) {
        VM col;
        rt::Get(model::ColumnFileNo, orderColumn(k), col);
        if (Eligible(orderColumn(k), col)) last = k;
    }
    for (long k = 1; k <= last; ++k) {
        const std::int32_t c = orderColumn(k);
        const ConfinementRows rows = ColumnConfinementRows(c);
        // Columns that take no part are passed over before anything is printed, so no separator
        // line is doubled.
        if (!rows.Eligible) continue;
        for (const std::string& row : rows.Rows) Line(row);
        if (k == last) {
            Line(Rule('\xC0', '\xC1', '\xD9'));
        } else if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 15) {
            Line(Rule('\xC0', '\xC1', '\xD9'));
            PrintPageHeader(1);
            TableHead();
        } else {
            Line(Rule('\xC3', '\xC5', '\xB4'));
        }
    }
}

}  // namespace dralip::joints
