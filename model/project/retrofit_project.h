#pragma once
// The project's option bits (group 6 of the project text, decoded into
// OptionBit1 .. OptionBit16), read one way by both programs:
//   value 1   the project is about an existing building: its members of their
//             own materials are the existing ones, those of material 0 the new
//             ones. Every "retrofit project" and "existing building" test of
//             both programs is this bit.
//   value 2   together with value 1: the existing building is assessed by the
//             risky-building detection rules (and the member check sets the
//             existing columns' bars against their designed bars). Alone it
//             marks nothing.
// A retrofit project that is no risky-building assessment is the
// strengthening design of the existing building (its importance factor above
// 1 is taken as 1, its existing members keep their own material factors).

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

// 1 when `m` is the project of an existing building (bit value 1), else 0.
std::int32_t RetrofitProject(const ProjectModel& m);

// 1 when the existing building of `m` is assessed by the risky-building
// detection rules (bit values 1 and 2), else 0.
std::int32_t RiskyBuildingAssessment(const ProjectModel& m);

// 1 for the strengthening design of an existing building: a retrofit project
// that is no risky-building assessment; else 0.
std::int32_t StrengtheningDesign(const ProjectModel& m);

}  // namespace model
