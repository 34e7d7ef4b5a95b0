#include "model/project/retrofit_project.h"

namespace model {

std::int32_t RetrofitProject(const ProjectModel& m) { return m.OptionBit1 == 1 ? 1 : 0; }

}  // namespace model
