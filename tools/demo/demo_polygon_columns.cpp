// A circular and a polygon column on the top storey, put into a demo project
// on request (BuildingSpec::polygonColumns):
//
//  - the top storey's column at the back right corner becomes an L-shaped
//    polygon column: a plan node of its own (kind 3) at the same place, a
//    "/Polygon columns/" entry and its six corners in "/Polygon section/"
//    (tag = its member number). Being the last entry of the column table it
//    is the copy the reader appends after the plain columns, so its record
//    number in the result files stays that of the building's last column;
//    with the isolator variant it stands on an isolator too;
//  - the top storey's column before it becomes a circular column on a plan
//    node of its own (kind 2), diameter in both size fields;
//  - ".SMX": the bars of both (the circular one: the whole ring's count) and
//    their area as the steel area of every design case;
//    ".PMX": the circle's ring as single bars, and a line of bars along each
//    edge of the L, 4 cm inside, each line from its start corner up to the
//    bar before the next corner (no bar twice).
// The columns below them stay rectangular on their own nodes.
//
// BuildingSpec::polygonColumnAngle turns the polygon column's plan node by
// that angle (its outline and bar lines stay in the column's own frame).
//
// With BuildingSpec::polygonWall the L is a shear wall instead: legs of
// 300 and 200 cm along the two edge beams, 25 cm thick, its ".COL" record
// a wall along X within the critical height (byte 670, not
// ReachesWallHeight), and its bar lines those of a
// wall with end zones: a line along each long face and the two end-zone
// lines of the short leg (codes 102 and 204), 14 mm bars.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

constexpr double Pi = 3.14159265358979;

float F(double v) { return static_cast<float>(v); }

// The L outline about its plan node (cm): the outer corner at the building's
// corner, the legs along the two edge beams.
struct Corner {
    double x, y;
};
constexpr Corner LOutline[PolygonColumnCorners] = {{15, 15}, {-45, 15}, {-45, -15}, {-15, -15}, {-15, -45}, {15, -45}};
// The bar corners, 4 cm inside, and the bars on each edge from its corner.
constexpr double BarCover = 4;
constexpr int EdgeBars[PolygonColumnCorners] = {4, 2, 2, 2, 2, 4};

// The wall: an L of 300 by 200 cm, 25 thick, its outer corner on the plan
// node's corner and its legs running into the building (the outline runs
// the same way round as the section's own: clockwise with y up).
constexpr Corner WallOutline[PolygonColumnCorners] = {{12.5, 12.5},   {12.5, -187.5}, {-12.5, -187.5},
                                                      {-12.5, -12.5}, {-287.5, -12.5}, {-287.5, 12.5}};
// Its bar lines: code, bars, first bar and last bar (cm about the node).
struct WallLine {
    int code, bars;
    double x1, y1, x2, y2;
};
constexpr WallLine WallLines[] = {{1, 10, -49.5, 9.5, -225.5, 9.5},     {2, 6, 9.5, -134.5, 9.5, 9.5},
                                  {4, 5, -9.5, -9.5, -9.5, -134.5},     {5, 9, -225.5, -9.5, -49.5, -9.5},
                                  {102, 4, 9.5, -184.5, 9.5, -134.5},   {204, 4, -9.5, -134.5, -9.5, -184.5}};
constexpr int WallBarDiameter = 14;

// Area of n bars of diameter d mm, cm².
double BarArea(int n, int d) { return n * d * d / 127.3; }

int PolygonColumn(const DemoBuilding& b) { return b.ColumnCount(); }
int CircularColumn(const DemoBuilding& b) { return b.ColumnCount() - 1; }

}  // namespace

bool PolygonColumnsFit(const DemoBuilding& b) {
    return b.ColumnCount() >= 2 && b.nodesPerStorey >= 2 && b.nodesPerStorey + 2 < b.columnDivisor;
}

int CircularColumnDiameter(const DemoBuilding& b) {
    return std::max(40, b.columns[static_cast<std::size_t>(CircularColumn(b))].size);
}

namespace {

Corner PolygonBarCorner(int k) {
    // The L's corners moved 4 cm inwards: its edges are parallel to the axes,
    // so each corner moves by the cover along both axes, towards the inside.
    static constexpr double sx[PolygonColumnCorners] = {-1, 1, 1, 1, 1, -1};
    static constexpr double sy[PolygonColumnCorners] = {-1, -1, 1, 1, 1, 1};
    return {LOutline[k].x + sx[k] * BarCover, LOutline[k].y + sy[k] * BarCover};
}

}  // namespace

void AddPolygonColumns(const DemoBuilding& b) {
    if (!PolygonColumnsFit(b)) return;
    model::ProjectModel& m = Model;
    const int top = b.spec.storeys;

    // The circular column.
    const int circle = CircularColumn(b);
    const int circleNode = NewColumnNode(b, circle, 2);
    model::ColumnEntry& c = m.ColumnTable[circle];
    c.Number = top * b.columnDivisor + circleNode;
    c.SizeX = c.SizeY = static_cast<std::int16_t>(CircularColumnDiameter(b));

    // The polygon column.
    std::vector<std::array<double, 2>> outline;
    for (const Corner& k : b.spec.polygonWall ? WallOutline : LOutline) outline.push_back({k.x, k.y});
    const bool wall = b.spec.polygonWall;
    const int polygonNode = NewColumnNode(b, PolygonColumn(b), 3);
    if (b.spec.polygonColumnAngle != 0) m.NodeTable[polygonNode].Angle = static_cast<float>(b.spec.polygonColumnAngle);
    MakeLastColumnPolygon(b, polygonNode, wall ? 300 : 60, wall ? 200 : 60, outline);
    // With the isolator variant the polygon column stands on one LRB-300 too.
    if (b.spec.isolatedColumns) {
        model::PolygonColumnEntry& p = m.PolygonColumnTable[1];
        p.V9 = 101;
        p.V10 = 1;
        m.ColumnTable[PolygonColumn(b)].V20 = p.V9;
        m.ColumnTable[PolygonColumn(b)].V21 = p.V10;
    }
}

int NewColumnNode(const DemoBuilding& b, int column, int kind) {
    model::ProjectModel& m = Model;
    const int node = ++m.NodeCount;
    m.NodeTable[node] = m.NodeTable[b.columns[static_cast<std::size_t>(column)].node];
    m.NodeTable[node].Kind = kind;
    return node;
}

void MakeLastColumnPolygon(const DemoBuilding& b, int node, int sizeX, int sizeY,
                           const std::vector<std::array<double, 2>>& outline) {
    model::ProjectModel& m = Model;
    const int top = b.spec.storeys;
    const int poly = b.ColumnCount();
    const int number = top * b.columnDivisor + node;
    model::PolygonColumnEntry& p = m.PolygonColumnTable[1];
    p = model::PolygonColumnEntry{};
    p.Number = number;
    p.OutlineTag = number;
    p.V3 = m.ColumnTable[poly].MaterialNumber;
    p.DiaphragmNumber = 1;
    p.V12 = F(b.storeys[static_cast<std::size_t>(top - 1)].level);
    m.PolygonColumnTable[2] = model::PolygonColumnEntry{};
    m.PolygonColumnCount = 1;
    model::ColumnEntry& copy = m.ColumnTable[poly];
    copy.Number = number;
    copy.SizeX = static_cast<std::int16_t>(sizeX);
    copy.SizeY = static_cast<std::int16_t>(sizeY);
    m.ColumnCount = b.ColumnCount() - 1;
    m.ColumnTotal = b.ColumnCount();

    // The outline after the points already listed.
    auto& list = common::PolygonSections.PolygonPointList;
    long at = 1;
    while (list[at].Tag != 0) ++at;
    for (const auto& k : outline) list[at++] = {F(k[0]), F(k[1]), number};
    list[at] = {};
    list[at + 1] = {};
}

model::PmxRecord PmxBarLine(int column, int code, int diameter, int bars, double ax, double ay, double bx, double by) {
    model::PmxRecord r;
    r.Set(model::PmxRecord::Member, static_cast<std::int16_t>(column));
    r.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(code));
    r.Set(model::PmxRecord::Diameter, static_cast<std::int16_t>(diameter));
    r.Set(model::PmxRecord::BarCount, static_cast<std::int16_t>(bars));
    r.Set(model::PmxRecord::AX, F(ax));
    r.Set(model::PmxRecord::AY, F(ay));
    r.Set(model::PmxRecord::BX, F(bx));
    r.Set(model::PmxRecord::BY, F(by));
    return r;
}

std::vector<SurveyRecord> PolygonColumnSurvey(const DemoBuilding& b) {
    std::vector<SurveyRecord> records;
    if (!PolygonColumnsFit(b)) return records;
    constexpr int Surveyed = 12;
    records.push_back({0, {8, 20, 10, 0, 0, 0, 0}});
    // A group runs from its end point (values 4, 5) back to its start (6, 7), mm x 10.
    const auto line = [&](int code, int bars, double ax, double ay, double bx, double by) {
        const auto mm = [](double cm) { return static_cast<int>(std::lround(cm * 10)); };
        records.push_back({static_cast<int>(records.size()), {code, Surveyed, bars, mm(ax), mm(ay), mm(bx), mm(by)}});
    };
    if (b.spec.polygonWall) {
        for (const WallLine& l : WallLines) line(l.code, l.bars, l.x2, l.y2, l.x1, l.y1);
        return records;
    }
    for (int k = 0; k < PolygonColumnCorners; ++k) {
        const Corner from = PolygonBarCorner(k), to = PolygonBarCorner((k + 1) % PolygonColumnCorners);
        const int n = EdgeBars[k];
        const double t = static_cast<double>(n - 1) / n;
        line(k + 1, n, from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), from.x, from.y);
    }
    return records;
}

void WritePolygonColumnResults(const DemoBuilding& b, const std::string& base) {
    if (!PolygonColumnsFit(b)) return;
    using VR = model::VerticalRebarRecord;
    const int circle = CircularColumn(b), poly = PolygonColumn(b);
    constexpr int Diameter = 16;
    constexpr int RingBars = 8;

    RecordPatch<VR> smx(base + ".SMX");
    if (static_cast<std::size_t>(poly) <= smx.Count()) {
        VR& rc = smx[static_cast<std::size_t>(circle)];
        rc.Set(VR::MainBarCount, static_cast<std::int16_t>(RingBars));
        rc.Set(VR::MainBarDiameter, static_cast<std::int16_t>(Diameter));
        rc.Set(VR::WebBarCount, std::int16_t{0});
        rc.Set(VR::WebBarCode, std::int16_t{0});
        int total = 0;
        for (int n : EdgeBars) total += n;
        int wallTotal = 0;
        for (const WallLine& l : WallLines) wallTotal += l.bars;
        VR& rp = smx[static_cast<std::size_t>(poly)];
        rp.Set(VR::MainBarCount, static_cast<std::int16_t>(b.spec.polygonWall ? wallTotal : total));
        rp.Set(VR::MainBarDiameter, static_cast<std::int16_t>(b.spec.polygonWall ? WallBarDiameter : Diameter));
        if (b.spec.polygonWall) {
            rp.Set(VR::TieDiameter, std::int16_t{8});
            rp.Set(VR::TieSpacing, std::int16_t{20});
        }
        rp.Set(VR::WebBarCount, std::int16_t{0});
        rp.Set(VR::WebBarCode, std::int16_t{0});
        // The steel areas of the design cases: the bars provided (a polygon
        // column's printed ratio is the first case's area over its outline's).
        const auto areas = [](VR& r, double area) {
            for (int k = 1; k <= 3; ++k) {
                r.Set(VR::CaseSteelAreaX(k), F(area));
                r.Set(VR::CaseSteelAreaY(k), F(area));
            }
        };
        areas(rc, BarArea(RingBars, Diameter));
        areas(rp, b.spec.polygonWall ? BarArea(wallTotal, WallBarDiameter) : BarArea(total, Diameter));
        smx.Write();
    }
    {
        // The polygon section's ".COL" record: two finite-element pieces
        // (the frame drawing raises its labels by them); the wall along X
        // stands within the critical wall height (the byte at 670) but below
        // its group's wall height limit (ReachesWallHeight stays 0).
        using VM = model::VerticalMemberRecord;
        RecordPatch<VM> col(base + ".COL");
        if (static_cast<std::size_t>(poly) <= col.Count()) {
            VM& r = col[static_cast<std::size_t>(poly)];
            r.Set(VM::FeaPieceCount, std::int16_t{2});
            if (b.spec.polygonWall) {
                r.Set(VM::WallDirection, std::int16_t{1});
                r.Set(VM::CriticalHeightMark, std::uint8_t{1});
            }
            col.Write();
        }
    }

    // ".PMX": the two columns' lines replaced.
    const std::string pmx = ReadBytes(base + ".PMX");
    std::string kept;
    for (std::size_t at = 0; at + model::PmxRecord::Size <= pmx.size(); at += model::PmxRecord::Size) {
        model::PmxRecord line;
        std::memcpy(line.data(), pmx.data() + at, model::PmxRecord::Size);
        const int member = line.Get(model::PmxRecord::Member);
        if (member == circle || member == poly) continue;
        kept.append(pmx, at, model::PmxRecord::Size);
    }
    const auto append = [&](const model::PmxRecord& r) { kept.append(reinterpret_cast<const char*>(r.data()), model::PmxRecord::Size); };
    const double radius = CircularColumnDiameter(b) / 2.0 - BarCover;
    for (int k = 0; k < RingBars; ++k) {
        const double a = 2 * Pi * k / RingBars;
        const double x = radius * std::cos(a), y = radius * std::sin(a);
        append(PmxBarLine(circle, k + 1, Diameter, 1, x, y, x, y));
    }
    if (b.spec.polygonWall) {
        // A line's bars run from its first bar (the B end) to its last (A).
        for (const WallLine& l : WallLines)
            append(PmxBarLine(poly, l.code, WallBarDiameter, l.bars, l.x2, l.y2, l.x1, l.y1));
        WriteBytes(base + ".PMX", kept);
        return;
    }
    for (int k = 0; k < PolygonColumnCorners; ++k) {
        const Corner from = PolygonBarCorner(k), to = PolygonBarCorner((k + 1) % PolygonColumnCorners);
        const int n = EdgeBars[k];
        // The line's bars run from its B end (the corner) to its A end.
        const double t = static_cast<double>(n - 1) / n;
        append(PmxBarLine(poly, k + 1, Diameter, n, from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), from.x, from.y));
    }
    WriteBytes(base + ".PMX", kept);
}

}  // namespace demo
