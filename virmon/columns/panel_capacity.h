#pragma once
// Two capacities of the panel (shear-wall and infill panel) design: the shear
// force one anchoring rod carries by bearing on the concrete until it yields
// in bending, and the moment capacity of a panel section under an axial
// force.

#include <cstdint>

namespace virmon {

// diameter in mm; force out in t; length out in mm (the bearing length);
// concreteClass 0..20 gives the concrete strength used.
void PanelRodForce(double diameter, double& force, double& length, std::int32_t concreteClass);

// The section is the work polygon (cm, its extents worked out by the caller
// with PolygonExtents) and the bars of engineering::MemberSection; moments
// are taken about (refX, refY). axial in kgf, compression positive;
// direction 1 compression edge at the largest X, 2 the smallest X, 3 the
// largest Y, 4 the smallest Y, negative for the characteristic strengths.
// Returns kgf·cm; 0.1 when no concrete is left in compression. Each bar's
// stress is left in the bar table.
double PanelMomentCapacity(double axial, int direction, double refX, double refY);

}  // namespace virmon
