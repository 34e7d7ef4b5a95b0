#pragma once
// The two section solvers of the performance checks: the strains and the
// neutral axis of a section at a curvature.
//  - ConfinedConcreteModel: a rectangular beam section (web width) under
//    bending alone.
//  - SectionMomentCurvature: a column or wall panel section of any outline
//    under an axial force, bent in one of four directions. The section is the
//    work polygon (closed, cm) with its extents set by PolygonExtents, the
//    reference point PolygonSections.SectionCentroidX/Y and the bars of
//    engineering::MemberSection (their X for the directions 1 and 2, their Y
//    for 3 and 4); each bar's stress is left in the bar table.
// Units as the material laws: the axial force in t (compression positive),
// the curvature in 1/m. Every argument is by reference; the routines write
// back the values they clamp. Without a curvature (or, for a column, an
// axial force) only the confinement effectiveness is found: the strains and
// the depth are 0. Neither sets the material state: the caller calls
// SetElementMaterial for the member first. The computation is
// engineering/nonlinear/section_strain_solvers under the viewer's rules.

#include <cstdint>

namespace virmon {

struct SectionCurvatureState {
    // The moment (kg·cm) of the internal forces about the reference point at
    // the last step of SectionMomentCurvature.
    double SectionMomentSum = 0;
};

extern SectionCurvatureState SectionCurvature;

void ConfinedConcreteModel(std::int32_t& materialSet, double& bw, double& h, double& bf, double& as, double& as2,
                           double& ax, double& ay, double& s, double& phi, double& esOut, double& ecOut, double& c,
                           double& legs, double& keOut, double& fcTest, double& fywTest);

// kind: 1 compression at the largest X, 2 the smallest X, 3 the largest Y,
// 4 the smallest Y.
void SectionMomentCurvature(std::int32_t& materialSet, double& n, std::int32_t& kind, double& dimB, double& dimH,
                            double& ay, double& ax, double& s, double& phi, double& esOut, double& ecOut, double& c,
                            double& legs, double& keOut, double& fcTest);

}  // namespace virmon
