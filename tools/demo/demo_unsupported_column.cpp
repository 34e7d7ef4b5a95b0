// A column above the first storey on no joint and no member below
// (BuildingSpec::unsupportedColumn): the ".COL" record of the front left
// column of the second storey loses its lower joint (offset 2) and the
// member below it (offset 8), and the column below it its member above.

#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

long WriteUnsupportedColumn(const DemoBuilding& b, const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    if (b.spec.storeys < 2) return 0;
    RecordPatch<VM> col(basePath + ".COL");
    const long x = b.ColumnIndex(2, 1);
    if (x < 1 || static_cast<std::size_t>(x) > col.Count()) return 0;
    VM& r = col[static_cast<std::size_t>(x)];
    const std::int16_t below = r.Get(VM::MemberBelow);
    if (below > 0 && static_cast<std::size_t>(below) <= col.Count()) col[static_cast<std::size_t>(below)].Set(VM::MemberAbove, std::int16_t{0});
    r.Set(VM::MemberBelow, std::int16_t{0});
    r.Set(VM::BottomJoint, std::int16_t{0});
    col.Write();
    return x;
}

}  // namespace demo
