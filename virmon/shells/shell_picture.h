#pragma once
// The membrane-force picture of a shell slab: its section through the
// centre with the supports, the diagrams of the two membrane forces around
// it, the formulas and the values at the springings and the crown, the
// plan radius (and a cone's height), the thickness, a small load block, and
// for a vault its side view with the longitudinal force.

#include <cstdint>

#include "virmon/shells/shell_shape.h"

namespace virmon {

// Draws on the current result picture (the sheet sets EKR(1)) for slab
// `slab` with the shape the sheet worked out. A shape without a radius of
// curvature draws only "-" in the middle of the cleared picture.
void DrawShellMembraneDiagram(std::int32_t slab, const ShellShape& shape);

}  // namespace virmon
