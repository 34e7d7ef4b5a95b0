#include "virmon/view3d/frame_geometry_services.h"

namespace virmon {

StandInBuilderState StandInBuilders;

common::SteelProfileRecord SteelConnectionProfile;

}  // namespace virmon
