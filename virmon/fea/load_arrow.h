#pragma once
// The name of the load case the finite-element scene shows, with a flat
// arrow in its direction beside the model (down for dead and live loads,
// along X or Y for the seismic and wind cases), drawn into the open list.

namespace virmon {

void DrawFeaLoadArrow();

}  // namespace virmon
