#pragma once
// The coupled shear-wall groups of the building (walls joined by short, deep
// coupling beams) and, for each group, the share of its base overturning
// moment that the coupling beams carry as a couple of axial forces, with the
// conclusion on the behaviour factor R of coupled or solid walls.

#include <vector>

namespace dralip::seismic {

// What one run found; the group numbers stay for the members and beams
// until the next run.
struct CoupledWallState {
    std::vector<int> ColumnGroup;  // by column index, 0 none
    std::vector<int> BeamGroup;    // by beam index, 0 none
    int Groups = 0;
    int Satisfied = 0;             // groups with Nv.C / Mdev of at least 1/3
    // W + N of the groups whose ratio is above 1/3, X and Y.
    double CoupledMomentX = 0, CoupledMomentY = 0;
    // Their share of the building's base overturning moment Mo of the
    // direction of the last group; -1 when no share was measured.
    double Share = -1;
};
extern CoupledWallState CoupledWalls;

// Prints the check under TBDY 2018 and IBC 2015; nothing under the other
// codes. Reads the base overturning moments the structural-system checks
// left in SystemTables.
void CoupledWallBaseMomentCheck();

}  // namespace dralip::seismic
