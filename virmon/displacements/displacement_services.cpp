#include "virmon/displacements/displacement_services.h"

namespace virmon {

DisplacementState Displacements;

void OpenTimeHistoryFiles() { ++Displacements.TimeHistoryOpenRuns; }

}  // namespace virmon
