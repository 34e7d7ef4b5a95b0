/*
 * Works out which column stands on each storey in the stack of a given column, and writes short
 * reinforcement labels for the nearest ones above and below. ColumnNeighbourRebar runs
 * FindColumnsAbove, which rebuilds the shared ColumnsAbove table, then walks that table outwards
 * from the column's own storey and passes what it finds to Label. Label reads the neighbour's
 * record into the shared rebar buffer, so a record held there is lost once a neighbour is found.
 */
#include "virmon/column_results/column_neighbours.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon {

std::vector<std::int32_t> ColumnsAbove;
ColumnNeighbourLabelState ColumnNeighbourLabels;

namespace {

using VR = model::VerticalRebarRecord;

std::string N(double v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (s.back() == '0') s.pop_back();
    return s;
}

// Keeps a linked column from being entered on a second storey when it already stands in the stack
// under its own number.
bool InStack(std::int32_t c, std::int32_t storeys) {
    for (std::int32_t t = 1; t <= storeys; ++t)
        if (ColumnsAbove[static_cast<std::size_t>(t)] == c) return true;
    return false;
}

std::string Label(std::int32_t c) {
    if (c < 1) return {};
    model::VerticalRebarRecord& r = model::WorkBuffers.Rebar[0];
    // Cleared first so that a closed file yields zero counts and not the bars of the record read
    // before.
    r = VR{};
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, r);
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    const std::int32_t kind = ColumnShapeKindOf(c);
    const char phi = static_cast<char>(248);
    std::string bars;
    if (kind >= 3) {
        // Polygon columns follow the plain ones in the column table, so the index less ColumnCount
        // is the row in the polygon table.
        const std::int32_t k = c - model::Model.ColumnCount;
        if (k >= 1 && k <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
        LoadColumnBars(c, bars);
    } else {
        bars = N(r.Get(VR::MainBarCount)) + phi + N(r.Get(VR::MainBarDiameter));
        const std::int32_t nw = r.Get(VR::WebBarCount), web = r.Get(VR::WebBarCode);
        if (kind == 1 && nw > 0) {
            // The web code has two meanings: up to 10000 it is a bar diameter, above that a mesh
            // library row plus 10000, so 10012 is row 12. Rows over 1000 add no web text.
            if (web <= 10000) {
                bars += "+" + N(nw) + phi + N(web) + common::LangText(" (govde)", " (web)  ");
            } else if (web - 10000 <= 1000) {
                const model::MeshEntry& m = model::BarLibraries.MeshLibrary[web - 10000];
                const double spacing = m.MeshSpacing1 / 10;
                std::string name = m.MeshName;
                while (!name.empty() && name.back() == ' ') name.pop_back();
                // Whole spacings that fit in the web: a length of 170 at spacing 15 gives 11. A
                // zero spacing gives 0 and avoids the division.
                const double count = spacing > 0 ? std::floor(ColumnBars.MeshWebLength / spacing) : 0;
                bars += "+" + N(count) + phi + N(m.MeshDiameter1) + (m.BarsPerPlace1 == 2 ? "d" : "") + "/" + N(spacing) +
                        common::LangText(" (govde)", " (web)  ") + "<" + name + ">";
            }
        }
    }
    std::string size;
    if (kind == 1) size = " (" + N(e.SizeX) + "/" + N(e.SizeY) + ")";
    else if (kind == 2) size = " (D=" + N(e.SizeX) + ")";
    return common::ElementLetter("S") + N(e.Number) + size + "-" + bars;
}

}  // namespace

// The column index is used unchecked here, so the caller must pass a valid one.
void FindColumnsAbove(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t divisor = std::max(m.ColumnDivisor, 1);
    const std::int32_t storeys = std::clamp<std::int32_t>(m.StoreyCount, 0, 100);
    // Two entries more than the storeys; ColumnNeighbourRebar gets the storey count back as the
    // size less 2, so both places must change together.
    ColumnsAbove.assign(static_cast<std::size_t>(storeys) + 2, 0);
    const std::int32_t number = m.ColumnTable[column].Number;
    // Splits the number into storey and number within the storey: with divisor 100, 1105 is storey
    // 11, column 5.
    const std::int32_t s = number / divisor, n = number - s * divisor;
    // One pass over the columns, the polygon columns appended after the plain
    // ones too: every column of the same number within its storey.
    for (std::int32_t j = 1; j <= m.ColumnTotal; ++j) {
        const std::int32_t other = m.ColumnTable[j].Number;
        const std::int32_t t = other / divisor;
        // When two columns share a number the later index wins, so a polygon column replaces a
        // plain one.
        if (other - t * divisor == n && t >= 1 && t <= storeys) ColumnsAbove[static_cast<std::size_t>(t)] = j;
    }
    const auto link = [](std::int32_t c, bool up) -> std::int32_t {
        if (c < 1 || c > 15001) return 0;
        const model::ColumnDerived& d = model::PreparedMembers.Columns[c];
        return up ? d.MemberAbove : d.MemberBelow;
    };
    // Works upwards from the column's own storey and fills only empty entries. An entry filled in
    // one step is the start of the next, so a chain of links can bridge several storeys; the order
    // of the loop matters.
    for (std::int32_t t = std::max(s, 1); t <= storeys - 1; ++t) {
        const std::int32_t here = ColumnsAbove[static_cast<std::size_t>(t)], up = link(here, true);
        if (ColumnsAbove[static_cast<std::size_t>(t) + 1] == 0 && here > 0 && up > 0 && !InStack(up, storeys))
            ColumnsAbove[static_cast<std::size_t>(t) + 1] = up;
    }
    for (std::int32_t t = std::min(s, storeys); t >= 2; --t) {
        const std::int32_t here = ColumnsAbove[static_cast<std::size_t>(t)], down = link(here, false);
        if (ColumnsAbove[static_cast<std::size_t>(t) - 1] == 0 && here > 0 && down > 0 && !InStack(down, storeys))
            ColumnsAbove[static_cast<std::size_t>(t) - 1] = down;
    }
}

void ColumnNeighbourRebar(std::int32_t column, std::string& above, std::string& below) {
    above.clear();
    below.clear();
    if (column < 1) return;
    const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
    const std::int32_t s = model::Model.ColumnTable[column].Number / divisor;
    FindColumnsAbove(column);
    const std::int32_t storeys = static_cast<std::int32_t>(ColumnsAbove.size()) - 2;
    std::int32_t up = 0, down = 0;
    // Storeys without a column are skipped: from storey 3, with 4 empty and 5 filled, the column
    // of storey 5 is taken.
    for (std::int32_t t = s + 1; t <= storeys && up == 0; ++t) up = ColumnsAbove[static_cast<std::size_t>(t)];
    // The start is held to the table's last storey, because the column's own number may give a
    // higher one.
    for (std::int32_t t = std::min(s - 1, storeys); t >= 1 && down == 0; --t) down = ColumnsAbove[static_cast<std::size_t>(t)];
    above = Label(up);
    below = Label(down);
}

}  // namespace virmon
