#pragma once
// The one-bay, one-storey building of the demo (zovdemo --one-bay).

#include "demo_building.h"

namespace demo {

// One storey, one bay each way, no basement and no shear walls; the
// spec starts afresh (the building's other choices are dropped).
void MakeOneBayBuilding(BuildingSpec& spec);

}  // namespace demo
