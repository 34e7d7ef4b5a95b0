#pragma once
// The continuous footing and raft designs of the foundation run; stand-ins
// that write nothing until they are built.

#include <cstdint>

namespace virmon {

void DesignContinuousFooting(std::int32_t first, std::int32_t last, std::int32_t resizeMode);
void DesignRafts(std::int32_t mode);

}  // namespace virmon
