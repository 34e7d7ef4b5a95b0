#include "virmon/view3d/frame_geometry_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

StandInBuilderState StandInBuilders;

// The project's files hold no polygon areas yet: noted, nothing to tell.
void BuildPolygonAreaList(std::int32_t&) { common::NoteStandIn(common::StandIn::BuildPolygonAreaList); }

common::SteelProfileRecord SteelConnectionProfile;

}  // namespace virmon
