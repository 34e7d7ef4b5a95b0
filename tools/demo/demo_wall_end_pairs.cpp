// The wall of the wall end-pair variant (BuildingSpec::wallEndPairs): the
// column table's sizes of tools/demo/demo_wall_end_pairs.h and the wall
// direction of its ".COL" records.

#include "tools/demo/demo_wall_end_pairs.h"

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

bool WallEndPairColumn(const DemoBuilding& b, const Column& c) {
    return c.node == b.NodeIndex(b.spec.baysX, 0) && c.storey > b.basementStoreys;
}

void AddWallEndPairMembers(const DemoBuilding& b) {
    for (int k = 1; k <= b.ColumnCount(); ++k)
        if (WallEndPairColumn(b, b.columns[static_cast<std::size_t>(k)])) {
            model::Model.ColumnTable[k].SizeX = WallEndPairThickness;
            model::Model.ColumnTable[k].SizeY = WallEndPairLength;
        }
}

void WriteWallEndPairResults(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> columns(basePath + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k)
        if (WallEndPairColumn(b, b.columns[static_cast<std::size_t>(k)]))
            columns[static_cast<std::size_t>(k)].Set(VM::WallDirection, std::int16_t{2});
    columns.Write();
}

}  // namespace demo
