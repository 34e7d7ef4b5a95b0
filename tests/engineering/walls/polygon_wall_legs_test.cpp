// The shared wall-leg routine under both programs' rules: a leg whose
// face's middle lies on a crossing of its centre line, which only the
// printer's "encloses" takes as the end of the leg's span; the governing
// leg of a direction kept when the other direction's fall-back is written
// into entry 2; and the refusal of an outline beyond the fixed sizes.

#include "engineering/walls/polygon_wall_legs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engineering {
namespace {

using Pts = std::vector<std::array<double, 2>>;

common::WorkPolygonState Outline(const Pts& pts) {
    common::WorkPolygonState w;
    w.WorkPolygonCount = static_cast<std::int32_t>(pts.size()) + 1;
    for (std::size_t i = 0; i <= pts.size(); ++i) {
        w.WorkPolygonX[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][0]);
        w.WorkPolygonY[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][1]);
    }
    return w;
}

// Listed clockwise from (200, 0): face 1 the bottom (200, 0) to (0, 0),
// 200 long, its middle (100, 0); face 2 up x = 0 to y = 25; face 3 the top
// (0, 25) to (100, 25), 100 long; face 4 down x = 100 to y = 5; faces 5 and
// 6 slant (no face is opposite them within 0.01) by (200, 2) to (400, 6);
// face 7 up x = 400 to y = 40, face 8 along y = 40 to x = 450, face 9 down
// x = 450 to y = -20, face 10 slanting back to (200, 0).
// Pairs: 1 with 3, 25 apart (the only leg: 2-4 are 100 apart, 7-9 50);
// centre line y = 12.5 (face 3 moved 12.5 along the left normal (0, -1) of
// face 1's direction (-1, 0)). It crosses faces 2, 4, 7 and 9 at x = 0,
// 100, 400 and 450; along (-1, 0) they sort as 450, 400, 100, 0
// (projections -450, -400, -100, 0), and face 1's middle projects to -100,
// the crossing on face 4 itself.
// - "encloses" (printer): the pair 400, 100 holds -400 <= -100 <= -100: the
//   span W = 300 > L = max(200, 100), a leg 25 x 300 along X, area 7500;
//   face 3 then repeats face 1's ends and is not counted again;
// - "strictly" (viewer): no pair has -100 strictly inside: W = 0, the leg
//   takes L, 25 x 200, area 5000.
TEST(PolygonWallLegsTest, AMiddleOnACrossingEndsTheSpanOnlyWhenEnclosingCountsTheEnds) {
    const common::WorkPolygonState w = Outline({{200, 0}, {0, 0}, {0, 25}, {100, 25}, {100, 5}, {200, 2}, {400, 6},
                                                {400, 40}, {450, 40}, {450, -20}});
    struct Case {
        const char* name;
        WallLegRules rules;
        double length;
    };
    const Case cases[] = {{"printer", PrinterWallLegRules, 300}, {"viewer", ViewerWallLegRules, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolygonWallLegs l = FindPolygonWallLegs(w, 25, 450, 2.5, 1, c.rules);
        ASSERT_EQ(l.Status, WallLegsStatus::Found);
        ASSERT_EQ(l.Count, 1);
        EXPECT_DOUBLE_EQ(l.Table[1].Thickness, 25);
        EXPECT_DOUBLE_EQ(l.Table[1].Length, c.length);
        EXPECT_EQ(l.Table[1].Direction, 1);
        EXPECT_DOUBLE_EQ(l.SumX, 25 * c.length);
        EXPECT_DOUBLE_EQ(l.SumY, 0);
    }
}

// A U whose 60 cm web forms no leg: flanges along Y of 150 (x 0..25) and
// 200 (x 225..250), legs 1 and 2; the second governs Y. X has no leg, so
// the first leg turned, (150, 25), goes into entry 2, which is the Y leg
// itself: read before the write, Y keeps 25 x 200 under both rules.
TEST(PolygonWallLegsTest, TheFallBackInEntryTwoLeavesTheOtherDirectionsLeg) {
    const common::WorkPolygonState w =
        Outline({{0, 0}, {0, 150}, {25, 150}, {25, 60}, {225, 60}, {225, 200}, {250, 200}, {250, 0}});
    for (const WallLegRules& rules : {PrinterWallLegRules, ViewerWallLegRules}) {
        const PolygonWallLegs l = FindPolygonWallLegs(w, 250, 200, 2.5, 0, rules);
        ASSERT_EQ(l.Count, 2);
        EXPECT_DOUBLE_EQ(l.XThickness, 150);
        EXPECT_DOUBLE_EQ(l.XLength, 25);
        EXPECT_DOUBLE_EQ(l.YThickness, 25);
        EXPECT_DOUBLE_EQ(l.YLength, 200);
        EXPECT_DOUBLE_EQ(l.Table[2].Thickness, 150);
        EXPECT_DOUBLE_EQ(l.Table[2].Length, 25);
    }
}

// 101 faces are more than the 100 handled: no legs, the status and the
// line the error file gets.
TEST(PolygonWallLegsTest, AnOutlineOfMoreThanAHundredFacesIsRefused) {
    Pts many;
    for (int k = 0; k < 101; ++k) many.push_back({static_cast<double>(k), k % 2 == 0 ? 0.0 : 1.0});
    const common::WorkPolygonState w = Outline(many);
    for (const WallLegRules& rules : {PrinterWallLegRules, ViewerWallLegRules}) {
        const PolygonWallLegs l = FindPolygonWallLegs(w, 25, 200, 2.5, 1, rules);
        EXPECT_EQ(l.Status, WallLegsStatus::TooManyEdges);
        EXPECT_EQ(l.Count, 0);
        EXPECT_EQ(WallLegsRefusalLine(7, w, l.Status), "COLUMN 7: SECTION OF 101 FACES, WALL LEGS NOT FOUND");
    }
}

}  // namespace
}  // namespace engineering
