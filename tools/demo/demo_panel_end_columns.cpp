// The end zones of the wall panels (BuildingSpec::panelEndColumns): the
// columns at the two ends of every wall panel's beam are the panel's end
// zones, so their ".COL" records name the panel's ".SWL" record. A column
// at the ends of two panels (the corner where the front and the left walls
// meet) names the first of them; a wall-like column names none.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

}  // namespace

void WritePanelEndColumns(const DemoBuilding& b, const std::string& basePath) {
    RecordPatch<VM> columns(basePath + ".COL");
    // The first panel at each column's end, in one pass over the panels.
    std::vector<int> panelOf(static_cast<std::size_t>(b.ColumnCount()) + 1, 0);
    for (int t = b.WallCount(); t >= 1; --t) {
        const Beam& e = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(t)].beam)];
        for (const int c : {e.startColumn, e.endColumn})
            if (c >= 1 && c <= b.ColumnCount()) panelOf[static_cast<std::size_t>(c)] = t;
    }
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
        VM& r = columns[static_cast<std::size_t>(k)];
        const int panel = panelOf[static_cast<std::size_t>(k)];
        if (panel == 0 || r.Get(VM::WallDirection) != 0) continue;
        r.Set(VM::PanelLink, static_cast<std::int16_t>(panel));
    }
    columns.Write();
}

}  // namespace demo
