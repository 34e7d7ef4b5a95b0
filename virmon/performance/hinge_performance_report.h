#pragma once
// The nonlinear plastic-hinge performance report (its entry
// ReportNonlinearPlasticPerformance is declared with the other performance
// reports): the run on a list of lines, for the entry and the tests.

#include <cstdint>

namespace virmon {

class ReportLines;

// The whole report into `out`. mode 0 an interactive run (the caller shows
// the list), any other value a silent one. Returns the decided level 1..4,
// 0 when none was decided.
std::int32_t RunNonlinearPlasticReport(ReportLines& out, std::int32_t mode);

// The set-up shared by both reports: every beam's and column's damage mark
// cleared, the per-report counts cleared, the capacity files rebuilt when
// missing or short, and, in an existing-building project, the marks of the
// members of the joints that fail their shear check.
void PrepareHingeReport();

}  // namespace virmon
