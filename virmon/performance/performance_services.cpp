/*
 * Defines the shared PerformanceReports counters, which start with every run count at zero.
 */
#include "virmon/performance/performance_services.h"

namespace virmon {

PerformanceReportState PerformanceReports;

}  // namespace virmon
