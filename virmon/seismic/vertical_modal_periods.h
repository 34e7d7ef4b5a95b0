#pragma once
// The "VERTICAL MODAL ANALYSIS PERIODS" section of the seismic report: the
// periods, circular frequencies and vertical mass participations of the
// vertical modes of ".VMod", in tables of nine modes.

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

void VerticalModalPeriods(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
