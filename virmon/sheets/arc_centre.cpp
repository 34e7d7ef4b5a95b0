/*
 * Fits a circle to a chord and a signed height, then finds where the tangents at the chord's two
 * ends meet and returns the angle at the first end between chord and tangent. It works through the
 * shared arc lists: slot 200 supplies an offset added to the radius, and slots 100 to 103 receive
 * the centre and three points at the enlarged radius.
 */
#include "virmon/sheets/arc_centre.h"

#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"

namespace virmon {

double ArcCentrePoints(double x1, double y1, double x2, double y2, double& height, double& Tx, double& Ty) {
    const double kPi = 4 * std::atan(1.0);
    double h = std::fabs(height);
    const double sgn = height > 0 ? 1.0 : -1.0;
    // A zero height returns before Tx, Ty or the lists are written.
    if (h == 0) return 0;
    common::ArcListState& L = common::ArcLists;
    const double off = L.ArcX[200];
    const double s = common::Hypot(x2 - x1, y2 - y1) / 2;
    if (h > 0.999 * s) {
        h = s;
        height = sgn * s;
    }
    const common::ArcCircle o = common::ArcCircleOf(x1, y1, x2, y2, sgn * h);
    const double a1 = common::VectorAngle(o.ox, x1, o.oy, y1);
    const double a2 = common::VectorAngle(o.ox, x2, o.oy, y2);
    double w = std::fabs(a1 - a2);
    // Directions of 350 and 10 degrees differ by 340, folded here to 20.
    if (w > kPi) w = 2 * kPi - w;
    const double t = o.radius / std::cos(w / 2) - o.d;
    const double beta = height < 0 ? o.alpha - kPi / 2 : o.alpha + kPi / 2;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    Tx = mx + t * std::cos(beta);
    Ty = my + t * std::sin(beta);
    L.ArcX[100] = static_cast<float>(o.ox);
    L.ArcY[100] = static_cast<float>(o.oy);
    const double result = common::VectorAngle(x1, Tx, y1, Ty) - o.alpha;
    const double r = o.radius + off;
    const double dirs[3] = {a1, a2, beta};
    for (int i = 0; i < 3; ++i) {
        L.ArcX[101 + i] = static_cast<float>(o.ox + r * std::cos(dirs[i]));
        L.ArcY[101 + i] = static_cast<float>(o.oy + r * std::sin(dirs[i]));
    }
    return result;
}

}  // namespace virmon
