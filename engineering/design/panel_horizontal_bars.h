#pragma once
// Horizontal (shear) reinforcement of a shear-wall panel: the steel area the
// panel needs over a height for its governing in-plane shear, by the
// ultimate-strength or the allowable-stress method, and the one diameter and
// spacing of bars on both faces that carry it. Sides in cm, heights in m,
// forces in t, strengths in kg/cm², areas in cm², diameters in mm.

#include <array>
#include <cstdint>

#include "engineering/design/column_design_forces.h"

namespace engineering {

// The panel's load-case forces and what its member entry and the wall's
// seismic design give.
struct PanelShearForces {
    CaseValues AxialForce{}, ShearX{}, ShearY{};  // load cases 1..22
    double AxisSlope = 0;          // slope of the panel's axis line
    double BehaviourX = 1, BehaviourY = 1;  // behaviour factors of the two directions
    double WallShear = 0;          // t, the wall shear the seismic design left
};

struct PanelShearOptions {
    double NonRcDeadFactor = 1.4, NonRcLiveFactor = 1.6;
    double WallShearFactorOption = 0;   // exactly 1: the seismic design shear applies
    std::int32_t OrthogonalEffectMask = 0;
    std::int32_t WallShearOptionBits = 0;
    double WallMinWebRatio = 0.0025;
    double ConcreteTensionRuleOption = 0;
    bool Ultimate = true;
    bool Aci = false;
    double ShearPhi = 0.85;             // strength reduction factor of shear (ACI)
    double ConcreteStrength = 0;        // of the panel's class
    double TieSteelStrength = 0;        // of the tie steel class
    double SteelFactor = 1.15;
    double ConcreteFactor = 1.5;        // material factor 3
    double TensionFactor = 1.5;         // material factor 5
};

struct PanelShearResult {
    double Area = 0;           // cm² of horizontal steel over the height
    double SectionArea = 0;    // cm²
    double Fyd = 0, Fcd = 0;   // the design strengths (ultimate method)
    double Vd = 0;             // kg, the governing shear
    double Nd = 0;             // t, its axial force
};

// Sides b and h (cm) of the section, H (m) the height the steel is summed
// over, f1 and f2 the shear amplification values of the wall's seismic
// design (0 when it did not run).
PanelShearResult PanelShearCapacity(double b, double h, double H, double f1, double f2, const PanelShearForces& in,
                                    const PanelShearOptions& o);

struct PanelBarTable {
    std::array<double, 14> Diameter{};  // column and wall bars, rows 1..Count, ascending
    std::int32_t Count = 0;
    std::int32_t From12 = 1;            // row of the first bar of at least 12 mm
};

struct PanelBarOptions {
    double WallTieSpacing = 20;        // widest spacing, cm
    double ColumnMinTieSpacing = 10;   // narrowest spacing, cm
    double TieSpacingBarFactor = 12;
    double WallMinTieDiameter = 8;     // mm
};

struct PanelHorizontalBars {
    float Diameter = 0;       // mm
    std::int32_t Spacing = 0; // cm
};

// Bars for the area A (cm²) over the height H (m); dL the smallest
// longitudinal bar of the panel (mm) limits the narrowest spacing.
PanelHorizontalBars PanelEndBarArea(double A, double H, double dL, const PanelBarTable& bars,
                                    const PanelBarOptions& o);

}  // namespace engineering
