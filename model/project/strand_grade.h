#pragma once
// The strand grade of the prestressed panels, the first value of header group
// 6 of the project text: 1 Grade250, 2 Grade270, 0 before any panel design.
// The panel design leaves in it the grade of the last strand size it tried,
// the slab sheet names it, and the project keeps it with its text.

#include <cstdint>

#include "model/project/project_model.h"
#include "platform/rt/convert.h"

namespace model {

inline std::int32_t StrandGrade(const ProjectModel& m) { return rt::CLng(m.Setting6_1); }

inline void SetStrandGrade(ProjectModel& m, std::int32_t grade) { m.Setting6_1 = grade; }

}  // namespace model
