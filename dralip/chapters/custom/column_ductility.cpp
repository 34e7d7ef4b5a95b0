/*
 * Prints one row for each column in member order: its section, its axial forces and the ratios of
 * the load sums to Ac·fck, each beside its limit. PrintColumnDuctilityAreaControl drives the page
 * and sends headings, rows and closing rules through Cut and Line, which moves the shared print
 * position Engine.LineY. The material and polygon helpers pass their results through shared state
 * as well, so a row has to select its material and load its outline before it reads a strength or
 * an area.
 */
#include "dralip/chapters/custom/column_ductility.h"

#include <cmath>
#include <unordered_map>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/outline_points.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip {

namespace {

constexpr double Left = 10;
constexpr std::size_t ShortLine = 88;

using VM = model::VerticalMemberRecord;

// Pads with blanks or cuts off the end, so that a field has exactly this width and the borders
// stay in line whatever the text.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Without the earthquake-free check a line keeps its first 88 characters
// and its closing character.
std::string Cut(const std::string& line, bool full) {
    // A whole rule has 110 characters. The 88 kept end with the second field of width 20 and the
    // closing character makes 89, so just the gravity field drops out. Shorter lines pass
    // unchanged, which also keeps back() away from an empty string.
    if (full || line.size() <= ShortLine) return line;
    return line.substr(0, ShortLine) + line.back();
}

std::string Rule(char left, char joint, char right) {
    std::string r(1, left);
    // The widths must match the fields the row builder below joins. They add up to 101; the left,
    // seven joint and right characters bring the rule to 110, the length ShortLine is measured
    // against.
    const int widths[] = {6, 11, 8, 8, 8, 20, 20, 20};
    for (int i = 0; i < 8; ++i) {
        r.append(static_cast<std::size_t>(widths[i]), '\xC4');
        r += i == 7 ? right : joint;
    }
    return r;
}

void Line(const std::string& text, bool convert) {
    Engine.LineY += 3;
    double x = Left;
    int offset = 0;
    PrintLine(convert ? ConvertTurkishChars(text, offset) : text, x, Engine.LineY, 8, 0);
}

std::string CodeName() {
    switch (model::Options.SeismicCodeIndex()) {
        case 6: return "TBDY2018";
        case 8: return "IBC2015";
        default: return "TDY2007";
    }
}

// The title and column heads come on every page of the table, the formula lines only when first is
// set. The title is printed at the Engine.LineY found on entry, so the page header has to come
// before it.
void Heading(const DuctilityLimits& l, bool first) {
    const bool full = l.EarthquakeFree;
    Engine.LineX = Left;
    double x = Left;
    PrintLine(common::LangText(" KOLON SUNEKLILIK ALAN KONTROLU", " COLUMN DUCTILITY AREA CONTROL"), x, Engine.LineY, 10, 1);
    if (first) {
        Engine.LineY += 4;
        x = Left;
        int offset = 0;
        PrintLine(ConvertTurkishChars("  1.4·Ng + 1.6·Nq / (Ac·fck) < " + common::FormatNum(l.Design, "0.0#") + "  TS500,    Ng + Nq + Ne / (Ac·fck) < " +
                                          common::FormatNum(l.SeismicColumn, "0.0#") + " " + CodeName() + ",   Nq= Cqa·NQ",
                                      offset),
                  x, Engine.LineY, 8, 0);
        if (model::Options.SeismicCodeIndex() == 6) Line("  Ne = Ned + 0.30·2/3·Sds·Ng   TBDY2018 - 4.4.4", false);
    }
    Line(Cut(Rule('\xDA', '\xC2', '\xBF'), full), true);
    const model::CodeTableState& c = model::CodeTables;
    // The head is built from the same CodeTables factors the rows multiply by, so the two agree
    // when the factors change.
    const std::string design = rt::LTrim(common::StrDot(c.DesignDeadFactor)) + "·Ng+" + rt::LTrim(common::StrDot(c.DesignLiveFactor)) + "·Nq";
    Line(Cut(common::LangText("¡Kolon ¡  Boyut    ¡   Ng   ¡   Nq   ¡   Ne   ¡", "¡Column¡  Size     ¡   Ng   ¡   Nq   ¡   Ne   ¡") + Fit(design, 20) +
                 "¡" + Fit("Ng + Nq + Ne", 20) + "¡" + Fit(full ? "Ng + Nq" : "", 20) + "¡",
             full),
         false);
    // The heads carry the column limits. The limit inside a wall's cell is the wall's own and can
    // differ from the head above it.
    Line(Cut("¡      ¡           ¡        ¡        ¡        ¡ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ<" + common::FormatNum(l.Design, "0.00") + "¡ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ<" +
                 common::FormatNum(l.SeismicColumn, "0.00") + "¡ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ<" + common::FormatNum(l.GravityColumn, "0.00") + "¡",
             full),
         false);
    const std::string unit = model::Options.ForceUnitText;
    Line(Cut("¡      ¡           ¡  " + unit + "  ¡  " + unit + "  ¡  " + unit +
                 "  ¡  (Ac·fck)          ¡ (Ac·fck)           ¡ (Ac·fck)           ¡",
             full),
         false);
    Line(Cut(Rule('\xC3', '\xC5', '\xB4'), full), true);
}

void Bottom(bool full) { Line(Cut(Rule('\xC0', '\xC1', '\xD9'), full), true); }

bool HasConcreteColumn() {
    const model::ProjectModel& m = model::Model;
    // One column with a steel class below 6 or equal to 9 is enough; an empty column table gives
    // false. The search leaves its last material selected in common::Materials, so each row
    // selects its own again.
    for (long i = 1; i <= m.ColumnTotal && i <= decltype(m.ColumnTable)::Upper; ++i) {
        common::SetElementMaterial(m.ColumnTable[i].MaterialNumber);
        const int steel = common::Materials.CurrentSteelClass;
        if (steel < 6 || steel == 9) return true;
    }
    return false;
}

}  // namespace

std::string RatioCell(double ratio, double limit) {
    // The comparison uses the unrounded ratio: 0.504 against 0.50 prints as "0.50 > 0.50" and
    // counts as over the limit.
    const bool over = ratio > limit;
    return common::FormatNum(ratio, "0.00") + (over ? " > " : " < ") + common::FormatNum(limit, "0.00") + (over ? " ñ" : " ò");
}

double LiveLoadParticipation(int permille, int reductionOptions) {
    // With the bit set, 850 gives 0.85, while 0 and 1200 fall outside the range and give 1, the
    // full live load. Without the bit the stored value is not used.
    if (!model::LiveLoadReductionOfVerticalMembers(reductionOptions)) return 1;
    const double q = permille / 1000.0;
    return q > 0 && q <= 1 ? q : 1;
}

void PrintColumnDuctilityAreaControl(const DuctilityLimits& l) {
    const model::ProjectModel& m = model::Model;
    if (!HasConcreteColumn()) return;
    const bool full = l.EarthquakeFree;
    const model::CodeTableState& codes = model::CodeTables;
    const double kf = model::Options.ForceUnitFactor;
    // The polygon column of a member number, found once.
    std::unordered_map<std::int32_t, long> polygonOf;
    // emplace keeps the first entry when a number occurs twice.
    for (long i = 1; i <= m.PolygonColumnCount && i <= decltype(m.PolygonColumnTable)::Upper; ++i) polygonOf.emplace(m.PolygonColumnTable[i].Number, i);

    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    Heading(l, true);
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t i = Engine.MemberOrderList[k];
        // The first entry that is no usable column ends the table, so nothing behind such an entry
        // is printed.
        if (i <= 0 || i > decltype(m.ColumnTable)::Upper || m.ColumnTable[i].Number == 0) break;
        const model::ColumnEntry& c = m.ColumnTable[i];
        const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
        // The remainder picks the node whose Kind gives the shape: with a divisor of 100, column
        // 305 uses node 5. A remainder of 0 has no node and gets shape 0.
        const std::int32_t number = c.Number - (c.Number / divisor) * divisor;
        // Tested before the row, so that the row and the closing rule still fit on the page. A
        // text file has no page breaks here.
        if (Engine.LineY > Engine.UsablePageHeight - 25 && Engine.OutputMode != OutputTextFile) {
            Bottom(full);
            PrintPageHeader(1);
            Heading(l, false);
        }
        Engine.LineX = Left;
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        // Must come before the fck lookup below, which reads the concrete class this call selects.
        common::SetElementMaterial(c.MaterialNumber);
        const double cqa = LiveLoadParticipation(r.Get(VM::LiveLoadPermille), column_wall::ColumnWallSettings.LiveLoadReductionOptions);
        const int shape = number >= 1 && number <= decltype(m.NodeTable)::Upper ? m.NodeTable[number].Kind : 0;
        double area = 0;
        std::string size;
        if (shape == 1) {
            area = static_cast<double>(c.SizeX) * c.SizeY;
            size = Fit(std::to_string(c.SizeX) + "×" + std::to_string(c.SizeY), 11);
        } else if (shape == 2) {
            // SizeX is the diameter: 50 gives 50 · 3.14 · 50 / 4 = 1962.5.
            area = c.SizeX * 3.14 * c.SizeX / 4;
            size = Fit(Fit(" D=" + std::to_string(c.SizeX), 8), 11);
        } else if (shape == 3) {
            const auto it = polygonOf.find(c.Number);
            if (it != polygonOf.end()) {
                // Loads the shared work polygon that PolygonAreaCentroid measures next; in the
                // other order the area would belong to an earlier outline.
                dralip::LoadElementPolygon(m.PolygonColumnTable[it->second].OutlineTag);
                float a = 0, iy = 0, ix = 0, ixy = 0;
                common::PolygonAreaCentroid(a, iy, ix, ixy);
                area = a;
            }
            size = "Polygon    ";
        } else {
            // A shape without a rule has no section: its ratios stay blank.
            size = std::string(11, ' ');
        }
        // A known shape without an area, such as a polygon column with no entry, is divided by 1.
        // Its ratios come out very large instead of blank, unlike those of an unknown shape.
        if (shape >= 1 && shape <= 3 && area == 0) area = 1;
        const double fck = common::Materials.CurrentConcreteClass >= 0 && common::Materials.CurrentConcreteClass <= 20
                               ? common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass]
                               : 0;
        const double ng = r.Get(VM::AxialForce, 1), nqBase = r.Get(VM::AxialForce, 2);
        double ned = 0;
        // Takes the largest magnitude of the four results, so Ned is never negative whatever their
        // signs.
        for (int s = 9; s <= 12; ++s) ned = std::max(ned, static_cast<double>(std::fabs(r.Get(VM::AxialForce, s))));
        double ne = ned;
        const int vertical = AnalysisInputs.VerticalSeismicOption;
        // With a spectral value of 1.0 and Ng = 100 this adds 0.30 · 2/3 · 100 = 20. Option 2 adds
        // 30 percent of result 20 with its sign; any other option leaves Ned alone.
        if (vertical == 1) ne = ned + 0.30 * (2.0 / 3.0) * m.SpectralAccelerationS * ng;
        else if (vertical == 2) ne = ned + 0.30 * r.Get(VM::AxialForce, 20);
        const double nq = cqa * nqBase;
        // The wall marker: the seismic limit of walls from a marker of 1 up,
        // the gravity limit and the label of walls for any marker but 0.
        const int marker = r.Get(VM::WallDirection);
        const bool wall = marker != 0;
        const auto cell = [&](double sum, double limit) {
            // No section or no concrete strength: no ratio.
            if (area <= 0 || fck <= 0) return std::string("-");
            // A sum of 100, an area of 2500 and an fck of 250 give 1000 · 100 / 2500 / 250 = 0.16.
            // The forces go in without kf, so the ratios do not depend on the printed force unit.
            return RatioCell(1000 * sum / area / fck, limit);
        };
        const std::string label = common::ElementLetter("S") + Fit(common::ElementName(c.Number, divisor), 5);
        std::string line = "¡" + Fit(label, 6) + "¡" + size + "¡" + FieldNum(ng * kf, 8, 2) + "¡" + FieldNum(nq * kf, 8, 2) + "¡" + FieldNum(ne * kf, 8, 2) + "¡" +
                           Fit("     " + cell(codes.DesignDeadFactor * ng + codes.DesignLiveFactor * nq, l.Design), 20) + "¡" +
                           Fit("     " + cell(ng + nq + ne, marker < 1 ? l.SeismicColumn : l.SeismicWall), 20) + "¡" +
                           Fit((wall ? common::LangText("Perde: ", "Swall: ") : common::LangText("Kolon: ", "Column:")) +
                                   cell(ng + nq, wall ? l.GravityWall : l.GravityColumn),
                               20) +
                           "¡";
        // The gravity cell is built in any case; Cut removes it when the earthquake-free check is
        // off.
        Line(Cut(line, full), true);
    }
    Bottom(full);
}

}  // namespace dralip
