/*
 * Counts each call of the risky-building report, then hands it to common::ReachStandIn.
 */
#include "virmon/risk/risk_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

int32_t RiskyBuildingReportRuns = 0;

void ReportRiskyBuilding() {
    ++RiskyBuildingReportRuns;
    common::ReachStandIn(common::StandIn::ReportRiskyBuilding);
}

}  // namespace virmon
