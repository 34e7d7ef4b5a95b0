#include "engineering/capacity/storey_moments.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering {
namespace {

// Each case's rows 1..n (row 0 unread), worked by hand as
// M(i) = h(i) × (F(i) + F of the rows reached above i):
// - a chain of three rows (levels 3, 6, 9; forces X 10, 4, 2, Y 5, 1, 3; the
//   top row links to 0): X 3·16 = 48, 3·6 = 18, 3·2 = 6; Y 3·9 = 27,
//   3·4 = 12, 3·3 = 9;
// - the same chain whose top row links to itself: the top row's force is
//   added once, X 48, 18, 6 and Y 27, 12, 9 again (twice it would give
//   3·(16 + 2) = 54 for the bottom row and 3·4 = 12 for the top);
// - two rows (levels 3, 6; X 10, 4), the upper linking to itself: X 42 and
//   3·4 = 12 (not 24);
// - two rows linked to each other: each walk stops on coming back, X
//   3·14 = 42 for both;
// - a row without a row below it takes its level as its height, and a link
//   beyond the last row ends the walk: level 4, X 10, above 7: 40.
TEST(StoreyMoments, TheRowsReachedAboveEachRow) {
    struct Case {
        const char* name;
        std::vector<StoreyRowForces> rows;
        std::vector<double> x, y;
    } cases[] = {
        {"a chain to 0",
         {{}, {3, 0, 2, 10, 5}, {6, 1, 3, 4, 1}, {9, 2, 0, 2, 3}},
         {0, 48, 18, 6},
         {0, 27, 12, 9}},
        {"a chain to a row linking to itself",
         {{}, {3, 0, 2, 10, 5}, {6, 1, 3, 4, 1}, {9, 2, 3, 2, 3}},
         {0, 48, 18, 6},
         {0, 27, 12, 9}},
        {"a row linking to itself", {{}, {3, 0, 2, 10, 0}, {6, 1, 2, 4, 0}}, {0, 42, 12}, {0, 0, 0}},
        {"two rows linked to each other", {{}, {3, 0, 2, 10, 0}, {6, 1, 1, 4, 0}}, {0, 42, 42}, {0, 0, 0}},
        {"no row below, a link beyond the rows", {{}, {4, 0, 7, 10, 1}}, {0, 40}, {0, 4}},
    };
    for (const Case& c : cases) {
        const StoreyRowMoments m = StoreyRowMomentsOf(c.rows);
        ASSERT_EQ(m.X.size(), c.x.size()) << c.name;
        ASSERT_EQ(m.Y.size(), c.y.size()) << c.name;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_DOUBLE_EQ(m.X[i], c.x[i]) << c.name << " row " << i;
            EXPECT_DOUBLE_EQ(m.Y[i], c.y[i]) << c.name << " row " << i;
        }
    }
    EXPECT_TRUE(StoreyRowMomentsOf({}).X.size() == 1);
}

}  // namespace
}  // namespace engineering
