/*
 * Passes the member number on; the other two arguments are not used.
 */
#include "virmon/design/shear_checks_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void WallShearCheck(std::int32_t member, std::int32_t, std::int32_t) { common::ReachStandIn(common::StandIn::WallShearCheck, member); }

}  // namespace virmon
