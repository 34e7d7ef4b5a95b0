#pragma once
// The printed check of an existing building under the risky-building
// detection rules of 2013 (seismic codes up to 5) or 2019, for
// reinforced-concrete, masonry and mixed buildings, and the chapter of the
// column shear by balanced plastic capacity.

namespace risk {

void PrintRiskyBuildingCheck();

// Registers "PrintRiskyBuildingCheck" and "PrintColumnShearBalancedCapacityChapter".
void RegisterRiskChapters();

}  // namespace risk
