#pragma once
// Which floor slabs brace a masonry wall at their level, for every report
// that lengthens a wall's unbraced height: a slab of any material but timber
// (material kind 5 of the slab's material row).

#include <cstdint>

#include "model/results/records.h"

namespace engineering::masonry {

// Floor slab `floor` (a slab table entry; 0 for none) braces a wall.
bool FloorBracesWall(std::int32_t floor);

// A slab on either side of line member record `line` (".BEA") braces its wall.
bool WallLineBraced(const model::BeamRecord& line);

}  // namespace engineering::masonry
