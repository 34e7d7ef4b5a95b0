#pragma once
// The strains of a plastic-hinge section at a given curvature, as the
// printing program's hinge tables take them:
//  - ConfinedConcreteModel: a rectangular beam section with two bar layers;
//  - SectionMomentCurvature: a column or wall section, the work polygon
//    (common::WorkPolygon, closed, cm, extents set by PolygonExtents) about
//    the section centroid (common::PolygonSections.SectionCentroidX/Y) with
//    the bars handed in, under an axial force.
// And the ultimate state of such a section (HingeCapacityValues).
// Units: cm, cm², kg/cm²; axial force t (compression positive), curvature
// 1/m; strain = depth · curvature / 100. The caller sets the member's
// material (SetElementMaterial) first.

#include <cstdint>

namespace engineering {

// The bars of the section in work, entries 1..Count of each list: diameter
// (mm), X and Y (cm); each analysis writes every bar's stress (kg/cm²) into
// Stress.
struct HingeSectionBars {
    std::int32_t Count = 0;
    const double* Diameter = nullptr;
    const double* X = nullptr;
    const double* Y = nullptr;
    double* Stress = nullptr;
};

// What the column analyses leave besides their outputs.
struct HingeSectionResultState {
    double SectionMoment = 0;       // kg·cm, internal forces about the centroid
    float UltimateNeutralAxis = 0;  // m, at least 0.01 (HingeCapacityValues)
};
extern HingeSectionResultState HingeSectionResults;

// Beam section b × h: tension bars As, compression bars As2, hoop areas A1
// (ratio over the core height) and A2 (over the core width) at spacing s (0
// becomes 30); m equal spacings of the core width (below 2 counts as 1).
// With curvature 0 only ke is produced, the strains and c being 0;
// otherwise the neutral axis is searched from c = 1 cm. materialIndex outside 0..10 raises error 9.
void ConfinedConcreteModel(std::int32_t& materialIndex, double& b, double& h, double& flangeWidth, double& as,
                           double& as2, double& a1, double& a2, double& s, double& curvature, double& steelStrain,
                           double& concreteStrain, double& c, std::int16_t& m, float& ke);

// Column or wall section bent in direction 1 (largest X compressed), 2
// (smallest X), 3 (largest Y) or 4 (smallest Y); b × h the core's section
// dimensions, ab and ah the hoop areas over the core width and depth.
// A curvature above 0.9 is taken as 0.9; with N = 0 or curvature 0 only ke
// is produced, the strains and c being 0. altStrength above the concrete strength replaces it.
void SectionMomentCurvature(std::int32_t& materialIndex, double& n, std::int32_t& direction, double& b, double& h,
                            double& ab, double& ah, double& s, double& curvature, double& steelStrain,
                            double& concreteStrain, double& c, std::int32_t& legCount, float& ke, float& altStrength,
                            const HingeSectionBars& bars);

// The neutral-axis depth at which the section carries N with the concrete
// at its ultimate state, by bisection; yieldCurvature = 100·(fy/2000000) /
// (D − c), 0 when the depth passes 0.99·D. Leaves SectionMoment and
// UltimateNeutralAxis in HingeSectionResults. The stress block reaches
// 0.85·c under ultimate (class-table strength) design, else c.
void HingeCapacityValues(double n, std::int32_t direction, double& yieldCurvature, float& altStrength,
                         const HingeSectionBars& bars);

}  // namespace engineering
