// The storey diaphragm table: one column per stack of linked diaphragms, one
// floor line per storey and each diaphragm's number between the floor lines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "virmon/building/reports.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

// Fixes the height of every grid column; the storey numbers used as indices below are clamped to
// stay under it.
constexpr int StoreyRows = 102;  // storeys 0..101
using Column = std::array<std::int32_t, StoreyRows>;

// The placement grid: as many columns as the stacks need.
struct Grid {
    std::vector<Column> columns = std::vector<Column>(2, Column{});  // column 0 stays empty
    // Grows the grid on demand and keeps one spare column to the right: writing column 3 of a four
    // column grid enlarges it to five. The returned reference must be used at once, because a
    // later growth can move the columns in memory.
    std::int32_t& At(int storey, int column) {
        if (static_cast<std::size_t>(column) + 1 >= columns.size()) columns.resize(static_cast<std::size_t>(column) + 2, Column{});
        return columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(storey)];
    }
    // Reads never grow the grid, and a column outside it counts as empty, so the drawing code can
    // ask for the neighbours of the first and last columns without a test. The storey is not
    // checked and must be in range.
    std::int32_t Get(int storey, int column) const {
        if (column < 0 || static_cast<std::size_t>(column) >= columns.size()) return 0;
        return columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(storey)];
    }
};

}  // namespace

// Works in four steps that depend on each other: group the linked diaphragms, place each group in
// its own run of columns, find the top of each column, then draw from the top storey down.
void ReportStoreyDiaphragms(ReportLines& out) {
    using common::FieldNum;
    const model::SeismicResultsState& r = model::SeismicResults;
    // Results of the finite-element model under its analysis option have no
    // storey diaphragms to show.
    if (model::ResultFiles.FeaResultsFlag == 1.0f && model::FeaAnalysisOption(model::Model) == 1) return;
    const int n = std::clamp(r.DiaphragmCount, 0, model::MaxDiaphragmRows);
    const int storeys = std::clamp<int>(model::Model.StoreyCount, 0, StoreyRows - 2);
    // A link outside 1 to n becomes 0, which means no link; this keeps damaged or cleared links
    // from indexing past the tables below.
    const auto link = [&](int v) { return v >= 1 && v <= n ? v : 0; };
    const auto above = [&](int d) { return link(r.DiaphragmLinkB[d]); };
    const auto below = [&](int d) { return link(r.DiaphragmLinkA[d]); };
    const auto storey = [&](int d) { return std::clamp(r.DiaphragmStorey[d], 0, StoreyRows - 1); };

    // Grouping: a diaphragm and those linked to it in one sweep.
    std::vector<int> group(static_cast<std::size_t>(n) + 1, 0);
    int groups = 0;
    // Each diaphragm still without a group starts one, and a single sweep collects those linked to
    // it directly or through a member already found.
    for (int i = 1; i <= n; ++i) {
        if (group[static_cast<std::size_t>(i)] != 0) continue;
        group[static_cast<std::size_t>(i)] = ++groups;
        for (int j = 1; j <= n; ++j) {
            int& gj = group[static_cast<std::size_t>(j)];
            const int a = above(j), b = below(j);
            if (gj == 0 && (a == i || b == i || (a > 0 && group[static_cast<std::size_t>(a)] == groups) ||
                            (b > 0 && group[static_cast<std::size_t>(b)] == groups)))
                gj = groups;
            // A member also pulls in the targets of its links, even from an earlier group. If 2
            // links to 5 and 5 links only to 1, the sweep for 1 collects 1 and 5; the sweep for 2
            // then takes over 5 and, through it, 1. The first group is left without members and
            // uses no column.
            if (gj == groups) {
                if (a > 0) group[static_cast<std::size_t>(a)] = groups;
                if (b > 0) group[static_cast<std::size_t>(b)] = groups;
            }
        }
    }
    // The members of each group in number order.
    std::vector<std::vector<int>> members(static_cast<std::size_t>(groups) + 1);
    for (int j = 1; j <= n; ++j) members[static_cast<std::size_t>(group[static_cast<std::size_t>(j)])].push_back(j);

    // Placement.
    Grid cell;
    int used = 0, previousLast = 0;
    for (int g = 1; g <= groups; ++g) {
        // The group's column range starts out empty, so its first member always opens a column.
        const int first = previousLast + 1;
        int last = previousLast;
        for (const int j : members[static_cast<std::size_t>(g)]) {
            const int s = storey(j);
            int pos = 0;
            for (int l = first; l <= last; ++l)
                if (cell.Get(s, l) == j) pos = l;
            // Once the group has several columns, a storey that is empty in both the first and the
            // last one takes the diaphragm into the last column instead of opening another.
            if (last > first && cell.Get(s, last) == cell.Get(s, first) && cell.Get(s, last) != j) {
                pos = last;
                if (cell.Get(s, last) == 0) cell.At(s, last) = j;
            }
            int d = j;
            bool downward = true;
            if (pos == 0) {
                ++last;
                cell.At(s, last) = j;
                pos = last;
                // Climbs the upper links while the numbers rise, so the walk must end. With 1, 2
                // and 3 stacked upwards, diaphragm 1 opens a column and the climb puts 2 and 3 in
                // it; when 2 and 3 have their turn they are found there and open none.
                while (below(d) < d && above(d) > 0) {
                    if (above(d) > d) {
                        d = above(d);
                        cell.At(storey(d), last) = d;
                    } else {
                        downward = false;
                        break;
                    }
                }
            }
            // Walks down the lower links while the numbers fall, filling only empty cells so that
            // earlier placements stay.
            if (downward)
                while (below(d) > 0 && below(d) < d) {
                    d = below(d);
                    if (cell.Get(storey(d), pos) == 0) cell.At(storey(d), pos) = d;
                }
            used = std::max(used, last);
        }
        previousLast = last;
    }
    std::vector<int> top(static_cast<std::size_t>(used) + 2, 0);
    // Storeys are scanned upwards, so the last hit is the highest occupied one; a column with
    // nothing in storeys 1 and up keeps 0.
    for (int k = 1; k <= used; ++k)
        for (int s = 1; s <= storeys; ++s)
            if (cell.Get(s, k) > 0) top[static_cast<std::size_t>(k)] = s;

    const auto number = [&](int s, int k) {
        const int v = s >= 0 ? cell.Get(s, k) : 0;
        return v >= 1 ? FieldNum(v, 3, 0) : std::string("   ");
    };
    // An empty cell or a row whose flag is 1 gets the broken floor line.
    const auto dashed = [&](int s, int k) {
        const int v = cell.Get(s, k);
        return v == 0 || r.RowFlag[v] == 1;
    };
    const std::string lead(9, ' ');
    out.AddItem(common::LangText("         KAT DIYAFRAMLARI", "         STORY DIAPHRAGMS"));
    out.AddItem("");
    std::string line = lead;
    // The numbers of the top storey need a line of their own before the loop, because each pass
    // prints a floor line and then the numbers of the storey below it. Every column takes 14
    // characters here and in the lines that follow.
    for (int k = 1; k <= used; ++k) line += "    " + number(storeys, k) + "    " + "   ";
    out.AddItem(line);
    for (int s = storeys; s >= 1; --s) {
        line = common::LangText("  Kat:", "  Sto:") + FieldNum(s, 3, 0);
        for (int k = 1; k <= used; ++k) {
            const int t = top[static_cast<std::size_t>(k)];
            const int v = cell.Get(s, k);
            if (s > t) {
                line += std::string(14, ' ');
                continue;
            }
            // Equal numbers in neighbouring columns are one diaphragm spread over both, so its
            // floor line runs on through the gap.
            const bool joinLeft = cell.Get(s, k - 1) == v, joinRight = cell.Get(s, k + 1) == v && v >= 1;
            const std::string body = dashed(s, k) ? "Ä Ä Ä Ä Ä" : "ÄÄÄÄÄÄÄÄÄ";
            // Below the column's top the side strokes continue upwards and need tee or cross
            // pieces; at the top itself corners close the frame.
            if (s < t)
                line += std::string(joinLeft ? "Å" : "Ã") + body + (joinRight ? "ÅÄÄÄ" : "´   ");
            else
                line += std::string(joinLeft ? "Â" : "Ú") + body + (joinRight ? "ÂÄÄÄ" : "¿   ");
        }
        out.AddItem(line);
        line = lead;
        for (int k = 1; k <= used; ++k) {
            const std::string v = s <= top[static_cast<std::size_t>(k)] ? "¡" : " ";
            line += v + "   " + number(s - 1, k) + "   " + v + "   ";
        }
        out.AddItem(line);
    }
    line = lead;
    for (int k = 1; k <= used; ++k) line += "Á         Á   ";
    out.AddItem(line);
    out.AddItem("");
    out.AddItem("");
}

}  // namespace virmon
