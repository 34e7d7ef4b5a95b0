#pragma once
// The member a pick in the 3D view found: the nearest hit of the selection
// pass is named in the view's hover label, and a click makes it the current
// member and opens its result sheet.

#include <cstdint>
#include <vector>

namespace virmon {

// `buffer` holds hit records of four words (name count 1, minimum depth,
// maximum depth, list id). The nearest hit (smallest minimum depth as an
// unsigned value; the earlier of equals) is moved to the first record and
// the hit count lowered to at most 1. With `openFlag` not 0 the member's
// sheet opens.
void DispatchPickResult(std::int32_t& hitCount, std::vector<std::uint32_t>& buffer, std::int32_t& openFlag);

}  // namespace virmon
