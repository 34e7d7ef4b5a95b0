#include "virmon/design/joint_checks_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void JointShearCheck(std::int32_t member, std::int32_t& result) {
    result = CheckNotAvailable;
    common::ReachStandIn(common::StandIn::JointShearCheck, member);
}

void JointColumnCapacities(std::int32_t column, double& x1, double& x2, double& y1, double& y2, double& ratioX, double& ratioY,
                           std::int32_t) {
    x1 = x2 = y1 = y2 = ratioX = ratioY = 0;
    common::ReachStandIn(common::StandIn::JointColumnCapacities, column);
}

}  // namespace virmon
