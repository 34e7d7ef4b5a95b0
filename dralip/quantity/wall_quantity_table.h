#pragma once
// The building wall quantity: the infill walls on beams and of the wall
// list by thickness kind and level, less their openings, with the plaster of
// every level; collected and printed in one call.

#include <cstdint>

namespace dralip::quantity {

void PrintBuildingWallQuantity();

// The kind slot (1..10) of a wall t cm thick: the nearest kind, a new one
// while there is room and no kind of that thickness; 0 when none fits.
int WallKindSlot(double t);

}  // namespace dralip::quantity
