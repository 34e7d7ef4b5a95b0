/*
 * Each function hands an identifier of its own and its first argument to the same common call.
 */
#include "virmon/design/capacity_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

void WriteCapacityFiles(std::int32_t mode) { common::ReachStandIn(common::StandIn::WriteCapacityFiles, mode); }
void ReportJointMomentCapacity(std::int32_t a, std::int32_t) { common::ReachStandIn(common::StandIn::ReportJointMomentCapacity, a); }

}  // namespace virmon
