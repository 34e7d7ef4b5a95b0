#pragma once
// The steel parts at one end of a steel beam, drawn into the beam's open
// display list: rectangular plates (end plates, stiffeners), plates of a
// stored outline, short pieces of a rolled profile (cleats and the like),
// and the bolts of these parts and of the beam end itself.

#include <cstdint>

namespace virmon {

// End `end` (1 start, 2 end) of beam row `beam`, from the end parts of the
// row from the end's first part number on. Reads the beam's frame and
// profile that the steel beam solid leaves (SteelBeamFrame,
// SteelConnectionProfile). An end whose first part number is 0 draws
// nothing, its own bolts neither; a rectangular plate of thickness 0, an
// outline plate of fewer than 3 or more than 10 corners and a profile
// piece whose name finds no profile are left out with their bolts.
void DrawBeamEndSteelParts(std::int32_t beam, std::int32_t end);

}  // namespace virmon
