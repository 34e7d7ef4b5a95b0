// The axes and column axis tables of the general building data.

#include "dralip/chapters/general/axis_tables.h"

#include <algorithm>
#include <array>

#include "common/helpers/axis_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/load_combinations.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"

namespace dralip {

namespace {

// Element 0 is the closing line of the open table; 1..4 are the engine's
// repeat lines.
using RepeatLines = std::array<std::string, 5>;

// Copies the four heading lines into the engine, leaving out the closing line in element 0, which
// the table code prints itself before a page change. These are copies, so a table that alters its
// lines later has to call this again.
void Store(const RepeatLines& lines) {
    for (long k = 1; k <= 4; ++k) Engine.TableRepeatLines[k] = lines[static_cast<std::size_t>(k)];
}

void Title(const std::string& text) {
    Engine.LineY += 3;
    PrintLine(text, Engine.LineX, Engine.LineY, 10, 1);
}

// LineY grows down the page, so this is true once less than the given room is left. With a usable
// height of 270 and room 10 it turns true above 260, not at 260 itself.
bool NearBottom(double room) { return Engine.LineY > Engine.UsablePageHeight - room; }

// The bottom edge of the X table alone, 32 bytes long with segments of 5, 6, 8 and 8. It has to
// match the widths in PrintAxisTables and the row built by XRow.
const char* const XClosing = "\xC0\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9";

std::string Name4(const std::string& name) { return common::PadRight(name, 4); }

// A row is exactly 32 characters when its fields fit: cells of 5, 6, 8 and 8 and five bars.
// PrintAxisTables relies on this when it puts 32 blanks in place of a missing X row.
std::string XRow(long i) {
    const common::AxisEntry& a = common::Axes.XAxisTable[i];
    return "\xA1" + FieldNum(i, 3, 0) + "  \xA1  " + Name4(a.AxisLabel) + "\xA1 " + FieldNum(a.Coefficient1, 6, 2) + " \xA1 " +
           FieldNum(a.Coefficient2, 6, 2) + " \xA1";
}

// The seven leading blanks are the gap between the tables, so the result can be appended directly
// to an X row, to an X closing line or to 32 blanks.
std::string YRow(long i) {
    const common::AxisEntry& a = common::Axes.YAxisTable[i];
    return "       \xA1 " + FieldNum(i, 3, 0) + " \xA1  " + Name4(a.AxisLabel) + "\xA1 " + FieldNum(a.Coefficient1, 6, 2) + " \xA1 " +
           FieldNum(a.Coefficient2, 6, 2) + " \xA1";
}

// Draws the same frame rule twice on one line. For the axis tables that is 32 + 7 + 32 = 71
// characters, which is the basis of the cuts made at a page change.
std::string Pair(FrameLine kind, std::initializer_list<int> widths, int gap) {
    const std::string one = FrameRule(kind, widths);
    return one + std::string(static_cast<std::size_t>(gap), ' ') + one;
}

}  // namespace

// The Y range is tested first because a Y id is above 1000 as well. The padding comes before the
// cut, so at width 4 the id 1003 gives "3X  " and 2012 gives "12Y ". A negative width counts as 0
// and returns an empty text.
std::string AxisIdText(long id, int width) {
    std::string text;
    if (id > 2000) text = std::to_string(id - 2000) + "Y";
    else if (id > 1000) text = std::to_string(id - 1000) + "X";
    else text = std::to_string(id) + " ";
    text += "    ";
    return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

// One row index runs over both tables. Each half prints its axis, then its closing edge, then
// nothing more, while the longer table goes on. With 2 X axes and 4 Y axes, row 3 holds the X
// closing edge beside Y axis 3, and row 5 holds 32 blanks and the Y closing edge.
void PrintAxisTables() {
    const long nx = model::Model.XAxisCount;
    const long ny = model::Model.YAxisCount;
    if (NearBottom(100)) PrintPageHeader(1);
    Title(Converted(Text(" YAPI AKS BİLGİLERİ", " BUILDING AXES DATA")));
    Engine.LineY += 1;
    WriteTextLine("");
    const std::initializer_list<int> widths = {5, 6, 8, 8};
    RepeatLines lines;
    lines[1] = Converted(Text(" X yönü aks  bilgileri                  Y yönü aks  bilgileri          ",
                              " X dir. axis data                       Y dir. axis data               "));
    lines[2] = Converted(Pair(FrameLine::Top, widths, 7));
    lines[3] = Converted(Text("¡ no  ¡ isim ¡   Ax   ¡   Bx   ¡       ¡ no  ¡ isim ¡   Ay   ¡   By   ¡",
                              "¡ no  ¡ name ¡   Ax   ¡   Bx   ¡       ¡ no  ¡ name ¡   Ay   ¡   By   ¡"));
    lines[4] = Converted(Pair(FrameLine::Separator, widths, 7));
    lines[0] = Pair(FrameLine::Bottom, widths, 7);
    Store(lines);
    for (int k = 1; k <= 4; ++k) BodyLine(lines[static_cast<std::size_t>(k)]);
    const std::string yClosing = std::string(7, ' ') + XClosing;
    // These flags record that a table already has its bottom edge, whether from a normal row or
    // from a page change, so that the edge is not drawn a second time.
    bool xClosed = false, yClosed = false;
    // Each table closes with its own bottom line on the row after its last
    // axis; a row past both tables that falls at the page bottom is printed
    // (its closing pieces, or blanks once both are closed), so the loop may
    // run one row further.
    const long last = std::max(nx, ny) + 2;
    for (long i = 1; i <= last; ++i) {
        const bool pastBoth = i > nx && i > ny;
        const bool atBottom = NearBottom(10);
        // At a page change, element 0 closes the open tables on the old page, the header follows,
        // and elements 1 to 4 repeat the headings. A table whose last axis was just printed is
        // marked closed after element 0 is out, so it gets its edge on the old page but no heading
        // on the new one.
        if (atBottom && !pastBoth) {
            for (std::size_t k = 0; k <= 4; ++k) {
                if (k >= 1) {
                    if (i == nx + 1) xClosed = true;
                    if (i == ny + 1) yClosed = true;
                }
                std::string& line = lines[k];
                // Keeps the half that is still open. With X finished, the last 33 characters move
                // behind 38 blanks and stay in their columns, since 38 + 33 = 71; with Y finished,
                // the first 35 are kept. Repeating either cut on a later page changes nothing.
                // Both tables cannot be closed here, because at least one still has an axis to
                // print.
                if (xClosed && line.size() > 33) line = std::string(38, ' ') + line.substr(line.size() - 33);
                else if (yClosed) line = line.substr(0, 35);
                if (!line.empty()) BodyLine(line);
                if (k == 0) PrintPageHeader(1);
            }
            Store(lines);
        }
        if (!(atBottom && pastBoth)) {
            // Tables of equal length end on the same row, so the complete bottom line serves both
            // and the loop is done.
            if (i == nx + 1 && i == ny + 1) {
                BodyLine(lines[0]);
                break;
            }
            if (i > nx + 1 && i > ny + 1) break;
        }
        std::string line;
        if (i > nx) {
            if (i == nx + 1 && !xClosed) {
                line = XClosing;
                xClosed = true;
            } else {
                line = std::string(32, ' ');
            }
            if (i <= ny) line += YRow(i);
            else if (i == ny + 1 && !yClosed) {
                line += yClosing;
                yClosed = true;
            }
        } else if (i > ny) {
            line = XRow(i);
            if (i == ny + 1 && !yClosed) {
                line += yClosing;
                yClosed = true;
            }
        } else {
            line = XRow(i) + YRow(i);
        }
        BodyLine(line);
        if (i > nx + 1 && i > ny + 1 && xClosed && yClosed) break;
    }
    WriteTextLine("");
    WriteTextLine("");
}

void PrintColumnAxisTable() {
    const model::ProjectModel& m = model::Model;
    const long n = m.NodeCount;
    if (n == 0) return;
    // Estimates the height as half the column count, since two columns share a row, plus 5 lines,
    // at 3 units each: 20 columns need (10 + 5) · 3 = 45. A table taller than a page still starts
    // on a new one and is then split in the loop below.
    if (NearBottom((n / 2.0 + 5) * 3)) PrintPageHeader(1);
    Title(Converted(Text("1. KAT KOLONLARI AKS BİLGİLERİ", "1.STORY COLUMNS AXIS DATA     ")));
    const std::initializer_list<int> widths = {8, 6, 6, 6, 6, 8};
    RepeatLines lines;
    lines[1] = Converted(Pair(FrameLine::Top, widths, 6));
    lines[2] = Converted(Text("¡Kolon no¡X aksı¡Y aksı¡  dx  ¡  dy  ¡alt yük.¡      ¡Kolon no¡X aksı¡Y aksı¡  dx  ¡  dy  ¡alt yük.¡",
                              "¡Colum no¡X axis¡Y axis¡  dx  ¡  dy  ¡bot lev.¡      ¡Colum no¡X axis¡Y axis¡  dx  ¡  dy  ¡bot lev.¡"));
    lines[3] = Converted(Pair(FrameLine::Separator, widths, 6));
    lines[0] = Converted(Pair(FrameLine::Bottom, widths, 6));
    Store(lines);
    for (int k = 1; k <= 3; ++k) BodyLine(lines[static_cast<std::size_t>(k)]);
    // Builds one half of a row. Past the last column it returns an empty frame of the same width,
    // which fills the right half when the count is odd.
    auto cell = [&](long j) -> std::string {
        if (j > n) return "\xA1        \xA1      \xA1      \xA1      \xA1      \xA1        \xA1";
        const model::NodeEntry& e = m.NodeTable[j];
        // Ids below 1000 lack the direction offset that AxisIdText reads, so it is added here: 3
        // becomes 1003 and prints as "3X" for the X axis, or becomes 2003 and prints as "3Y" for
        // the Y axis.
        const long xid = e.XAxisId < 1000 ? e.XAxisId + 1000 : e.XAxisId;
        const long yid = e.YAxisId < 1000 ? e.YAxisId + 2000 : e.YAxisId;
        return "\xA1 " + FieldNum(static_cast<double>(m.ColumnDivisor) + j, 5, 0) + "  \xA1 " + AxisIdText(xid, 4) + " \xA1 " +
               AxisIdText(yid, 4) + " \xA1" + FieldNum(e.OffsetX / 10.0, 6, 1) + "\xA1" + FieldNum(e.OffsetY / 10.0, 6, 1) + "\xA1 " +
               FieldNum(e.V6, 6, 2) + " \xA1";
    };
    for (long i = 1; i <= n; i += 2) {
        // The table is closed on the old page and its three heading lines are printed again on the
        // new one before the row goes out.
        if (NearBottom(10)) {
            BodyLine(lines[0]);
            PrintPageHeader(1);
            for (int k = 1; k <= 3; ++k) BodyLine(lines[static_cast<std::size_t>(k)]);
        }
        BodyLine(cell(i) + "      " + cell(i + 1));
    }
    BodyLine(lines[0]);
}

// Starts a new page unless 6 units per storey plus 15 remain, for example 75 for ten storeys. The
// repeat lines are emptied before the next chapter runs, because the headings of the column table
// would otherwise stay stored in the engine.
void EndGeneralBuildingData() {
    if (NearBottom(6.0 * model::Model.StoreyCount + 15)) PrintPageHeader(0);
    for (long k = 1; k <= 4; ++k) Engine.TableRepeatLines[k].clear();
    WriteTextLine("");
    RunChapter("PrintStoreyDiaphragms");
}

}  // namespace dralip
