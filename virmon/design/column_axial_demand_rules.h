#pragma once
// The design run's rules of the column axial demand (the run's own load
// factors, vertical seismic option, Sds and axial limit option; the reduced
// limit ratios under the seismic codes 6, 8 and 9).

#include "engineering/design/column_axial_demand.h"

namespace virmon {

engineering::ColumnAxialDemandRules ColumnRunAxialDemandRules();

}  // namespace virmon
