#include "virmon/capacity/capacity_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

CapacityState Capacity;

void ResetCapacityTables() {
    for (std::vector<double>& t : Capacity.CapacityTables) t.assign(1, 0.0);
}

void ShowCapacityReport(int32_t mode) {
    ++Capacity.ReportRuns;
    common::ReachStandIn(common::StandIn::ShowCapacityReport, mode);
}

}  // namespace virmon
