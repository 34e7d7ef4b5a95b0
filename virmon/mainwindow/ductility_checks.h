#pragma once
// The viewer's side of the high-ductility check run (ductility_run.h): the
// project values the run reads and the checks, the member check and the
// plan and 3D redraw it calls. The main window registers it when it comes
// up and takes it back when it goes.

#include <cstdint>
#include <vector>

#include "common/ui/ductility_run.h"

namespace virmon {

// The one instance the main window registers.
common::DuctilityPort& ViewerDuctilityChecks();

// The member order of SortByMode (2 beams, 3 columns, 4 wall-panel records,
// other values floors) over the project's tables: the listed entries of
// MemberOrder from entry 1, up to the first 0. Works before the main window
// is up (its values are the project's, not the window's).
std::vector<std::int32_t> MemberOrderOf(std::int32_t mode);

}  // namespace virmon
