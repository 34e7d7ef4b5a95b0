#include "virmon/view3d/frame_geometry_services.h"

namespace virmon {

StandInBuilderState StandInBuilders;

void BuildPolygonAreaList(std::int32_t&) {}
void BuildSteelScene(std::int32_t&, std::int32_t) {}
void BuildSteelTrussLists(std::int32_t&, std::int32_t, std::int32_t) {}
void BuildSteelPlateLists(std::int32_t&, std::int32_t, std::int32_t) {}
void BuildSteelConnectionLists(std::int32_t&, std::int32_t) {}
void BuildSteelDetailLists(std::int32_t&, std::int32_t) {}

}  // namespace virmon
