// The shear-wall panels' plan geometry and in-plane forces for the panel
// checks (BuildingSpec::panelChecks, with the panel walls): every column's
// centre in ".COL" and every panel's axis middle in ".SWL" (the panels'
// in-plane end moments stand in the arrays of their own direction already).

#include <cstddef>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using VM = model::VerticalMemberRecord;

void WritePanelCheckGeometry(const DemoBuilding& b, const std::string& basePath) {
    if (b.WallCount() >= 1) {
        RecordPatch<VM> panels(basePath + ".SWL");
        for (int t = 1; t <= b.WallCount() && static_cast<std::size_t>(t) <= panels.Count(); ++t) {
            const Wall& w = b.walls[static_cast<std::size_t>(t)];
            const Beam& beam = b.beams[static_cast<std::size_t>(w.beam)];
            const Node& n1 = b.nodes[static_cast<std::size_t>(beam.startNode)];
            const Node& n2 = b.nodes[static_cast<std::size_t>(beam.endNode)];
            VM& r = panels[static_cast<std::size_t>(t)];
            r.Set(VM::PlanX, static_cast<float>((n1.x + n2.x) / 2));
            r.Set(VM::PlanY, static_cast<float>((n1.y + n2.y) / 2));
        }
        panels.Write();
    }
    RecordPatch<VM> columns(basePath + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
        const Node& n = b.nodes[static_cast<std::size_t>(b.columns[static_cast<std::size_t>(k)].node)];
        columns[static_cast<std::size_t>(k)].Set(VM::PlanX, static_cast<float>(n.x));
        columns[static_cast<std::size_t>(k)].Set(VM::PlanY, static_cast<float>(n.y));
    }
    columns.Write();
}

}  // namespace demo
