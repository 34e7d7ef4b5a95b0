#pragma once
// The foundation and raft design of the foundation and slab-extras run;
// stand-ins that write nothing until that run is built.

#include <cstdint>

namespace virmon {

void DesignFoundationsEntry();
void DesignRafts(std::int32_t mode);

}  // namespace virmon
