// Jackets at the ends of a wall panel (BuildingSpec::panelEndJackets, with
// riskyBuilding): the first wall panel along X above the basement whose
// line has a column at both ends gets each end column jacketed by an
// ordinary column of its storey (no panel end, no wall), the two naming
// each other as jacket partners in ".COL". A panel's capacity takes in its
// end columns' jackets at the jackets' own plan places, so these jackets
// give the panel a second column at each end. (BuildingSpec::riskBranches
// keeps its jacket away from panel ends.)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

bool PanelEnd(const DemoBuilding& b, int k) {
    for (std::size_t w = 1; w < b.walls.size(); ++w) {
        const Beam& line = b.beams[static_cast<std::size_t>(b.walls[w].beam)];
        if (line.startColumn == k || line.endColumn == k) return true;
    }
    return false;
}

}  // namespace

PanelEndJackets PanelEndJacketsOf(const DemoBuilding& b) {
    PanelEndJackets j;
    for (std::size_t w = 1; w < b.walls.size() && j.panel == 0; ++w) {
        if (!b.walls[w].alongX || b.walls[w].basement) continue;
        const Beam& line = b.beams[static_cast<std::size_t>(b.walls[w].beam)];
        if (line.startColumn < 1 || line.endColumn < 1) continue;
        int found[2] = {0, 0}, n = 0;
        for (int k = 1; k < static_cast<int>(b.columns.size()) && n < 2; ++k) {
            if (b.columns[static_cast<std::size_t>(k)].storey != b.walls[w].storey || PanelEnd(b, k)) continue;
            const model::ColumnEntry& e = model::Model.ColumnTable[k];
            if (e.SizeX != e.SizeY) continue;
            found[n++] = k;
        }
        if (n < 2) continue;
        j = {static_cast<int>(w), line.startColumn, found[0], line.endColumn, found[1]};
    }
    return j;
}

void WritePanelEndJacketFiles(const DemoBuilding& b, const std::string& basePath) {
    const PanelEndJackets j = PanelEndJacketsOf(b);
    if (j.panel == 0) return;
    RecordPatch<VM> col(basePath + ".COL");
    const auto link = [&col](int column, int jacket) {
        if (static_cast<std::size_t>(std::max(column, jacket)) > col.Count()) return;
        col[static_cast<std::size_t>(column)].Set(VM::LinkedMember, static_cast<std::int16_t>(jacket));
        col[static_cast<std::size_t>(jacket)].Set(VM::LinkedMember, static_cast<std::int16_t>(column));
    };
    link(j.firstEnd, j.firstJacket);
    link(j.secondEnd, j.secondJacket);
    col.Write();
}

}  // namespace demo
