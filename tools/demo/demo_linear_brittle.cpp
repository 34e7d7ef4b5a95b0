// Members the capacity ratio tables of the linear assessment find brittle in
// shear (BuildingSpec::linearBrittle, with the linear schedules):
//  - the first wall panel along X above the basement takes a seismic shear of
//    1500 t along its length in both X cases (its Y cases keep none), far
//    beyond its web bars and concrete;
//  - the first two neighbouring X beams of the front line that are no wall
//    panels become one beam of two records: the second takes the first's
//    member number and the column between them no longer carries them. The
//    line's ends carry a dead-load shear of 40 t (no live or seismic shear),
//    beyond its stirrups and concrete.

#include <cstddef>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

constexpr float WallSeismicShear = 1500.0f;  // t
constexpr float LineDeadShear = 40.0f;       // t

// The first record of the two-record line; 0 when the demo has none.
int FirstLineRecord(const DemoBuilding& b) {
    for (int e = 1; e <= b.BeamCount(); ++e) {
        const Beam& bm = b.beams[static_cast<std::size_t>(e)];
        if (!bm.alongX || bm.j != 0 || bm.panel != 0 || bm.startColumn == 0 || bm.nextSpan != e + 1) continue;
        const Beam& next = b.beams[static_cast<std::size_t>(e + 1)];
        if (next.panel == 0 && next.endColumn != 0) return e;
    }
    return 0;
}

}  // namespace

void JoinLinearBrittleBeamLine(const DemoBuilding& b) {
    if (const int e = FirstLineRecord(b); e > 0) model::Model.BeamTable[e + 1].Number = model::Model.BeamTable[e].Number;
}

void WriteLinearBrittleMembers(const DemoBuilding& b, const std::string& basePath) {
    {
        RecordPatch<VM> panels(basePath + ".SWL");
        for (std::size_t t = 1; t < b.walls.size() && t <= panels.Count(); ++t) {
            if (!b.walls[t].alongX || b.walls[t].basement) continue;
            for (int k = 9; k <= 10; ++k) panels[t].Set(VM::ShearX, k, WallSeismicShear);
            break;
        }
        panels.Write();
    }
    if (const int e = FirstLineRecord(b); e > 0) {
        RecordPatch<BR> beams(basePath + ".BEA");
        if (static_cast<std::size_t>(e + 1) > beams.Count()) return;
        beams[static_cast<std::size_t>(e)].Set(BR::EndColumn, std::int16_t{0});
        beams[static_cast<std::size_t>(e + 1)].Set(BR::StartColumn, std::int16_t{0});
        for (const std::size_t r : {static_cast<std::size_t>(e), static_cast<std::size_t>(e + 1)})
            for (int k = 1; k <= 12; ++k) {
                beams[r].Set(BR::LeftShear, k, k == 1 ? LineDeadShear : 0.0f);
                beams[r].Set(BR::RightShear, k, k == 1 ? -LineDeadShear : 0.0f);
            }
        beams.Write();
    }
}

}  // namespace demo
