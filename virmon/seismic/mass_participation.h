#pragma once
// The mass participation control of TBDY 2018 5.6.2.2: may the single-mode
// pushover analysis be used? The dominant mode of each direction must carry
// 70 % of the mass and, in a performance assessment, the torsional
// irregularity coefficient must stay at or below 1.4. The modes come from
// the period file, or from ".CQC" when the file gives no participations.

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

void MassParticipationReport(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
