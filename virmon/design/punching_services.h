#pragma once
// The punching check the punching pass calls; a stand-in that reports no
// failure until the punching sheets are built.

#include <cstdint>

namespace virmon {

// Punching check of the current member; result comes back 1 when the
// punching shear is not satisfied.
void DrawColumnPunchingSheet(std::int32_t& result);

}  // namespace virmon
