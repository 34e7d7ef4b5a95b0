/*
 * Sets the result to CheckNotAvailable first, then reports the member through ReachStandIn.
 */
#include "virmon/design/joint_checks_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void JointShearCheck(std::int32_t member, std::int32_t& result) {
    result = CheckNotAvailable;
    common::ReachStandIn(common::StandIn::JointShearCheck, member);
}

}  // namespace virmon
