// BuildingSpec::webRatioRelief: the seismic report found the web-ratio
// relief condition of the shear walls, so the design flags word of ".SMX"
// record 1 holds bit value 2 besides what it held.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteWebRatioReliefFlag(const std::string& basePath) {
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(basePath + ".SMX");
    if (smx.Count() < 1) return;
    smx[1].Set(VR::BuildingValue, static_cast<std::int32_t>(smx[1].Get(VR::BuildingValue) | 2));
    smx.Write();
}

}  // namespace demo
