// An elongated column on the flat-slab storey (BuildingSpec::
// punchingLongColumn, on top of flatSlabPunching): the middle column of the
// back line, third from the left, 160 cm along X and 30 cm deep, so that the
// long sides of its critical section are longer than twice its short sides
// twice over and are cut to their two end pieces; with value 2 its ".COL"
// record names it a wall's column in X (direction code 1).

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr std::int16_t LongSide = 160;   // cm, along X
constexpr std::int16_t ShortSide = 30;   // cm, along Y
constexpr std::int16_t WallInX = 1;      // the direction code of a wall's column in X

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 3 && b.spec.baysY >= 2 && b.spec.storeys >= 1; }

}  // namespace

int LongPunchingColumn(const DemoBuilding& b) {
    return b.ColumnIndex(b.spec.storeys, b.spec.baysY * (b.spec.baysX + 1) + 2 + 1);
}

void AddPunchingLongColumn(const DemoBuilding& b) {
    if (!Fits(b) || b.spec.punchingLongColumn == 0) return;
    model::ColumnEntry& c = model::Model.ColumnTable[LongPunchingColumn(b)];
    c.SizeX = LongSide;
    c.SizeY = ShortSide;
}

void WritePunchingLongColumnResults(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    if (!Fits(b) || b.spec.punchingLongColumn != 2) return;
    RecordPatch<VM> col(basePath + ".COL");
    const auto k = static_cast<std::size_t>(LongPunchingColumn(b));
    if (k > col.Count()) return;
    col[k].Set(VM::WallDirection, WallInX);
    col.Write();
}

}  // namespace demo
