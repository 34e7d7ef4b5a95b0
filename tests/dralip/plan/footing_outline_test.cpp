#include "dralip/plan/footing_outline.h"

#include <cmath>

#include "plan_fixture.h"

namespace dralip::test {
namespace {

class FootingOutlineTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::Model.ColumnDivisor = 100;
        model::Model.StoreyCount = 3;
        model::Model.NodeCount = 3;
        Node(1, XAxis(1, 0), YAxis(1, 0));
        Node(2, XAxis(2, 1), YAxis(1, 0));       // 1.0 m to +X
        Node(3, XAxis(3, 1.25f), YAxis(2, 1.15f));
        Column(1, 101, 40, 60);
        Column(2, 102, 40, 40);
        Column(3, 203, 40, 40);  // node 3 carries a member on storey 2 only
    }
    static void Node(int n, std::int32_t xa, std::int32_t ya) {
        model::NodeEntry& e = model::Model.NodeTable[n];
        e = {};
        e.Kind = 1;
        e.XAxisId = xa;
        e.YAxisId = ya;
    }
    static void Column(int c, std::int32_t number, int b, int h) {
        model::ColumnEntry& e = model::Model.ColumnTable[c];
        e.Number = number;
        e.SizeX = static_cast<std::int16_t>(b);
        e.SizeY = static_cast<std::int16_t>(h);
    }
    static model::SingleFootingEntry& Footing(int sx, int sy, std::int32_t member = 101) {
        model::SingleFootingEntry& f = model::Model.SingleFootingTable[1];
        f.V1 = static_cast<std::int16_t>(member);
        f.V2 = static_cast<std::int16_t>(sx);
        f.V3 = static_cast<std::int16_t>(sy);
        return f;
    }
};

TEST_F(FootingOutlineTest, RectangleAroundACentredColumn) {
    Footing(200, 300);
    double sx = 200, sy = 300;
    const FootingFrame f = FootingRectangleAtMember(1, 1, 1, 0, 0, sx, sy);
    EXPECT_DOUBLE_EQ(f.Left, 100);
    EXPECT_DOUBLE_EQ(f.Right, 100);
    EXPECT_DOUBLE_EQ(f.Bottom, 150);
    EXPECT_DOUBLE_EQ(f.Top, 150);
    ExpectPolygon({{-1, -1.5}, {-1, 1.5}, {1, 1.5}, {1, -1.5}, {-1, -1.5}});
}

TEST_F(FootingOutlineTest, AlignmentAgainstAnOffsetColumn) {
    model::Model.NodeTable[1].OffsetX = -100;
    Footing(200, 300);
    struct Case {
        int align;
        double left, right;
    } cases[] = {{0, 90, 110}, {1, 170, 30}, {2, 10, 190}};
    for (const Case& c : cases) {
        double sx = 200, sy = 300;
        const FootingFrame f = FootingRectangleAtMember(1, 1, 1, c.align, 0, sx, sy);
        EXPECT_NEAR(f.Left, c.left, 1e-4) << c.align;
        EXPECT_NEAR(f.Right, c.right, 1e-4) << c.align;
    }
}

TEST_F(FootingOutlineTest, CircularColumnUnderATurnedFooting) {
    model::Model.NodeTable[1].Kind = 2;
    model::Model.NodeTable[1].OffsetX = 200;
    Column(1, 101, 50, 50);
    Footing(200, 100).V8 = 30;
    double sx = 200, sy = 100;
    const FootingFrame f = FootingRectangleAtMember(1, 1, 1, 0, 0, sx, sy);
    EXPECT_DOUBLE_EQ(f.CentreX, 0.2);
    EXPECT_NEAR(f.CosOut, std::cos(30 / 57.296), 1e-12);
    EXPECT_NEAR(f.SinOut, -std::sin(30 / 57.296), 1e-12);
    // The two turns cancel up to their divisors: the step-5 distances come back.
    EXPECT_NEAR(f.Left, 100, 1e-3);
    EXPECT_NEAR(f.Top, 50, 1e-3);
}

TEST_F(FootingOutlineTest, PolygonMemberFillsAZeroSize) {
    common::PolygonSections.PolygonPointList[1] = {-30, -10, 100};
    common::PolygonSections.PolygonPointList[2] = {30, -10, 100};
    common::PolygonSections.PolygonPointList[3] = {30, 10, 100};
    common::PolygonSections.PolygonPointList[4] = {-30, 10, 100};
    model::Model.NodeTable[1].Kind = 3;
    model::Model.PolygonColumnTable[1].Number = 101;
    model::Model.PolygonColumnTable[1].OutlineTag = 100;
    Footing(0, 0);
    const FootingGroup g = BuildFootingOutline(1);
    EXPECT_EQ(g.Member, 1);
    EXPECT_EQ(model::Model.SingleFootingTable[1].V2, 60);
    EXPECT_EQ(model::Model.SingleFootingTable[1].V3, 20);
}

TEST_F(FootingOutlineTest, GroupReachTakesInTheMembersOnTheFooting) {
    // Alone: the carried 40 x 60 column's own reach.
    Footing(300, 200);
    model::Model.NodeCount = 1;
    FootingGroup g = BuildFootingOutline(1);
    ASSERT_EQ(g.Member, 1);
    EXPECT_NEAR(g.Frame.Left, 20, 1e-4);
    EXPECT_NEAR(g.Frame.Right, 20, 1e-4);
    EXPECT_NEAR(g.Frame.Bottom, 30, 1e-4);
    EXPECT_NEAR(g.Frame.Top, 30, 1e-4);

    // A second 40 x 40 column 1 m to +X under a 300 x 200 footing centred on the first.
    model::Model.NodeCount = 2;
    Footing(300, 200);
    g = BuildFootingOutline(1);
    EXPECT_NEAR(g.Frame.Right, 120, 1e-3);
    EXPECT_NEAR(g.Frame.Left, 20, 1e-3);
}

TEST_F(FootingOutlineTest, NodesJustOutsideCountWithinTolerance) {
    model::Model.NodeCount = 3;
    // Node 3 sits 0.15 m beyond the +Y edge (1.0 m) of a 300 x 200 footing; its member is on storey 2.
    Footing(300, 200);
    FootingGroup g = BuildFootingOutline(1);
    EXPECT_NEAR(g.Frame.Top, 135, 1e-3);
    // 0.25 m beyond: not on the footing.
    common::Axes.YAxisTable[2].Coefficient2 = 1.25f;
    g = BuildFootingOutline(1);
    EXPECT_NEAR(g.Frame.Top, 30, 1e-3);
    // A node within reach that carries no member adds nothing.
    common::Axes.YAxisTable[2].Coefficient2 = 0.5f;
    model::Model.ColumnTable[3].Number = 0;
    g = BuildFootingOutline(1);
    EXPECT_NEAR(g.Frame.Top, 30, 1e-3);
}

// The points of a further member are placed by their turns from the carried
// column's centre: 1.53 straight up, else |atan(dy/dx)| moved into its
// quarter by 3.14 and 6.28. A 4 x 4 carried column reaches 2 cm each way.
TEST_F(FootingOutlineTest, FurtherPointsUseTheRoundedTurns) {
    Column(1, 101, 4, 4);
    model::Model.NodeCount = 2;
    Footing(300, 300);
    struct Case {
        const char* what;
        float x, y;   // node 2 (m)
        int b, h;     // its column (cm)
        double left, right, bottom, top;
    } cases[] = {
        // A 50 x 0 column at (-0.25, 1.0): its right end (0, 1.0) is straight
        // up, r = 100, x' = 100 cos 1.53 = 4.0785 (beyond the own 2), y' =
        // 100 sin 1.53 = 99.9168; its left end (-0.5, 1.0): r = 111.8034,
        // turn 3.14 - atan 2 = 2.032852, x' = -49.93, y' = 99.96.
        {"straight up", -0.25f, 1.0f, 50, 0, 111.8034 * std::cos(3.14 - std::atan(2.0)), 4.0785, 2,
         111.8034 * std::sin(3.14 - std::atan(2.0))},
        // A 0 x 0 column at (-1.0, 0.5): r = 111.8034, turn 3.14 - atan 0.5 =
        // 2.676352: x' = -99.9202, y' = 50.1592 (not 100 and 50).
        {"up and to -x", -1.0f, 0.5f, 0, 0, 99.9202, 2, 2, 50.1592},
    };
    for (const Case& c : cases) {
        Node(2, XAxis(4, c.x), YAxis(3, c.y));
        Column(2, 102, c.b, c.h);
        const FootingGroup g = BuildFootingOutline(1);
        ASSERT_EQ(g.Member, 1) << c.what;
        EXPECT_NEAR(g.Frame.Left, std::fabs(c.left), 1e-3) << c.what;
        EXPECT_NEAR(g.Frame.Right, c.right, 1e-3) << c.what;
        EXPECT_NEAR(g.Frame.Bottom, c.bottom, 1e-3) << c.what;
        EXPECT_NEAR(g.Frame.Top, c.top, 1e-3) << c.what;
    }
}

// A further polygon member without an outline is passed over: the column
// listed after it still widens the footing.
TEST_F(FootingOutlineTest, AnOutlinelessPolygonMemberDoesNotEndTheGroup) {
    model::Model.NodeCount = 3;
    Footing(400, 300);
    // Node 2 (1.0 m to +X): a polygon member without an outline. Node 3 at
    // (-1.0, 0): a 40 x 40 column.
    model::Model.NodeTable[2].Kind = 3;
    model::Model.PolygonColumnTable[1].Number = 102;
    model::Model.PolygonColumnTable[1].OutlineTag = 0;   // no outline
    Node(3, XAxis(3, -1.0f), YAxis(2, 0.0f));
    model::Model.ColumnTable[2].Number = 103;
    model::Model.ColumnTable[2].SizeX = 40;
    model::Model.ColumnTable[2].SizeY = 40;
    model::Model.ColumnTable[3].Number = 0;
    const FootingGroup g = BuildFootingOutline(1);
    ASSERT_EQ(g.Member, 1);
    // Its farthest point to -X, (-1.2, -0.2): r = 121.6553, turn 3.14 +
    // atan(0.2 / 1.2) = 3.305149, x' = 121.6553 cos 3.305149 = -120.0317
    // (120 with the exact turn).
    EXPECT_NEAR(g.Frame.Left, 120.0317, 1e-3);
    EXPECT_NEAR(g.Frame.Right, 20, 1e-3);
}

TEST_F(FootingOutlineTest, UnknownMemberChangesNothing) {
    Footing(300, 200, 199);
    common::WorkPolygon.WorkPolygonCount = 7;
    const FootingGroup g = BuildFootingOutline(1);
    EXPECT_EQ(g.Member, 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 7);
}

}  // namespace
}  // namespace dralip::test
