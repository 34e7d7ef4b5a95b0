#pragma once
// Whether the ordinary floor slabs joined to a slab form a large enough
// diaphragm on a storey (the wall-diaphragm shear transfer check).

#include <cstdint>

namespace virmon {

// 1 when the plan area of the ordinary slabs reached from `slab` through
// the neighbour links reaches the storey's threshold (a tenth of its floor
// area, 20 when that is 0), or when five slabs have been expanded; else 0.
std::int32_t ConnectedSlabAreaReached(std::int32_t slab, std::int32_t storey);

}  // namespace virmon
