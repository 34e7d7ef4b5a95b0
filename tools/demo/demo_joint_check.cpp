// The beam-column joint shear check of the existing building
// (BuildingSpec::jointCheck): value 16 of the project's existing-building
// option word, as the capacity run writes it, on an existing building
// without the rest of that run.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void SetJointShearCheck() {
    model::ProjectModel& m = model::Model;
    m.OptionBits = static_cast<float>(static_cast<std::int32_t>(std::lrint(m.OptionBits)) | 16);
}

}  // namespace demo
