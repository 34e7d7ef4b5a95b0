#pragma once
// The mode shape graph: the storey ordinates of the first modes of one
// direction, one vertical graph per mode, side by side, on EKR(0).

#include <cstdint>

namespace virmon {

// direction 1 X, 2 Y.
void DrawModeShapeGraph(std::int32_t direction);

}  // namespace virmon
