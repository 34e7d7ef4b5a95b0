// ZUR wraps of every section kind for the printed ZUR column table
// (BuildingSpec::zurWraps), on top of the existing building's wrapped
// ground-storey columns: one layer of the library's first product on the
// circular and the polygon column of the top storey (the last two column
// records with BuildingSpec::polygonColumns) and on the first wall panel.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VR = model::VerticalRebarRecord;

void WrapRecord(RecordPatch<VR>& file, std::size_t n) {
    if (n < 1 || n > file.Count()) return;
    file[n].Set(VR::ZurProduct, std::uint8_t{1});
    file[n].Set(VR::ZurLayers, std::uint8_t{1});
}

}  // namespace

void WriteZurWraps(const DemoBuilding& b, const std::string& base) {
    {
        RecordPatch<VR> smx(base + ".SMX");
        const std::size_t columns = static_cast<std::size_t>(b.ColumnCount());
        if (b.spec.polygonColumns && columns >= 2) {
            WrapRecord(smx, smx.Count() - 1);
            WrapRecord(smx, smx.Count());
        }
        smx.Write();
    }
    RecordPatch<VR> swx(base + ".SWX");
    if (swx.Count() >= 1) {
        WrapRecord(swx, 1);
        swx.Write();
    }
}

}  // namespace demo
