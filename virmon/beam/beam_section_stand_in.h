#pragma once
// The effective flanges and the T-section properties of a beam that the
// member results window shows. These stand in for the section routines of
// the beam section sheets, which replace this file: the flanges are the
// design's stored flange widths and thicknesses (".KMX"), the properties
// those of the plain web.

#include <cstdint>

namespace virmon {

// Overhang and thickness per side (cm) and the slab levels (cm).
void BeamEffectiveFlanges(std::int32_t beam, std::int32_t axisFamily, double span, std::int32_t slab1,
                          std::int32_t slab2, double& B1, double& H1, double& B2, double& H2, double& L1, double& L2);

// Area (cm²), moment of inertia and torsion constant (cm⁴) of the section.
void BeamSectionProperties(double B1, double H1, double B2, double H2, double L1, double L2, double bw, double D,
                           double& Ac, double& Ix, double& Ib);

}  // namespace virmon
