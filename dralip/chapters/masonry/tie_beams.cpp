/*
 * Prints the two tie beam tables of masonry walls. A first pass over the beam table and the column
 * records decides whether there is anything to print; the tables then go storey by storey through
 * one shared routine that draws the frame and breaks pages. Horizontal cells are worked out from
 * the panel's size and length with a fixed reinforcement, vertical ones from the column's height
 * and its own rebar record. Output moves Engine.LineY down, and page breaks are tested against it.
 */
#include "dralip/chapters/masonry/tie_beams.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::masonry {

namespace {

using common::LangText;
using model::Model;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The range is tested before the table is indexed, so a material number outside 0 to 10 is simply
// not masonry. The exact float comparison holds because 6 is represented exactly.
bool MasonryKind6(std::int32_t m) { return m >= 0 && m <= 10 && Model.MaterialTable[m].SteelClass == 6.0f; }

// Reads the table unchecked: w must be a valid line number, as in the loops over 1 to BeamCount.
// V9 is later printed as the depth of the beam, so a depth of 19 gives no tie beam and 20 does.
bool HorizontalTieBeam(std::int32_t w) {
    const model::BeamEntry& e = Model.BeamTable[w];
    return e.V15 != 0 && MasonryKind6(e.MaterialNumber) && e.V9 > 19;
}

// A column at which at least one wall panel ends (counted by the start-up's
// member preparation).
bool WallEndColumn(std::int32_t c) {
    // InRange has to come first: it keeps an unprepared column number from indexing the array.
    return decltype(model::PreparedMembers.Columns)::InRange(c) && model::PreparedMembers.Columns[c].PanelBeamCount > 0;
}

// A column at the end of a masonry wall: walls end at it, its record names
// the wall panel whose end it is, and that wall's line is of a masonry
// material.
bool VerticalTieBeam(std::int32_t c, VM& col) {
    // Cheapest test first: the prepared counts are in memory, while the steps below read two
    // files. col is filled as soon as the column record is read, even when the answer is false, so
    // callers may use it only after true.
    if (!WallEndColumn(c)) return false;
    // The file length divided by the record length is the number of whole records; a column beyond
    // it has no record to read.
    if (c < 1 || c > rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength) return false;
    rt::Get(model::ColumnFileNo, c, col);
    // PanelLink is followed twice: in a column record it gives a panel number, in that panel's
    // record a beam table line. Both are range checked because they come from files.
    const std::int32_t panel = col.Get(VM::PanelLink);
    if (panel < 1 || panel > model::ResultFiles.PanelRecordCount) return false;
    VM wall;
    rt::Get(model::PanelFileNo, panel, wall);
    const std::int32_t line = wall.Get(VM::PanelLink);
    return line >= 1 && line <= decltype(Model.BeamTable)::Upper && MasonryKind6(Model.BeamTable[line].MaterialNumber);
}

// Drops the fraction towards zero; the callers pass values that are already whole.
std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }

// The cells converted for the printer font, padded and cut to their widths,
// between the frame glyphs.
std::string Row(const std::vector<std::string>& cells, const std::vector<int>& widths) {
    // Needs a width for each cell: widths is indexed by the cell's position, so a row may not have
    // more cells than the heading has columns.
    std::string s = "¡";
    for (std::size_t i = 0; i < cells.size(); ++i) s += quantity::PadPrintText(cells[i], widths[i]) + "¡";
    return s;
}

}  // namespace

TieBeamCells HorizontalTieBeamCells(int b, int h, float L, double cover, char mark) {
    TieBeamCells t;
    // Length in cm, cut down to a multiple of 5. For L = 3.27: 20 x 3.27 = 65.4, floor 65, times 5
    // = 325.
    const long lc = static_cast<long>(std::floor(20 * L)) * 5;
    t.Length = common::FormatNum(static_cast<double>(lc), "###0");
    t.Size = std::to_string(b) + "x" + std::to_string(h);
    t.Top = t.Bottom = std::string("3") + mark + "12  l=" + std::to_string(lc);
    // The stirrup runs inside the cover less 1.5 cm on each side, with 8 added before doubling.
    // For 25x30 and a cover of 2.5, c is 1 and the length is (23 + 28 + 8) x 2 = 118.
    const double c = cover - 1.5;
    const long ls = static_cast<long>(rt::RoundEven((b - 2 * c + h - 2 * c + 8) * 2));
    // Spaces of 15 cm plus one closing stirrup, from the uncut length: 327 / 15 = 21.8 gives 21 +
    // 1 = 22. A count of 1 is left out of the text, so the cell then starts with the mark.
    const long n = static_cast<long>(std::floor(100.0 * L / 15)) + 1;
    t.Stirrup = (n >= 2 ? std::to_string(n) : std::string()) + mark + "8/15 l=" + std::to_string(ls);
    return t;
}

void PrintMasonryTieBeams() {
    const std::int32_t beams = Model.BeamCount, columns = Model.ColumnCount;
    std::int32_t horizontal = 0;
    for (std::int32_t w = 1; w <= beams; ++w)
        if (HorizontalTieBeam(w)) ++horizontal;
    bool vertical = false;
    VM col;
    // Stops at the first hit, since only the existence of a vertical tie beam matters here; col is
    // a scratch record.
    for (std::int32_t c = 1; c <= columns && !vertical; ++c) vertical = VerticalTieBeam(c, col);
    if (horizontal == 0 && !vertical) return;
    const char mark = static_cast<char>(Engine.DiameterCharCode);
    const double cover = model::Options.Value[12][1];
    const std::int32_t storeys = std::min<std::int32_t>(Model.StoreyCount, 99);
    // Starts a new page when fewer than 100 units are left. The text file has no pages, so it
    // takes the small gap instead.
    if (Engine.LineY > Engine.UsablePageHeight - 100 && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    else Engine.LineY += 3;
    // Titles, frame and heading lines as they stand; only the cells are converted.
    PlainLine(LangText("YIĞMA DUVAR HATILLARI", "MASONARY WALL TIE BEAM"), 3, 10, 1);
    Engine.LineY += 2;
    // Draws one table. rows receives a print function and calls it once per line, so the page
    // break and the repeated title and heading live here and not in the two row loops. The widths
    // come from the heading text: changing a heading changes the cells with it.
    const auto table = [&](const std::string& title, const std::string& heading, const auto& rows) {
        const std::vector<int> widths = CellWidths(heading);
        const auto head = [&] {
            PlainLine(title, 3, 8, 1);
            TableHead(widths, heading, false);
        };
        head();
        rows(widths, [&](const std::vector<std::string>& cells) {
            PlainLine(Row(cells, widths));
            // Tested after the row is out, so the frame can still be closed on the old page before
            // the new one starts.
            if (Engine.LineY > Engine.UsablePageHeight - 10 && Engine.OutputMode != OutputTextFile) {
                PlainLine(FrameLine(widths, "À", "Á", "Ù"));
                PrintPageHeader(0);
                head();
            }
        });
        PlainLine(FrameLine(widths, "À", "Á", "Ù"));
    };
    if (horizontal > 0) {
        table(LangText("YIĞMA DUVAR YATAY HATILLARI", "MASONARY WALL HORIZONTAL TIE BEAM"),
              LangText("¡ Panel   ¡  Boy  ¡  Ebad   ¡ Üst donatı ¡ Alt donatı ¡     Etriye    ¡", "¡ Panel   ¡ Lenght¡  Size   ¡ Top rebar  ¡Bottom rebar¡     Stirrup   ¡"),
              [&](const std::vector<int>&, const auto& print) {
                  // The storey loop is outermost to group the rows by storey, whatever the order
                  // of the beam table.
                  for (std::int32_t s = 1; s <= storeys; ++s)
                      for (std::int32_t w = 1; w <= beams; ++w) {
                          const model::BeamEntry& e = Model.BeamTable[w];
                          // The storey is the whole part of number / divisor: 203 with divisor 100
                          // is storey 2. A divisor of 0 is raised to 1 to avoid dividing by zero.
                          if (!HorizontalTieBeam(w) || e.Number / std::max(Model.BeamDivisor, 1) != s) continue;
                          const float x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
                          const float x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
                          // Measured between the axis crossings at the two ends, with nothing
                          // taken off for supports.
                          const float L = static_cast<float>(common::Hypot(x2 - x1, y2 - y1));
                          const TieBeamCells t = HorizontalTieBeamCells(e.Width, e.V9, L, cover, mark);
                          print({"P" + common::ElementName(e.Number, Model.BeamDivisor), t.Length, t.Size, t.Top, t.Bottom, t.Stirrup});
                      }
              });
    }
    if (vertical) {
        if (Engine.LineY > Engine.UsablePageHeight - 50 && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
        table(LangText("YIĞMA DUVAR DÜŞEY HATILLARI", "MASONARY WALL VERTICAL TIE BEAM"),
              LangText("¡ Kolon   ¡  Boy  ¡  Ebad   ¡ Boyuna donatı ¡     Etriye    ¡", "¡ Column  ¡ Lenght¡  Size   ¡ Longitudinally¡     Stirrup   ¡"),
              [&](const std::vector<int>&, const auto& print) {
                  for (std::int32_t s = 1; s <= storeys; ++s)
                      for (std::int32_t c = 1; c <= columns; ++c) {
                          const model::ColumnEntry& e = Model.ColumnTable[c];
                          // Tested before VerticalTieBeam, which reads files, so columns of other
                          // storeys cost no reading in this pass.
                          if (e.Number / std::max(Model.ColumnDivisor, 1) != s) continue;
                          VM cr;
                          // Also fills cr, from which the height is taken below.
                          if (!VerticalTieBeam(c, cr)) continue;
                          VR r;
                          rt::Get(model::VerticalRebarFileNo, c, r);
                          const float H = cr.Get(VM::Height);
                          const long hc = static_cast<long>(std::floor(20 * H)) * 5;
                          const int n1 = r.Get(VR::MainBarCount), d1 = r.Get(VR::MainBarDiameter);
                          const int n2 = r.Get(VR::WebBarCount), d2 = r.Get(VR::WebBarCode);
                          // Equal diameters are merged: 4 and 2 bars of 14 give one group of 6.
                          // With 4 of 14 and 2 of 12 the second group follows after a plus sign,
                          // and it is dropped when its count or diameter is 0.
                          std::string bars = d1 == d2 ? Whole(n1 + n2) + mark + Whole(d1) : Whole(n1) + mark + Whole(d1);
                          if (d1 != d2 && n2 > 0 && d2 > 0) bars += "+" + Whole(n2) + mark + Whole(d2);
                          bars += "  l=" + Whole(static_cast<double>(hc));
                          const int sd = r.Get(VR::TieDiameter), ss = r.Get(VR::TieSpacing);
                          const double cc = cover - 1.5;
                          // Same perimeter rule as for the horizontal beams, with the column's own
                          // tie diameter in place of the fixed 8.
                          const long ls = static_cast<long>(rt::RoundEven((e.SizeX - 2 * cc + e.SizeY - 2 * cc + sd) * 2));
                          // No stirrup spacing: no count.
                          const long n = ss > 0 ? static_cast<long>(std::floor(100.0 * H / ss)) + 1 : 0;
                          const std::string stirrup = (n >= 2 ? Whole(static_cast<double>(n)) : std::string()) + mark + Whole(sd) + "/" + Whole(ss) + " l=" + Whole(static_cast<double>(ls));
                          print({"S" + common::ElementName(e.Number, Model.ColumnDivisor), common::FormatNum(static_cast<double>(hc), "###0"),
                                 std::to_string(e.SizeX) + "x" + std::to_string(e.SizeY), bars, stirrup});
                      }
              });
    }
}

}  // namespace dralip::masonry
