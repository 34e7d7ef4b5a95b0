#pragma once
// The geometry and membrane forces of a shell slab (a dome, a cone or a
// barrel vault over the four axes that bound it), worked out for the shell
// sheet and its picture with the design run's formulas. All in t and m.

#include <cstdint>

namespace virmon {

struct ShellShape {
    std::int32_t Kind = 0;   // 3 dome, 4 cone, 5 vault curving across edges 1-2 / 3-4, others vaults
    double Rise = 0;         // percent, as the shape takes it (0 read as 60, a dome above 100 as 100)
    double k = 0;            // Rise / 100
    double Rxy = 0;          // plan radius, half the curved width of a vault
    double L = 0;            // length of a vault; 0 for domes and cones
    double R = 0;            // radius of curvature (cones: the generator length)
    double f = 0;            // rise of a dome or vault
    double H = 0;            // height of a cone
    double Theta = 0;        // half opening angle; for cones the generator's angle to the base
    double P = 0;            // factored area load, t/m²
    double Nx = 0, Ny = 0;   // membrane forces, t/m
    double e = 0;            // least eccentricity, m
    double Mmin = 0;         // t·m/m
    // False when the shape has no radius of curvature (a vault of 200 % or
    // more, a rise of 0 or below), no plan radius, or a vault no length: the
    // values from R on are then not shown.
    bool Valid = false;
    bool IsCone() const { return Kind == 4; }
    bool IsDome() const { return Kind == 3; }
    bool IsVault() const { return Kind != 3 && Kind != 4; }
};

// The shape from the four plan corners (x, y) in outline order P1..P4
// (edge 1-2, 2-3, 3-4, 4-1), the slab kind, its rise percent, thickness
// (cm), the factored load P and the least eccentricity rule (`rcCode` 3:
// ACI 318; `ts500` not 0: the 2000 rules).
ShellShape ShellShapeOf(const double (&x)[4], const double (&y)[4], std::int32_t kind, double risePercent,
                        double thickness, double P, std::int32_t rcCode, std::int32_t ts500);

// The same for slab `slab` of the slab table, from its axes, its rise (the
// value the slab design and the 3D view read), its loads and the project's
// load factors and code.
ShellShape SlabShellShape(std::int32_t slab);

// The plan centre of a quadrilateral: the middle of the crossing of the
// perpendicular bisectors of edges 1-2 and 2-3 and that of edges 3-4 and
// 4-1 (a crossing of parallel bisectors is the origin).
void ShellPlanCentre(const double (&x)[4], const double (&y)[4], double& cx, double& cy);

}  // namespace virmon
