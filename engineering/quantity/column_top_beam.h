#pragma once
// The depth of the beams at a column's top in the quantity take-off, as both
// programs' take-offs read it: the deeper of the two top beam depths the
// analysis writes into the column's ".COL" record (for the x and for the y
// load cases).

#include "model/results/records.h"

namespace engineering {

// m; 0 when the record holds none.
double ColumnTopBeamDepth(const model::VerticalMemberRecord& column);

}  // namespace engineering
