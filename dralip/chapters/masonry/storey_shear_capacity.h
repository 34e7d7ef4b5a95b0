#pragma once
// The last step of the masonry report: the storey shear capacity of the
// masonry walls with the building's performance (or risk) verdict, the
// risk distribution of a mixed building under the later existing-building
// rules, the risk form when it is chosen, and the tie beam tables.

namespace dralip::masonry {

void PrintMasonryStoreyShearCapacity(int mode);

// The mixed building's storey table: the concrete and masonry storey shears
// and ratios of this job's risk chapter (zeros when it did not run), the
// combined ratio and the building's verdict.
void PrintMixedBuildingRiskDistribution(double ra);

}  // namespace dralip::masonry
