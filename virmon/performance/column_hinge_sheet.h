#pragma once
// The plastic-hinge check of a column after a nonlinear (pushover)
// analysis: for the four seismic directions, both column ends and both
// bending directions the plastic rotation the analysis stored, the yield
// and total curvature, the neutral-axis depth, the steel and concrete
// strains of the section at that curvature with their damage zones, and per
// direction the shear-stress ratio with its reduction factor of the
// concrete strain limits; under the table the two capacity diagrams.

#include <cstdint>

namespace virmon {

// The reduction factor of the concrete strain limits for a shear-stress
// ratio Ve / (bw·d·fctm).
double ShearStressReduction(double ratio);

// Draws the check of column `column` (its ColumnTable index) on the current
// result picture.
void DrawColumnPlasticHingeCheck(std::int32_t column);

}  // namespace virmon
