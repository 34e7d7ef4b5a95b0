#pragma once
// The member force window of command 78 as the beam list uses it: a list of
// MemberResultsShown.Table with the beam's section drawn below it.

#include <cstdint>

namespace virmon {

void ShowMemberResultsWindow(std::int32_t beam);

}  // namespace virmon
