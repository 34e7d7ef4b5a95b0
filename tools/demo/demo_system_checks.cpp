// The data the structural-system checks of the printed seismic report read:
// the shear-wall panels that count in the wall sums (with their plan
// positions and the edge axes they stand on) and a line of walls modelled as
// wide columns at the back right corner of the plan.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

constexpr int WallColumnLength = 150;  // cm, along X

int WallColumnNode(const DemoBuilding& b) { return b.NodeIndex(b.spec.baysX, b.spec.baysY); }

}  // namespace

void AddWallColumns(const DemoBuilding& b) {
    const int node = WallColumnNode(b);
    for (int k = 1; k <= b.ColumnCount(); ++k)
        if (b.columns[static_cast<std::size_t>(k)].node == node) model::Model.ColumnTable[k].SizeX = WallColumnLength;
}

void WriteStructuralWallData(const DemoBuilding& b, const std::string& basePath) {
    if (b.WallCount() >= 1) {
        RecordPatch<VM> panels(basePath + ".SWL");
        for (int t = 1; t <= b.WallCount() && static_cast<std::size_t>(t) <= panels.Count(); ++t) {
            const Wall& w = b.walls[static_cast<std::size_t>(t)];
            VM& r = panels[static_cast<std::size_t>(t)];
            SetPanelPlanPosition(b, t, r);
            r.Set(VM::SecondDiaphragmRow, static_cast<std::int16_t>(w.storey - 1));  // the row at the panel's foot
            // The wall flag is the analysis' wall-height mark the panel writer
            // leaves (a basement panel under a wall that rises to the roof
            // reaches the limit too); only the storeys above the basement
            // stand on the plan's edge axes.
            if (w.basement) continue;
            // The front line and the left line are edge axes of the plan.
            r.Set(VM::EdgeWallByte, std::uint8_t(w.alongX ? 11 : 21));
        }
        panels.Write();
    }
    RecordPatch<VM> columns(basePath + ".COL");
    const int node = WallColumnNode(b);
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
        const Column& c = b.columns[static_cast<std::size_t>(k)];
        VM& r = columns[static_cast<std::size_t>(k)];
        if (c.node != node || c.storey <= b.basementStoreys) continue;
        r.Set(VM::WallDirection, std::int16_t{1});
        r.Set(VM::ReachesWallHeight, std::int16_t{1});
        r.Set(VM::EdgeWallByte, std::uint8_t{11});  // on the back line, an edge axis in X
    }
    columns.Write();
}

}  // namespace demo
