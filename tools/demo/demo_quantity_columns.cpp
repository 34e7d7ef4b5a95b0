// The columns the quantity take-off's column table treats apart, added to
// the quantity demo: the second column position round (every storey), a
// drop panel under the round column of the second storey and under the
// sixth column of the top storey, the first column of the first storey
// marked wall-like along b, the third column of the first storey a
// 25 x 150 wall whose length lies along h, with a welded-mesh web, and the
// last shear-wall panel of the second storey of the masonry material (the
// demo's material 1, kind 6) with a 30 cm concrete band.

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

// The wall along h: the first storey's third column.
int WallAlongH(const DemoBuilding& b) { return b.ColumnIndex(1, 3); }

// The welded mesh of the wall webs: "Q377/377d" of the demo's mesh library
// (two 6 mm wires each 15 cm), and "Q188/188" (one 6 mm wire each 15 cm).
constexpr std::int16_t DoubleWireMesh = 10008;
constexpr std::int16_t SingleWireMesh = 10002;

}  // namespace

void AddQuantityColumns(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (b.spec.storeys < 3 || b.nodesPerStorey < 6 || m.ColumnDivisor <= 0) return;
    const auto position = [&](int c) { return m.ColumnTable[c].Number % m.ColumnDivisor; };
    const int round = b.ColumnIndex(2, 2);
    m.NodeTable[position(round)].Kind = 2;
    // Drop panels: kind 1, 90 cm wide, 20 cm thick.
    for (const int c : {round, b.ColumnIndex(b.spec.storeys, 6)}) {
        m.ColumnTable[c].V5 = 1;
        m.ColumnTable[c].V6 = 90;
        m.ColumnTable[c].V8 = 20;
    }
    m.ColumnTable[b.ColumnIndex(1, 1)].V14 = 1;
    model::ColumnEntry& wall = m.ColumnTable[WallAlongH(b)];
    wall.SizeX = 25;
    wall.SizeY = 150;
    wall.V14 = 2;
    int panel = 0;
    for (int t = 1; t <= b.WallCount(); ++t)
        if (b.walls[static_cast<std::size_t>(t)].storey == 2) panel = b.walls[static_cast<std::size_t>(t)].beam;
    if (panel > 0 && decltype(m.BeamTable)::InRange(panel) && m.MaterialTable[1].SteelClass == 6) {
        m.BeamTable[panel].MaterialNumber = 1;
        m.BeamTable[panel].V16 = 30;
    }
}

// The transverse bars the column rebar table lists apart, on the top
// storey's third to fifth columns: cross ties two across b and one across h,
// a second stirrup of two legs across h and one across b (the square
// section's first code), and an inner rhombic stirrup. The wall along h
// carries 8 bars of 14 mm in each end zone and a welded-mesh web (two web
// bars a face for its ties); the first wall panel of the second storey a welded-mesh web.
void WriteQuantityColumnBars(const DemoBuilding& b, const std::string& base) {
    using VR = model::VerticalRebarRecord;
    if (b.spec.storeys < 3 || b.nodesPerStorey < 6) return;
    RecordPatch<VR> smx(base + ".SMX");
    const auto at = [&](int node) { return static_cast<std::size_t>(b.ColumnIndex(b.spec.storeys, node)); };
    if (at(5) > smx.Count()) return;
    smx[at(3)].Set(VR::ExtraLegsX, std::int16_t{2});
    smx[at(3)].Set(VR::ExtraLegsY, std::int16_t{1});
    smx[at(4)].Set(VR::TiePattern, std::int16_t{2});
    smx[at(4)].Set(VR::TieLegCode, std::int16_t{21});
    smx[at(4)].Set(VR::LayoutSide, std::uint8_t{2});
    smx[at(5)].Set(VR::TiePattern, std::int16_t{3});
    VR& wall = smx[static_cast<std::size_t>(WallAlongH(b))];
    wall.Set(VR::MainBarCount, std::int16_t{8});
    wall.Set(VR::MainBarDiameter, std::int16_t{14});
    wall.Set(VR::WebBarCount, std::int16_t{2});
    wall.Set(VR::WebBarCode, DoubleWireMesh);
    smx.Write();
    for (int t = 1; t <= b.WallCount(); ++t) {
        if (b.walls[static_cast<std::size_t>(t)].storey != 2) continue;
        RecordPatch<VR> swx(base + ".SWX");
        if (static_cast<std::size_t>(t) > swx.Count()) return;
        swx[static_cast<std::size_t>(t)].Set(VR::WebBarCode, SingleWireMesh);
        swx.Write();
        return;
    }
}

}  // namespace demo
