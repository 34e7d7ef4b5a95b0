// A building on a slope (BuildingSpec::steppedSite): the first column and
// the first wall panel of the second storey stand on the ground, with no
// lower storey and no member below (the member under each loses its link
// up). The column carries X-case shears 3 along its first axis and 0.5
// along its second, Y-case shears 1 and 2; the panel X-case 4 and 0.5,
// Y-case 1 and 6; every other case keeps its values.

#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

// The record on the ground: no lower storey and no member below; shears
// (first axis, second axis) of the X case 9 and of the Y case 11.
void StandOnGround(RecordPatch<VM>& file, std::size_t x, float x1, float x2, float y1, float y2) {
    VM& r = file[x];
    const std::int16_t below = r.Get(VM::MemberBelow);
    if (below > 0 && static_cast<std::size_t>(below) <= file.Count()) file[static_cast<std::size_t>(below)].Set(VM::MemberAbove, std::int16_t{0});
    r.Set(VM::MemberBelow, std::int16_t{0});
    r.Set(VM::BottomStorey, std::int16_t{0});
    r.Set(VM::SecondDiaphragmRow, std::int16_t{0});
    r.Set(VM::ShearX, 9, x1), r.Set(VM::ShearY, 9, x2);
    r.Set(VM::ShearX, 11, y1), r.Set(VM::ShearY, 11, y2);
    file.Write();
}

}  // namespace

SteppedSiteMembers SteppedSiteMembersOf(const DemoBuilding& b) {
    SteppedSiteMembers m;
    if (b.spec.storeys < 2) return m;
    m.Column = b.ColumnIndex(2, 1);
    for (int t = 1; t <= b.WallCount() && m.Panel == 0; ++t)
        if (b.walls[static_cast<std::size_t>(t)].storey == 2) m.Panel = t;
    return m;
}

SteppedSiteMembers WriteSteppedSite(const DemoBuilding& b, const std::string& basePath) {
    SteppedSiteMembers m = SteppedSiteMembersOf(b);
    if (m.Column > 0) {
        RecordPatch<VM> col(basePath + ".COL");
        if (static_cast<std::size_t>(m.Column) <= col.Count()) StandOnGround(col, static_cast<std::size_t>(m.Column), 3, 0.5f, 1, 2);
        else m.Column = 0;
    }
    if (m.Panel > 0) {
        RecordPatch<VM> swl(basePath + ".SWL");
        if (static_cast<std::size_t>(m.Panel) <= swl.Count()) StandOnGround(swl, static_cast<std::size_t>(m.Panel), 4, 0.5f, 1, 6);
        else m.Panel = 0;
    }
    return m;
}

}  // namespace demo
