#pragma once
// The beam-column joint shear check of the strong-column and joint checks;
// a stand-in that finds nothing until the checks are built.

#include <cstdint>

namespace virmon {

// result: 1 when the joint shear demand of member i exceeds its capacity,
// 0 when not; left as it is when the check cannot tell.
void JointShearCheck(std::int32_t member, std::int32_t& result);

}  // namespace virmon
