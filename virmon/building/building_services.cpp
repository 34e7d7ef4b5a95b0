/*
 * Defines the BuildingChecks object that the building checks share.
 */
#include "virmon/building/building_services.h"

namespace virmon {

BuildingCheckState BuildingChecks;

}  // namespace virmon
