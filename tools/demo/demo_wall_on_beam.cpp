// A shear-wall panel column standing on a beam (BuildingSpec::wallOnBeam):
// the first ".COL" record above the first storey becomes a wall panel
// column in X that stands on a beam: no member below (nor above that one),
// the wall-on-beam mark and a lower joint that no member's upper joint
// reaches.

#include <algorithm>
#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

long WriteWallOnBeam(const std::string& basePath) {
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> col(basePath + ".COL");
    std::int16_t highest = 0;
    for (std::size_t x = 1; x <= col.Count(); ++x) highest = std::max(highest, col[x].Get(VM::TopJoint));
    for (std::size_t x = 1; x <= col.Count(); ++x) {
        VM& r = col[x];
        const std::int16_t below = r.Get(VM::MemberBelow);
        if (below <= 0 || r.Get(VM::BottomStorey) <= 0 || static_cast<std::size_t>(below) > col.Count()) continue;
        col[static_cast<std::size_t>(below)].Set(VM::MemberAbove, std::int16_t{0});
        r.Set(VM::MemberBelow, std::int16_t{0});
        r.Set(VM::WallDirection, std::int16_t{1});
        r.Set(VM::WallOnBeamFlag, std::int16_t{1});
        r.Set(VM::BottomJoint, static_cast<std::int16_t>(highest + 1));
        col.Write();
        return static_cast<long>(x);
    }
    return 0;
}

}  // namespace demo
