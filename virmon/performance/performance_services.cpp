#include "virmon/performance/performance_services.h"

namespace virmon {

PerformanceReportState PerformanceReports;

void ReportLinearPlasticPerformance(int32_t) { ++PerformanceReports.LinearRuns; }

void ReportNonlinearPlasticPerformance(int32_t) { ++PerformanceReports.NonlinearRuns; }

void ReportExternalPerformance() { ++PerformanceReports.ExternalRuns; }

void PrepareExternalPerformanceRun() { ++PerformanceReports.ExternalPrepared; }

void ReportLinearPerformanceRatios(int32_t) { ++PerformanceReports.RatioRuns; }

}  // namespace virmon
