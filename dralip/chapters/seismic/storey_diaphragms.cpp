/*
 * Builds and prints a text chart of the diaphragm rows. StoreyDiaphragmChart numbers the groups of
 * linked rows, lays each group out in chart columns, and then turns the cell table into lines. The
 * layout depends on the finished group numbers, and the drawing depends on the finished cells and
 * column tops. An index beyond the fixed tables throws Limit, which empties the result.
 * PrintStoreyDiaphragms then prints nothing; otherwise it copies the lines into the shared
 * Engine.ReportTextLines and prints from there.
 */
#include "dralip/chapters/seismic/storey_diaphragms.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/strings.h"

namespace dralip::seismic {

namespace {

constexpr int MaxRow = 500;
constexpr int MaxColumn = 500;
constexpr int MaxStorey = 99;

struct Limit {};  // a table limit: the section ends

// The working tables of one call, with the limits of the chart.
class Chart {
public:
    // Two columns more than MaxColumn: column 0 stays empty as the left neighbour of column 1, and
    // the last one lets the right neighbour of column 500 be read.
    Chart() : cells_(static_cast<std::size_t>(MaxColumn) + 2) {}

    std::int16_t& Group(long row) {
        if (row < 0 || row > MaxRow) throw Limit{};
        return group_[static_cast<std::size_t>(row)];
    }
    std::int16_t& Cell(long column, long storey) {
        if (column < 0 || column > MaxColumn + 1 || storey < 0 || storey > MaxStorey + 1) throw Limit{};
        return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(storey)];
    }

private:
    std::array<std::int16_t, MaxRow + 1> group_{};
    // Indexed by column, then storey. Storey 0 is the line under the first floor, and entry N + 1
    // later holds the column's top storey, so N = 99 needs index 100.
    std::vector<std::array<std::int16_t, MaxStorey + 2>> cells_;
};

std::string Cell3(long value) { return value < 1 ? "   " : FieldNum(static_cast<double>(value), 3, 0); }

}  // namespace

std::vector<std::string> StoreyDiaphragmChart() {
    const model::SeismicResultsState& sr = model::SeismicResults;
    const long R = sr.RowTableCount;
    const long N = model::Model.StoreyCount;
    // A row outside the link table counts as having no neighbour, so the walks below stop there
    // instead of reading past the table.
    const auto above = [&](long r) -> long { return r >= 0 && r <= model::MaxDiaphragmRows ? sr.DiaphragmLinkB[r] : 0; };
    const auto below = [&](long r) -> long { return r >= 0 && r <= model::MaxDiaphragmRows ? sr.DiaphragmLinkA[r] : 0; };
    const auto storey = [&](long r) -> long {
        const long s = r >= 0 && r <= model::MaxDiaphragmRows ? sr.DiaphragmStorey[r] : 0;
        if (s < 0 || s > MaxStorey) throw Limit{};
        return s;
    };
    std::vector<std::string> lines;
    try {
        if (N > MaxStorey) throw Limit{};
        Chart chart;
        // Groups of linked rows.
        long G = 0;
        for (long i = 1; i <= R; ++i) {
            // A row already reached from an earlier one keeps its group; only an unmarked row
            // opens a new number.
            if (chart.Group(i) != 0) continue;
            ++G;
            chart.Group(i) = static_cast<std::int16_t>(G);
            for (long j = 1; j <= R; ++j) {
                if (chart.Group(j) == 0) {
                    const long a = above(j), b = below(j);
                    if (a == i || b == i || (a > 0 && chart.Group(a) == G) || (b > 0 && chart.Group(b) == G))
                        chart.Group(j) = static_cast<std::int16_t>(G);
                }
                // Marking both neighbours at once lets one rising sweep follow a chain: with 1
                // linked up to 2 and 2 up to 3, row 1 marks 2, and row 2 then marks 3.
                if (chart.Group(j) == G) {
                    if (above(j) > 0) chart.Group(above(j)) = static_cast<std::int16_t>(G);
                    if (below(j) > 0) chart.Group(below(j)) = static_cast<std::int16_t>(G);
                }
            }
        }
        // Chart columns of each group.
        long start = 0, C = 0;
        // Groups take columns side by side: start is the last column of the groups before, k the
        // last one in use by this group.
        for (long g = 1; g <= G; ++g) {
            long k = start;
            for (long j = 1; j <= R; ++j) {
                if (chart.Group(j) != g) continue;
                const long s = storey(j);
                long cur = j, found = 0;
                for (long l = start + 1; l <= k; ++l)
                    if (chart.Cell(l, s) == j) found = l;
                // Once the group has two or more columns, its last column is taken when it matches
                // the group's first column at this storey, both empty or both holding the same
                // other row. An empty cell then receives row j.
                if (k > start + 1 && chart.Cell(k, s) != j && chart.Cell(k, s) == chart.Cell(start + 1, s)) {
                    found = k;
                    if (chart.Cell(k, s) == 0) chart.Cell(k, s) = static_cast<std::int16_t>(j);
                }
                // A row with no place opens a column and fills it up and down its links. Take row
                // 1 on storey 1 with rows 2 and 3 above it on storey 2, row 1 linking up to 2. Row
                // 1 opens a column with 1 and 2; row 3 opens a second with 3 and, walking down, 1
                // again. Floor 1 is then drawn joined and floor 2 apart.
                if (found == 0) {
                    ++k;
                    chart.Cell(k, s) = static_cast<std::int16_t>(j);
                    found = k;
                    while (above(cur) > 0 && cur > below(cur)) {
                        // The climb goes only to higher row numbers, so links that form a ring
                        // cannot keep it running.
                        if (cur < above(cur)) {
                            cur = above(cur);
                            chart.Cell(k, storey(cur)) = static_cast<std::int16_t>(cur);
                        } else {
                            cur = 0;
                        }
                    }
                }
                // Starts from where the climb ended. The falling row number bounds the walk, and
                // cells already filled are kept.
                while (below(cur) > 0 && cur > below(cur)) {
                    cur = below(cur);
                    if (chart.Cell(found, storey(cur)) == 0) chart.Cell(found, storey(cur)) = static_cast<std::int16_t>(cur);
                }
                C = std::max(C, k);
            }
            start = k;
        }
        // The top storey of each column.
        for (long s = 1; s <= N; ++s)
            for (long c = 1; c <= C; ++c)
                if (chart.Cell(c, s) > 0) chart.Cell(c, N + 1) = static_cast<std::int16_t>(s);

        // Each line has a 9-character margin, as wide as the floor label with its number, then 14
        // characters per column. The top, floor, cell and bottom pieces must keep that width or
        // the verticals drift apart.
        std::string top(9, ' '), bottom(9, ' ');
        for (long c = 1; c <= C; ++c) {
            top += "    " + Cell3(chart.Cell(c, N)) + "    " + "   ";
            bottom += "Á         Á   ";
        }
        std::vector<std::string> floorLines(static_cast<std::size_t>(N) + 1), cellLines(static_cast<std::size_t>(N) + 1);
        for (long s = 1; s <= N; ++s) {
            std::string floor = common::LangText("  Kat:", "  Sto:") + FieldNum(static_cast<double>(s), 3, 0);
            std::string cells(9, ' ');
            for (long c = 1; c <= C; ++c) {
                const long v = chart.Cell(c, s), t = chart.Cell(c, N + 1);
                // Joined only to a neighbour that holds the same row (two empty
                // cells are not joined, on either side).
                const bool joinLeft = chart.Cell(c - 1, s) == v && v > 0;
                const bool joinRight = chart.Cell(c + 1, s) == v && v > 0;
                std::string left = " ", run(9, ' '), right = " ", gap = "   ", side = " ";
                // Above its top storey a column stays blank; below it, a storey without a row
                // still gets a dashed floor line.
                if (t >= s) {
                    const bool columnTop = t == s;
                    left = columnTop ? (joinLeft ? "Â" : "Ú") : (joinLeft ? "Å" : "Ã");
                    right = columnTop ? (joinRight ? "Â" : "¿") : (joinRight ? "Å" : "´");
                    // The gap belongs to the column on its left, so the bridge between two joined
                    // columns is drawn once.
                    gap = joinRight ? "ÄÄÄ" : "   ";
                    // The test for 0 comes first, so RowFlag is read only for a real row.
                    run = v == 0 || sr.RowFlag[v] == 1 ? "Ä Ä Ä Ä Ä" : "ÄÄÄÄÄÄÄÄÄ";
                    side = "¡";
                }
                floor += left + run + right + gap;
                // The cell line under floor s carries the row of storey s - 1, which puts each row
                // number directly above its own floor line. The top line does the same for storey
                // N.
                cells += side + "   " + Cell3(chart.Cell(c, s - 1)) + "   " + side + "   ";
            }
            floorLines[static_cast<std::size_t>(s)] = floor;
            cellLines[static_cast<std::size_t>(s)] = cells;
        }
        // Lines are gathered only after the last checked table access, so a Limit cannot leave
        // half a chart.
        lines.push_back(top);
        for (long s = N; s >= 1; --s) {
            lines.push_back(floorLines[static_cast<std::size_t>(s)]);
            lines.push_back(cellLines[static_cast<std::size_t>(s)]);
        }
        lines.push_back(bottom);
    } catch (const Limit&) {
        lines.clear();
    }
    return lines;
}

void PrintStoreyDiaphragms() {
    // With finite-element results for an existing building the section is left out.
    if (model::ResultFiles.FeaResultsFlag == 1.0f && AnalysisInputs.ExistingBuilding == 1) return;
    const std::vector<std::string> chart = StoreyDiaphragmChart();
    if (chart.empty()) return;
    const long N = model::Model.StoreyCount;
    // The lines in the shared line table: the floor line of storey s at 2s,
    // its cell line at 2s - 1, the top line at 2N + 1.
    Engine.ReportTextLines[2 * N + 1] = chart.front();
    for (long s = N, k = 1; s >= 1; --s, k += 2) {
        Engine.ReportTextLines[2 * s] = chart[static_cast<std::size_t>(k)];
        Engine.ReportTextLines[2 * s - 1] = chart[static_cast<std::size_t>(k) + 1];
    }
    Engine.LineY += 3;
    if (PastPageBottom(6.0 * N + 30)) PrintPageHeader(1);
    Line(common::LangText("         KAT DIYAFRAMLARI", "         STORY DIAPHRAGMS"), 10, 1);
    Engine.LineY += 3;
    // 105 characters hold the margin and seven columns: 9 + 7 × 14 = 107, of which only blanks of
    // the last gap are cut.
    const auto print = [](const std::string& text) { Line(rt::Left(text, 105)); };
    print(chart.front());
    for (long s = N; s >= 1; --s) {
        print(Engine.ReportTextLines[2 * s]);
        print(Engine.ReportTextLines[2 * s - 1]);
        // Tested after both lines of a storey, so a page change never parts a floor line from its
        // cell line.
        if (PastPageBottom(10)) PrintPageHeader(1);
    }
    print(chart.back());
    WriteTextLine("");
    Engine.LineY += 3;
}

}  // namespace dralip::seismic
