#pragma once
// Whether the project strengthens an existing building.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

// 1 when `m` is the retrofit project of an existing building (the option bit
// of value 1 of the project text: its members of their own materials are the
// existing ones, those of material 0 the new ones), else 0. The bit of value
// 2 marks a risky-building assessment of that building; it leaves this flag
// as it is.
std::int32_t RetrofitProject(const ProjectModel& m);

}  // namespace model
