#pragma once
// The section and hinge routines of the printed performance chapters, on
// the printing program's section in work: the work polygon
// (common::WorkPolygon, extents by PolygonExtents, centroid in
// common::PolygonSections) and the bars of dralip::SectionWorkspace (each
// analysis writes the bar stresses into SectionBarStress). The computations
// are engineering's (engineering/nonlinear/); the beam routines need no
// section in work and are the same functions.

#include <cstdint>
#include <string>

#include "engineering/nonlinear/damage_classification.h"
#include "engineering/nonlinear/hinge_section_strains.h"
#include "engineering/nonlinear/section_yield_values.h"

namespace dralip::nonlinear {

using engineering::ClassifyBeamDamage;
using engineering::ClassifyColumnDamage;
using engineering::ConfinedConcreteModel;

// Cracking, yield and ultimate points of a beam end section (see
// engineering::SectionYieldValues) by the printed tables' rules: the
// material set's concrete modulus and the glass-fibre bars of the options.
void SectionYieldValues(std::int32_t& materialIndex, double& bw, double& h, double& hf, double& bf, double& as,
                        double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr, double& phiY,
                        double& phiU);

// The strains of the section in work at a curvature (see
// engineering::SectionMomentCurvature); ke is the confinement term that
// ClassifyColumnDamage takes.
void SectionMomentCurvature(std::int32_t& materialIndex, double& n, std::int32_t& direction, double& b, double& h,
                            double& ab, double& ah, double& s, double& curvature, double& steelStrain,
                            double& concreteStrain, double& c, std::int32_t& legCount, float& ke, float& altStrength);

// The ultimate state of the section in work under N (t): the yield
// curvature (1/m), the section moment and the ultimate neutral axis (in
// engineering::HingeSectionResults).
void HingeCapacityValues(double n, std::int32_t direction, double& yieldCurvature, float& altStrength);

// The circular section of ColumnTable entry `column` (diameter its sectionB)
// into the work polygon and SectionWorkspace's bars: the bar count and
// diameter of the ".SMX" record in model::WorkBuffers.Rebar[0] (at least 4
// bars), on the radius D / 2 − the column cover. Extents not measured.
void CircleSectionPoints(std::int32_t column);

}  // namespace dralip::nonlinear
