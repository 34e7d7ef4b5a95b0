#pragma once
// Plastic-hinge performance reports the start-up runs, and the linear
// performance reports the report window runs; each counts its runs.
// Tests reset the state with `PerformanceReports = PerformanceReportState{}`.

#include <cstdint>
#include <string>

namespace virmon {

struct PerformanceReportState {
    int32_t LinearRuns = 0;
    int32_t NonlinearRuns = 0;
    int32_t ExternalRuns = 0;      // reports of the outside performance program
    int32_t ExternalPrepared = 0;  // preparations of its run
    int32_t RatioRuns = 0;         // impact/capacity ratio reports
};

extern PerformanceReportState PerformanceReports;

void ReportLinearPlasticPerformance(int32_t mode);
void ReportNonlinearPlasticPerformance(int32_t mode);
// The report of the outside performance program's results.
void ReportExternalPerformance();
// Arms the project for the outside performance program's run (saved with
// its performance state, the result files open again) and makes button 8 of
// an open report window its run button.
void PrepareExternalPerformanceRun();
// The levels the outside run covers: DD1 and DD3 unless SDS of DD2 is below
// 0.75 or the importance factor at most 1.4 (then DD2 alone).
bool OutsidePerformanceCoversTwoLevels(double sdsDD2, double importance);
// That button's caption: the levels the run covers.
std::string OutsidePerformanceRunCaption(double sdsDD2, double importance);
// The outside program's working folder: in the data folder, the project
// file's name up to its first "." and "_OSData".
std::string OutsidePerformanceFolder();
// The linear impact/capacity ratio report into the main window's report list
// (stage 1: the tall buildings' second stage); stage 0 turns to 1 in the
// caller's variable when the building's height class is 1.
void ReportLinearPerformanceRatios(int32_t& stage);
// The linear assessment's column plastic-hinge strain capacity sheet of a
// column (its column-table index) on the current sheet picture.
void ReportColumnPlasticHinge(int32_t& column);

}  // namespace virmon
