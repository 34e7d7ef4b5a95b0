// Members that fail the member check on purpose (BuildingSpec::failingMembers):
// the top storey's last slab, the first beam and the top storey's last
// column carry a design demand far above any concrete strength, and the
// last single footing a soil stress far above the allowable one.

#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr float FarAbove = 5000;  // kg/cm², t/m²

}  // namespace

void WriteFailingMemberFiles(const DemoBuilding&, const std::string& basePath) {
    RecordPatch<model::SlabDesignRecord> dmx(basePath + ".DMX");
    if (dmx.Count() > 0) dmx[dmx.Count()].Set(model::SlabDesignRecord::SectionCheck(3), FarAbove);
    dmx.Write();
    RecordPatch<model::BeamRebarRecord> kmx(basePath + ".KMX");
    if (kmx.Count() > 0) kmx[1].Set(model::BeamRebarRecord::ConcreteStressSpan, FarAbove);
    kmx.Write();
    RecordPatch<model::VerticalRebarRecord> smx(basePath + ".SMX");
    if (smx.Count() > 0) smx[smx.Count()].Set(model::VerticalRebarRecord::CaseConcreteValueX(1), FarAbove);
    smx.Write();
    RecordPatch<model::FoundationRecord> the(basePath + ".THE");
    RecordPatch<model::FoundationDesignRecord> tmx(basePath + ".TMX");
    for (std::size_t j = the.Count(); j >= 1 && j <= tmx.Count(); --j) {
        if (the[j].Get(model::FoundationRecord::FoundationKind) != model::SingleFootingKind) continue;
        tmx[j].Set(model::FoundationDesignRecord::FootingSoilStressX, FarAbove);
        break;
    }
    tmx.Write();
}

}  // namespace demo
