#include "virmon/design/column_run_services.h"

namespace virmon {

void PanelSectionDesign(std::int32_t, double, double, double, double, double, double& strength, double& work,
                        double& As, double, double) {
    strength = 0;
    work = 0;
    As = 0;
}
void BeamDesignPass() {}
void DesignPanels() {}
void DesignPanelRods() {}
void RunJointChecks() {}

}  // namespace virmon
