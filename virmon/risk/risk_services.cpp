#include "virmon/risk/risk_services.h"

namespace virmon {

int32_t RiskyBuildingReportRuns = 0;

void ReportRiskyBuilding() { ++RiskyBuildingReportRuns; }

}  // namespace virmon
