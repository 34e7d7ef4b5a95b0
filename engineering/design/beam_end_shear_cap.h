#pragma once
// The upper bound of a beam end's capacity shear: the shear of the gravity
// loads plus the earthquake shears scaled to the forces of the bound (R / 2
// under the older codes, the overstrength D under the strength-based ones),
// with a share of the other direction's earthquake added; and the largest
// factored gravity shear, below which the capacity shear never falls.

namespace engineering {

struct BeamEndShearCap {
    double Gravity = 0;   // largest |V1 + Vj|, j = 2..6
    double Factored = 0;  // largest |c1 V1 + c2 Vj|, j = 2..6
    double Cap = 0;       // Gravity + the largest scaled earthquake shear
};

// shear[1..22]: the end's shear per load case (cases 9, 10 the earthquake in
// the first direction, 11, 12 in the second); scaleX, scaleY the factors of
// the two directions; orthogonal the share of the other direction (0 or 0.3).
BeamEndShearCap BeamEndShearCapOf(const double shear[23], double deadFactor, double liveFactor, double scaleX,
                                  double scaleY, double orthogonal);

}  // namespace engineering
