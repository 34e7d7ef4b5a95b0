#include "virmon/building/building_services.h"

namespace virmon {

BuildingCheckState BuildingChecks;

void CheckAllMemberSections(int16_t) { ++BuildingChecks.MemberSectionRuns; }

void UpdateBeamWallRecords() { ++BuildingChecks.BeamWallUpdateRuns; }

}  // namespace virmon
