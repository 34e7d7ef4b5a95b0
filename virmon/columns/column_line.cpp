/*
 * Lists the columns standing in one vertical line and writes each one's bars and steel ratio for a
 * table that shows ten rows at a time. ColumnLineRowTexts takes the web length and zone mark from
 * ColumnLineWallOf and the web bars from ColumnWebGroupOf, which itself needs the wall's web
 * length when the web is welded mesh. ColumnLineList refills the shared ColumnsAbove table on each
 * call with a valid column.
 */
#include "virmon/columns/column_line.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_neighbours.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/columns/tie_requirement.h"

namespace virmon {

namespace {

constexpr double Pi = 3.14159265358979323846;

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The divisor splits a column number into storey and plan position by remainder, so an unset one
// is replaced by 100 to avoid dividing by zero.
long Divisor() { return model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100; }

}  // namespace

std::vector<std::int32_t> ColumnLineList(std::int32_t column) {
    std::vector<std::int32_t> line;
    if (column < 1 || column > 15001) return line;
    // The line table: the column of every storey at this plan position or
    // carrying it on as the line's continuation.
    FindColumnsAbove(column);
    // Index 0 of the table is not used, so the last valid storey is its size less one.
    const std::int32_t storeys = std::min<std::int32_t>(model::Model.StoreyCount, static_cast<std::int32_t>(ColumnsAbove.size()) - 1);
    for (std::int32_t t = 1; t <= storeys && line.size() < 99; ++t)
        if (ColumnsAbove[static_cast<std::size_t>(t)] > 0) line.push_back(ColumnsAbove[static_cast<std::size_t>(t)]);
    // The highest column number comes first.
    std::stable_sort(line.begin(), line.end(), [](std::int32_t a, std::int32_t b) {
        return model::Model.ColumnTable[a].Number > model::Model.ColumnTable[b].Number;
    });
    return line;
}

// Offset plus CurrentRow always equals a. Up to row 9 nothing scrolls; with n = 30, a = 15 gives
// offset 10 and row 5, while a = 28 is near the end and gives offset 20 and row 8.
ColumnLineView ColumnLineWindowRows(int a, int n) {
    ColumnLineView v;
    v.CurrentRow = a;
    if (a > 9) {
        if (a < n - 9) {
            v.Offset = a - 5;
            v.CurrentRow = 5;
        } else {
            v.Offset = n - 10;
            v.CurrentRow = a - (n - 10);
        }
    }
    return v;
}

ColumnLineWall ColumnLineWallOf(std::int32_t column, const VM& member, const VR& rebar) {
    ColumnLineWall w;
    if (column < 1 || column > 15001) return w;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const int code = WallDirectionCode(member);
    // A column that is not a wall has no end zones: its web is the longer side less the cover at
    // both ends.
    if (code <= 0) {
        w.WebLength = std::max(e.SizeX, e.SizeY) - 2 * ColumnTieOptions().Cover;
        return w;
    }
    // D is the side along the wall and B its thickness; code 1 means the wall runs along the first
    // size.
    const double B = code == 1 ? e.SizeY : e.SizeX, D = code == 1 ? e.SizeX : e.SizeY;
    int storey = member.Get(VM::BottomStorey);
    // Reinforcement copied from another column is judged by that column's storey, so the end zone
    // matches the source. If the source record cannot be read, the column's own storey stays in
    // use.
    const std::int32_t source = rebar.Get(VR::CopySource), mark = rebar.Get(VR::CopyMark);
    if (source >= 1 && mark >= 1 && rt::Files.IsOpen(model::ColumnFileNo)) {
        VM other;
        try {
            rt::Get(model::ColumnFileNo, source, other);
            storey = other.Get(VM::BottomStorey);
        } catch (const rt::VbError&) {
        }
    }
    const WallEndZone zone = WallEndZoneOf(column, e.Number % Divisor(), storey, B, D);
    // The mark tells a row inside the zone from one outside it and stays empty when the zone's
    // height is not known.
    if (zone.HeightKnown) w.Suffix = zone.Inside ? " #" : " -";
    w.WebLength = D - 2 * zone.Length;
    return w;
}

ColumnWebGroup ColumnWebGroupOf(std::int32_t column, const VR& rebar, const VM& member) {
    ColumnWebGroup g;
    const int webField = rebar.Get(VR::WebBarCode);
    g.Diameter = webField;
    g.Count = rebar.Get(VR::WebBarCount);
    if (webField > 10000) {
        // A welded-mesh web: its wires over the web length.
        g.Diameter = 0;
        g.Count = 0;
        // The mesh row is the code less 10000: 10012 is row 12. Rows past 1000 leave the group
        // empty.
        const int row = webField - 10000;
        if (row <= 1000) {
            const ColumnLineWall wall = ColumnLineWallOf(column, member, rebar);
            const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[row];
            g.Diameter = static_cast<int>(rt::RoundEven(mesh.MeshDiameter1));
            if (mesh.MeshSpacing1 > 0)
                g.Count = static_cast<int>(std::floor(wall.WebLength / (mesh.MeshSpacing1 / 10))) * mesh.BarsPerPlace1;
            // End zones longer together than the wall make the web length negative, and the count
            // with it; this brings it back to 0.
            g.Count = std::max(g.Count, 0);
        }
    }
    return g;
}

ColumnLineTexts ColumnLineRowTexts(std::int32_t column, const VR& rebar, const VM& member) {
    ColumnLineTexts t;
    if (column < 1 || column > 15001) return t;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const long position = e.Number % Divisor();
    const bool circular = position >= 1 && position <= 10001 && model::Model.NodeTable[position].Kind == 2;
    const ColumnLineWall wall = ColumnLineWallOf(column, member, rebar);
    const int mainCount = rebar.Get(VR::MainBarCount), mainDiameter = rebar.Get(VR::MainBarDiameter);
    const ColumnWebGroup web = ColumnWebGroupOf(column, rebar, member);
    const int webDiameter = web.Diameter, webCount = web.Count;
    const std::string main = std::to_string(mainCount) + "\xF8" + std::to_string(mainDiameter);
    t.Bars = main;
    if (!circular && webCount >= 1)
        t.Bars = "2\xD7" + main + "+2x" + std::to_string(webCount) + "\xF8" + std::to_string(webDiameter) +
                 common::LangText(" (gov.)", " (web.)");
    // 127.3 is 400/π, which turns count times diameter squared in mm into cm²: 4 bars of 20 mm
    // give 1600 / 127.3 = 12.57 cm².
    const double as = mainCount * mainDiameter * mainDiameter / 127.3 + static_cast<double>(webDiameter) * webDiameter * webCount / 127.3;
    double ratio = 0;
    if (circular) {
        const double ac = e.SizeX * Pi * e.SizeX * 0.25;
        ratio = ac > 0 ? as / ac : 0;
    } else {
        const double ac = static_cast<double>(e.SizeX) * e.SizeY;
        ratio = ac > 0 ? 2 * as / ac : 0;
    }
    t.Ratio = "=" + common::FormatNum(ratio, "#0.0000") + wall.Suffix;
    return t;
}

std::int16_t TypedColumnSize(const std::string& text, std::int16_t stored) {
    // The leading number of the text ("45x" is 45, "12,5" 12.5) as a 2-byte
    // whole number, halves to the even one. A size that comes to less than 1
    // (no number, 0, a negative one) would leave the section without area,
    // and one past 32767 has no 2-byte value: both keep the stored size.
    const double v = common::ValDot(text);
    // Written as a negated test so that a NaN also keeps the stored size. From 32767.5 on,
    // rounding would reach 32768 and overflow the 2-byte value.
    if (!(v >= 0.5) || v >= 32767.5) return stored;
    const std::int16_t whole = rt::CInt(v);
    // Still needed after the range test: 0.5 passes it but rounds to the even 0, so the stored
    // size is kept, while 0.6 becomes 1.
    return whole >= 1 ? whole : stored;
}

}  // namespace virmon
