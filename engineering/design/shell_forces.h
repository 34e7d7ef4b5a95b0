#pragma once
// Membrane forces of the thin shells a slab can be: domes, conical shells
// and cylindrical shells over a four-cornered plan, under a factored
// surface load q (t/m²). Lengths in m, forces in t/m.

#include <cstdint>

namespace engineering {

struct ShellForces {
    double N1 = 0;  // meridional force (a cylinder: the hoop force)
    double N2 = 0;  // ring force (a cylinder: along its length)
};

// spanMode 3 dome, 4 cone, 5 and above cylinder; r the plan radius, k the
// rise ratio (rise / r), cylinderRadius and cylinderLength from the sides
// for the cylinders. A dome rising to a half sphere or beyond (k >= 1) has
// the opening angle pi / 2 and keeps R = r / sqrt(1 - (1 - k)^2); one rising
// to twice its plan radius or more is taken as the half sphere (R = r).
ShellForces ShellMembraneForces(std::int32_t spanMode, double q, double r, double k, double cylinderRadius,
                                double cylinderLength);

// Least eccentricity (m) of the membrane force of a shell h cm thick.
double ShellEccentricity(double h, std::int32_t concreteCode, std::int32_t ts500Rules);

}  // namespace engineering
