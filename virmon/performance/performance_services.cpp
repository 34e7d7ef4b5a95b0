#include "virmon/performance/performance_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

PerformanceReportState PerformanceReports;


void ReportExternalPerformance() {
    ++PerformanceReports.ExternalRuns;
    common::ReachStandIn(common::StandIn::ReportExternalPerformance);
}

}  // namespace virmon
