#pragma once
// The continuous footing design of the foundation run; a stand-in that
// writes nothing until it is built.

#include <cstdint>

namespace virmon {

void DesignContinuousFooting(std::int32_t first, std::int32_t last, std::int32_t resizeMode);

}  // namespace virmon
