#pragma once

// The ZUR wrap choice of the column and panel editors: whether the project
// offers it, read from the project's packed analysis setting.

#include <cstdint>

namespace virmon {

// Bit 0 (value 1) of the project's packed analysis setting: the project of an
// existing building, whose columns and panels may take ZUR wraps. While it is
// 1 the column editor leaves out the maximum-ratio check.
std::int32_t ZurSwitch();

// Bit 1 (value 2) of the same setting: keeps the ZUR choices away.
std::int32_t ZurBlock();

// The ZUR lists are offered when ZurSwitch x the product count of the ZUR
// library is above 0 and ZurBlock is 0.
bool ZurOffered();

}  // namespace virmon
