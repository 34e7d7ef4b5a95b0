#include "virmon/infill/infill_services.h"

namespace virmon {

InfillReportState InfillReports;

void ReportWallEffectSeismic() { ++InfillReports.WallEffectRuns; }

}  // namespace virmon
