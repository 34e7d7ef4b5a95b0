#include "virmon/slab/slab_shell_design.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "engineering/design/shell_forces.h"
#include "model/project/project_model.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/shell_steel.h"
#include "virmon/design/slab_design.h"
#include "virmon/view3d/slab_geometry.h"

namespace virmon {

// The design run's membrane forces: kind 5 and above take the radius from a
// quarter of the curved sides and the length from half the straight ones.
ShellEdgeForces ShellSlabForces(std::int32_t kind, double p, double a, double f, double across, double along) {
    const engineering::ShellForces m = engineering::ShellMembraneForces(kind, p, a, f, across / 4, along / 2);
    ShellEdgeForces n;
    n.Meridional = m.N1;
    n.Hoop = m.N2;
    return n;
}

void DesignShellSlab(std::int32_t slab) {
    model::FloorEntry& e = model::Model.FloorTable[slab];
    const SlabTableValues v = SlabValues(slab);
    const auto& lf = BeamDesign.Options;
    const double p = lf.DeadLoadFactor * e.V3 + lf.LiveLoadFactor * e.V4;
    // Corners P1..P4 and the centre from the square lines through the edge
    // midpoints; the lines are values of their own, never axis table slots.
    SlabGeometry(slab, 0);
    double x[5], y[5];
    for (int k = 1; k <= 4; ++k) {
        x[k] = SlabOutline.SlabPointX[k];
        y[k] = SlabOutline.SlabPointY[k];
    }
    auto square = [&](int i, int j, std::int32_t axis) {
        return common::SquareLineThrough(common::AxisLine(axis), (x[i] + x[j]) / 2, (y[i] + y[j]) / 2);
    };
    const common::LineValue l1 = square(1, 2, v.EdgeAxis[2]), l2 = square(2, 3, v.EdgeAxis[1]);
    const common::LineValue l3 = square(3, 4, v.EdgeAxis[3]), l4 = square(4, 1, v.EdgeAxis[0]);
    double ax = 0, ay = 0, bx = 0, by = 0;
    common::CrossLines(l1, l2, ax, ay);
    common::CrossLines(l3, l4, bx, by);
    const double cx = (ax + bx) / 2, cy = (ay + by) / 2;
    double a = 0;
    for (int k = 1; k <= 4; ++k) a += common::Hypot(x[k] - cx, y[k] - cy) / 4.0;
    const double L12 = common::Hypot(x[2] - x[1], y[2] - y[1]), L23 = common::Hypot(x[3] - x[2], y[3] - y[2]);
    const double L34 = common::Hypot(x[4] - x[3], y[4] - y[3]), L41 = common::Hypot(x[1] - x[4], y[1] - y[4]);
    // The rise value in percent: 0 is 60; above 100 is 100 but for a dome.
    if (e.V8 == 0) e.V8 = 60;
    if (v.SpanMode != 3 && e.V8 > 100) e.V8 = 100;
    const double f = e.V8 / 100.0;
    const bool across12 = v.SpanMode == 5;
    const ShellEdgeForces n =
        ShellSlabForces(v.SpanMode, p, a, f, across12 ? L12 + L34 : L23 + L41, across12 ? L23 + L41 : L12 + L34);
    DesignShellSteel(v.Thickness, n.Meridional, n.Hoop, ShellSteelRules{});
}

}  // namespace virmon
