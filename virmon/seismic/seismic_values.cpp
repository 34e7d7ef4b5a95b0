// The project's values of the seismic report and model.
#include "virmon/startup/project_values.h"

namespace virmon {

void LoadSeismicValues() {}

}  // namespace virmon
