// The columns the quantity take-off's column table treats apart, added to
// the quantity demo: the second column position round (every storey), a
// drop panel under the round column of the second storey and under the
// sixth column of the top storey, and the first column of the first storey
// marked wall-like.

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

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
}

}  // namespace demo

namespace demo {

// The transverse bars the column rebar table lists apart, on the top
// storey's third to fifth columns: cross ties two across b and one across h,
// a second stirrup of two legs across h and one across b (the square
// section's first code), and an inner rhombic stirrup.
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
    smx.Write();
}

}  // namespace demo
