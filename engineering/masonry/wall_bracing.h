#pragma once
// Which floor slabs brace a masonry wall at their level, for every report
// that lengthens a wall's unbraced height: a slab of any material but timber
// (material kind 5 of the slab's material row).

#include <cstdint>
#include <functional>
#include <optional>

#include "model/results/records.h"

namespace engineering::masonry {

// Floor slab `floor` (a slab table entry; 0 for none) braces a wall.
bool FloorBracesWall(std::int32_t floor);

// A slab on either side of line member record `line` (".BEA") braces its wall.
bool WallLineBraced(const model::BeamRecord& line);

// Where a report reads the records the unbraced height looks at.
struct UnbracedWallSources {
    // Line member record `line` (".BEA") has a bracing slab on a side.
    std::function<bool(std::int32_t line)> LineBraced;
    // Wall record `r` (".SWL"); none outside the file.
    std::function<std::optional<model::VerticalMemberRecord>(std::int32_t r)> Wall;
};

// The height (cm) that the wall of line member `line`, with the walls
// `above` and `below` (".SWL" records, 0 or below for none), adds to its
// unbraced height when no slab braces it: the wall above when the line has
// no tie beam, else the wall below when that wall's own line has neither a
// tie beam nor a bracing slab; one neighbour at most.
float UnbracedNeighbourHeight(std::int32_t line, std::int32_t above, std::int32_t below, const UnbracedWallSources& src);

}  // namespace engineering::masonry
