// The column of the lap-zone shear variant (BuildingSpec::lapZoneShear):
// its ".COL" record takes the earthquake shears of
// tools/demo/demo_lap_zone_shear.h.

#include "tools/demo/demo_lap_zone_shear.h"

#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteLapZoneShearColumn(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.lapZoneShear || b.ColumnCount() < LapZoneShearColumn) return;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> columns(basePath + ".COL");
    if (columns.Count() < static_cast<std::size_t>(LapZoneShearColumn)) return;
    VM& c = columns[LapZoneShearColumn];
    for (int k = 9; k <= 12; ++k) {
        c.Set(VM::ShearX, k, LapZoneShear);
        c.Set(VM::ShearY, k, LapZoneShear);
    }
    columns.Write();
}

}  // namespace demo
