#pragma once
// The viewer's side of the high-ductility check run (ductility_run.h): the
// project values the run reads and the checks, the member check and the
// plan and 3D redraw it calls. The main window registers it when it comes
// up and takes it back when it goes.

#include "common/ui/ductility_run.h"

namespace virmon {

// The one instance the main window registers.
common::DuctilityPort& ViewerDuctilityChecks();

}  // namespace virmon
