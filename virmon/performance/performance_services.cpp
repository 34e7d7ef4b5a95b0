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

void PrepareExternalPerformanceRun() {
    ++PerformanceReports.ExternalPrepared;
    common::ReachStandIn(common::StandIn::PrepareExternalPerformanceRun);
}

void ReportLinearPerformanceRatios(int32_t mode) {
    ++PerformanceReports.RatioRuns;
    common::ReachStandIn(common::StandIn::ReportLinearPerformanceRatios, mode);
}

void ReportColumnPlasticHinge(int32_t& column) {
    common::ReachStandIn(common::StandIn::ReportColumnPlasticHinge, column);
}

}  // namespace virmon
