// Turning the work outline and the section bars to a node's stored angle.

#include "virmon/wall/outline_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

// Degrees per radian, 180 / pi: an angle in degrees divided by this gives the radians that
// std::cos takes.
constexpr double Rad = 57.2957795130823;

// RotateOutlineByMemberAngle takes no geometry as arguments: it turns the global work outline and
// the global section bars in place. SetUp therefore resets both, and the project model with its
// node angles, so that no test sees points another one has turned.
class OutlineRotationTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        common::WorkPolygon = common::WorkPolygonState{};
        engineering::MemberSection = engineering::MemberSectionState{};
    }
    // Fills the outline from index 1, in the order given. It neither closes the outline nor sets
    // the extents, and slots past the new count keep their old values, so a closing point or a
    // maximum seen after the turn comes from the call under test.
    static void Outline(std::initializer_list<std::pair<float, float>> points) {
        auto& w = common::WorkPolygon;
        w.WorkPolygonCount = 0;
        for (const auto& [x, y] : points) {
            ++w.WorkPolygonCount;
            w.WorkPolygonX[w.WorkPolygonCount] = x;
            w.WorkPolygonY[w.WorkPolygonCount] = y;
        }
    }
    // Bars count from 1 too; only X and Y are written, the other fields of a bar stay as they
    // were.
    static void Bars(std::initializer_list<std::pair<float, float>> points) {
        auto& s = engineering::MemberSection;
        s.SectionBarCount = 0;
        for (const auto& [x, y] : points) {
            ++s.SectionBarCount;
            s.SectionBars[s.SectionBarCount].X = x;
            s.SectionBars[s.SectionBarCount].Y = y;
        }
    }
};

// Node angle, reference angle, the point, where it lands.
struct TurnCase {
    // The turn is stored less angle, in degrees, positive anticlockwise: x' = x cos - y sin, y' =
    // x sin + y cos. For 30 and 60 the turn is -30, so (0, 20) goes to (20 x 0.5, 20 x 0.866) =
    // (10, 17.32).
    float stored;
    double angle;
    float x, y;
    double ex, ey;
};

TEST_F(OutlineRotationTest, TurnsByStoredAngleLessReferenceAngle) {
    const TurnCase cases[] = {
        {90, 0, 10, 0, 0, 10},          // reference 0: the node's own angle
        {90, 90, 10, 5, 10, 5},         // the node's own angle: no turn
        {30, 60, 0, 20, 10, 17.3205},   // -30 degrees
        {-45, 0, 0, 0, 0, 0},           // the origin stays
        {180, 0, -3, 4, 3, -4},         // half a turn
    };
    for (const TurnCase& c : cases) {
        model::Model.NodeTable[7].Angle = c.stored;
        // Outline and bars are filled again for each case because the call overwrites them;
        // otherwise the turns would add up.
        Outline({{c.x, c.y}, {1, 1}, {c.x, c.y}});
        Bars({{c.x, c.y}});
        RotateOutlineByMemberAngle(7, c.angle);
        const auto& w = common::WorkPolygon;
        const auto& b = engineering::MemberSection.SectionBars[1];
        EXPECT_NEAR(w.WorkPolygonX[1], c.ex, 1e-4) << c.stored << " " << c.angle;
        EXPECT_NEAR(w.WorkPolygonY[1], c.ey, 1e-4) << c.stored << " " << c.angle;
        EXPECT_NEAR(b.X, c.ex, 1e-4);
        EXPECT_NEAR(b.Y, c.ey, 1e-4);
        // The closing point is an exact copy of the first.
        EXPECT_EQ(w.WorkPolygonX[3], w.WorkPolygonX[1]);
        EXPECT_EQ(w.WorkPolygonY[3], w.WorkPolygonY[1]);
    }
}

// A node at the reference angle keeps its outline and bars bit for bit.
TEST_F(OutlineRotationTest, NoTurnLeavesEveryPointExactly) {
    model::Model.NodeTable[7].Angle = 30;
    Outline({{-25, -25}, {-25, 25}, {25, 25}, {25, -25}, {-25, -25}});
    Bars({{-21.3f, 17.7f}});
    RotateOutlineByMemberAngle(7, 30);
    const auto& w = common::WorkPolygon;
    EXPECT_EQ(w.WorkPolygonX[2], -25.0f);
    EXPECT_EQ(w.WorkPolygonY[2], 25.0f);
    // The extents are refreshed even when the turn is zero: the helper above did not set them.
    EXPECT_EQ(w.PolygonMaxX, 25.0f);
    EXPECT_EQ(engineering::MemberSection.SectionBars[1].X, -21.3f);
    EXPECT_EQ(engineering::MemberSection.SectionBars[1].Y, 17.7f);
}

// At 90 degrees (x, y) goes to (-y, x): (10, 0) to (0, 10) and (0, 5) to (-5, 0). The third point
// would land at (0, -2), but the closing step overwrites it with (0, 10).
TEST_F(OutlineRotationTest, ClosesOutlineAndRefreshesExtentsButGivesBarsNoCopy) {
    model::Model.NodeTable[4].Angle = 90;
    // An open outline: its last point becomes its first after the turn.
    Outline({{10, 0}, {0, 5}, {-2, 0}});
    Bars({{1, 0}, {2, 0}});
    RotateOutlineByMemberAngle(4, 0);
    const auto& w = common::WorkPolygon;
    EXPECT_NEAR(w.WorkPolygonX[1], 0, 1e-5);
    EXPECT_NEAR(w.WorkPolygonY[1], 10, 1e-5);
    EXPECT_EQ(w.WorkPolygonX[3], w.WorkPolygonX[1]);
    EXPECT_EQ(w.WorkPolygonY[3], w.WorkPolygonY[1]);
    EXPECT_NEAR(w.PolygonMaxY, 10, 1e-5);
    EXPECT_NEAR(w.PolygonMinX, -5, 1e-5);
    EXPECT_NEAR(w.PolygonMaxX, 0, 1e-5);
    const auto& s = engineering::MemberSection;
    EXPECT_EQ(s.SectionBarCount, 2);
    // The last bar keeps its own place, (2, 0) to (0, 2); closed like the outline it would have
    // taken bar 1's Y of 1.
    EXPECT_NEAR(s.SectionBars[2].Y, 2, 1e-5);
    EXPECT_EQ(s.SectionBars[3].X, 0);  // no closing copy
}

// Either set may be empty without stopping the turn of the other, and an empty outline gains no
// closing point.
TEST_F(OutlineRotationTest, BarsTurnWithoutOutlineAndOutlineWithoutBars) {
    model::Model.NodeTable[2].Angle = 90;
    Bars({{3, 0}});
    RotateOutlineByMemberAngle(2, 0);
    EXPECT_NEAR(engineering::MemberSection.SectionBars[1].Y, 3, 1e-5);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);

    engineering::MemberSection.SectionBarCount = 0;
    Outline({{0, -4}, {0, -4}});
    RotateOutlineByMemberAngle(2, 0);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], 4, 1e-5);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[2], 4, 1e-5);
}

// Node 0 with reference 90 turns by 0 - 90 = -90, so (10, 0) lands at (0, -10); node 10002 with
// reference 0 does not turn at all.
TEST_F(OutlineRotationTest, NodeOutsideTableCountsAsAngleZero) {
    Outline({{10, 0}, {10, 0}});
    RotateOutlineByMemberAngle(0, 90);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], 0, 1e-5);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonY[1], -10, 1e-5);
    Outline({{10, 0}, {10, 0}});
    RotateOutlineByMemberAngle(10002, 0);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], 10, 1e-5);
}

// The demo's position 3 stands at -30 degrees in the project text.
TEST_F(OutlineRotationTest, DemoPositionAngleComesFromProjectText) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--geotechnical"}));
    // The expected values below hold for this angle only, so the test stops here if the project
    // gives another: at -30 degrees (10, 0) goes to (8.66, -5) and (0, 10) to (5, 8.66).
    ASSERT_FLOAT_EQ(model::Model.NodeTable[3].Angle, -30);
    Outline({{10, 0}, {0, 10}, {10, 0}});
    Bars({{10, 0}});
    RotateOutlineByMemberAngle(3, 0);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], 10 * std::cos(-30 / Rad), 1e-4);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonY[1], -5, 1e-4);
    EXPECT_NEAR(engineering::MemberSection.SectionBars[1].Y, -5, 1e-4);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[2], 5, 1e-4);
}

}  // namespace
}  // namespace virmon
