/*
 * Defines the one shared profile record that the header declares extern.
 */
#include "virmon/view3d/frame_geometry_services.h"

namespace virmon {

common::SteelProfileRecord SteelConnectionProfile;

}  // namespace virmon
