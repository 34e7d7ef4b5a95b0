#pragma once
// Shared viewer helpers the design run calls.

#include <cstdint>

namespace virmon {

// Rewrites the project options file from the options in memory, keeping its
// former time stamps (nothing without an open project).
void ResultFileStamp();

}  // namespace virmon
