// The shear-wall panels' plan geometry and in-plane forces for the panel
// checks (BuildingSpec::panelChecks, with the panel walls): every column's
// centre in ".COL", every panel's axis middle in ".SWL", and each panel's
// in-plane end moments also in the moment arrays of its own direction
// (those of the first direction for a panel along X), so that the moment
// capacity of a panel with its end columns has demands of its own.

#include <cstddef>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

void CopyCases(VM& r, rt::LoadCaseField from, rt::LoadCaseField to) {
    for (int c = 1; c <= 22; ++c) r.Set(to, c, r.Get(from, c));
}

}  // namespace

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
            if (w.alongX) {
                CopyCases(r, VM::TopMomentY, VM::TopMomentX);
                CopyCases(r, VM::BottomMomentY, VM::BottomMomentX);
            } else {
                CopyCases(r, VM::TopMomentX, VM::TopMomentY);
                CopyCases(r, VM::BottomMomentX, VM::BottomMomentY);
            }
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
