#pragma once
// The in-plane displacement of a joint on a rigid storey row, as the joint
// displacement lists on screen and in print show it: the row's translations
// and rotation (from ".DIS") carried to the joint's plan point about the
// row's centre, or, for the thermal case, the row's strain about that centre
// plus the shift of the centre.

namespace engineering::seismic {

struct JointPlanShift {
    double X = 0, Y = 0;  // m
};

// ux, uy, theta: storey row `row`'s X and Y translations (m) and rotation
// (rad) of one combination. Row 0 (no row) gives 0.
JointPlanShift JointShiftOnRow(double x, double y, long row, double ux, double uy, double theta);

// The thermal case of storey row `row` (its temperature value and centre
// shift of the thermal table). Row 0 gives 0.
JointPlanShift JointThermalShiftOnRow(double x, double y, long row);

}  // namespace engineering::seismic
