// An assessed existing building (BuildingSpec::assessed): the assessment its
// capacity report stored, 100 x method + level, in the word of ".SMX"
// record 1 that otherwise holds the design flags.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteAssessmentValue(const std::string& basePath) {
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(basePath + ".SMX");
    if (smx.Count() < 1) return;
    smx[1].Set(VR::BuildingValue, std::int32_t{100 * AssessedMethod + AssessedLevel});
    smx.Write();
}

}  // namespace demo
