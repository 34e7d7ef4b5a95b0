#pragma once
// The Eurocode part of the seismic report: torsional stiffness and radii of
// the storey rows, mass and rigidity centres with the eccentricity checks,
// the torsional flexibility test, and the second-order effect criterion of
// every storey.

#include <string>
#include <vector>

namespace dralip::seismic {

// The storey type text of the second-order table.
std::string SecondOrderStoreyType(long storey, long storeyCount);

// The floor mass moments of inertia about the storey rows' mass centres
// (index = storey row, 0..1111), from the project's slabs.
std::vector<double> FloorMassInertia();

void PrintTorsionalFlexibility();
void PrintSecondOrderEffects();

}  // namespace dralip::seismic
