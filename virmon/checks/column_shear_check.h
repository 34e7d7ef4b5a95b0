#pragma once
// The shear check of one column: for a building of high ductility, or under
// the 2018 seismic codes and later ones, the column's shear resistance
// against its capacity shear, with a search for stronger ties that it
// writes into the column's ".SMX" record and the shear-insufficient mark
// when even the strongest ties do not help; otherwise the ordinary shear
// check with the design forces. Then the confinement ties of the end zones.
// Tests reset the state with `ColumnShear = ColumnShearState{}`.

#include <cstdint>

#include "engineering/design/column_shear_strength.h"
#include "virmon/checks/capacity_shear.h"

namespace virmon {

// The concrete and tie shares of one check, by the viewer's rules.
using ShearResistanceInput = engineering::ColumnShearStrengthInput;
using ShearResistance = engineering::ColumnShearStrength;
inline ShearResistance ShearResistanceOf(const ShearResistanceInput& in) {
    return engineering::ColumnShearStrengthOf(in, engineering::ViewerColumnShearRules);
}
using engineering::GoverningTieSpacing;
using engineering::RecordTieLegs;

// The first allowed diameter (not below `current`) and whole spacing from
// `largest` towards the end spacing (8 cm from 12 mm, else 15 cm) whose tie
// share exceeds `required`; false when none does.
bool FindStrongerTies(double required, double legs, double depth, double fywd, double current, double largest,
                      double& diameter, double& spacing);

struct ColumnShearState {
    // The last check: what the sheet shows.
    double LnX = 0, LnY = 0;
    float ShortX = 0, ShortY = 0;
    std::int32_t Wall = 0;
    double SideB = 0, SideH = 0;
    std::int32_t LegsX = 0, LegsY = 0;
    double Spacing = 0, Diameter = 0;
    CapacityShearInput Joints;
    CapacityShear Capacity;
    ShearResistance Resistance;
    bool CapacityBranch = false;
    bool Skipped = false;
    bool Insufficient = false;
    bool ConfinementInsufficient = false;
};

extern ColumnShearState ColumnShear;

// mode 1 draws the sheet on the current result picture, 0 checks silently.
void ColumnShearCheck(std::int32_t column, std::int32_t mode);

// The confinement ties of the column's end zones (a step of the check).
void ConfinementTieCheck(std::int32_t column, std::int32_t mode, bool fromCheck);

// The sheet's parts (mode 1).
void DrawColumnShearBackground();
void DrawColumnShearDirections(std::int32_t column);

}  // namespace virmon
