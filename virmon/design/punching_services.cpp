/*
 * The result is written before the call is reported, so the caller's variable holds a defined
 * value.
 */
#include "virmon/design/punching_services.h"

#include "common/helpers/stand_ins.h"
#include "virmon/design/joint_checks_services.h"

namespace virmon {

void DrawColumnPunchingSheet(std::int32_t& result) {
    result = CheckNotAvailable;
    common::ReachStandIn(common::StandIn::DrawColumnPunchingSheet);
}

}  // namespace virmon
