#pragma once
// Longitudinal steel of one rectangular section (a wall end zone, a column
// face or a slab strip) under an axial force and one or two moments: the
// ultimate-strength interaction approximation, or the allowable-stress
// transformed section with the cracked section found by Newton's method;
// sections without bars get their elastic edge stress. cm, t, t·m, kg/cm².

#include <cstdint>

namespace engineering {

struct PanelSectionOptions {
    double Cover = 3;
    double ColumnMinTensionRatio = 0.0025;
    double ColumnMaxSteelRatio = 0.04;
    double WallAspectLimit = 7;
    double ColumnMinRatioHalving = 0;
    double WallMinEndRatio = 0.001;
    double WallMinEndRatioCritical = 0.002;
    double WallMinWebRatio = 0.0025;
    double WallEndZoneMinLength = 20;
    double WallEndZoneFactorB = 2, WallEndZoneFactorD = 0.1;
    double WallEndZoneCriticalFactorB = 2, WallEndZoneCriticalFactorD = 0.2;
    double SlabClearCover = 2;
    double ConcreteTensionRuleOption = 0;
    double OwnMaterialMinSteelRatio = 0;
};

struct PanelSectionMaterial {
    double ConcreteStrength = 0;      // of the class (allowable stress under working stress design)
    double SteelStrength = 0;
    double ConcreteClassStrength = 0; // the class strength from the class table
    double SteelClassStrength = 0;    // fyk from the class table
    std::int32_t ConcreteClass = 0, SteelClass = 0;
    double SteelFactor = 1.15, ConcreteFactor = 1.5;
    bool Ultimate = true;
    bool Aci = false;
    double FlexurePhi = 0.9;
    double RequiredSectionArea = 0;   // cm²
    bool WithinCriticalHeight = false;
};

struct PanelSectionResult {
    double N = 0, M1 = 0, M2 = 0;     // as the method leaves them
    double ConcreteDemand = 0;
    double Ratio = 0;
    double Area = 0;                  // of one end zone (face)
    double EndShare = 0.5;
    bool Insufficient = false;        // the cracked-section search found no depth
};

PanelSectionResult PanelSectionDesign(std::int32_t kind, double b, double h, double N, double M1, double M2,
                                      std::int32_t biaxial, std::int32_t wall, const PanelSectionMaterial& m,
                                      const PanelSectionOptions& o);

}  // namespace engineering
