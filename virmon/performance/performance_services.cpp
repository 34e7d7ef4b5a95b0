#include "virmon/performance/performance_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

PerformanceReportState PerformanceReports;

void ReportLinearPlasticPerformance(int32_t mode) {
    ++PerformanceReports.LinearRuns;
    common::ReachStandIn(common::StandIn::ReportLinearPlasticPerformance, mode);
}


void ReportExternalPerformance() {
    ++PerformanceReports.ExternalRuns;
    common::ReachStandIn(common::StandIn::ReportExternalPerformance);
}

}  // namespace virmon
