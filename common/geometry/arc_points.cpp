/*
 * Turns a chord and a signed arc height into points, a tangent meeting point and angles.
 * ArcCircleOf supplies the circle to ArcSegmentPoints and ArcCentrePoints; ArcPoints puts limits
 * on n around the first, and ArcMiddleTurn reduces the second to one angle. Points travel through
 * the global ArcLists, where positions 100 and 101 mean different things after ArcPoints and after
 * ArcCentrePoints, so results must be copied before the next call.
 */
#include "common/geometry/arc_points.h"

#include <cmath>
#include <utility>

#include "common/helpers/axis_geometry.h"

namespace common {

ArcListState ArcLists;

namespace {
const double kPi = 4 * std::atan(1.0);
}

// The height must not be 0, since d divides by it; the callers here return before that. With P1
// (0, 0), P2 (8, 0) and height 2: s = 4, d = (16 - 4) / 4 = 3, centre (4, -3), radius 5.
ArcCircle ArcCircleOf(double x1, double y1, double x2, double y2, double height) {
    ArcCircle c;
    const double h = std::fabs(height);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    c.alpha = VectorAngle(x1, x2, y1, y2);
    const double s = Hypot(x2 - x1, y2 - y1) / 2;
    c.d = (s * s - h * h) / (2 * h);
    const double theta = height > 0 ? c.alpha - kPi / 2 : c.alpha + kPi / 2;
    c.ox = mx + c.d * std::cos(theta);
    c.oy = my + c.d * std::sin(theta);
    c.radius = Hypot(x1 - c.ox, y1 - c.oy);
    return c;
}

std::int32_t ArcSegmentPoints(double x1, double y1, double x2, double y2, double& height, double outer,
                              double inner, std::int32_t n, ArcMiddle* middle) {
    double h = std::fabs(height);
    const double sgn = height > 0 ? 1.0 : -1.0;
    if (h == 0 || n < 1) return 0;
    const double c = Hypot(x2 - x1, y2 - y1);
    if (h > c) return 0;
    const bool ring = std::fabs(inner) > 0;
    const double s = c / 2;
    // Sets h to exactly s, which the h == s comparison further down relies on. Heights between
    // half the chord and the whole chord end here too.
    if (h > 0.999 * s) {
        h = s;
        height = sgn * s;
    }
    const ArcCircle o = ArcCircleOf(x1, y1, x2, y2, sgn * h);
    const double R = o.radius;

    double a1 = VectorAngle(o.ox, x1, o.oy, y1);
    double a2 = VectorAngle(o.ox, x2, o.oy, y2);
    // Brings the two angles within pi of each other across the zero direction: 350 and 10 degrees
    // become 350 and 370, a span of 20 instead of 340.
    if (a1 - a2 > kPi) {
        a2 += 2 * kPi;
    } else if (a2 - a1 > kPi) {
        a1 += 2 * kPi;
    }
    // A half circle's two ends lie pi apart, so the angles alone do not say
    // which half it is: it is the one through the apex, on the side the
    // height's sign gives.
    if (h == s) {
        const double apex = o.alpha + (sgn > 0 ? kPi / 2 : -kPi / 2);
        if (std::cos((a1 + a2) / 2 - apex) < 0) {
            if (a1 < a2) a1 += 2 * kPi;
            else a2 += 2 * kPi;
        }
    }
    int dir = 1;
    if (a1 > a2) {
        std::swap(a1, a2);
        dir = -1;
    }
    const double step = (a2 - a1) / n;
    ArcListState& L = ArcLists;
    for (std::int32_t k = 0; k <= n; ++k) {
        const double phi = a1 + k * step;
        // The angles now ascend, so after a swap the index runs backwards; position 1 stays at P1
        // and n + 1 at P2.
        const std::int32_t i = dir == 1 ? k : n - k;
        L.ArcX[i + 1] = static_cast<float>(o.ox + (R + outer) * std::cos(phi));
        L.ArcY[i + 1] = static_cast<float>(o.oy + (R + outer) * std::sin(phi));
    }
    std::int32_t count = n;
    if (ring) {
        for (std::int32_t k = 0; k <= n; ++k) {
            const double phi = a1 + k * step;
            // Opposite order to the first arc, so the band's outline is continuous: with n = 16
            // the first arc fills 1 to 17 and this one 18 to 34.
            const std::int32_t i = dir == 1 ? n - k : k;
            L.ArcX[n + 2 + i] = static_cast<float>(o.ox + (R - inner) * std::cos(phi));
            L.ArcY[n + 2 + i] = static_cast<float>(o.oy + (R - inner) * std::sin(phi));
        }
        count = 2 * n + 1;
    }
    if (middle) {
        const double pm = a1 + (a2 - a1) / 2;
        middle->x = static_cast<float>(o.ox + (R + outer) * std::cos(pm));
        middle->y = static_cast<float>(o.oy + (R + outer) * std::sin(pm));
        middle->length = static_cast<float>((a2 - a1) * R);
    }
    return count + 1;
}

std::int32_t ArcPoints(double x1, double y1, double x2, double y2, double& height, double outer, double inner,
                       std::int32_t& n) {
    if (height == 0) return 0;
    if (std::fabs(height) > Hypot(x2 - x1, y2 - y1)) return 0;
    if (n < 16) n = 16;
    const std::int32_t maxN = std::fabs(inner) > 0 ? ArcMaxRingSegments : ArcMaxSegments;
    if (n > maxN) n = maxN;
    ArcMiddle middle;
    const std::int32_t count = ArcSegmentPoints(x1, y1, x2, y2, height, outer, inner, n, &middle);
    ArcListState& L = ArcLists;
    // Reached only past the early returns, so a rejected arc leaves these positions unchanged.
    L.ArcX[100] = middle.x;
    L.ArcY[100] = middle.y;
    L.ArcX[101] = middle.length;
    return count;
}

double ArcCentrePoints(double x1, double y1, double x2, double y2, double& height, double& Tx, double& Ty) {
    double h = std::fabs(height);
    const double sgn = height > 0 ? 1.0 : -1.0;
    if (h == 0) return 0;
    ArcListState& L = ArcLists;
    const double off = L.ArcX[200];
    const double s = Hypot(x2 - x1, y2 - y1) / 2;
    if (h > 0.999 * s) {
        h = s;
        height = sgn * s;
    }
    const ArcCircle o = ArcCircleOf(x1, y1, x2, y2, sgn * h);
    const double a1 = VectorAngle(o.ox, x1, o.oy, y1);
    const double a2 = VectorAngle(o.ox, x2, o.oy, y2);
    double w = std::fabs(a1 - a2);
    if (w > kPi) w = 2 * kPi - w;
    // Distance from the chord's mid point to where the tangents meet. For the chord of 8 with
    // height 2, cos(w / 2) = 3 / 5, so t = 25 / 3 - 3 = 5.33.
    const double t = o.radius / std::cos(w / 2) - o.d;
    const double beta = height < 0 ? o.alpha - kPi / 2 : o.alpha + kPi / 2;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    Tx = mx + t * std::cos(beta);
    Ty = my + t * std::sin(beta);
    L.ArcX[100] = static_cast<float>(o.ox);
    L.ArcY[100] = static_cast<float>(o.oy);
    const double result = VectorAngle(x1, Tx, y1, Ty) - o.alpha;
    const double r = o.radius + off;
    const double dirs[3] = {a1, a2, beta};
    for (int i = 0; i < 3; ++i) {
        L.ArcX[101 + i] = static_cast<float>(o.ox + r * std::cos(dirs[i]));
        L.ArcY[101 + i] = static_cast<float>(o.oy + r * std::sin(dirs[i]));
    }
    return result;
}

double ArcMiddleTurn(double x1, double y1, double x2, double y2, double& height) {
    if (height == 0 || Hypot(x2 - x1, y2 - y1) == 0) return 0;
    double Tx = 0, Ty = 0;
    double a = ArcCentrePoints(x1, y1, x2, y2, height, Tx, Ty);
    while (a > kPi) a -= 2 * kPi;
    while (a <= -kPi) a += 2 * kPi;
    // The angle between chord and end tangent is twice that between chord and apex: in the same
    // example 53.13 degrees halves to 26.57, whose tangent is 2 / 4. The call above also
    // overwrites positions 100 to 103.
    return a / 2;
}

}  // namespace common
