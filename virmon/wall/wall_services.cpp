#include "virmon/wall/wall_services.h"

namespace virmon {

WallSheetState WallSheets;

}  // namespace virmon
