#pragma once
// The rib sides that removable waffle pans form in a ribbed slab, as both
// programs' quantity take-offs count them: each pan of a two-way (waffle)
// slab forms four sides, the pans of a one-way slab the two sides of each
// rib.

namespace engineering {

// m² over the slab area A (m²): rib width b and rib spacing s (cm), pan
// height h (m); 0 without a rib spacing.
double PanRibFormwork(bool twoWay, double b, double s, double h, double A);

}  // namespace engineering
