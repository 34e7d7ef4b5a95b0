// Column sections beyond the square ones, on request (BuildingSpec::
// columnVariety), for the column result sheet, its section drawing, the
// interaction diagram and the section analysis:
//
//  - the corner column of the front line on the first storey (plan position
//    1, whose ".HCR" record holds the critical wall height) becomes a
//    25 x 200 cm wall-like column along its second dimension: wall mark 2 in
//    ".COL", six bars of 16 mm in each end zone and six web bars of 12 mm per
//    face in ".SMX", ties of 10 mm at 15 cm (10 cm in the end zones);
//  - the first-storey column beside it becomes a hollow circular column of
//    60/30 cm on a plan node of its own (kind 2) with twelve bars of 20 mm;
//  - unless the polygon columns are asked for as well, the top storey's
//    last column becomes a polygonal jacket (kind 3, its own plan node at
//    the place of the column before it, 10 cm round it) linked both ways in
//    ".COL" to that column, with a line of four bars of 16 mm along each
//    edge 4 cm inside in ".PMX". Being the last entry of the column table it
//    is the copy the reader appends after the plain columns.
//
// With BuildingSpec::jacketLoadSharing the project lets the jacketed column
// share its vertical load with the jacket (bit value 2 of `Setting6_3`) and
// the jacket's ".COL" record carries no earthquake axial force (cases 9 to
// 12): the analysis gave them to the column alone.

#include <algorithm>
#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

namespace {

constexpr int WallColumn = 1;
constexpr int WallThickness = 25, WallLength = 200;
constexpr int HollowOuter = 60, HollowInner = 30;
constexpr int JacketMargin = 10;
constexpr double JacketBarCover = 4;
constexpr int JacketEdgeBars = 4;

int HollowColumn() { return WallColumn + 1; }
bool JacketFits(const DemoBuilding& b) { return !b.spec.polygonColumns && PolygonColumnsFit(b); }
int JacketColumn(const DemoBuilding& b) { return b.ColumnCount(); }
int JacketedColumn(const DemoBuilding& b) { return b.ColumnCount() - 1; }
double JacketHalf(const DemoBuilding& b) {
    return b.columns[static_cast<std::size_t>(JacketedColumn(b))].size / 2.0 + JacketMargin;
}

bool VarietyFits(const DemoBuilding& b) { return b.ColumnCount() >= 3 && b.nodesPerStorey >= 2; }

}  // namespace

int ColumnVarietyJacketedColumn(const DemoBuilding& b) { return VarietyFits(b) && JacketFits(b) ? JacketedColumn(b) : 0; }

void AddColumnVariety(const DemoBuilding& b) {
    if (!VarietyFits(b)) return;
    model::ProjectModel& m = Model;
    model::ColumnEntry& wall = m.ColumnTable[WallColumn];
    wall.SizeX = WallThickness;
    wall.SizeY = WallLength;

    const int hollowNode = NewColumnNode(b, HollowColumn(), 2);
    model::ColumnEntry& hollow = m.ColumnTable[HollowColumn()];
    hollow.Number = b.columns[static_cast<std::size_t>(HollowColumn())].storey * b.columnDivisor + hollowNode;
    hollow.SizeX = HollowOuter;
    hollow.SizeY = HollowInner;

    // The jacket: clockwise round the column it surrounds, at that column's place.
    if (!JacketFits(b)) return;
    const double h = JacketHalf(b);
    MakeLastColumnPolygon(b, NewColumnNode(b, JacketedColumn(b), 3), static_cast<int>(2 * h), static_cast<int>(2 * h),
                          {{-h, -h}, {-h, h}, {h, h}, {h, -h}});
    if (b.spec.jacketLoadSharing) m.Setting6_3 = 2;
}

void WriteColumnVarietyResults(const DemoBuilding& b, const std::string& base) {
    if (!VarietyFits(b)) return;
    RecordPatch<VM> col(base + ".COL");
    RecordPatch<VR> smx(base + ".SMX");
    const bool jacket = JacketFits(b) && static_cast<std::size_t>(JacketColumn(b)) <= smx.Count() &&
                        static_cast<std::size_t>(JacketColumn(b)) <= col.Count();
    if (static_cast<std::size_t>(HollowColumn()) > smx.Count() || static_cast<std::size_t>(HollowColumn()) > col.Count()) return;

    col[WallColumn].Set(VM::WallDirection, std::int16_t{2});
    VR& w = smx[WallColumn];
    w.Set(VR::MainBarCount, std::int16_t{6});
    w.Set(VR::MainBarDiameter, std::int16_t{16});
    w.Set(VR::WebBarCount, std::int16_t{6});
    w.Set(VR::WebBarCode, std::int16_t{12});
    w.Set(VR::TieDiameter, std::int16_t{10});
    w.Set(VR::TieSpacing, std::int16_t{15});
    w.Set(VR::TieSpacingConfined, std::int16_t{10});
    w.Set(VR::TieLegCode, std::int16_t{0});

    VR& c = smx[static_cast<std::size_t>(HollowColumn())];
    c.Set(VR::MainBarCount, std::int16_t{12});
    c.Set(VR::MainBarDiameter, std::int16_t{20});
    c.Set(VR::WebBarCount, std::int16_t{0});
    c.Set(VR::WebBarCode, std::int16_t{0});
    c.Set(VR::TieDiameter, std::int16_t{10});

    if (jacket) {
        const int j = JacketColumn(b), k = JacketedColumn(b);
        col[static_cast<std::size_t>(j)].Set(VM::LinkedMember, static_cast<std::int16_t>(k));
        col[static_cast<std::size_t>(k)].Set(VM::LinkedMember, static_cast<std::int16_t>(j));
        if (b.spec.jacketLoadSharing)
            for (int c = 9; c <= 12; ++c) col[static_cast<std::size_t>(j)].Set(VM::AxialForce, c, 0.0f);
        VR& r = smx[static_cast<std::size_t>(j)];
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(4 * JacketEdgeBars));
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{0});
        r.Set(VR::TieDiameter, std::int16_t{8});
    }
    col.Write();
    smx.Write();

    // ".PMX": the jacket's edge lines in place of the last column's.
    if (jacket) {
        const int j = JacketColumn(b);
        const std::string pmx = ReadBytes(base + ".PMX");
        std::string kept;
        for (std::size_t at = 0; at + model::PmxRecord::Size <= pmx.size(); at += model::PmxRecord::Size) {
            model::PmxRecord line;
            std::memcpy(line.data(), pmx.data() + at, model::PmxRecord::Size);
            if (line.Get(model::PmxRecord::Member) == j) continue;
            kept.append(pmx, at, model::PmxRecord::Size);
        }
        const double h = JacketHalf(b) - JacketBarCover;
        const double corners[5][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}, {-h, -h}};
        for (int e = 0; e < 4; ++e) {
            // From the bar before the next corner back to this corner: no bar twice.
            const double t = static_cast<double>(JacketEdgeBars - 1) / JacketEdgeBars;
            const model::PmxRecord r = PmxBarLine(j, e + 1, 16, JacketEdgeBars, corners[e][0] + t * (corners[e + 1][0] - corners[e][0]),
                                                  corners[e][1] + t * (corners[e + 1][1] - corners[e][1]), corners[e][0], corners[e][1]);
            kept.append(reinterpret_cast<const char*>(r.data()), model::PmxRecord::Size);
        }
        WriteBytes(base + ".PMX", kept);
    }
}

}  // namespace demo
