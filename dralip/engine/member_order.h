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

}  // namespace dralip
