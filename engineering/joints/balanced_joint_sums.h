#pragma once
// The beams' plastic moments at a column's joint turned onto the column's
// axes for the balanced plastic shear: each beam's moments of the two senses
// times the plain |cos| and |sin| of its angle from the column's X axis,
// summed per direction and sense; a share below 0.001, the remainder of a
// beam that lies across the direction, counts as none. One routine for the viewer's table and
// the printed chapter; they differ only in the degrees per radian they turn
// the column's angle with.

#include <array>
#include <span>

namespace engineering {

struct BalancedJointBeam {
    double Angle = 0;          // the beam's plan direction, radians
    double Plus = 0, Minus = 0;  // its moments of the positive and the negative sense (Minus 0 or below)
};

// Sb(+X), Sb(−X), Sb(+Y), Sb(−Y), the column's section turned by
// `columnAngleDegrees` (0 for circles and polygons).
std::array<double, 4> BalancedJointBeamSums(double columnAngleDegrees, double degreesPerRadian,
                                            std::span<const BalancedJointBeam> beams);

}  // namespace engineering
