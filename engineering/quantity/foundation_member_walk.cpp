/*
 * Steps through the records run by run, handing each run's start to one of two routines and
 * resuming after the last record it reports.
 */
#include "engineering/quantity/foundation_member_walk.h"

#include "model/results/records.h"

namespace engineering {

void WalkFoundationMembers(std::int32_t count, bool mat, bool membersInTables, const FoundationMemberWalk& walk) {
    if (mat && !membersInTables) return;
    for (std::int32_t r = 1; r <= count;) {
        const std::int32_t kind = walk.KindOf(r);
        if (kind == model::TieBeamKind && mat) {
            ++r;
            continue;
        }
        // A routine that sets neither value moves the walk on by one record.
        std::int32_t first = r, last = r;
        if (kind == model::SingleFootingKind) walk.SingleFooting(r, first, last);
        else walk.ContinuousFooting(r, first, last);
        // A run always moves on, whatever its routine gave back.
        r = last >= r ? last + 1 : r + 1;
    }
}

}  // namespace engineering
