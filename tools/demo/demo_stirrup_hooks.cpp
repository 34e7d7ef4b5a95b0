// The stirrup hooks of the existing building closed at 90 degrees
// (BuildingSpec::stirrupHooks90): value 16 of the project's assessment
// detailing word, so that the assessments count the hoops at 30 % in the
// confinement of their section analyses and print the 90 degree line.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void SetStirrupHooks90() {
    model::ProjectModel& m = model::Model;
    m.Setting6_8 = static_cast<double>(static_cast<std::int64_t>(std::trunc(m.Setting6_8)) | 16);
}

}  // namespace demo
