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

struct Expected {
    double cutStart, cutEnd, start, end;  // x, m
    int joined;
    double share;
};

void ExpectPlaces(const std::vector<WallPierPlace>& p, const std::vector<Expected>& want) {
    ASSERT_EQ(p.size(), want.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(p[k].CutStartX, want[k].cutStart, 1e-12);
        EXPECT_NEAR(p[k].CutEndX, want[k].cutEnd, 1e-12);
        EXPECT_NEAR(p[k].StartX, want[k].start, 1e-12);
        EXPECT_NEAR(p[k].EndX, want[k].end, 1e-12);
        EXPECT_EQ(p[k].StartY + p[k].EndY + p[k].CutStartY + p[k].CutEndY, 0);
        EXPECT_EQ(p[k].JoinedEnds, want[k].joined);
        EXPECT_NEAR(p[k].Share, want[k].share, 1e-12);
    }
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
    ExpectPlaces(WallPierPlaces(f, 4, 0, 10, 0, {CutOf(0, 1.5), CutOf(2.5, 6)}),
                 {{4, 5.5, 3.8, 5.5, 0, 0.3}, {6.5, 10, 6.5, 10.1, 2, 0.7}});
    f.StartJoined = true;
    ExpectPlaces(WallPierPlaces(f, 4, 0, 10, 0, {CutOf(0, 6)}), {{4, 10, 3.8, 10.1, 3, 1}});
    f.Length = 0;
    ExpectPlaces(WallPierPlaces(f, 4, 0, 4, 0, {CutOf(0, 0)}), {{4, 4, 4, 4, 3, 0}});
}

}  // namespace
}  // namespace engineering::masonry
