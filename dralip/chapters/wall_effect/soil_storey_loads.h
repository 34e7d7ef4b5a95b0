#pragma once
// The horizontal soil loads of the storeys: per analysis level the load in
// X with the y of its line of action and the load in Y with the x of its
// line, either from the storey soil loads the engineer typed in or, when the
// project says so, from the soil pressure loads on the wall panels, carried
// by the lever rule to the two levels that support each wall and resolved
// square to the wall.

#include "platform/rt/table.h"

namespace dralip::wall_effect {

struct SoilStoreyLoadTables {
    rt::Table<float, 0, 1111> SoilStoreyLoadX, SoilStoreyLoadY;  // t
    rt::Table<float, 0, 1111> SoilLoadCentreX, SoilLoadCentreY;  // m
};
extern SoilStoreyLoadTables SoilStoreyLoads;

// Rebuilds SoilStoreyLoads from zero.
void ComputeSoilStoreyLoads();

// The shares per metre of wall of a soil pressure over the storey height h,
// a measured from the level that takes R1: a line load p1 (w = 0), or a zone
// of length w whose pressure runs from p1 to p2.
struct SoilLoadShares {
    double R1 = 0, R2 = 0;
};
SoilLoadShares SoilLeverShares(double h, double a, double w, double p1, double p2);

}  // namespace dralip::wall_effect
