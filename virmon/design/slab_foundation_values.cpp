// The project's values of the slab and foundation design.
#include "virmon/startup/project_values.h"

namespace virmon {

void LoadSlabFoundationValues() {}

}  // namespace virmon
