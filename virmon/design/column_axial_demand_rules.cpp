/*
 * Copies the loaded ColumnRun options into a demand rule set, turning the seismic-code flag and
 * the axial limit option into booleans; later option changes need a new call.
 */
#include "virmon/design/column_axial_demand_rules.h"

#include "virmon/design/column_run.h"

namespace virmon {

engineering::ColumnAxialDemandRules ColumnRunAxialDemandRules() {
    engineering::ColumnAxialDemandRules r;
    r.DeadFactor = ColumnRun.DesignDeadLoadFactor;
    r.LiveFactor = ColumnRun.DesignLiveLoadFactor;
    r.VerticalSeismicOption = ColumnRun.VerticalSeismicOption;
    r.Sds = ColumnRun.SpectralAccelerationSds;
    r.ReducedLimit = ColumnRun.Ties.ModernSeismicCode == 1;
    r.AxialCheck = ColumnRun.AxialLimitOption > 0;
    return r;
}

}  // namespace virmon
