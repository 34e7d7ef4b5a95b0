#pragma once
// The punching check the punching pass calls; stand-ins of the registry
// until the punching sheets are built: their result is CheckNotAvailable
// (joint_checks_services.h), neither sufficient nor not.

#include <cstdint>

namespace virmon {

// Punching check of the current member; result comes back 1 when the
// punching shear is not satisfied.
void DrawColumnPunchingSheet(std::int32_t& result);

// Punching check of a single footing (mode 1: before its bending design);
// what it finds is its own.
void DrawFootingPunchingCheck(std::int32_t footing, std::int32_t mode, std::int32_t& result, std::int32_t record);

}  // namespace virmon
