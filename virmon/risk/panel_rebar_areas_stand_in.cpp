/*
 * Sets both output areas to 0, then reports the member to common::ReachStandIn; the last argument
 * is ignored.
 */
#include "virmon/risk/panel_rebar_areas_stand_in.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void PanelRebarAreas(std::int32_t member, double& grossArea, double& barArea, std::int32_t) {
    grossArea = barArea = 0;
    common::ReachStandIn(common::StandIn::PanelRebarAreas, member);
}

}  // namespace virmon
