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

// What the callers of the shell shape do differently.
struct ShellShapeRules {
    // The cone's meridional force as q·H / (sin²α + 2) (the design run)
    // rather than q·H / (2·sin²α) (the sheets).
    bool ConeForceOverSineSquaredPlusTwo = false;
    // A dome or vault with no sphere through it (a rise ratio of 2 or more)
    // taken as the half sphere over its plan (R = r) rather than left without
    // values.
    bool NoSphereAsHalfSphere = false;
};

// The shape and membrane forces of one shell. kind 3 dome, 4 cone, any
// other a cylinder; r the plan radius (a cylinder: half its curved width),
// L the cylinder's length (0 otherwise), k the rise ratio (domes and
// cylinders f / R, cones H / r), q the factored surface load.
struct ShellShapeValues {
    double R = 0;      // radius of curvature (a cone: its generator length)
    double f = 0;      // rise of a dome or cylinder
    double H = 0;      // height of a cone
    double Theta = 0;  // half opening angle (a cone: the generator's angle to the base)
    double Nx = 0;     // meridional force (a cylinder: across its width)
    double Ny = 0;     // ring force (a cylinder: along its length)
    bool Valid = false;  // false: no plan radius, or no sphere through the rise
};
ShellShapeValues ShellShapeAndForces(std::int32_t kind, double r, double L, double k, double q,
                                     const ShellShapeRules& rules);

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
