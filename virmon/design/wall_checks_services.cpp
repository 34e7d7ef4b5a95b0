#include "virmon/design/wall_checks_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void EnterDiaphragmTransferCheck() { common::ReachStandIn(common::StandIn::EnterDiaphragmTransferCheck); }

}  // namespace virmon
