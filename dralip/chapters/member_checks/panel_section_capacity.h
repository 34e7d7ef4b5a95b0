#pragma once
// The moment capacity of the section in work (outline in the work polygon
// with its extents, reference point in SectionCentroidX/Y, bars in the
// section workspace) at a given axial force: the depth of the compression
// zone is halved in on until the internal forces carry the force.

namespace dralip::member_checks {

// The strengths the last capacity run used (kgf/cm²).
struct PanelCapacityStrengths {
    float Concrete = 0, Steel = 0;        // of the classes in work
    float DesignConcrete = 0, DesignSteel = 0;
};
extern PanelCapacityStrengths PanelCapacityUsed;

// Moment capacity (kgf·cm, positive towards the compression side) at the
// axial force N (kgf, compression positive). |direction| 1..4 puts the
// compression at the largest x, smallest x, largest y, smallest y; a
// negative direction takes the class strengths without material factors
// (members of existing buildings). 0.1 when no compression zone forms.
// Leaves each bar's stress of the last trial in SectionBarStress.
double PanelSectionCapacity(double N, int direction);

}  // namespace dralip::member_checks
