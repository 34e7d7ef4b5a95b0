#pragma once
// The earthquake shears the columns and shear walls of each storey carry,
// projected on the building axes, for the comparison of the storey shears of
// the existing and the strengthened building.

#include "platform/rt/table.h"

namespace dralip::capacity {

struct StoreyMemberShearState {
    rt::Table<float, 0, 1111> X, Y;  // t, by storey (the members' diaphragm row)
    float Ready = 0;                 // 1 once the sums were made
};
extern StoreyMemberShearState StoreyMemberShear;

// Sums the shears of the X and the Y earthquake (the mean of each
// direction's two cases) of every column (".COL") and wall panel (".SWL")
// into its storey. A storey whose sum comes out negative in either
// direction makes every storey take the storey earthquake forces instead.
void StoreyMemberShears();

}  // namespace dralip::capacity
