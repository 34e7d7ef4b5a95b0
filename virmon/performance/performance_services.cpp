#include "virmon/performance/performance_services.h"

namespace virmon {

PerformanceReportState PerformanceReports;

void ReportLinearPlasticPerformance(int32_t) { ++PerformanceReports.LinearRuns; }

void ReportNonlinearPlasticPerformance(int32_t) { ++PerformanceReports.NonlinearRuns; }

}  // namespace virmon
