#pragma once
// The masonry reports written into a calling report's lines: the texts in
// order, a storey's wall picture where its mark stands (the picture goes to
// the main window's report list, which the calling report's lines are in the
// running viewer).

#include <cstdint>
#include <vector>

#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon {

class ReportLines;

void WriteMasonryReportLines(ReportLines& out, const std::vector<MasonryReportLine>& lines);

// The masonry part of a calling report: the piers prepared, the assessment
// when there are piers, else the rigidity report (both with `mode`), then
// the storey shear capacity with `capacityMode`.
void WriteMasonryReports(ReportLines& out, std::int32_t mode, std::int32_t capacityMode);

}  // namespace virmon
