/*
 * Works out the plan radius, the curvature and the membrane forces of a shell slab from four plan
 * corners, a kind and a rise. SlabShellShape takes the corners, loads and codes from the project
 * state and passes them to ShellShapeOf, which finds the plan size itself and leaves the force
 * formulas to the engineering functions. The result goes back by value, and the code here writes
 * nothing to the slab table.
 */
#include "virmon/shells/shell_shape.h"

#include <cmath>
#include <numbers>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/shell_forces.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace virmon {

namespace {

// Crossing of the perpendicular bisectors of (a, b) and of (c, d).
void BisectorCrossing(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                      double& x, double& y) {
    // Points p with (p − m1)·u1 = 0 and (p − m2)·u2 = 0.
    const double u1x = bx - ax, u1y = by - ay, u2x = dx - cx, u2y = dy - cy;
    const double c1 = u1x * (ax + bx) / 2 + u1y * (ay + by) / 2;
    const double c2 = u2x * (cx + dx) / 2 + u2y * (cy + dy) / 2;
    // Zero for parallel edges or an edge of no length. A 6 by 4 rectangle with a corner at the
    // origin has c1 = 18, c2 = 8 and det = 24 for its first two edges, so the crossing is (3, 2).
    const double det = u1x * u2y - u1y * u2x;
    if (det == 0) {
        x = y = 0;
        return;
    }
    x = (c1 * u2y - c2 * u1y) / det;
    y = (u1x * c2 - u2x * c1) / det;
}

}  // namespace

void ShellPlanCentre(const double (&x)[4], const double (&y)[4], double& cx, double& cy) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    BisectorCrossing(x[0], y[0], x[1], y[1], x[1], y[1], x[2], y[2], ax, ay);
    BisectorCrossing(x[2], y[2], x[3], y[3], x[3], y[3], x[0], y[0], bx, by);
    cx = (ax + bx) / 2;
    cy = (ay + by) / 2;
}

ShellShape ShellShapeOf(const double (&x)[4], const double (&y)[4], std::int32_t kind, double risePercent,
                        double thickness, double P, std::int32_t rcCode, std::int32_t ts500) {
    ShellShape s;
    s.Kind = kind;
    s.P = P;
    s.Rise = risePercent;
    if (s.Rise == 0) s.Rise = 60;
    else if (s.Rise > 100 && s.IsDome()) s.Rise = 100;
    s.k = s.Rise / 100;
    double cx = 0, cy = 0;
    ShellPlanCentre(x, y, cx, cy);
    auto dist = [&](int i, int j) { return std::hypot(x[j] - x[i], y[j] - y[i]); };
    const double e12 = dist(0, 1), e23 = dist(1, 2), e34 = dist(2, 3), e41 = dist(3, 0);
    for (int i = 0; i < 4; ++i) s.Rxy += std::hypot(x[i] - cx, y[i] - cy) / 4;
    // For a vault the mean corner distance just summed is replaced by half the curved width. With
    // edges 1-2 and 3-4 of 6 m and the others of 4 m, kind 5 gives Rxy = 3 and L = 4, another
    // vault Rxy = 2 and L = 6.
    if (s.IsVault()) {
        if (kind == 5) {
            s.Rxy = (e12 + e34) / 4;
            s.L = (e23 + e41) / 2;
        } else {
            s.Rxy = (e41 + e23) / 4;
            s.L = (e34 + e12) / 2;
        }
    }
    const engineering::ShellShapeValues v =
        engineering::ShellShapeAndForces(kind, s.Rxy, s.L, s.k, P, engineering::ShellShapeRules{});
    s.Valid = v.Valid && (!s.IsVault() || s.L > 0);
    // Set before the early return because the sheet prints the eccentricity even for a shape that
    // is not valid.
    s.e = engineering::ShellEccentricity(thickness, rcCode, ts500);
    if (!s.Valid) return s;
    s.R = v.R;
    s.f = v.f;
    s.H = v.H;
    s.Theta = v.Theta;
    s.Nx = v.Nx;
    s.Ny = v.Ny;
    s.Mmin = s.e * s.Nx;
    return s;
}

ShellShape SlabShellShape(std::int32_t slab) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    // Corners at the crossings of the edge axes 1×3, 2×3, 2×4, 1×4.
    const std::int32_t a[4][2] = {{e.V9, e.V11}, {e.V10, e.V11}, {e.V10, e.V12}, {e.V9, e.V12}};
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = common::AxisCrossX(a[i][0], a[i][1]);
        y[i] = common::AxisCrossY(a[i][0], a[i][1]);
    }
    const auto& c = model::CodeTables;
    const double P = c.DesignDeadFactor * static_cast<double>(e.V3) + c.DesignLiveFactor * static_cast<double>(e.V4);
    return ShellShapeOf(x, y, e.V5, e.V8, e.V2, P, common::Materials.DesignCodeIndex,
                        engineering::SectionDesign.Ts500Rules);
}

}  // namespace virmon
