#pragma once
// The walk over the foundation members of ".THE" that the quantity
// take-off of the viewer and the printed quantity chapter both make: the
// records are taken member by member, each member's routine gives the
// first and last record of its run, and the walk goes on after the last.

#include <cstdint>
#include <functional>

namespace engineering {

struct FoundationMemberWalk {
    // The kind of foundation record r (2 a single footing, 3 a tie beam).
    std::function<std::int32_t(std::int32_t r)> KindOf;
    // The member whose run starts at record r: sets the run's first and last record.
    std::function<void(std::int32_t r, std::int32_t& first, std::int32_t& last)> SingleFooting, ContinuousFooting;
};

// Records 1..count. While a mat carries the foundation, a tie beam is passed
// over, and there is no walk at all when neither foundation table has a
// member (membersInTables false).
void WalkFoundationMembers(std::int32_t count, bool mat, bool membersInTables, const FoundationMemberWalk& walk);

}  // namespace engineering
