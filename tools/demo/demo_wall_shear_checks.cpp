// The walls that take the shear-wall shear check through its rules, on top
// of the structural walls (the back right column line a wall along X):
//  - that wall line slender: its ".HCR" record holds a zero-moment height
//    and a critical height of two storeys, so its lower storeys lie within
//    the critical height;
//  - the front right column line a wall along Y, 150 cm deep, whose ".HCR"
//    record is empty (Hw/Lw below 2);
//  - the first wall panel's web a welded mesh of the library;
//  - earthquake shears above the strengths of the Y wall's top storey and of
//    the last panel, so both fail the check.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using H = model::WallCriticalHeightRecord;

constexpr int WallDepth = 150;    // cm, the Y wall along Y
constexpr int WebMesh = 10001;    // the first mesh of the library
constexpr float FailingShear = 400;  // t

void SetEarthquakeShears(VM& r, float v) {
    for (int c : {9, 10, 11, 12}) {
        r.Set(VM::ShearX, c, v);
        r.Set(VM::ShearY, c, v);
    }
}

int XWallNode(const DemoBuilding& b) { return b.NodeIndex(b.spec.baysX, b.spec.baysY); }
int YWallNode(const DemoBuilding& b) { return b.NodeIndex(b.spec.baysX, 0); }

bool YWall(const DemoBuilding& b, const Column& c) { return c.node == YWallNode(b) && c.storey > b.basementStoreys; }

}  // namespace

void AddWallShearMembers(const DemoBuilding& b) {
    for (int k = 1; k <= b.ColumnCount(); ++k)
        if (YWall(b, b.columns[static_cast<std::size_t>(k)])) model::Model.ColumnTable[k].SizeY = WallDepth;
}

void WriteWallShearResults(const DemoBuilding& b, const std::string& base) {
    RecordPatch<VM> columns(base + ".COL");
    RecordPatch<VR> bars(base + ".SMX");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
        const Column& c = b.columns[static_cast<std::size_t>(k)];
        if (!YWall(b, c)) continue;
        columns[static_cast<std::size_t>(k)].Set(VM::WallDirection, std::int16_t{2});
        if (c.storey == b.spec.storeys) SetEarthquakeShears(columns[static_cast<std::size_t>(k)], FailingShear);
        if (static_cast<std::size_t>(k) > bars.Count()) continue;
        VR& w = bars[static_cast<std::size_t>(k)];
        w.Set(VR::MainBarCount, std::int16_t{6});
        w.Set(VR::MainBarDiameter, std::int16_t{16});
        w.Set(VR::WebBarCount, std::int16_t{6});
        w.Set(VR::WebBarCode, std::int16_t{12});
        w.Set(VR::TieDiameter, std::int16_t{10});
        w.Set(VR::TieSpacing, std::int16_t{20});
        w.Set(VR::TieSpacingConfined, std::int16_t{10});
    }
    columns.Write();
    bars.Write();
    // The X wall line's critical heights (its record is its node number).
    RecordPatch<H> heights(base + ".HCR");
    const auto node = static_cast<std::size_t>(XWallNode(b));
    if (node <= heights.Count()) {
        const double top = b.storeys[static_cast<std::size_t>(b.spec.storeys)].level - b.seismicBaseLevel;
        heights[node].Set(H::ZeroMomentHeight, static_cast<float>(top));
        heights[node].Set(H::CriticalHeight, static_cast<float>(2 * b.spec.storeyHeight));
    }
    const auto yNode = static_cast<std::size_t>(YWallNode(b));
    if (yNode <= heights.Count()) heights[yNode] = H{};
    heights.Write();
    if (b.WallCount() >= 1) {
        RecordPatch<VR> panelBars(base + ".SWX");
        if (panelBars.Count() >= 1) panelBars[1].Set(VR::WebBarCode, std::int16_t{WebMesh});
        panelBars.Write();
        RecordPatch<VM> panels(base + ".SWL");
        if (panels.Count() >= static_cast<std::size_t>(b.WallCount())) SetEarthquakeShears(panels[static_cast<std::size_t>(b.WallCount())], FailingShear);
        panels.Write();
    }
}

}  // namespace demo
