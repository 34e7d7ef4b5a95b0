#pragma once
// A second beam of the same storey in the same place as a given beam: on
// the same axis between the same two crossing axes, in the same order.

#include <cstdint>

namespace virmon {

// The lowest beam-table index other than `beam` in its place, 0 for none.
std::int32_t MatchingBeamOf(std::int32_t beam);

// Sets Commands.MatchingBeam for the current member `beam`.
void FindMatchingBeam(std::int32_t beam);

}  // namespace virmon
