#pragma once
// The excavation of the building pit under the closed ground outline, as
// the viewer's quantity take-off and the printed quantity chapter both
// measure it: every outline point moved out along its corner's bisector,
// 1 m of working space at the bottom and sides sloping out by a third of
// the local depth; the volume the mean of the side-band prism estimate and
// of the mean of the bottom and top areas times the perimeter-weighted
// mean depth.

#include <vector>

#include "engineering/quantity/excavation_rules.h"

namespace engineering {

// How far (m) an outline point moves out along its corner's bisector so that
// both edges keep 1 m off: 1 / |sin((a2 - a1) / 2)| for the directions a1 to
// the point before and a2 to the point after (radians, a2 taken past a1);
// a sine of 0, or one below the rules' plain-corner sine, counts as 1.
double ExcavationCornerOffset(double a1, double a2, const ExcavationRules& rules);

// Points p1..pm (x, y in m, the last repeating the first) with ground levels
// z (m), down to the foundation level `lowest` (m); m³. 0 for fewer than 4
// points or a bottom outline of no perimeter.
double ExcavationVolume(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
                        double lowest, const ExcavationRules& rules);

}  // namespace engineering
