#pragma once
// The share of the storey shear the shear walls take (TDY2007): per project
// storey the wall shear Vp, the shear of all vertical members and their
// ratio in both directions, from the row shear sums of the base check.

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

void ShearParticipationTable(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
