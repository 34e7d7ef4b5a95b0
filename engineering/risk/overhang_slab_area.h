#pragma once
// The plan area (m2) of a storey's overhanging (cantilever) slabs: floor
// slabs with a free edge -- no framed edge beam and no slab continuing
// beyond it -- across which nothing else of the storey lies, neither another
// slab nor a framed beam line. Both programs' risky-building checks take it
// out of the storey's floor area. Reads the slab table, the beam table and
// the ".FLO" and ".BEA" records on their file numbers; the moved edge lines
// are values of their own, never axis table slots. 0 when there is none.

#include <cstdint>

namespace engineering {

float OverhangSlabArea(std::int32_t storey);

}  // namespace engineering
