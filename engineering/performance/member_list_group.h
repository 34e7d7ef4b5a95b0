#pragma once
// The group of the retrofit and damaged member lists a beam-table entry goes
// into by the panel value of its ".BEA" record: a shear-wall panel at 1 or
// more, a beam at 0; an entry with a negative value is in neither group.

#include <cstdint>

namespace engineering {

enum class MemberListGroup { Neither, Panel, Beam };

MemberListGroup MemberListGroupOf(std::int32_t panelValue);

}  // namespace engineering
