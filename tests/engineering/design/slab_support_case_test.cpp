#include "engineering/design/slab_support_case.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

using D = model::SlabDesignRecord;

TEST(SlabEdgeKind, ByMemberAndMoment) {
    EXPECT_EQ(SlabEdgeKind(1.5, 7), 0);   // continuous
    EXPECT_EQ(SlabEdgeKind(0, 7), 1);     // simply supported
    EXPECT_EQ(SlabEdgeKind(0, 0), 2);     // free
    EXPECT_EQ(SlabEdgeKind(1.5, 0), 3);   // a moment at a free edge
    EXPECT_EQ(SlabEdgeKind(-1, 7), 3);    // a negative moment
    EXPECT_EQ(SlabEdgeKind(0, -2), 3);    // no usable member
}

// x: left continuous (member 4, Mx 2), right simply supported (member 5, no
// moment): case 2. y: left free, right continuous (member 6, My 1): case 3.
// Then both x edges simply supported: 5; a cantilever edge pair of a free
// and a simply supported edge: 6.
TEST(SlabSupportCasesOf, BothDirectionsOfADesignRecord) {
    D d;
    d.Set(D::MxLeft, 2.0f);
    d.Set(D::MxRight, 0.0f);
    d.Set(D::MyLeft, 0.0f);
    d.Set(D::MyRight, 1.0f);
    std::int32_t member[5] = {0, 4, 5, 0, 6};
    SlabSupportCases c = SlabSupportCasesOf(d, member);
    EXPECT_EQ(c.X, 2);
    EXPECT_EQ(c.Y, 3);
    d.Set(D::MxLeft, 0.0f);
    d.Set(D::MyRight, 0.0f);
    c = SlabSupportCasesOf(d, member);
    EXPECT_EQ(c.X, 5);
    EXPECT_EQ(c.Y, 6);
    const int table[4][4] = {{0, 2, 4, 6}, {1, 5, 6, 6}, {3, 6, 6, 6}, {6, 6, 6, 6}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) EXPECT_EQ(SlabSupportCase(a, b), table[a][b]) << a << " " << b;
}

}  // namespace
}  // namespace engineering
