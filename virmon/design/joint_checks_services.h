#pragma once
// The beam-column joint shear check of the strong-column and joint checks;
// stand-ins of the registry until the checks are built.

#include <cstdint>

namespace virmon {

// The answer of a check that is not built yet: neither sufficient nor not.
inline constexpr std::int32_t CheckNotAvailable = -1;

// result: 1 when the joint shear demand of member i exceeds its capacity,
// else 0 (whatever the caller passed in); CheckNotAvailable from the
// stand-in, which tells that the check is not available.
void JointShearCheck(std::int32_t member, std::int32_t& result);

// The moment capacities of column `column`'s section: X under the axial
// force of the design combination with earthquake and under that of the
// governing dead-load-minus-earthquake combination, then Y likewise, then the
// axial load ratios of X and Y; `sign` 0 for the positive sense. Until the
// checks are built all six are 0 (the stand-in tells it).
void JointColumnCapacities(std::int32_t column, double& x1, double& x2, double& y1, double& y2, double& ratioX,
                           double& ratioY, std::int32_t sign);

}  // namespace virmon
