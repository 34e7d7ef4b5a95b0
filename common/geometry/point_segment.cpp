/*
 * Drops a perpendicular from a point to a segment's line, then tells from the farther end's
 * distance whether the foot falls within the segment.
 */
#include "common/geometry/point_segment.h"

#include <cmath>

namespace common {

double PointToSegment(double x1, double y1, double x2, double y2, double px, double py, std::int32_t& code,
                      double& perpendicular) {
    double result = 1000;
    code = 0;
    const double l2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (!(l2 > 0)) return result;
    const double l = std::sqrt(l2);
    const double dp = std::fabs((y1 - py) * x2 + (py - y2) * x1 + (y2 - y1) * px) / l;
    result = dp;
    perpendicular = dp;
    const double d1 = std::hypot(px - x1, py - y1);
    const double d2 = std::hypot(px - x2, py - y2);
    const double farEnd = d1 > d2 ? d1 : d2;
    const double nearEnd = d1 > d2 ? d2 : d1;
    // Distance from the farther end to the foot. For (0, 0)-(10, 0) and the point (12, 3) it is
    // sqrt(153 - 9) = 12, above 10.1, so the nearer end's 3.61 is returned.
    double s = farEnd * farEnd - dp * dp;
    if (s > 0) s = std::sqrt(s);
    if (l + 0.1 > s) {
        code = 1;
        if (d1 < l && d2 < l) code = 2;
        if (d1 < 0.01 || d2 < 0.01) code = 1;
    } else {
        result = nearEnd;
    }
    return result;
}

}  // namespace common
