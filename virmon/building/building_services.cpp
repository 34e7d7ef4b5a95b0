#include "virmon/building/building_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

BuildingCheckState BuildingChecks;

void CheckAllMemberSections(int16_t mode) {
    ++BuildingChecks.MemberSectionRuns;
    common::ReachStandIn(common::StandIn::CheckAllMemberSections, mode);
}

void UpdateBeamWallRecords() {
    ++BuildingChecks.BeamWallUpdateRuns;
    common::ReachStandIn(common::StandIn::UpdateBeamWallRecords);
}

}  // namespace virmon
