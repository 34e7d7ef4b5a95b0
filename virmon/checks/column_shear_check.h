#pragma once
// The shear check of one column: for a building of high ductility, or under
// the 2018 seismic codes and later ones, the column's shear resistance
// against its capacity shear, with a search for stronger ties that it
// writes into the column's ".SMX" record and the shear-insufficient mark
// when even the strongest ties do not help; otherwise the ordinary shear
// check with the design forces. Then the confinement ties of the end zones.
// Tests reset the state with `ColumnShear = ColumnShearState{}`.

#include <cstdint>

#include "virmon/checks/capacity_shear.h"

namespace virmon {

// The concrete and tie shares of one check.
struct ShearResistanceInput {
    bool Aci = false;
    bool Code2018 = false;      // the 2018 seismic code family
    double fck = 0, fywk = 0;   // kg/cm²
    double ConcreteFactor = 1, TensionFactor = 1, SteelFactor = 1;
    double Area = 0;            // Ac, cm²
    double AxialForce = 0;      // Nd, t
    bool SeismicGoverns = false;  // some earthquake case carries most of the shear
    double LegsX = 2, LegsY = 2;
    bool Rhombic = false;       // a rectangle's rhombic inner tie with four legs or more each way
    double Diameter = 0;        // mm
    double Spacing = 25;        // cm
    double DepthX = 0, DepthY = 0;  // cm
    bool FullConcreteShare = false; // a panel end zone or wall-like section (k = 1.0)
};

struct ShearResistance {
    double fcd = 0, fctd = 0, fywd = 0;
    double VcBefore = 0;  // the concrete share before the earthquake rule
    double Vc = 0, Vmax = 0, k = 0.8;
    double AswX = 0, AswY = 0, VwX = 0, VwY = 0, VrX = 0, VrY = 0;
};

ShearResistance ShearResistanceOf(const ShearResistanceInput& in);

// The governing spacing of ties s1 and s2: s2 when 1 <= s2 < s1; 25 for 0.
double GoverningTieSpacing(double s1, double s2);

// Leg counts of a rectangle from the record's leg code, pattern and layout.
void RecordTieLegs(std::int32_t legCode, std::int32_t pattern, std::int32_t layout, double b, double h,
                   std::int32_t extraX, std::int32_t extraY, std::int32_t& legsX, std::int32_t& legsY);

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
