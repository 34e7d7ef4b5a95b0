// The survey of the existing bars in a project that is no existing building
// (BuildingSpec::surveyOnly): the members keep the materials and the
// ".MED" records of the existing building (BuildingSpec::existing), but the
// existing-building value 1 of the project's option word is cleared, as
// after the engineer turned the existing-building option off.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void ClearExistingBuildingOption() {
    model::ProjectModel& m = model::Model;
    m.OptionBits = static_cast<float>(static_cast<std::int32_t>(std::lrint(m.OptionBits)) & ~1);
}

}  // namespace demo
