#pragma once
// What the limit shear of a column reads, gathered from its ".COL" record:
// its shears by load case, the gravity factors (those of the design under
// ultimate strength design, 1 and 1 under working stresses) and the scales
// of the earthquake shears (R / 2, or D under the 2018 codes). The viewer's
// column shear check and the printed column shear chapter both fill the
// limit of their capacity shears with it.

#include "engineering/design/column_limit_shear.h"
#include "model/results/records.h"

namespace engineering {

struct CapacityShearLimitValues {
    bool UltimateStrength = true;          // else working stress design
    double DeadFactor = 1, LiveFactor = 1; // the design's factors of case 1 and of cases 2 to 6
    bool ScaleByOverstrength = false;      // seismic code index 6 or more
    double Overstrength = 1;               // D
    double BehaviourX = 2, BehaviourY = 2; // the member's R of X and of Y
    double Orthogonal = 0;                 // 0.3 when 30 % of the other direction adds
};

// The values of a member with its own behaviour factor `ownFactor` (its
// ColumnTable entry's) from the project's materials, code tables and
// overstrength factor; the orthogonal share is the caller's.
CapacityShearLimitValues ProjectCapacityShearLimitValues(double ownFactor, double orthogonal);

LimitShearInput CapacityShearLimitInput(const model::VerticalMemberRecord& col, const CapacityShearLimitValues& v);

}  // namespace engineering
