#pragma once
// The punching check the punching pass calls; a stand-in of the registry
// until the column punching sheet is built: its result is CheckNotAvailable
// (joint_checks_services.h), neither sufficient nor not.

#include <cstdint>

namespace virmon {

// Punching check of the current member; result comes back 1 when the
// punching shear is not satisfied.
void DrawColumnPunchingSheet(std::int32_t& result);

}  // namespace virmon
