#include "virmon/startup/project_values.h"

#include "virmon/performance/performance_inputs.h"

namespace virmon {

void LoadProjectValues() {
    LoadBeamDesignValues();
    LoadColumnDesignValues();
    LoadSlabFoundationValues();
    LoadSeismicValues();
    LoadPerformanceInputs();  // performance section analyses and hinge checks
    LoadSlabResultsValues();
}

}  // namespace virmon
