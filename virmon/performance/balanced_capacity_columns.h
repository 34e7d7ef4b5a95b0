#pragma once
// The table of the risky-building report that gives, for every reinforced
// concrete column that is not wall-like, the column shear force by the
// balanced plastic capacity of its joints, in ascending member order.

namespace virmon {

class ReportLines;

// A rectangular column whose one side is at least five times the other is
// taken as a wall in that direction first (written back into the column's
// wall direction) when the named setting ElongatedColumnsAsWalls is 1, the
// one option of the risky-building checks.
void MarkBalancedCapacityColumns(ReportLines& out);

}  // namespace virmon
