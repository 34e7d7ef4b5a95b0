#pragma once
// The mode shapes of the per-direction vector file (".VEK"): the X and Y
// tables with the effective modal mass of each mode and the mode-number
// check against the required share of the total mass, and the torsional
// mode shapes. Rows at or below the cut level (the basement) are left out
// of the mass sums.

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

void ModalVectorsReport(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
