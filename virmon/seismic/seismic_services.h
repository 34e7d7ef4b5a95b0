#pragma once
// The seismic report services the start-up and the commands call: the report
// summary, the seismic report itself and the edge-column evaluation.
// Tests reset the state with `SeismicReportRuns = SeismicReportRunState{}`.

#include <cstdint>

namespace virmon {

class ZovMain;

struct SeismicReportRunState {
    int32_t PushoverStepsX = 0;  // pushover step counts of the two directions (".HST")
    int32_t PushoverStepsY = 0;
    int32_t SummaryRuns = 0;
    int32_t ReportRuns = 0;
    int32_t EdgeColumnRuns = 0;
    int32_t EdgeColumnCount = 0;
};

extern SeismicReportRunState SeismicReportRuns;

// The report summary: writes "<base>.DRP" by running the seismic report in
// summary mode when the file is missing (an existing file that proposed
// 4/5 R offers the behaviour-factor arrangement again), runs the re-design
// the report asked for, and shows the summary in the report window.
void BuildReportSummary();
// The seismic report into the main window's report list; returns at once
// while Startup.SkipSummaryFlag is set.
void SeismicReport();
// After a report that proposes a new behaviour factor: the report list's
// button with the arrangement caption, set to open the arrangement dialog.
void ShowArrangementButton(ZovMain& w);
// Runs the re-design that the last report asked for (ReportRun.RedesignMask),
// after the report is complete; nothing when none was asked for.
void RunRequestedRedesign();
// The edge-column evaluation (mode 0 at start-up).
void EdgeColumnPerformance(int16_t mode);

}  // namespace virmon
