#pragma once
// Plastic-hinge performance reports the start-up runs. Until they are built
// they only count their runs.
// Tests reset the state with `PerformanceReports = PerformanceReportState{}`.

#include <cstdint>

namespace virmon {

struct PerformanceReportState {
    int32_t LinearRuns = 0;
    int32_t NonlinearRuns = 0;
};

extern PerformanceReportState PerformanceReports;

void ReportLinearPlasticPerformance(int32_t mode);
void ReportNonlinearPlasticPerformance(int32_t mode);

}  // namespace virmon
