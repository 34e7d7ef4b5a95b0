#include "virmon/design/wall_checks_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void DrawPanelShearCapacityCheck(std::int32_t beam, std::int32_t) { common::ReachStandIn(common::StandIn::DrawPanelShearCapacityCheck, beam); }

void PanelBarLayout(std::int32_t beam, double& moment, double) {
    moment = 0;
    common::ReachStandIn(common::StandIn::PanelBarLayout, beam);
}

}  // namespace virmon
