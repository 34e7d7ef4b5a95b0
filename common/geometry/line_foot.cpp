/*
 * Projects a point onto an unbounded line, treating axis-parallel lines separately.
 */
#include "common/geometry/line_foot.h"

#include "common/helpers/axis_geometry.h"

namespace common {

float ProjectPointOnLine(double x1, double y1, double x2, double y2, double& px, double& py) {
    double fx, fy;
    // Coinciding end points also take this branch, which keeps a zero length out of the division
    // below.
    if (x1 == x2) {
        fx = x2;
        fy = py;
    } else if (y1 == y2) {
        fx = px;
        fy = y2;
    } else {
        const double dx = x2 - x1, dy = y2 - y1;
        const double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
        fx = x1 + t * dx;
        fy = y1 + t * dy;
    }
    const float d = Hypot(px - fx, py - fy);
    px = fx;
    py = fy;
    return d;
}

}  // namespace common
