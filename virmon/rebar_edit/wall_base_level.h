#pragma once
// The base level of the walls of a plan position that name no base storey.

#include <cstdint>

namespace virmon {

// The level (m) of the position's node: the level the start-up also gives
// the lowest member of the position as its bottom level.
float WallBaseLevel(std::int32_t position);

}  // namespace virmon
