#include "virmon/design/column_run_services.h"

namespace virmon {

void BeamDesignPass() {}
void DesignPanels() {}
void DesignPanelRods() {}
void RunJointChecks() {}

}  // namespace virmon
