#include "virmon/capacity/capacity_services.h"

namespace virmon {

CapacityState Capacity;

void ResetCapacityTables() {
    for (std::vector<double>& t : Capacity.CapacityTables) t.assign(1, 0.0);
}

void ShowCapacityReport(int32_t) { ++Capacity.ReportRuns; }

}  // namespace virmon
