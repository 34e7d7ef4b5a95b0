#include "virmon/startup/project_values.h"

namespace virmon {

void LoadProjectValues() {
    LoadBeamDesignValues();
    LoadColumnDesignValues();
    LoadSlabFoundationValues();
    LoadSeismicValues();
    LoadSlabResultsValues();
}

}  // namespace virmon
