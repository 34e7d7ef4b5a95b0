#include "virmon/view3d/frame_geometry_services.h"

namespace virmon {

StandInBuilderState StandInBuilders;

void BuildPolygonAreaList(std::int32_t&) {}
void BuildSteelScene(std::int32_t&, std::int32_t) {}
void BuildSteelTrussLists(std::int32_t&, std::int32_t, std::int32_t) {}
void BuildSteelPlateLists(std::int32_t&, std::int32_t, std::int32_t) {}
void BuildSteelConnectionLists(std::int32_t&, std::int32_t) {}
void BuildSteelDetailLists(std::int32_t&, std::int32_t) {}

common::SteelProfileRecord SteelConnectionProfile;
void BuildSteelMemberLists(std::int32_t& row, std::int32_t end, std::int32_t&, double, double) {
    if (StandInBuilders.SteelEndItems) StandInBuilders.SteelEndItems(row, end);
}
void BuildSteelMemberListsB(std::int32_t& column, std::int32_t slot, std::int32_t&) {
    if (StandInBuilders.SteelEndItems) StandInBuilders.SteelEndItems(30000 + column, slot);
}

}  // namespace virmon
