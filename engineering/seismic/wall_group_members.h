#pragma once
// The members of a coupled wall group: its panel beams in the order they
// join and its distinct end columns. A group holds at most 20 panels and 20
// end columns; a panel that comes to a full group is left out of it, and so
// are its end columns, and a column that comes when 20 are listed is left
// out. The viewer's wall checks and the printed structural-system checks
// build their groups with it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engineering {

inline constexpr std::size_t WallGroupMemberBound = 20;

struct WallGroupMembers {
    std::vector<int32_t> Panels;   // panel beam numbers
    std::vector<int32_t> Columns;  // end column numbers, each once
};

// Adds a panel beam and its start and end columns (0 or less: none).
// False when the group was full and the panel was left out.
bool JoinWallGroup(WallGroupMembers& group, int32_t panelBeam, int32_t startColumn, int32_t endColumn);

}  // namespace engineering
