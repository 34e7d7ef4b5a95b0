#pragma once
// The names the 3D view gives a picked member, and the member a display list
// stands for.

#include <cstdint>
#include <string>

#include "virmon/view3d/scene_state.h"

namespace virmon {

// The label of the member of `kind` in `row`: the element letter and member
// number of slabs, beams, columns and polygon columns, the name of a
// foundation, "W" and the row of a wall, "Pile" (or "PILE ") and the row of a
// pile, the steel part names; empty for anything else.
std::string MemberPickLabel(PickKind kind, std::int32_t row, std::int32_t sub, bool dispatchForm);

}  // namespace virmon
