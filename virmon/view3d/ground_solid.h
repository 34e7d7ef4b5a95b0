#pragma once
// The ground around the building: the excavation pit down to the lowest
// foundation, its sloping walls and a strip of ground around it.

#include <cstdint>

namespace virmon {

// Compiles the ground list under the next list id when soil drawing is on
// and the ground outline has at least four points (the last closing it).
void BuildGroundList(std::int32_t& counter);

}  // namespace virmon
