#pragma once
// Centre and tangent point of an arc given by a chord and a signed height.

namespace virmon {

// For the arc from P1 to P2 with the signed height (|height| above 0.999 of
// half the chord is taken as a half circle and written back): T receives the
// point where the tangents at the two ends meet; ArcX/ArcY(100) the centre;
// positions 101, 102 and 103 the P1 end, the P2 end and the apex-side point
// on the circle of the radius plus ArcX(200), an offset the caller sets
// first. Result: the angle from the chord direction to the direction P1 -> T;
// 0, with nothing written, for a zero height.
double ArcCentrePoints(double x1, double y1, double x2, double y2, double& height, double& Tx, double& Ty);

}  // namespace virmon
