#pragma once
// The building wall quantity: the infill walls on beams and of the wall
// list by thickness kind and level, less their openings, with the plaster of
// every level; collected and printed in one call.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::quantity {

void PrintBuildingWallQuantity();

// The kind slot (1..10) of a wall t cm thick: the nearest kind, a new one
// while there is room and no kind of that thickness; 0 when none fits.
int WallKindSlot(double t);

// The wall standing on beam record i (its record r; L m long, less its
// openings and the faces its marks take off) into its kind slot of the
// row above the beam's storey, both faces into that row's plaster, and the
// beam's exposed end sections off its own storey's plaster.
void BookWallOnBeam(std::int32_t i, const model::BeamRecord& r, double L);

// Forgets the window areas by member, gathered once per chapter run.
void ResetWallOpenings();

}  // namespace dralip::quantity
