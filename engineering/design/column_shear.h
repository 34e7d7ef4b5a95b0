#pragma once
// Shear of a column: the design shear of both directions from the load
// cases and the user combinations, the tie ratio that shear and confinement
// need and the tie demand value the tie design takes. The largest confined
// tie spacing of a column is here too.

#include <cstdint>

#include "engineering/design/column_design_forces.h"

namespace engineering {

struct ShearDemand {
    double Vdx = 0, Vdy = 0;        // t
    std::int32_t CaseX = 1, CaseY = 1;  // governing load case (1 gravity)
};

// shearX / shearY per load case (t); factors of the non-reinforced check.
ShearDemand ColumnShearDemand(const CaseValues& shearX, const CaseValues& shearY,
                              const std::vector<UserCombination>& combinations, double deadFactor,
                              double liveFactor, double strongX, double strongY);

struct ColumnShearInput {
    std::int32_t Shape = 1;           // 1 rectangular, 2 circular, 3 polygonal
    double SideB = 0, SideH = 0;      // cm
    double Height = 0;                // m
    std::int32_t WallSection = 0, PanelEndCount = 0;
    double GravityAxialForce = 0, SeismicAxialForceX = 0, SeismicAxialForceY = 0;  // t
    std::int32_t DesignMethod = 1;    // 1 ultimate strength
    std::int32_t ConcreteCodeIndex = 0;  // 3 ACI 318
    std::int32_t SeismicCodeIndex = 0;
    double HighDuctility = 0;
    double fck = 0, fyk = 0;          // kg/cm² (allowable values under working stress design)
    double SteelFactor = 1.15, ConcreteFactor = 1.5, TensionFactor = 1.5;
    double Phi = 0.75;                // ACI shear strength reduction
    double Cover = 3;
    double WallMinWebRatio = 0.0025;
    double ConcreteTensionRuleOption = 0;
    std::int32_t ConfinementShapeMask = 0;
    // A polygonal section: its area and perimeter (cm², cm), its extents in X
    // and Y (cm) and the area ratio x 10000 of its equivalent rectangle (0 none).
    double PolygonArea = 0, PolygonPerimeter = 0;
    double PolygonExtentX = 0, PolygonExtentY = 0;
    std::int32_t EquivalentAreaRatio = 0;
};

struct ColumnShearResult {
    double DesignCheckValue = 0;
    double Ratio = 0;                 // tie ratio of shear and confinement
    double ConfinementRatio = 0;      // ρc, the tie area demand of the tie design
    double MinRatio = 0;
    double SectionArea = 0, CoreArea = 0;
    double Fcd = 0, Fyd = 0;
    bool ConfinementRan = false;
};

// The design modes of the column shear check (no text).
ColumnShearResult ColumnShearDesign(const ColumnShearInput& in, const ShearDemand& v);

// The shear resistance of a column with its ties, as the drawn shear check
// shows it (forces in t, sides in cm, strengths in kg/cm²).
struct ColumnShearResistanceInput {
    bool Aci = false;                 // ACI 318
    double fck = 0;                   // class strength
    double ClassValue = 0;            // the class table value (ACI: its root is shown)
    double fyk = 0;                   // tie steel strength
    double SteelFactor = 1.15, ConcreteFactor = 1.5, TensionFactor = 1.5;
    double Phi = 0.75;
    double DeadFactor = 1.4, LiveFactor = 1.6;
    double N1 = 0, N2 = 0;            // axial forces of the dead and live cases, t
    double Ac = 0;                    // cm²
    double TieSpacing = 0, ConfinedSpacing = 0;  // cm
    double TieDiameter = 0;           // mm
    double LegsX = 2, LegsY = 2;
    double DimX = 0, DimY = 0;        // cm
    std::int32_t Wall = 0, PanelEndCount = 0;
};

struct ColumnShearResistance {
    double r = 0;                     // ACI: root of the class value; else fctd
    double Vc = 0, Vmax = 0;          // t
    double Vrx = 0, Vry = 0;          // t, at most Vmax
    double Fcd = 0, Fyd = 0;
    double Spacing = 0;               // cm, the spacing the ties count with
    double AswX = 0, AswY = 0;        // tie area of the legs, cm²
    double VwX = 0, VwY = 0;          // tie shares, t
};
// What the drawn check and the printed table do differently: the spacing of
// a record without ties, whole leg counts, and the crushing limit of the 2018
// code (0.85 x 10.197 x √(fck / 10) x Ac) in place of 0.22 Ac fcd.
struct ColumnShearResistanceRules {
    double DefaultSpacing = 25;       // cm
    bool WholeLegs = false;
    bool NewCodeCrushingLimit = false;
};
ColumnShearResistance ColumnShearResistanceOf(const ColumnShearResistanceInput& in,
                                              const ColumnShearResistanceRules& rules = {});
// The printed column shear table's rules (newCode: the 2018 seismic code).
ColumnShearResistanceRules PrintedShearResistanceRules(bool newCode);

// Shear of a member without bars (steel classes 6 to 10): gravity and
// seismic shears of both directions, the governing one and the allowable
// friction-type shear stress. A the horizontal section area (cm²).
struct NonRcShear {
    double V = 0;                    // governing shear, t
    double Vx = 0, Vy = 0;           // seismic shears
    double GravityStressX = 0, GravityStressY = 0;  // kg/cm²
    double SeismicStressX = 0, SeismicStressY = 0;
    double Allowable = 0;            // kg/cm²
};
NonRcShear NonRcShearStress(const CaseValues& shearX, const CaseValues& shearY, double N1, double N2, double A,
                            double fx, double fy, double tau0, double deadFactor, double liveFactor,
                            double frictionFactor);

// Largest tie spacing of the confined end zones (cm, at least 5): smaller
// side, section shape, bar diameter (mm).
double ColumnTieSpacing(double sideB, double sideH, bool circular, std::int32_t wallSection, double barDiameter,
                        double cover, double circularTieOption, double sideDivisor, double highDuctility,
                        std::int32_t modernSeismicCode);

}  // namespace engineering
