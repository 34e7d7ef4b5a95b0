#pragma once
// The circle mark of the plan's columns (PlanColumnValues.CircleMark): a
// circular column that shares its plan position with another member (the
// member its ".COL" record names as `LinkedMember`) is marked 1, or 2 when
// it is the wider of the two, so that the other column's diameter is the
// smaller; every other column 0. The 3D view's member refresh takes such a
// column's joint code from StackedCircleMark too. Set once at start-up,
// after the record preparation; the plan's column passes read it.

#include <cstdint>

namespace virmon {

// The mark of column-table row `row` whose record links it to row `linked`.
std::uint8_t StackedCircleMark(std::int32_t row, std::int32_t linked);

// Sets the circle mark of every row of the column table from its ".COL"
// record (each record read once; nothing is marked when ".COL" is closed).
void MarkStackedCircularColumns();

}  // namespace virmon
