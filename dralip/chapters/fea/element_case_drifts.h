#pragma once
// The storey drift of one column or wall panel in one seismic case from the
// finite-element joint results, for the seismic drift chapters.

namespace dralip::fea {

// member: a ".COL" record 1..10000, or 10000 + a ".BEA" record for the wall
// panel of that beam; caseOffset 1..4 selects the +X, -X, +Y, -Y seismic
// case (slot 8 + caseOffset). driftX and driftY are the differences of the
// x and y translations of the member's two end joints, in m, times the
// drift chapters' displacement factor. A member of 0 or below, a case slot
// outside 0..20, a record outside its file and a joint outside the joint
// map give 0.
void ElementCaseDrifts(double member, int caseOffset, double& driftX, double& driftY);

}  // namespace dralip::fea
