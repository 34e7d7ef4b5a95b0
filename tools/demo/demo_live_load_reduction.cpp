// Columns with a reduced live load (BuildingSpec::liveLoadReduction): the
// project's options reduce the columns' live loads (option 25.1, bit value
// 1, beside the foundations' bit value 2) and the first storey's columns
// carry a live-load reduction of 800 per mille in ".COL".

#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteLiveLoadReduction(const DemoBuilding& b, const std::string& basePath) {
    ReplaceOptionValues(basePath + ".OPS", {{25, 1, "3"}});
    RecordPatch<model::VerticalMemberRecord> columns(basePath + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k)
        if (b.columns[static_cast<std::size_t>(k)].storey == 1)
            columns[static_cast<std::size_t>(k)].Set(model::VerticalMemberRecord::LiveLoadPermille, std::int16_t{800});
    columns.Write();
}

}  // namespace demo
