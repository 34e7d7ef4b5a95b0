#pragma once
// The joint displacements chapter: per analysis joint and load case its
// displacements in X, Y and Z and its two rotations. The horizontal values
// come from the rigid motion of the joint's storey row at the joint's plan
// point; the joint's own values from its records of the displacement file.

#include <string>
#include <vector>

namespace dralip::seismic {

inline constexpr int JointDisplacementsChapter = 29;

// A load case of the chapter: its block in the displacement file and its name.
struct DisplacementCase {
    int Number = 0;
    std::string Name;
};

// The load cases printed, in order (soil, seismic names and the thermal case
// by the project's flags).
std::vector<DisplacementCase> DisplacementCases(bool earthPressure, bool nonlinear, float temperature);

// Where a joint is: its storey row (0 none) and plan point (m).
struct JointLocation {
    int Row = 0;
    float X = 0, Y = 0;
};

// Joints 0..jointCount placed from the beam, wall and column records (a
// later member replaces an earlier one: a column end keeps the column's).
std::vector<JointLocation> JointLocations(long jointCount);

// The chapter. A missing displacement file prints nothing.
void PrintJointDisplacements();

}  // namespace dralip::seismic
