#pragma once
// What the stack copy asks of other subsystems: the capacity update of a
// copied column (not built yet: a stand-in of the registry, which also notes
// its call in StackCopyCalls), the recheck of its existing bars (noted in
// StackCopyCalls), its joint and shear checks, and the note that member
// capacities changed.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

extern std::vector<std::string> StackCopyCalls;

// The column's wall capacities stored again when the capacity option is on.
void StackCopyCapacityUpdate(std::int32_t column);
// The existing-bar recheck (noted in StackCopyCalls) and the joint and shear
// checks of `column` after a copy.
void StackCopyAfterCopy(std::int32_t column);
// The member capacities changed: on leaving, the viewer asks for the
// high-ductility check again.
void StackCopyCapacitiesChanged();

}  // namespace virmon
