#pragma once
// The two section solvers of the plastic-hinge checks of both programs: the
// strains and the neutral axis of a section at a curvature.
//  - BeamSectionStrains: a rectangular beam section (web width) with two
//    bar layers under bending alone;
//  - ColumnSectionStrains: a column or wall-panel section of any outline
//    with its bars under an axial force, bent in one of four directions.
// Both use the steel and confined-concrete laws of material_laws.h and give
// the confinement effectiveness ke of the hoops. Units: cm, cm², kg/cm²,
// the axial force in t (compression positive), the curvature in 1/m; a
// strain is a depth times the curvature / 100. Without a curvature (or,
// for a column, without an axial force) only ke is found: the strains and
// the depth are 0.
//
// What the viewer's hinge sheets and the printed hinge tables do
// differently is a rule of SectionStrainRules.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engineering {

struct SectionStrainRules {
    // The beam's stirrup spacing is cut to the core width (then depth) when
    // it is above twice that size; else it stays as given.
    bool CapBeamSpacing = true;
    // The column's bar stresses take the modulus of a user reinforcement
    // (550000 for steel class 5 with the user values set); else always the
    // 2000000 of the steel law.
    bool UserSteelModulus = true;
};

inline constexpr SectionStrainRules ViewerSectionStrainRules{true, true};
inline constexpr SectionStrainRules PrintedSectionStrainRules{false, false};

// The strengths and covers of the member in work (the caller sets its
// material first).
struct StrainMaterial {
    double Fc = 0;   // concrete
    double Fy = 0;   // longitudinal steel
    double Fyw = 0;  // hoops
    double Cover = 0;  // cm, face to bar centres
    // The hoops close at 90 degrees: their ratios count at 30 %.
    bool Hooks90 = false;
    // A user reinforcement in place of steel class 5 (its two values set)
    // and the member's steel is class 5.
    bool UserSteel = false;
};

struct BeamStrainInputs {
    double B = 0, H = 0;        // web width, depth
    double As = 0, As2 = 0;     // tension bars (at h − cover), compression bars (at the cover)
    double A1 = 0;              // hoop area counted against the core depth
    double A2 = 0;              // against the core width
    double Spacing = 0;         // 0 is taken as 30
    double Curvature = 0;       // taken by its magnitude
    double Legs = 0;            // stirrup legs across the width (spacings of the core width); below 2 counts as 1
    StrainMaterial Material;
};

struct StrainBar {
    double Diameter = 0;  // mm
    double X = 0, Y = 0;  // cm, the outline's coordinates
};

// The section outline, closed (the last point repeats the first), with its
// extremes and the reference point about which moments are taken.
struct StrainOutline {
    const float* X = nullptr;
    const float* Y = nullptr;
    std::size_t Points = 0;
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    double CentroidX = 0, CentroidY = 0;
};

struct ColumnStrainInputs {
    double N = 0;                // t
    std::int32_t Direction = 1;  // 1 compression at the largest X, 2 the smallest X, 3 the largest Y, 4 the smallest Y
    double B = 0, H = 0;         // the section sizes of the core width and depth
    double Ab = 0;               // hoop area counted against the core width (below 0: 0)
    double Ah = 0;               // against the core depth (below 0: 0)
    double Spacing = 0;          // 0 is taken as 30
    double Curvature = 0;        // 1/m; above 0.9 taken as 0.9
    double Legs = 0;             // hoop legs, used for a section without bars (below 2: 1)
    StrainMaterial Material;
    StrainOutline Outline;
    std::vector<StrainBar> Bars;
};

struct SectionStrains {
    double SteelStrain = 0;     // of the (extreme) tension bars
    double ConcreteStrain = 0;  // at the compression face
    double C = 0;               // neutral-axis depth, cm
    double Ke = 0;              // confinement effectiveness, >= 0
    // The values taken: the spacing, the curvature, the legs and the hoop areas.
    double Spacing = 0, Curvature = 0, Legs = 0, Ab = 0, Ah = 0;
    // A column's: the moment of the internal forces about the reference
    // point at the last step (kg·cm) and each bar's stress there (kg/cm²);
    // MomentSet false when no step was made.
    double SectionMoment = 0;
    bool MomentSet = false;
    std::vector<double> BarStress;
};

SectionStrains BeamSectionStrains(const BeamStrainInputs& in, const SectionStrainRules& rules);
SectionStrains ColumnSectionStrains(const ColumnStrainInputs& in, const SectionStrainRules& rules);

}  // namespace engineering
