#pragma once
// What the stack copy asks of other subsystems: the capacity update of a
// copied column (noted in StackCopyCalls), the recheck of its existing bars (noted in
// StackCopyCalls), its joint and shear checks, and the note that member
// capacities changed.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

extern std::vector<std::string> StackCopyCalls;

// The base capacities of a wall-like column stored again in its ".SMX"
// record when the project's code keeps them (TBDY2018, IBC2015, ASCE7).
void StackCopyCapacityUpdate(std::int32_t column);
// After a copy onto `column`: the recheck of its existing bars (noted in
// StackCopyCalls), its joint and shear checks, and the ".SMX" record of the
// current column `current` read again into the work buffer.
void StackCopyAfterCopy(std::int32_t column, std::int32_t current);
// The member capacities changed: on leaving, the viewer asks for the
// high-ductility check again.
void StackCopyCapacitiesChanged();

}  // namespace virmon
