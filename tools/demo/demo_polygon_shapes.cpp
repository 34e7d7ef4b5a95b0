// Three polygon-section shear walls on the top storey, put into a demo
// project on request (BuildingSpec::polygonShapes): the top storey's last
// three columns become an L (legs of 200 along X and 150 along Y), a T (a
// 240 flange along X over a 200 web) and a U (a 250 web along X between two
// 150 flanges), all 25 cm thick and reaching into the building from its
// back edge, each on a plan node of its own (kind 3)
// with a "/Polygon columns/" entry and its corners in "/Polygon section/".
// Being the last entries of the column table, they are the copies the reader
// appends after the plain columns, in this order, so their record numbers in
// the result files stay those of the building's last three columns.
// ".COL": each is a wall along X whose two shear areas are still 0, so the
// start-up computes them; with BuildingSpec::polygonShearAreas they hold the
// analysis's areas (PolygonShapeShearAreas, cm2).
// With BuildingSpec::polygonLegBranches two outlines change so that their
// legs' centre lines are found in the other ways: the L's X leg has a middle
// vertex on both faces (two face pairs, one leg: the second is the first's
// duplicate), and the T is a C with lips (a 250 web along X, two 150
// flanges and two 50 lips turned inwards) listed counter-clockwise, whose
// centre lines lie outside the faces they run along: the web's and the
// flanges' cross no face, the lips' and one flange's cross four.

#include "tools/demo/demo_polygon_shapes.h"

#include <algorithm>

#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::Model;

namespace {

constexpr int Shapes = 3;

float F(double v) { return static_cast<float>(v); }

}  // namespace

bool PolygonShapesFit(const DemoBuilding& b) {
    return b.ColumnCount() >= Shapes && b.nodesPerStorey >= Shapes && b.nodesPerStorey + Shapes < b.columnDivisor;
}

const std::vector<std::array<double, 2>>& PolygonShapeOutline(const DemoBuilding& b, int shape) {
    static const std::vector<std::array<double, 2>> outlines[Shapes] = {
        {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-200, -25}, {-200, 0}},
        {{-120, 0}, {-120, 25}, {120, 25}, {120, 0}, {12.5, 0}, {12.5, -175}, {-12.5, -175}, {-12.5, 0}},
        {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-225, -25}, {-225, -150}, {-250, -150}, {-250, 0}},
    };
    static const std::vector<std::array<double, 2>> branches[Shapes - 1] = {
        {{0, 0}, {0, -150}, {-25, -150}, {-25, -25}, {-100, -25}, {-200, -25}, {-200, 0}, {-100, 0}},
        {{-250, 0},
         {-250, -150},
         {-200, -150},
         {-200, -125},
         {-225, -125},
         {-225, -25},
         {-25, -25},
         {-25, -125},
         {-50, -125},
         {-50, -150},
         {0, -150},
         {0, 0}},
    };
    return b.spec.polygonLegBranches && shape < Shapes - 1 ? branches[shape] : outlines[shape];
}

int PolygonShapeColumn(const DemoBuilding& b, int shape) { return b.ColumnCount() - (Shapes - 1) + shape; }

void AddPolygonShapes(const DemoBuilding& b) {
    if (!PolygonShapesFit(b)) return;
    model::ProjectModel& m = Model;
    const int top = b.spec.storeys;
    auto& list = common::PolygonSections.PolygonPointList;
    long at = 1;
    while (list[at].Tag != 0) ++at;
    for (int s = 0; s < Shapes; ++s) {
        const int column = PolygonShapeColumn(b, s);
        const int node = NewColumnNode(b, column, 3);
        const int number = top * b.columnDivisor + node;
        model::PolygonColumnEntry& p = m.PolygonColumnTable[s + 1];
        p = model::PolygonColumnEntry{};
        p.Number = number;
        p.OutlineTag = number;
        p.V3 = m.ColumnTable[column].MaterialNumber;
        p.DiaphragmNumber = 1;
        p.V12 = F(b.storeys[static_cast<std::size_t>(top - 1)].level);
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const auto& k : PolygonShapeOutline(b, s)) {
            list[at++] = {F(k[0]), F(k[1]), number};
            xmin = std::min(xmin, k[0]);
            xmax = std::max(xmax, k[0]);
            ymin = std::min(ymin, k[1]);
            ymax = std::max(ymax, k[1]);
        }
        model::ColumnEntry& copy = m.ColumnTable[column];
        copy.Number = number;
        copy.SizeX = static_cast<std::int16_t>(xmax - xmin);
        copy.SizeY = static_cast<std::int16_t>(ymax - ymin);
    }
    list[at] = {};
    list[at + 1] = {};
    m.PolygonColumnTable[Shapes + 1] = model::PolygonColumnEntry{};
    m.PolygonColumnCount = Shapes;
    m.ColumnCount = b.ColumnCount() - Shapes;
    m.ColumnTotal = b.ColumnCount();
}

void WritePolygonShapeResults(const DemoBuilding& b, const std::string& base) {
    if (!PolygonShapesFit(b)) return;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> col(base + ".COL");
    for (int s = 0; s < Shapes; ++s) {
        const auto i = static_cast<std::size_t>(PolygonShapeColumn(b, s));
        if (i > col.Count()) return;
        VM& r = col[i];
        r.Set(VM::WallDirection, std::int16_t{1});
        const bool kept = b.spec.polygonShearAreas;
        r.Set(VM::TransferValue1, kept ? PolygonShapeShearAreas[s][0] : 0.0f);
        r.Set(VM::TransferValue2, kept ? PolygonShapeShearAreas[s][1] : 0.0f);
    }
    col.Write();
}

}  // namespace demo
