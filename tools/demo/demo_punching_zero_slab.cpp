// A column found by the slab search on a slab without a thickness
// (BuildingSpec::punchingZeroSlab, on the beam building): the top storey's
// front left slab is 0 cm thick, and the column on the left line beside it
// (plan node (0, 1)) has the slab-search byte of its ".COL" record set, so
// the search around it ends on that slab.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 1 && b.spec.baysY >= 2 && b.spec.storeys >= 1; }

}  // namespace

int ZeroSlabPunchingColumn(const DemoBuilding& b) {
    return Fits(b) ? b.ColumnIndex(b.spec.storeys, b.NodeIndex(0, 1)) : 0;
}

void AddPunchingZeroSlab(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::Model.FloorTable[b.FloorIndex(b.spec.storeys, 0, 0)].V2 = 0;
}

void WritePunchingZeroSlabResults(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    const int c = ZeroSlabPunchingColumn(b);
    if (c < 1) return;
    RecordPatch<VM> col(basePath + ".COL");
    if (static_cast<std::size_t>(c) > col.Count()) return;
    col[static_cast<std::size_t>(c)].Set(VM::ShapeByte1, std::int8_t{1});
    col.Write();
}

}  // namespace demo
