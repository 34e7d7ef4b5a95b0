#include "engineering/masonry/wall_pier_places.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering::masonry {
namespace {

WallPierCut CutOf(double start, double end) {
    WallPierCut c;
    c.Start = start, c.End = end, c.Length = (end - start) * 100;
    return c;
}

// Worked by hand: a wall from (4, 0) to (10, 0), 6 m along +x, its start
// reaching 0.2 m and its end 0.1 m over the supports, members meeting its
// end only. Cut at an opening from 1.5 to 2.5 m: pier 1 from 0 to 1.5 m
// (150 cm), pier 2 from 2.5 to 6 m (350 cm), 500 cm in all: shares 0.3 and
// 0.7. Pier 1 starts at 4 - 6 × 0.2 / 6 = 3.8 and ends at its cut, 5.5;
// pier 2 starts at its cut, 6.5, and ends at 10 + 6 × 0.1 / 6 = 10.1,
// joined at the wall's end (2). One pier over the whole wall takes both
// reaches and, joined at both ends, 1 + 2. A wall of no length keeps its
// crossings, and cuts of no length have no share.
TEST(WallPierPlaces, WorkedByHand) {
    WallPierFrame f;
    f.Length = 6, f.StartReach = 0.2, f.EndReach = 0.1, f.Ux = 1, f.Uy = 0;
    f.EndJoined = true;
    std::vector<WallPierPlace> p = WallPierPlaces(f, 4, 0, 10, 0, {CutOf(0, 1.5), CutOf(2.5, 6)});
    ASSERT_EQ(p.size(), 2U);
    EXPECT_DOUBLE_EQ(p[0].CutStartX, 4);
    EXPECT_DOUBLE_EQ(p[0].CutEndX, 5.5);
    EXPECT_NEAR(p[0].StartX, 3.8, 1e-12);
    EXPECT_DOUBLE_EQ(p[0].EndX, 5.5);
    EXPECT_EQ(p[0].JoinedEnds, 0);
    EXPECT_NEAR(p[0].Share, 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(p[1].CutStartX, 6.5);
    EXPECT_DOUBLE_EQ(p[1].StartX, 6.5);
    EXPECT_NEAR(p[1].EndX, 10.1, 1e-12);
    EXPECT_DOUBLE_EQ(p[1].CutEndX, 10);
    EXPECT_EQ(p[1].JoinedEnds, 2);
    EXPECT_NEAR(p[1].Share, 0.7, 1e-12);
    for (const WallPierPlace& q : p) EXPECT_EQ(q.StartY + q.EndY + q.CutStartY + q.CutEndY, 0);

    f.StartJoined = true;
    p = WallPierPlaces(f, 4, 0, 10, 0, {CutOf(0, 6)});
    ASSERT_EQ(p.size(), 1U);
    EXPECT_NEAR(p[0].StartX, 3.8, 1e-12);
    EXPECT_NEAR(p[0].EndX, 10.1, 1e-12);
    EXPECT_EQ(p[0].JoinedEnds, 3);
    EXPECT_DOUBLE_EQ(p[0].Share, 1);

    f.Length = 0;
    p = WallPierPlaces(f, 4, 0, 4, 0, {CutOf(0, 0)});
    ASSERT_EQ(p.size(), 1U);
    EXPECT_EQ(p[0].StartX, 4);
    EXPECT_EQ(p[0].EndX, 4);
    EXPECT_EQ(p[0].Share, 0);
}

}  // namespace
}  // namespace engineering::masonry
