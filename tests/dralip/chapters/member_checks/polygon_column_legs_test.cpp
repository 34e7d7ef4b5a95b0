// The wall legs of polygon column outlines: a thin rectangle, an L of two
// 25 cm legs, a U with an arm whose centre line crosses four edges, the
// core ratio of a rectangle listed both ways round and of a sliver with a
// sharp vertex, and the governing legs when a direction has none.

#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/work_polygon.h"
#include "dralip/chapters/member_checks/polygon_column_legs.h"

namespace dralip::test {
namespace {

using member_checks::PolygonColumnLegs;

// Puts the closed outline into the work polygon.
void Outline(const std::vector<std::pair<float, float>>& points) {
    common::WorkPolygon = common::WorkPolygonState{};
    int n = 0;
    for (const auto& [x, y] : points) common::WorkPolygon.WorkPolygonX[++n] = x, common::WorkPolygon.WorkPolygonY[n] = y;
    common::WorkPolygon.WorkPolygonX[++n] = points.front().first;
    common::WorkPolygon.WorkPolygonY[n] = points.front().second;
    common::WorkPolygon.WorkPolygonCount = n;
}

// Clockwise (x right, y up): 25 along x, 200 along y.
const std::vector<std::pair<float, float>> ThinRectangle = {{0, 0}, {0, 200}, {25, 200}, {25, 0}};

TEST(PolygonColumnLegs, AThinRectangleIsOneLegAlongItsLength) {
    Outline(ThinRectangle);
    const member_checks::PolygonLegs l = PolygonColumnLegs(25, 200, 2.5, 1);
    ASSERT_EQ(l.Count, 1);
    EXPECT_FLOAT_EQ(l.Legs[1].Thickness, 25);
    EXPECT_FLOAT_EQ(l.Legs[1].Length, 200);
    EXPECT_EQ(l.Legs[1].Direction, 2);
    EXPECT_FLOAT_EQ(l.AreaY, 25 * 200);
    EXPECT_FLOAT_EQ(l.AreaX, 0);
}

// An L of a 25 cm leg along x (150 long) and one along y (150 high).
TEST(PolygonColumnLegs, AnLSectionHasALegEachWay) {
    Outline({{0, 0}, {0, 150}, {25, 150}, {25, 25}, {150, 25}, {150, 0}});
    const member_checks::PolygonLegs areas = PolygonColumnLegs(150, 150, 2.5, 1);
    const member_checks::PolygonLegs legs = PolygonColumnLegs(150, 150, 2.5, 0);
    // Each centre line crosses the two far edges 150 cm apart: two legs of
    // 25 × 150, 3750 cm² each way (the corner counted in both).
    EXPECT_EQ(areas.Count, 2);
    EXPECT_FLOAT_EQ(areas.AreaX, 3750);
    EXPECT_FLOAT_EQ(areas.AreaY, 3750);
    EXPECT_EQ(legs.XThickness, 25);
    EXPECT_EQ(legs.YThickness, 25);
    EXPECT_EQ(legs.XLength, 150);
    EXPECT_EQ(legs.YLength, 150);
}

// The core of a clockwise b × h rectangle: (b − 2c)(h − 2c)/(b·h) × 10000;
// listed the other way round the outline moves out: (b + 2c)(h + 2c).
TEST(PolygonColumnLegs, TheCoreRatioOfARectangleBothWaysRound) {
    Outline({{0, 0}, {0, 60}, {40, 60}, {40, 0}});
    const member_checks::PolygonLegs in = PolygonColumnLegs(40, 60, 3, 0);
    EXPECT_EQ(in.CoreRatio, 7650);  // 34·54/2400
    EXPECT_FLOAT_EQ(in.Legs[0].Thickness, 34 * 54);
    EXPECT_FLOAT_EQ(in.Legs[0].Length, 40 * 60);
    Outline({{0, 0}, {40, 0}, {40, 60}, {0, 60}});
    EXPECT_EQ(PolygonColumnLegs(40, 60, 3, 0).CoreRatio, 12650);  // 46·66/2400
}

// The thin rectangle listed counter-clockwise: the centre line of its long
// pair lies outside the outline (p moved by t/2 along k's left normal, x =
// −12.5), crosses neither short edge on the edge, and the leg takes its
// length from the longer edge: W = 0 < L = 200, one leg 25 × 200 along Y;
// the core moves out: (25 + 5)(200 + 5)/(25·200) × 10000 = 12300.
TEST(PolygonColumnLegs, ALegWithoutCrossingsTakesTheLongerEdge) {
    Outline({{0, 0}, {25, 0}, {25, 200}, {0, 200}});
    const member_checks::PolygonLegs l = PolygonColumnLegs(25, 200, 2.5, 1);
    ASSERT_EQ(l.Count, 1);
    EXPECT_FLOAT_EQ(l.Legs[1].Thickness, 25);
    EXPECT_FLOAT_EQ(l.Legs[1].Length, 200);
    EXPECT_EQ(l.Legs[1].Direction, 2);
    EXPECT_FLOAT_EQ(l.AreaY, 5000);
    Outline({{0, 0}, {25, 0}, {25, 200}, {0, 200}});
    EXPECT_EQ(PolygonColumnLegs(25, 200, 2.5, 0).CoreRatio, 12300);
}

// A direction without a leg takes the first leg crosswise: the thin
// rectangle's X leg is 200 × 25, its Y leg 25 × 200.
TEST(PolygonColumnLegs, ADirectionWithoutALegTakesTheFirstOneCrosswise) {
    Outline(ThinRectangle);
    const member_checks::PolygonLegs l = PolygonColumnLegs(25, 200, 2.5, 0);
    EXPECT_EQ(l.YThickness, 25);
    EXPECT_EQ(l.YLength, 200);
    EXPECT_EQ(l.XThickness, 200);
    EXPECT_EQ(l.XLength, 25);
}

// A 60 × 80 rectangle has no pair closer than 50 cm: no leg; the governing
// legs are its sides crosswise.
TEST(PolygonColumnLegs, NoLegInAThickSection) {
    Outline({{0, 0}, {0, 80}, {60, 80}, {60, 0}});
    const member_checks::PolygonLegs l = PolygonColumnLegs(60, 80, 2.5, 0);
    EXPECT_EQ(l.Count, 0);
    EXPECT_EQ(l.XThickness, 60);
    EXPECT_EQ(l.XLength, 80);
    EXPECT_EQ(l.YThickness, 80);
    EXPECT_EQ(l.YLength, 60);
}

// An outline of 101 edges, more than the 100 handled, is refused as a
// whole: no legs, no areas, and the status the caller reports it by.
TEST(PolygonColumnLegs, AnOutlineOfMoreThanAHundredEdgesFindsNoLegs) {
    std::vector<std::pair<float, float>> many;
    for (int k = 0; k < 101; ++k) many.push_back({static_cast<float>(k), k % 2 == 0 ? 0.0f : 25.0f});
    Outline(many);
    const member_checks::PolygonLegs l = PolygonColumnLegs(25, 200, 2.5, 1);
    EXPECT_EQ(l.Status, engineering::WallLegsStatus::TooManyEdges);
    EXPECT_EQ(l.Count, 0);
    EXPECT_FLOAT_EQ(l.AreaX, 0);
    EXPECT_FLOAT_EQ(l.AreaY, 0);
}

// A U whose 60 cm web forms no leg: two flanges along Y, 150 (x 0..25) and
// 200 (x 225..250) high, legs 1 and 2; the second is Y's governing leg. X
// has none and takes the first leg crosswise, (150, 25), written into entry
// 2; Y's leg is read before that write and stays 25 x 200.
TEST(PolygonColumnLegs, TheCrosswiseLegInEntryTwoLeavesTheOtherDirectionsLeg) {
    Outline({{0, 0}, {0, 150}, {25, 150}, {25, 60}, {225, 60}, {225, 200}, {250, 200}, {250, 0}});
    const member_checks::PolygonLegs l = PolygonColumnLegs(250, 200, 2.5, 0);
    ASSERT_EQ(l.Count, 2);
    EXPECT_EQ(l.XThickness, 150);
    EXPECT_EQ(l.XLength, 25);
    EXPECT_EQ(l.YThickness, 25);
    EXPECT_EQ(l.YLength, 200);
    EXPECT_FLOAT_EQ(l.Legs[2].Thickness, 150);
    EXPECT_FLOAT_EQ(l.Legs[2].Length, 25);
}

// A U (200 wide, 200 high, legs and bottom 25 thick) with an arm 150 long
// and 25 thick out of the left leg's outer face at y 87.5 to 112.5, listed
// clockwise from (0, 0). Its twelve edges: 1 up x = 0 to 87.5, 2 left along
// y = 87.5 to x = -150, 3 up the arm's end, 4 right along y = 112.5, 5 up
// x = 0 to 200, 6 along the left leg's top, 7 down its inner face x = 25, 8
// along the inner bottom y = 25, 9 up x = 175, 10 along the right leg's
// top, 11 down x = 200, 12 back along y = 0. Pairs of 25: 1-7, 2-4, 8-12,
// 9-11 (5 also takes 7; 3, 6 and 10 pair 175 or 200 apart and are dropped,
// 7 and 12 already having a nearer partner). The legs, worked by hand:
// - 1 with 7: centre line x = 12.5 crosses edges 6 (y = 200) and 12 (y = 0):
//   W = 200 > L = 175, a leg 25 x 200 along Y;
// - 2 with 4: centre line y = 100 (p = 4 moved 12.5 along k's left normal)
//   crosses the arm's end x = -150 and x = 25, 175 and 200. Along k's
//   direction (-1, 0) they sort as 200, 175, 25, -150; k's middle, x = -75,
//   lies between 25 and -150: W = 175 > L = 150, a leg 25 x 175 along X
//   (with two crossings only, it would have kept L = 150);
// - 5 (its partner 7 pairs with 1): no leg, the left leg being 1-7's
//   (each pair once); 4, 7, 11 and 12 are the second edges of theirs;
// - 8 with 12: y = 12.5 crosses x = 0 and x = 200: 25 x 200 along X;
// - 9 with 11: x = 187.5 crosses edges 10 and 12: 25 x 200 along Y.
// Areas: X 25 (175 + 200) = 9375, Y 25 (200 + 200) = 10000; the
// governing legs the longest of each direction, 25 x 200.
TEST(PolygonColumnLegs, AnArmWhoseCentreLineCrossesFourEdgesSpansToTheNextPair) {
    const std::vector<std::pair<float, float>> outline = {
        {0, 0},       {0, 87.5},  {-150, 87.5}, {-150, 112.5}, {0, 112.5},  {0, 200},
        {25, 200},    {25, 25},   {175, 25},    {175, 200},    {200, 200},  {200, 0}};
    Outline(outline);
    const member_checks::PolygonLegs l = PolygonColumnLegs(200, 200, 2.5, 1);
    const struct {
        float thickness, length;
        std::int16_t direction;
    } legs[] = {{25, 200, 2}, {25, 175, 1}, {25, 200, 1}, {25, 200, 2}};
    ASSERT_EQ(l.Count, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(l.Legs[static_cast<std::size_t>(i)].Thickness, legs[i - 1].thickness) << i;
        EXPECT_FLOAT_EQ(l.Legs[static_cast<std::size_t>(i)].Length, legs[i - 1].length) << i;
        EXPECT_EQ(l.Legs[static_cast<std::size_t>(i)].Direction, legs[i - 1].direction) << i;
    }
    EXPECT_FLOAT_EQ(l.AreaX, 9375);
    EXPECT_FLOAT_EQ(l.AreaY, 10000);
    Outline(outline);
    const member_checks::PolygonLegs g = PolygonColumnLegs(200, 200, 2.5, 0);
    EXPECT_EQ(g.XThickness, 25);
    EXPECT_EQ(g.XLength, 200);
    EXPECT_EQ(g.YThickness, 25);
    EXPECT_EQ(g.YLength, 200);
}

// The core of a sliver (0, 0), (100, 5), (100, -5), clockwise, cover c = 1.
// Its apex's half-angle is atan(5/100) = 0.04996 rad, sin 0.0499 < 0.1: the
// apex moves by c itself along its bisector, to (1, 0). The other two
// vertices move to where the edges moved in by c meet: x = 100 - 1 = 99
// and y = ±(5 - 0.05 x 1 - 1 x sqrt(1 + 0.05²)) = ±3.9487508. Core area
// (99 - 1) x 2 x 3.9487508 / 2 = 386.97758 of 500: ratio 7739.55, 7740
// (the moved-in edges would meet at x = 20.025: ratio 6237).
TEST(PolygonColumnLegs, ASharpVertexMovesByTheCoverItself) {
    Outline({{0, 0}, {100, 5}, {100, -5}});
    const member_checks::PolygonLegs l = PolygonColumnLegs(10, 100, 1, 0);
    EXPECT_NEAR(l.Legs[0].Thickness, 386.97758, 1e-3);
    EXPECT_FLOAT_EQ(l.Legs[0].Length, 500);
    EXPECT_EQ(l.CoreRatio, 7740);
}

}  // namespace
}  // namespace dralip::test
