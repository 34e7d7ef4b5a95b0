// The analysis on cracked sections (BuildingSpec::crackedSections): value 4
// of the project's existing-building option word, the member rigidities of
// the analysis taken from the cracked sections.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void SetCrackedSectionAnalysis() {
    model::ProjectModel& m = model::Model;
    m.OptionBits = static_cast<float>(static_cast<std::int32_t>(std::lrint(m.OptionBits)) | 4);
}

}  // namespace demo
