// The wall legs of polygon column outlines: a thin rectangle, an L of two
// 25 cm legs, the core ratio of a rectangle listed both ways round, and the
// governing legs when a direction has none.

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

}  // namespace
}  // namespace dralip::test
