#pragma once
// The beam table of the strain performance report: per beam the joint
// rotations of the four seismic cases, the curvature demand over the
// plastic hinge length at each end, the steel and concrete strains of the
// end sections and their damage zones, eight rows per beam; it counts the
// beams of each storey row and their zones, and the brittle beams.

namespace dralip::strain {

void PrintBeamHingeStrainTable();

// The yield rotation of a beam end (TBDY 15A.3) from the yield moment of
// this end, my, and of the other end, myOther (both magnitudes, t·m), the
// clear span lc (m) and the section's E·I (t·m²); 0 without a moment or
// stiffness.
double BeamEndYieldRotation(double my, double myOther, double lc, double ei);

// The total curvature demand of a beam end (1/m): the end rotation's part
// beyond yield, spread over the plastic hinge length lp (m), added to the
// yield curvature phiY. An end that stays below its yield rotation is at
// the yield curvature, never below it, so the demand grows with the end
// rotation and never turns negative.
double BeamEndCurvatureDemand(double theta, double thetaY, double lp, double phiY);

}  // namespace dralip::strain
