#include "virmon/view3d/frame_geometry_services.h"

#include "common/helpers/stand_ins.h"
#include "model/project/project_model.h"

namespace virmon {

StandInBuilderState StandInBuilders;

namespace {

// The steel model's builders are reached on every scene: they tell only
// when the project has steel members to draw.
bool ProjectHasSteel() {
    const model::ProjectModel& m = model::Model;
    return m.SteelFrameCount > 0 || m.SteelShellCount > 0 || m.SteelMemberCount > 0 || m.SteelItemCount > 0 ||
           m.SteelGroupCount > 0 || m.SteelDetailCount > 0;
}

void SteelStandIn(common::StandIn id, std::int32_t number) {
    if (number > 0 || ProjectHasSteel()) common::ReachStandIn(id, number);
}

}  // namespace

// The project's files hold no polygon areas yet: noted, nothing to tell.
void BuildPolygonAreaList(std::int32_t&) { common::NoteStandIn(common::StandIn::BuildPolygonAreaList); }
void BuildSteelScene(std::int32_t&, std::int32_t number) { SteelStandIn(common::StandIn::BuildSteelScene, number); }
void BuildSteelTrussLists(std::int32_t&, std::int32_t truss, std::int32_t) {
    common::ReachStandIn(common::StandIn::BuildSteelTrussLists, truss);
}
void BuildSteelPlateLists(std::int32_t&, std::int32_t truss, std::int32_t) {
    common::ReachStandIn(common::StandIn::BuildSteelPlateLists, truss);
}
void BuildSteelConnectionLists(std::int32_t&, std::int32_t number) {
    SteelStandIn(common::StandIn::BuildSteelConnectionLists, number);
}
void BuildSteelDetailLists(std::int32_t&, std::int32_t number) { SteelStandIn(common::StandIn::BuildSteelDetailLists, number); }

common::SteelProfileRecord SteelConnectionProfile;
void BuildSteelMemberLists(std::int32_t& row, std::int32_t end, std::int32_t&, double, double) {
    common::ReachStandIn(common::StandIn::BuildSteelMemberLists, row);
    if (StandInBuilders.SteelEndItems) StandInBuilders.SteelEndItems(row, end);
}
void BuildSteelMemberListsB(std::int32_t& column, std::int32_t slot, std::int32_t&) {
    common::ReachStandIn(common::StandIn::BuildSteelMemberLists, 30000 + column);
    if (StandInBuilders.SteelEndItems) StandInBuilders.SteelEndItems(30000 + column, slot);
}

}  // namespace virmon
