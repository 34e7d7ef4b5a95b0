#pragma once
// The seismic report services the start-up calls: the report summary, the
// seismic report itself and the edge-column evaluation. Until the seismic
// report is built they only count their runs.
// Tests reset the state with `SeismicReportRuns = SeismicReportRunState{}`.

#include <cstdint>

namespace virmon {

struct SeismicReportRunState {
    int32_t PushoverStepsX = 0;  // pushover step counts of the two directions (".HST")
    int32_t PushoverStepsY = 0;
    int32_t SummaryRuns = 0;
    int32_t ReportRuns = 0;
    int32_t EdgeColumnRuns = 0;
    int32_t EdgeColumnCount = 0;
};

extern SeismicReportRunState SeismicReportRuns;

// The report summary list shown first; writes "<base>.DRP".
void BuildReportSummary();
// The seismic report; returns at once while Startup.SkipSummaryFlag is set.
void SeismicReport();
// The edge-column evaluation (mode 0 at start-up).
void EdgeColumnPerformance(int16_t mode);

}  // namespace virmon
