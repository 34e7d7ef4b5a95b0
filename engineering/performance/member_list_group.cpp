/*
 * Maps an integer to a group by its sign: 3 gives Panel, 0 Beam, -1 Neither.
 */
#include "engineering/performance/member_list_group.h"

namespace engineering {

MemberListGroup MemberListGroupOf(std::int32_t panelValue) {
    if (panelValue >= 1) return MemberListGroup::Panel;
    if (panelValue == 0) return MemberListGroup::Beam;
    return MemberListGroup::Neither;
}

}  // namespace engineering
