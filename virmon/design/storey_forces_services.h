#pragma once
// The member direction factor of the storey forces that the wall design
// subtracts from a member's level before the critical-height test; 0 until
// the storey forces are built.

#include <cstdint>

namespace virmon {

double MemberDirectionFactor(std::int32_t member);

}  // namespace virmon
