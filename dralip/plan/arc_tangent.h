#pragma once
// The meeting point of the end tangents of a circular member edge.

namespace dralip {

// For the arc over the chord P1 (x1, y1) -> P2 (x2, y2) with the signed
// sagitta `a` (its sign chooses the side of the bulge): writes the meeting
// point of the tangents at the two ends into (bx, by) and returns the angle
// (radians) from the chord direction to the direction from P1 to that point.
// A sagitta above 0.999 of half the chord is limited to a half circle and
// written back. Also fills the shared arc lists: position 50 the centre,
// 101 and 102 the points at radius + ArcX(200) on the rays through P1 and P2,
// 103 the middle of the arc at that radius. A sagitta of 0 or a chord of
// length 0 changes nothing and returns 0.
double ArcTangentPoint(double x1, double y1, double x2, double y2, double& a, double& bx, double& by);

}  // namespace dralip
