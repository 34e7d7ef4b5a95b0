// The shared wall-leg routine under both programs' rules: a leg whose
// face's middle lies on a crossing of its centre line, which only the
// printer's "encloses" takes as the end of the leg's span; a T whose
// flange face is split by the stem, its flange counted once; the governing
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

// A T listed clockwise from (0, 225): a flange 300 x 25 along X on a stem
// 25 x 200. Faces: 1 the top (0, 225) to (300, 225); 2 down x = 300; 3 the
// flange's right underside y = 200 back to x = 162.5; 4 down the stem's
// right face x = 162.5 to y = 0; 5 the stem's foot to x = 137.5; 6 up its
// left face; 7 the flange's left underside y = 200 to x = 0; 8 up x = 0.
// Partners: 1 takes 3 (25 apart, the first at that distance; 7 is as near,
// not nearer); 3 takes 1 and 7 takes 1 (their middles fall on face 1, face
// 1's middle x = 150 falls on neither); 4 and 6 take each other, 25 apart;
// 2 and 8 pair 300 apart; 5 pairs with 1 at 225 and is dropped, 1 having
// the nearer 3.
// Legs, each pair once:
// - 1 with 3: centre line y = 212.5 (face 3 moved up 12.5) crosses only
//   faces 2 and 8 (x = 300 and 0): W = 300 = L, 25 x 300 along X;
// - 4 with 6: x = 150 crosses face 1 (y = 225) and face 5 (y = 0):
//   W = 225 > L = 200, 25 x 225 along Y;
// - 7's partner 1 points back to 3: no leg of its own (the flange is 1-3's).
// Sums: X 25 x 300 = 7500, Y 25 x 225 = 5625, the same under both rules.
TEST(PolygonWallLegsTest, AFlangeSplitByItsStemIsOneLeg) {
    const common::WorkPolygonState w = Outline(
        {{0, 225}, {300, 225}, {300, 200}, {162.5, 200}, {162.5, 0}, {137.5, 0}, {137.5, 200}, {0, 200}});
    const struct {
        double thickness, length;
        std::int32_t direction;
    } legs[] = {{25, 300, 1}, {25, 225, 2}};
    for (const WallLegRules& rules : {PrinterWallLegRules, ViewerWallLegRules}) {
        SCOPED_TRACE(rules.MiddleOnACrossingCounts ? "printer" : "viewer");
        const PolygonWallLegs l = FindPolygonWallLegs(w, 300, 225, 2.5, 1, rules);
        ASSERT_EQ(l.Status, WallLegsStatus::Found);
        ASSERT_EQ(l.Count, 2);
        for (std::size_t i = 1; i <= 2; ++i) {
            EXPECT_DOUBLE_EQ(l.Table[i].Thickness, legs[i - 1].thickness) << i;
            EXPECT_DOUBLE_EQ(l.Table[i].Length, legs[i - 1].length) << i;
            EXPECT_EQ(l.Table[i].Direction, legs[i - 1].direction) << i;
        }
        EXPECT_DOUBLE_EQ(l.SumX, 7500);
        EXPECT_DOUBLE_EQ(l.SumY, 5625);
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
