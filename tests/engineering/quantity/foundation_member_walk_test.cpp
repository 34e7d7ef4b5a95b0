// The walk over the foundation members: runs of records handed to their
// member's routine, tie beams under a mat passed over, no walk when a mat
// carries a building with no member in the foundation tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engineering/quantity/foundation_member_walk.h"
#include "model/results/records.h"

namespace engineering {
namespace {

constexpr int S = model::SingleFootingKind, T = model::TieBeamKind, C = model::ContinuousFootingKind;

// Walks `kinds` (record 1 first): a continuous footing runs over the records
// of its kind that follow it, tie beams included; a single footing is one
// record. Gives the routine calls as "s3" and "c1-2".
std::string Walk(const std::vector<int>& kinds, bool mat, bool members) {
    std::string calls;
    FoundationMemberWalk w;
    w.KindOf = [&](std::int32_t r) { return kinds[static_cast<std::size_t>(r - 1)]; };
    w.SingleFooting = [&](std::int32_t r, std::int32_t& first, std::int32_t& last) {
        first = last = r;
        calls += "s" + std::to_string(r) + " ";
    };
    w.ContinuousFooting = [&](std::int32_t r, std::int32_t& first, std::int32_t& last) {
        first = last = r;
        while (last < static_cast<std::int32_t>(kinds.size()) && kinds[static_cast<std::size_t>(last)] != S) ++last;
        calls += "c" + std::to_string(first) + "-" + std::to_string(last) + " ";
    };
    WalkFoundationMembers(static_cast<std::int32_t>(kinds.size()), mat, members, w);
    return calls;
}

TEST(FoundationMemberWalk, RunsByKind) {
    struct Case {
        std::vector<int> kinds;
        bool mat, members;
        std::string calls;
    };
    const Case cases[] = {
        {{S, S, C, C, S}, false, true, "s1 s2 c3-4 s5 "},
        {{C, T, C, S}, false, true, "c1-3 s4 "},      // tie beams run with their footing
        {{T, T, S, T}, true, true, "s3 "},            // under a mat a tie beam is passed over
        {{T, C, C}, true, true, "c2-3 "},
        {{S, C}, true, false, ""},                    // a mat and empty foundation tables: no walk
        {{S, C}, false, false, "s1 c2-2 "},           // without a mat the records are walked
        {{}, false, true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(c.kinds, c.mat, c.members), c.calls);
}

TEST(FoundationMemberWalk, ARoutineThatGivesNoRunStillMovesOn) {
    FoundationMemberWalk w;
    int calls = 0;
    w.KindOf = [](std::int32_t) { return S; };
    w.SingleFooting = [&](std::int32_t, std::int32_t& first, std::int32_t& last) {
        first = last = 0;
        ++calls;
    };
    w.ContinuousFooting = w.SingleFooting;
    WalkFoundationMembers(3, false, true, w);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engineering
