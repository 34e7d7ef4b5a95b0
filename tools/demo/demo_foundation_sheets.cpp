// The continuous footing's failing checks on top of the foundation chapters'
// data: the base slab on one side of the axis and a height below a tenth of
// the span (the footing's table entry), and a second span record of the
// footing (appended after the others) carrying its peripheral beam without a
// wall, with a shear beyond what its stirrups resist and a soil stress
// beyond the allowable one under its end joint.

#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using model::SoilRecord;

// The settlements of the joint's stress record times this factor.
constexpr float SoilOverload = 6;

}  // namespace

void AddFoundationCheckData(const DemoBuilding&) {
    model::ContinuousFootingEntry& s = model::Model.ContinuousFootingTable[1];
    if (s.V5 == 0) return;
    s.V1 = 1;              // the base slab flush with the web on one side
    s.V15 = std::int16_t(s.V15 | 4);  // the height is below a tenth of the span
}

void WriteFoundationCheckResults(const DemoBuilding&, const std::string& base) {
    RecordPatch<FR> the(base + ".THE");
    RecordPatch<TD> tmx(base + ".TMX");
    std::int32_t joint = 0;
    for (std::size_t i = 1; i <= std::min(the.Count(), tmx.Count()); ++i) {
        if (the[i].Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        // A second span of the footing over the same joints, after the other
        // records: no wall on it, so its peripheral beam shows.
        FR r = the[i];
        TD d = tmx[i];
        r.Set(FR::WallPanel, std::int16_t{0});
        r.Set(FR::WallEntry, std::int16_t{0});
        d.Set(TD::DesignShear, 250.0f);
        the.Append(r);
        tmx.Append(d);
        joint = r.Get(FR::EndJoint);
        break;
    }
    the.Write();
    tmx.Write();
    if (joint == 0) return;
    // ".ZEM" keeps its trailer after the records: patched in place.
    std::string bytes = ReadBytes(base + ".ZEM");
    for (std::size_t at = 0; at + SoilRecord::Size <= bytes.size(); at += SoilRecord::Size) {
        SoilRecord r;
        std::memcpy(r.data(), bytes.data() + at, SoilRecord::Size);
        if (r.Get(SoilRecord::Joint) != joint || r.Get(SoilRecord::Direction) != 3) continue;
        for (int k = 1; k <= 22; ++k) r.Set(SoilRecord::Values, k, r.Get(SoilRecord::Values, k) * SoilOverload);
        std::memcpy(bytes.data() + at, r.data(), SoilRecord::Size);
        break;
    }
    WriteBytes(base + ".ZEM", bytes);
}

}  // namespace demo
