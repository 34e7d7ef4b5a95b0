// The project's values of the beam design.
#include "virmon/startup/project_values.h"

namespace virmon {

void LoadBeamDesignValues() {}

}  // namespace virmon
