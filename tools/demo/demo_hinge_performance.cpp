// The nonlinear assessment by plastic rotations before its performance
// report has run (BuildingSpec::hingePerformance): the plastic-hinge results
// of the member checks stay, but ".SMX" record 1 holds no assessment, so the
// viewer's start-up runs the report and stores its level.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteHingePerformance(const DemoBuilding&, const std::string& base) {
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(base + ".SMX");
    if (smx.Count() < 1) return;
    smx[1].Set(VR::BuildingValue, std::int32_t{0});
    smx.Write();
}

}  // namespace demo
