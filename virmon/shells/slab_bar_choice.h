#pragma once
// The bars of a slab steel area: a diameter of the bar table's slab group
// and a whole spacing that give the area per metre of width.

#include <cstdint>

namespace virmon {

// Diameter `d` (mm) and spacing `s` (cm) for the area `As` (cm²/m) of a
// slab `t` cm thick, with the largest spacing `smax` (cm; 0 or less none).
// An area below 1e-10 gives 0 and 0; no fitting diameter gives the last
// diameter of the group at 10 cm.
void ChooseBarsForArea(double As, double& d, double& s, double t, double smax);

}  // namespace virmon
