#include "virmon/design/punching_services.h"

#include "common/helpers/stand_ins.h"
#include "virmon/design/joint_checks_services.h"

namespace virmon {

void DrawColumnPunchingSheet(std::int32_t& result) {
    result = CheckNotAvailable;
    common::ReachStandIn(common::StandIn::DrawColumnPunchingSheet);
}

void DrawFootingPunchingCheck(std::int32_t footing, std::int32_t, std::int32_t& result, std::int32_t) {
    result = CheckNotAvailable;
    common::ReachStandIn(common::StandIn::DrawFootingPunchingCheck, footing);
}

}  // namespace virmon
