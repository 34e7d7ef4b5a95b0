#include "virmon/risk/risky_building_checks.h"

#include "common/helpers/stand_ins.h"
#include "virmon/masonry/masonry_report_output.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

void CheckColumnRiskLimits(ReportLines&, const RiskyReportInputs&) {
    common::ReachStandIn(common::StandIn::CheckColumnRiskLimits);
}

void CheckShearWallRiskLimits(ReportLines&, const RiskyReportInputs&) {
    common::ReachStandIn(common::StandIn::CheckShearWallRiskLimits);
}

void WriteWallClassTables(ReportLines&, std::int32_t part) {
    common::ReachStandIn(common::StandIn::WriteWallClassTables, part);
}

void WriteMasonryPerformance(ReportLines& out) {
    out.AddItem("YIGMA YAPILARIN PERFORMANS HESABI", 12);
    WriteMasonryReports(out, 2, 10);
    out.AddItem("");
}

void MarkBalancedCapacityColumns() { common::ReachStandIn(common::StandIn::MarkBalancedCapacityColumns); }

}  // namespace virmon
