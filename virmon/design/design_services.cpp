#include "virmon/design/design_services.h"

namespace virmon {

DesignRunState DesignRuns;

void DesignBuilding(int32_t mode) {
    ++DesignRuns.BuildingRuns;
    DesignRuns.LastBuildingMode = mode;
    DesignRuns.LastBuildingMask = DesignRuns.RedesignMask;
}

void InitSlabTables() {}

}  // namespace virmon
