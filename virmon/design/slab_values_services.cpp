#include "virmon/design/slab_values_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void BeamRebarShortfallMasks(std::int32_t beam, std::int32_t& shortMask, std::int32_t& overMask) {
    shortMask = 0;
    overMask = 0;
    common::ReachStandIn(common::StandIn::BeamRebarShortfallMasks, beam);
}

void SlabDesignValues(std::int32_t slab, double& stirrupNeed, double& flangeNeed, double&) {
    stirrupNeed = 0;
    flangeNeed = 0;
    common::ReachStandIn(common::StandIn::SlabDesignValues, slab);
}

void ChooseBarsForArea(double, double& d, double& s, double, std::int32_t) {
    d = 0;
    s = 0;
    common::ReachStandIn(common::StandIn::ChooseBarsForArea);
}

}  // namespace virmon
