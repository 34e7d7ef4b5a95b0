#pragma once
// The beam-column joint shear check of the strong-column and joint checks;
// stand-ins of the registry until the checks are built.

#include <cstdint>

#include "virmon/checks/column_capacities.h"

namespace virmon {

// The answer of a check that is not built yet: neither sufficient nor not.
inline constexpr std::int32_t CheckNotAvailable = -1;

// result: 1 when the joint shear demand of member i exceeds its capacity,
// else 0 (whatever the caller passed in); CheckNotAvailable from the
// stand-in, which tells that the check is not available.
void JointShearCheck(std::int32_t member, std::int32_t& result);

}  // namespace virmon
