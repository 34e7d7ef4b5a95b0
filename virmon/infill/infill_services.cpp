#include "virmon/infill/infill_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

InfillReportState InfillReports;

void ReportWallEffectSeismic() {
    ++InfillReports.WallEffectRuns;
    common::ReachStandIn(common::StandIn::ReportWallEffectSeismic);
}

}  // namespace virmon
