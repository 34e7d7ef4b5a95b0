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

TEST_F(FootingOutlineTest, UnknownMemberChangesNothing) {
    Footing(300, 200, 199);
    common::WorkPolygon.WorkPolygonCount = 7;
    const FootingGroup g = BuildFootingOutline(1);
    EXPECT_EQ(g.Member, 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 7);
}

}  // namespace
}  // namespace dralip::test
