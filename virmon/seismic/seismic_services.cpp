#include "virmon/seismic/seismic_services.h"

#include "virmon/startup/startup_state.h"

namespace virmon {

SeismicReportRunState SeismicReportRuns;

void BuildReportSummary() { ++SeismicReportRuns.SummaryRuns; }

void SeismicReport() {
    if (Startup.SkipSummaryFlag != 0) return;
    ++SeismicReportRuns.ReportRuns;
}

void EdgeColumnPerformance(int16_t) {
    SeismicReportRuns.EdgeColumnCount = 0;
    ++SeismicReportRuns.EdgeColumnRuns;
}

}  // namespace virmon
