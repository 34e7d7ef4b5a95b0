#pragma once
// The plan displacement of a point of a rigid storey floor under one load
// case: the floor's two translations and its rotation about its reference
// point, taken from the seismic results by the case's source (dead and live
// loads, earthquakes, wind, the thermal shift, the infill-wall analysis, the
// mode shapes). The viewer's displaced shapes and the printed risky-building
// check both read it.

#include <cstdint>

#include "platform/rt/table.h"

namespace engineering::seismic {

// The reference points (m) of the infill-wall analysis cases 17 to 20
// (index 1 to 4), about which their rotations act.
struct WallCaseReferenceState {
    rt::Table<double, 1, 4> X;
    rt::Table<double, 1, 4> Y;
};
extern WallCaseReferenceState WallCaseReference;

// Cases: 0 none, 1..8 the load cases of ".DIS", 9/10 X and 11/12 Y
// earthquake, 13/14 X and Y wind, 15 thermal, 16 the construction stages,
// 17..20 the infill-wall analysis, 21..24 the capacity moments, 25 and
// above mode case - 24. Row 0 (the ground) never moves; a row beyond 1111
// or a mode beyond those read raises error 9.
float StoreyPointDisplacementX(double x, double y, std::int32_t row, std::int32_t loadCase);
float StoreyPointDisplacementY(double x, double y, std::int32_t row, std::int32_t loadCase);

}  // namespace engineering::seismic
