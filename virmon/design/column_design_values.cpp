// The project's values of the column and wall design.
#include "virmon/startup/project_values.h"

namespace virmon {

void LoadColumnDesignValues() {}

}  // namespace virmon
