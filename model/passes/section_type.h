#pragma once
// The section type of a vertical member as its ".COL" record gives it.

#include <cstdint>

namespace model {

// 0 for member 0; otherwise reads the member's ".COL" record (file number 3)
// into a buffer of its own and gives its LinkedMember.
int16_t ReadSectionType(int32_t member);

}  // namespace model
