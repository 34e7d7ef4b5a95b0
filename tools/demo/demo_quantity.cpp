// The beams the quantity take-off treats apart, put into a demo project on
// request (BuildingSpec::quantityMembers): an opening below a top-storey
// beam, so that its section is deeper, and a free end of another.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

// The third X beam of the top storey's front line gets the opening below it.
int DeepenedBeam(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, 2, 0); }
// The last X beam of the top storey's back line loses its end support.
int CantileverBeam(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY); }

}  // namespace

void AddQuantityMembers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    int free = 1;
    while (free <= 20000 && m.OpeningTable[free].V1 != 0) ++free;
    if (free > 20000) return;
    // Kind 1 (on a beam), placed below it (code 2), 30 cm deep.
    m.OpeningTable[free] = {static_cast<std::int16_t>(DeepenedBeam(b)), 1, 100, 150, 0, 30, 2};
}

void WriteQuantityMemberResults(const DemoBuilding& b, const std::string& basePath) {
    using model::BeamRecord;
    const int f = rt::FreeFile();
    rt::Open(f, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    BeamRecord r;
    const int row = CantileverBeam(b);
    rt::Get(f, row, r);
    r.Set(BeamRecord::EndColumn, std::int16_t{0});
    r.Set(BeamRecord::NextSpan, std::int16_t{0});
    r.Set(BeamRecord::EndCrossBeam1, std::int16_t{0});
    r.Set(BeamRecord::EndCrossBeam2, std::int16_t{0});
    rt::Put(f, row, r);
    rt::Close(f);
}

}  // namespace demo
