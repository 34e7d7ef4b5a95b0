#pragma once
// The plastic-hinge strains of a column under the four seismic load cases of
// a linear analysis: from the displaced end points of ".DIS" the chord
// rotation of each bending direction, less the joint rotation and the yield
// rotation of the end, gives the plastic rotation; spread over the hinge
// length it gives the total curvature, at which the section is evaluated for
// the steel and concrete strains and their damage codes.
//
// Direction d = 1..4 is load case 8 + d (-X, +X, -Y, +Y); the ends are
// 0 X top, 1 X bottom, 2 Y top, 3 Y bottom. X bends the section depth d1
// (along the local axis 1), Y the depth d2. Units: t, m, rad, 1/m; the
// neutral-axis depth in cm; E in t/m².
//
// An end whose clear length is 0 or less (beams as deep as the column is
// high), or whose E·I or hinge length is 0, has no result: its row shows
// "-" and no damage code.

#include <array>
#include <cstdint>
#include <string>

namespace virmon {

struct HingeEndResult {
    bool Valid = false;
    double ThetaP = 0, PhiY = 0, PhiT = 0, X = 0, Es = 0, Ec = 0;
    std::string SteelCode, ConcreteCode;  // as DamageCodeText shows them
};

struct HingeDirectionResult {
    std::array<HingeEndResult, 4> Ends;  // X top, X bottom, Y top, Y bottom
};

// The tie legs of the two directions (L1, L2) from the cross-tie code, its
// orientation setting and the extra legs; shape 1 rectangular.
void HingeTieLegs(int shape, int code, int setting, double d1, double d2, int extra1, int extra2, int& legs1,
                  int& legs2);


// The plastic-hinge length of a section dimension d (cm): d/200 m, at most 2.
double HingeLength(double d);

// The yield rotations of the four ends (index 1..4: X top, X bottom, Y top,
// Y bottom) from the signed end capacities M (index 1..4). A zero capacity
// gives 0. For a marked column (stackFlags > 0) bit 0 replaces the X ends
// by the shear span Ls, otherwise bit 1 the Y ends. EIx or EIy 0 gives 0.
std::array<double, 5> HingeYieldRotations(double Lc, const std::array<double, 5>& M, double EIx, double EIy,
                                          int stackFlags, double Ls);

// What the sheet needs of the set-up: the section's second moments (m⁴),
// the modulus and the hinge lengths.
struct ColumnHingeStrainSetup {
    std::int32_t Column = 0;
    int Shape = 0;              // 1 rectangular, 2 circular, 3 polygonal, 0 none
    double D1 = 0, D2 = 0;      // cm
    double Ix = 0, Iy = 0, E = 0;
    double Lp1 = 0, Lp2 = 0;
    double Ash = 0, Spacing = 0;
    int Legs1 = 0, Legs2 = 0;
    double LiveFactor = 1;
};

// The set-up of column `column` (its ColumnTable index): reads its ".COL"
// and ".CAP" records (the ".CAP" record stays in ColumnCurves'
// ColumnCapacityBuffer for the diagrams), the moment capacities at the
// seismic axial forces, the materials, the existing bars and the section
// into the shared section model.
ColumnHingeStrainSetup PrepareColumnHingeStrains(std::int32_t column);

// The evaluation of the four directions (index 1..4) after the set-up.
std::array<HingeDirectionResult, 5> EvaluateColumnHingeStrains(const ColumnHingeStrainSetup& setup);

}  // namespace virmon
