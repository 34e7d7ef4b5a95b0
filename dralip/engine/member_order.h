#pragma once
// The print order of members and the printed label of a vertical member.

#include <cstdint>
#include <string>

namespace dralip {

// Member kinds of BuildMemberOrder.
enum MemberOrderKind : int { OrderSlabs = 1, OrderBeams = 2, OrderColumns = 3, OrderWalls = 4 };

// Fills Engine.MemberOrderList from entry 1 with the table indexes (for
// walls the ".SWL" record numbers) of the members of that kind in print
// order, by Engine.MemberPrintOrder: 0 table order, 1 continuity (a beam
// line from its left end to the right; columns position by position from
// the top storey down), 2 by member number (equal numbers in table order).
// The entry after the last is 0.
void BuildMemberOrder(int kind);

// Kinds of vertical members.
enum class VerticalMemberKind { Column, Panel };

// The printed label of a column (ColumnTable index) or a shear-wall panel
// (BeamTable index): "S" / "C" or "P" followed by the member's label. The
// kind says which table the index belongs to, whatever the index's size.
std::string StoryMemberLabel(VerticalMemberKind kind, std::int32_t index);

}  // namespace dralip
