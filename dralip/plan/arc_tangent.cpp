/*
 * Finds the tangent point by working along the perpendicular through the chord middle: the sagitta
 * places the centre on one side, and the tangents meet on the other. The results go three ways:
 * through the references, as the returned angle, and into common::ArcLists. ArcX[200] has to hold
 * the extra radius before the call, since it is read here and not set.
 */
#include "dralip/plan/arc_tangent.h"

#include <cmath>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"

namespace dralip {

namespace {
const double kPi = 4 * std::atan(1.0);
}

double ArcTangentPoint(double x1, double y1, double x2, double y2, double& a, double& bx, double& by) {
    if (a == 0) return 0;
    const double L = common::Hypot(x1 - x2, y1 - y2);
    if (L == 0) return 0;  // no chord: no circle through the two ends
    double h = std::fabs(a);
    const double sign = a > 0 ? 1.0 : -1.0;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double theta = common::VectorAngle(x1, x2, y1, y2);
    const double l = L / 2;
    if (h > 0.999 * l) {
        a = sign * l;
        h = l;
    }
    // Follows from R = t + h and R² = t² + l². A chord of 8 with sagitta 2 gives l = 4, t = (16 -
    // 4) / 4 = 3 and R = 5.
    const double t = (l * l - h * h) / (2 * h);
    const double toCentre = a > 0 ? theta - kPi / 2 : theta + kPi / 2;
    const double cx = mx + t * std::cos(toCentre), cy = my + t * std::sin(toCentre);
    const double a1 = common::VectorAngle(cx, x1, cy, y1);
    const double a2 = common::VectorAngle(cx, x2, cy, y2);
    double span = a1 - a2;
    if (span > kPi) span = 2 * kPi - span;
    const double R = common::Hypot(cx - x1, cy - y1);
    // The tangents meet at R / cos(span / 2) from the centre, and taking off t measures this from
    // the chord middle: 5 / 0.6 - 3 = 5.33 for the same chord.
    const double D = R / std::cos(span / 2) - t;
    const double toBulge = a < 0 ? theta - kPi / 2 : theta + kPi / 2;
    bx = mx + D * std::cos(toBulge);
    by = my + D * std::sin(toBulge);

    common::ArcListState& arc = common::ArcLists;
    arc.ArcX[50] = static_cast<float>(cx);
    arc.ArcY[50] = static_cast<float>(cy);
    const double result = common::VectorAngle(x1, bx, y1, by) - theta;
    const double r = arc.ArcX[200] + R;
    const double angles[3] = {a1, a2, toBulge};
    for (int k = 0; k < 3; ++k) {
        arc.ArcX[101 + k] = static_cast<float>(cx + r * std::cos(angles[k]));
        arc.ArcY[101 + k] = static_cast<float>(cy + r * std::sin(angles[k]));
    }
    return result;
}

}  // namespace dralip
