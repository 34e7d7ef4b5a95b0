// Column stirrups without their 135 degree hooks at both ends
// (BuildingSpec::openHooks): value 8 of the project's assessment detailing
// word, which the risky-building rules read as the hook condition not met.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void SetOpenStirrupHooks() {
    model::ProjectModel& m = model::Model;
    m.Setting6_8 = static_cast<double>(static_cast<std::int64_t>(std::trunc(m.Setting6_8)) | 8);
}

}  // namespace demo
