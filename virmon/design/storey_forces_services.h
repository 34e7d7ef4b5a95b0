#pragma once
// The rigid basement level of a column by its wall direction (1 the X
// level, 2 the Y level, else the larger; m), which the column and wall
// design subtract from a member's level before the critical-height test.

#include <cstdint>

namespace virmon {

double MemberDirectionFactor(std::int32_t member);

}  // namespace virmon
