/*
 * Turns a point about the first, second and third axis in that order, then scales it by its depth;
 * the sines and cosines are kept and renewed only when the angles in Displacements differ from the
 * kept ones.
 */
#include "virmon/displacements/view_projection.h"

#include <cmath>

#include "virmon/displacements/displacement_services.h"

namespace virmon {

DisplacedViewState DisplacedView;

namespace {

// The angles of the view (degrees) and the eye distance (m).
constexpr double ViewAngleA = -114.3, ViewAngleB = 18.19, ViewAngleC = -8.4;
constexpr double EyeDistance = 1000;

void TakeAngles() {
    DisplacedViewState& v = DisplacedView;
    const auto& a = Displacements.DisplacedViewAngles;
    if (a[1] == v.AngleA && a[2] == v.AngleB && a[3] == v.AngleC) return;
    v.AngleA = a[1];
    v.AngleB = a[2];
    v.AngleC = a[3];
    v.cA = std::cos(v.AngleA);
    v.sA = std::sin(v.AngleA);
    v.cB = std::cos(v.AngleB);
    v.sB = std::sin(v.AngleB);
    v.cC = std::cos(v.AngleC);
    v.sC = std::sin(v.AngleC);
}

}  // namespace

void SetDisplacedViewAngles() {
    const double radPerDeg = 4 * std::atan(1.0) / 180;
    Displacements.DisplacedViewAngles[1] = ViewAngleA * radPerDeg;
    Displacements.DisplacedViewAngles[2] = ViewAngleB * radPerDeg;
    Displacements.DisplacedViewAngles[3] = ViewAngleC * radPerDeg;
}

void SetDisplacedView() {
    SetDisplacedViewAngles();
    DisplacedView.ViewDistance = EyeDistance;
    TakeAngles();
}

// SetDisplacedView must have run first, since ViewDistance starts at 0 and would bring the factor
// to 0.
void ProjectPoint(double x, double y, double z, double& sx, double& sy) {
    TakeAngles();
    const DisplacedViewState& v = DisplacedView;
    const double y1 = y * v.cA - z * v.sA;
    const double z1 = z * v.cA + y * v.sA;
    const double x2 = x * v.cB + z1 * v.sB;
    const double z2 = z1 * v.cB - x * v.sB;
    const double x3 = x2 * v.cC - y1 * v.sC;
    const double y3 = x2 * v.sC + y1 * v.cC;
    // A point behind the origin plane shrinks: z2 = 10 with a distance of 1000 gives 1000 / 1010,
    // about 0.990. The depth z2 must stay above -ViewDistance.
    const double f = v.ViewDistance / (v.ViewDistance + z2);
    sx = f * x3;
    sy = -f * y3;
}

}  // namespace virmon
