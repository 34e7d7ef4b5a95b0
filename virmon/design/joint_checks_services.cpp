#include "virmon/design/joint_checks_services.h"

namespace virmon {

// The check starts from "sufficient" and, not built yet, finds nothing else.
void JointShearCheck(std::int32_t, std::int32_t& result) { result = 0; }

void JointColumnCapacities(std::int32_t, double& x1, double& x2, double& y1, double& y2, double& ratioX, double& ratioY,
                           std::int32_t) {
    x1 = x2 = y1 = y2 = ratioX = ratioY = 0;
}

}  // namespace virmon
