#pragma once
// The bar choice for a slab steel area: a stand-in of the registry until it
// is built.

#include <cstdint>

namespace virmon {

// Bars for the area As (cm²/m) of a slab h cm thick: diameter (mm) and
// spacing (cm). Until the slab values are built: no bars (0 and 0), and
// the stand-in tells that the bar choice is not available.
void ChooseBarsForArea(double As, double& d, double& s, double h, std::int32_t mode);

}  // namespace virmon
