#include "virmon/view3d/frame_geometry_services.h"

#include "common/helpers/stand_ins.h"
#include "model/project/project_model.h"

namespace virmon {

StandInBuilderState StandInBuilders;

namespace {

// The covers and details of the steel model are reached on every scene:
// they tell only when the project has such items to draw.
void SteelStandIn(common::StandIn id, std::int32_t number, std::int32_t items) {
    if (number > 0 || items > 0) common::ReachStandIn(id, number);
}

}  // namespace

// The project's files hold no polygon areas yet: noted, nothing to tell.
void BuildPolygonAreaList(std::int32_t&) { common::NoteStandIn(common::StandIn::BuildPolygonAreaList); }
void BuildSteelConnectionLists(std::int32_t&, std::int32_t number) {
    SteelStandIn(common::StandIn::BuildSteelConnectionLists, number, model::Model.SteelShellCount);
}
void BuildSteelDetailLists(std::int32_t&, std::int32_t number) {
    SteelStandIn(common::StandIn::BuildSteelDetailLists, number, model::Model.SteelDetailCount);
}

common::SteelProfileRecord SteelConnectionProfile;

}  // namespace virmon
