#include "virmon/risk/risky_building_checks.h"

#include "common/helpers/stand_ins.h"
#include "virmon/masonry/piers.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

void WriteMasonryPerformance(ReportLines& out) {
    out.AddItem("YIGMA YAPILARIN PERFORMANS HESABI", 12);
    // Which report follows depends on the walls the preparation lists; until
    // it is built neither runs.
    PrepareMasonryStoreyWalls();
    common::ReachStandIn(common::StandIn::ReportMasonryStoreyShearCapacity, 10);
    out.AddItem("");
}

void MarkBalancedCapacityColumns() { common::ReachStandIn(common::StandIn::MarkBalancedCapacityColumns); }

}  // namespace virmon
