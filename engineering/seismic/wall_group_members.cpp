/*
 * Adds a panel and its end columns to a group, testing the panel bound before any change so that a
 * refused panel leaves the group untouched.
 */
#include "engineering/seismic/wall_group_members.h"

#include <algorithm>

namespace engineering {

bool JoinWallGroup(WallGroupMembers& group, int32_t panelBeam, int32_t startColumn, int32_t endColumn) {
    if (group.Panels.size() >= WallGroupMemberBound) return false;
    group.Panels.push_back(panelBeam);
    // The panel stays in and the result stays true even when a column finds no room.
    for (const int32_t c : {startColumn, endColumn}) {
        if (c <= 0 || group.Columns.size() >= WallGroupMemberBound) continue;
        if (std::find(group.Columns.begin(), group.Columns.end(), c) == group.Columns.end()) group.Columns.push_back(c);
    }
    return true;
}

}  // namespace engineering
