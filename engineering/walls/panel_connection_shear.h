#pragma once
// The shear that a retrofit wall panel's connection to its two columns
// carries in one load case. The panel rod design and the retrofit panel
// shear checks (drawn and printed) take it from here alike.

#include "model/results/records.h"

namespace engineering {

// Load case k (1 to 22) of the panel's ".SWL" record and of its beam's
// ".BEA" record. A four-node wall (its first joint above 0) takes the
// larger magnitude of its beam's third and fourth case lists, the end
// forces of the panel beam; any other panel the magnitude of its two end
// moments over `columnCentres`, the length between the column centres (m).
// That length at 0 gives 0 and, when `unworked` is given, sets it.
double PanelConnectionShear(const model::VerticalMemberRecord& wall, const model::BeamRecord& beam, int k,
                            double columnCentres, bool* unworked = nullptr);

}  // namespace engineering
