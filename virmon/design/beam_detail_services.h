#pragma once
// The beam detail sheet's deflection check that the beam run calls; a
// stand-in that finds no short beam until the beam details are built.

#include <cstdint>

namespace virmon {

// Deflection check of beam k's line (mode 1) or the bar increment of a
// line found short (mode 2).
void DrawBeamDetail(std::int32_t beam, std::int32_t mode);
// Beams short in deflection since the counter was last cleared.
extern std::int32_t DeflectionShortCount;

}  // namespace virmon
