#pragma once
// The axial force - moment interaction curve of the section in work.

#include "platform/rt/table.h"

namespace dralip {

using CurveArray = rt::Table<double, 0, 41>;

// Builds the 41 points (N compression positive, kgf; M kgf cm) of the curve
// of the section in work (outline in the work polygon with its extents and
// centroid set, bars in the section workspace) for direction 1..4
// (compression at the largest x, smallest x, largest y, smallest y), and the
// moment capacities at the axial forces n1 (InteractionMomentA) and n2
// (InteractionMomentB). A force outside the curve has capacity 0.
void SectionInteractionCurve(double n1, double n2, int direction, CurveArray& N, CurveArray& M);

}  // namespace dralip
