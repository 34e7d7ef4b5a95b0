#pragma once
// What the stack copy asks of the subsystems that are not built yet: the
// capacity update of a copied column, the recheck of its existing bars and
// its joint and shear checks: each does nothing visible and notes its call
// in StackCopyCalls. And the note that member capacities changed.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

extern std::vector<std::string> StackCopyCalls;

// The column's wall capacities stored again when the capacity option is on.
void StackCopyCapacityUpdate(std::int32_t column);
// The existing-bar recheck and the joint and shear checks after a copy.
void StackCopyAfterCopy(std::int32_t column);
// The member capacities changed: on leaving, the viewer asks for the
// high-ductility check again.
void StackCopyCapacitiesChanged();

}  // namespace virmon
