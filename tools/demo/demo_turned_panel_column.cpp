// A rectangular column turned in plan at a wall panel's end
// (BuildingSpec::turnedPanelColumn): the plan node of the first panel's
// start column becomes a rectangle turned by 36.87 degrees (cos 0.8,
// sin 0.6). The panel's dead-load case is written so that only that
// column's share moves the panel's total: the panel's own bottom moments
// and both end columns' axial forces 0, the start column's bottom moments
// 10 and 5 t·m, the end column's 0.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr float TurnDegrees = 36.87f;

// The ".COL" row of the first panel's start (end) column, 0 none.
int PanelColumn(const DemoBuilding& b, bool start) {
    if (b.WallCount() < 1) return 0;
    const int beam = b.walls[1].beam;
    if (beam < 1 || beam >= static_cast<int>(b.beams.size())) return 0;
    return start ? b.beams[static_cast<std::size_t>(beam)].startColumn : b.beams[static_cast<std::size_t>(beam)].endColumn;
}

}  // namespace

void AddTurnedPanelColumn(const DemoBuilding& b) {
    const int column = PanelColumn(b, true);
    if (column < 1 || b.columnDivisor <= 0) return;
    model::ProjectModel& m = model::Model;
    const int node = m.ColumnTable[column].Number % b.columnDivisor;
    if (node < 1 || node > decltype(m.NodeTable)::Upper) return;
    m.NodeTable[node].Kind = 1;
    m.NodeTable[node].Angle = TurnDegrees;
}

void WriteTurnedPanelColumn(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    const int start = PanelColumn(b, true), end = PanelColumn(b, false);
    if (start < 1) return;
    RecordPatch<VM> swl(basePath + ".SWL");
    if (swl.Count() < 1) return;
    swl[1].Set(VM::BottomMomentX, 1, 0.0f);
    swl[1].Set(VM::BottomMomentY, 1, 0.0f);
    swl.Write();
    RecordPatch<VM> col(basePath + ".COL");
    const auto set = [&](int c, float mx, float my) {
        if (c < 1 || static_cast<std::size_t>(c) > col.Count()) return;
        VM& r = col[static_cast<std::size_t>(c)];
        r.Set(VM::AxialForce, 1, 0.0f);
        r.Set(VM::BottomMomentX, 1, mx);
        r.Set(VM::BottomMomentY, 1, my);
    };
    set(start, 10.0f, 5.0f);
    set(end, 0.0f, 0.0f);
    col.Write();
}

}  // namespace demo
