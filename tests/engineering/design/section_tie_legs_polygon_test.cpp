// The shear section of a polygon column: its area, its sides and the tie
// legs counted from the outline's extents, the deduction by the number of
// points, the stored least half width and the position's angle.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/helpers/polygon_section_state.h"
#include "engineering/design/section_tie_legs.h"

namespace {

constexpr std::int32_t Tag = 101;

// The outline's corners under `Tag`; the loader closes it (one point more).
void Outline(const std::vector<std::pair<float, float>>& corners) {
    common::PolygonSections = common::PolygonSectionState{};
    long i = 1;
    for (const auto& [x, y] : corners) {
        common::PolygonSections.PolygonPointList[i].X = x;
        common::PolygonSections.PolygonPointList[i].Y = y;
        common::PolygonSections.PolygonPointList[i].Tag = Tag;
        ++i;
    }
}

engineering::SectionTieValues Legs(double leastHalf, std::int32_t walls = 0, double angle = 0) {
    engineering::SectionTieInputs in;
    in.Kind = 3;
    in.OutlineTag = Tag;
    in.LeastHalfWidth = leastHalf;
    in.WallDirection = walls;
    in.Angle = angle;
    engineering::SectionTieValues out;
    engineering::SectionTieLegs(in, out);
    return out;
}

// The L (0,0)-(60,0)-(60,30)-(30,30)-(30,60)-(0,60), 7 points closed:
// area 60 x 60 - 30 x 30 = 2700, sides 60 and 60; Ex = (60 + 30 + 30) / 2 =
// 60, Ey = 60; more than 6 points: deduction 20 each way, legsB = (60 - 20)
// / 20 + 2 = 4 = legsH. With the least half width 50: Ex / 2 = 30 < 50, Ex
// = 50, legsH = (50 - 20) / 20 + 2 = 3.5 (kept with its fraction), legsB
// stays 4. As a wall: 2 and 2.
TEST(SectionTieLegsPolygon, TheLAndItsStoredHalfWidth) {
    Outline({{0, 0}, {60, 0}, {60, 30}, {30, 30}, {30, 60}, {0, 60}});
    struct Row {
        double leastHalf;
        std::int32_t walls;
        double legsB, legsH;
        std::int32_t wallFlag;
    };
    for (const Row r : {Row{0, 0, 4, 4, 0}, Row{50, 0, 4, 3.5, 0}, Row{30, 0, 4, 4, 0}, Row{50, 1, 2, 2, 1}}) {
        const engineering::SectionTieValues v = Legs(r.leastHalf, r.walls);
        EXPECT_NEAR(v.Area, 2700, 1e-6) << r.leastHalf;
        EXPECT_NEAR(v.SideB, 60, 1e-6);
        EXPECT_NEAR(v.SideH, 60, 1e-6);
        EXPECT_NEAR(v.LegsB, r.legsB, 1e-9) << r.leastHalf << " " << r.walls;
        EXPECT_NEAR(v.LegsH, r.legsH, 1e-9) << r.leastHalf << " " << r.walls;
        EXPECT_EQ(v.WallFlag, r.wallFlag);
    }
}

// A T of 8 corners, 9 points closed: (0,0)-(100,0)-(100,20)-(60,20)-
// (60,60)-(40,60)-(40,20)-(0,20). Area 100 x 20 + 20 x 40 = 2800; Ex =
// (100 + 40 + 20 + 40) / 2 = 100, Ey = (20 + 40 + 40 + 20) / 2 = 60. Ex
// above 80 with more than 8 points deducts 40, Ey 20: legsB = (60 - 40) / 20
// + 2 = 3, legsH = (100 - 20) / 20 + 2 = 6.
TEST(SectionTieLegsPolygon, ALongOutlineOfManyPointsDeductsForty) {
    Outline({{0, 0}, {100, 0}, {100, 20}, {60, 20}, {60, 60}, {40, 60}, {40, 20}, {0, 20}});
    const engineering::SectionTieValues v = Legs(0);
    EXPECT_NEAR(v.Area, 2800, 1e-6);
    EXPECT_NEAR(v.SideB, 100, 1e-6);
    EXPECT_NEAR(v.SideH, 60, 1e-6);
    EXPECT_NEAR(v.LegsB, 3, 1e-9);
    EXPECT_NEAR(v.LegsH, 6, 1e-9);
}

// A rectangle 80 x 30 as a polygon, 5 points closed (no deduction): Ex =
// 80, Ey = 30, legsB = 30 / 20 + 2 = 3.5, legsH = 80 / 20 + 2 = 6, sides 80
// and 30. Turned by 90 degrees the extents change places: legsB = 6, legsH
// = 3.5, sides 30 and 80.
TEST(SectionTieLegsPolygon, ThePositionsAngleTurnsTheOutline) {
    Outline({{0, 0}, {80, 0}, {80, 30}, {0, 30}});
    struct Row {
        double angle, legsB, legsH, sideB, sideH;
    };
    for (const Row r : {Row{0, 3.5, 6, 80, 30}, Row{90, 6, 3.5, 30, 80}}) {
        const engineering::SectionTieValues v = Legs(0, 0, r.angle);
        EXPECT_NEAR(v.Area, 2400, 1e-2) << r.angle;
        EXPECT_NEAR(v.LegsB, r.legsB, 1e-3) << r.angle;
        EXPECT_NEAR(v.LegsH, r.legsH, 1e-3) << r.angle;
        EXPECT_NEAR(v.SideB, r.sideB, 1e-3) << r.angle;
        EXPECT_NEAR(v.SideH, r.sideH, 1e-3) << r.angle;
    }
}

}  // namespace
