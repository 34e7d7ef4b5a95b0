/*
 * Hands the three ratios to the shared engineering routine, which writes the limits into the
 * caller's variables.
 */
#include "virmon/capacity/column_ratio_limits.h"

#include "engineering/capacity/demand_ratio_limits.h"

namespace virmon {

void ColumnRatioLimits(double confinement, double axialRatio, double shearRatio, double& limitIO, double& limitLS,
                       double& limitCP) {
    engineering::ColumnDemandRatioLimits(confinement, axialRatio, shearRatio, limitIO, limitLS, limitCP);
}

}  // namespace virmon
