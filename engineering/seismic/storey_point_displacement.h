#pragma once
// The plan displacement of a point of a rigid storey floor under one load
// case: the floor's two translations and its rotation about its reference
// point, taken from the seismic results by the case's source (dead and live
// loads, earthquakes, wind, the thermal shift, the infill-wall analysis, the
// mode shapes). The viewer's displaced shapes and the printed risky-building
// check both read it.

#include <array>
#include <cstdint>
#include <vector>

#include "model/results/seismic_results.h"

#include "platform/rt/table.h"

namespace engineering::seismic {

// Cases: 0 none, 1..8 the load cases of ".DIS", 9/10 X and 11/12 Y
// earthquake, 13/14 X and Y wind, 15 thermal, 16 the construction stages,
// 17..20 the infill-wall analysis, 21..24 the capacity moments, 25 and
// above mode case - 24. Row 0 (the ground) never moves; a row beyond 1111
// raises error 9; a case no rule names, or a mode beyond those read, moves
// nothing.
float StoreyPointDisplacementX(double x, double y, std::int32_t row, std::int32_t loadCase);
float StoreyPointDisplacementY(double x, double y, std::int32_t row, std::int32_t loadCase);

// The earthquake displacement of a storey's drift point, as the drift
// checks on screen and in print read it: the translation of storey row `row`
// under seismic case `loadCase` (1 X +5%, 2 X -5%, 3 Y +5%, 4 Y -5%) plus its
// rotation times the point's coordinate (`points[pointRow][point]`, the other
// direction's) less the row's reference `reference[row]`. Row 0 (the ground)
// gives 0 whatever the other arguments; case 0 is never filled and gives 0.
// A row outside 0..1111, a case or a point outside 0..4 or a point row
// outside the table raise error 9 (subscript out of range) in print
// (`raiseOutOfRange`); on screen they give 0.
double DriftPointDisplacement(bool raiseOutOfRange, const std::vector<std::array<double, 5>>& points,
                              const model::DiaphragmDoubles& reference,
                              long pointRow, long row, long point, long loadCase);

}  // namespace engineering::seismic
