#pragma once
// The project's existing-members switch: value 9 of the project text's header
// group 9. With the existing-building bit of the project's packed analysis
// setting, a member with a material set of its own is an existing member: the
// model's wall classification, the column design, the column result sheet's
// bar layout, the column editor's section data and the printed column
// sections then count it a wall from a length 5 times its thickness. One
// switch, read here by all of the viewer's.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

inline std::int32_t ExistingMembersOption() { return Model.Setting9_9; }

}  // namespace model
