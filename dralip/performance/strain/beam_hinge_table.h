#pragma once
// The beam table of the strain performance report: per beam the joint
// rotations of the four seismic cases, the curvature demand over the
// plastic hinge length at each end, the steel and concrete strains of the
// end sections and their damage zones, eight rows per beam; it counts the
// beams of each storey row and their zones, and the brittle beams.

namespace dralip::strain {

void PrintBeamHingeStrainTable();

}  // namespace dralip::strain
