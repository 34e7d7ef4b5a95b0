#pragma once
// Shared viewer helpers the design run calls; stand-ins that write nothing
// until they are built.

#include <cstdint>

namespace virmon {

// Rewrites the project options file keeping its former time stamps.
void ResultFileStamp();

}  // namespace virmon
