#pragma once
// The seismic force section of the pier-based masonry analysis of a masonry
// building: the equivalent seismic storey forces (by the older rules, or by
// the design spectrum at the building's periods) and the distribution of the
// storey shears to the piers by their rigidities, with torsion; each wall's
// share is written back into its ".SWL" record.

namespace dralip::masonry {

void PrintPierSeismicForces();
void PrintPierShearDistribution();

}  // namespace dralip::masonry
