#pragma once
// File times from the seconds the operating system keeps.

#include <cstdint>

#include "platform/rt/filesys.h"

namespace rt {

// The file time `seconds` (and `nanoseconds`) after 1 January 1970 UTC; a time
// outside the clock's range (about the years 1678 to 2262) is its first or last time.
FileTime FileTimeOfSeconds(std::int64_t seconds, long nanoseconds = 0);

}  // namespace rt
