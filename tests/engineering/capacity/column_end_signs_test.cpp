#include "engineering/capacity/column_end_signs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

// Worked by hand for the earthquake moments +1 (first end) and -1 (second):
// - case 2, no joint governed: +1 / -1 (ends 3 and 2 give +3 / -2, a
//   moment shear of |3 - 2| / h = 1/h);
// - case 2, the second joint governed: +1 / +1 (+3 / +2, 5/h);
// - case 2, the first joint governed: -1 / +1;
// - case 1 (negative direction), none governed: -1 / +1; the second
//   governed: -1 / -1;
// - case 4, a moment of 0 at both ends: +1 / +1; case 3 the same: -1 / -1.
TEST(ColumnEndSigns, MomentsGoverningJointsAndDirection) {
    struct Case {
        double m1, m2;
        bool g1, g2;
        int k;
        double e1, e2;
    } cases[] = {
        {1, -1, false, false, 2, 1, -1}, {1, -1, false, true, 2, 1, 1},  {1, -1, true, false, 2, -1, 1},
        {1, -1, false, false, 1, -1, 1}, {1, -1, false, true, 1, -1, -1}, {0, 0, false, false, 4, 1, 1},
        {0, 0, false, false, 3, -1, -1},
    };
    for (const Case& c : cases) {
        const ColumnEndSigns s = ColumnEndSignsOf(c.m1, c.m2, c.g1, c.g2, c.k);
        EXPECT_EQ(s.First, c.e1) << c.m1 << " " << c.g1 << c.g2 << " case " << c.k;
        EXPECT_EQ(s.Second, c.e2) << c.m1 << " " << c.g1 << c.g2 << " case " << c.k;
    }
    const double top = 3, bottom = 2, h = 3;
    const ColumnEndSigns own = ColumnEndSignsOf(1, -1, false, false, 2);
    EXPECT_DOUBLE_EQ(std::fabs(top * own.First + bottom * own.Second) / h, 1 / h);
}

}  // namespace
}  // namespace engineering
