// The column-end beam moment share that the viewer's capacity run and the
// printed capacity ratio tables share, worked by hand.

#include "engineering/capacity/column_end_beam_share.h"

#include <gtest/gtest.h>

#include <optional>

namespace engineering {
namespace {

TEST(ColumnEndBeamShares, StrongAndWeakJointsTheCapAndNoSecondJoint) {
    // {column sum C, balanced beam sum B1, beam end sum B2, own, beyond}.
    const ColumnJointShare half{20, 8, 10, 3, -3};     // 1.2·10 ≤ 20, share 1/2: E = 5, S = 4
    const ColumnJointShare quarter{20, 6, 4, 1, 3};    // 1.2·4 ≤ 20, share 1/4: E = 1, S = 1.5
    const ColumnJointShare weak{11, 8, 10, 2, 0};      // 1.2·10 > 11: E = cap; share 1: S = 8
    const ColumnJointShare even{12, 0, 10, 5, 0};      // 1.2·10 = 12 is not weak: E = 10, S = 0
    const ColumnJointShare still{1, 5, 0.5, 0, 0};     // no end moments: share 0, E = S = 0
    struct Case {
        const char* name;
        ColumnJointShare first;
        std::optional<ColumnJointShare> second;
        double cap, ends, shared;
    };
    const Case cases[] = {
        {"two strong joints", half, quarter, 25, 5 + 1, 4 + 1.5},
        {"no second joint: cap and cap", half, std::nullopt, 25, 5 + 25, 4 + 25},
        {"weak joint", weak, std::nullopt, 7, 7 + 7, 8 + 7},
        {"1.2·B2 equal to C, joint without moments", even, still, 25, 10 + 0, 0 + 0},
        {"the share capped", half, std::nullopt, 3, 3 + 3, 4 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnEndShares e = ColumnEndBeamShares(c.first, c.second ? &*c.second : nullptr, c.cap);
        EXPECT_DOUBLE_EQ(e.Ends, c.ends);
        EXPECT_DOUBLE_EQ(e.Shared, c.shared);
    }
}

}  // namespace
}  // namespace engineering
