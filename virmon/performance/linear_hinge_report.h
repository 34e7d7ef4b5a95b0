#pragma once
// The linear plastic-hinge performance report (its entry
// ReportLinearPlasticPerformance is declared with the other performance
// reports): the run on a list of lines, for the entry and the tests.

#include <cstdint>

namespace virmon {

class ReportLines;

// The whole report into `out`. mode 0 an interactive run (the list gets its
// caption and is placed over the plan), any other value a silent one; the
// mode is handed on to the masonry reports. Opens ".DIS" on the scratch file
// for the member tables and closes it on every path. Returns the decided
// level 1..4, 0 for a masonry building (no level decided).
std::int32_t RunLinearPlasticReport(ReportLines& out, std::int32_t mode);

}  // namespace virmon
