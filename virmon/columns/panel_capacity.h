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

// While one lives, PanelMomentCapacity on this thread keeps each answer (the
// moment and the bar stresses it leaves) with everything its search reads,
// byte for byte: the axial force, the direction, the strengths it works
// with, the reference and edge coordinates, the outline's points and each
// bar's area and lever. A later call whose inputs are byte-equal takes the
// kept answer; any difference searches afresh. A panel run holds one around
// its loop: the panels of a building repeat their sections and forces.
// Other threads, and callers outside a run, search every time.
class PanelCapacitiesKept {
public:
    PanelCapacitiesKept();
    ~PanelCapacitiesKept();
    PanelCapacitiesKept(const PanelCapacitiesKept&) = delete;
    PanelCapacitiesKept& operator=(const PanelCapacitiesKept&) = delete;

    // Answers taken instead of searched since the outermost one began.
    static std::int64_t Taken();
};

}  // namespace virmon
