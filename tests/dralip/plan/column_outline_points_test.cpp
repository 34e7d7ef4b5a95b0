#include "dralip/plan/column_outline_points.h"

#include <cmath>

#include "plan_fixture.h"

namespace dralip::test {
namespace {

class ColumnOutlinePointsTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnCount = 1200;
        model::Model.NodeTable[1] = {};
        model::Model.NodeTable[1].Kind = 1;
        model::Model.NodeTable[1].XAxisId = XAxis(1, 3);
        model::Model.NodeTable[1].YAxisId = YAxis(1, 4);
        Column(1, 40, 60);
    }
    static void Column(int c, int b, int h) {
        model::Model.ColumnTable[c].Number = 101;
        model::Model.ColumnTable[c].SizeX = static_cast<std::int16_t>(b);
        model::Model.ColumnTable[c].SizeY = static_cast<std::int16_t>(h);
    }
    static model::NodeEntry& Node() { return model::Model.NodeTable[1]; }
};

TEST_F(ColumnOutlinePointsTest, RectangleFacesFollowTheOffsetsAndGrowOnlyOutward) {
    ColumnOutlinePoints(1, 1, 0);
    ExpectPolygon({{-20, -30}, {-20, 30}, {20, 30}, {20, -30}, {-20, -30}});
    Node().OffsetX = -150;
    ColumnOutlinePoints(1, 1, 0);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[1], -15);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[3], 25);
    Node().OffsetX = 150;
    ColumnOutlinePoints(1, 1, 5);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[1], -30);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[3], 20);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonY[2], 35);
    Node().OffsetX = 0;
    ColumnOutlinePoints(1, 1, -5);
    ExpectPolygon({{-20, -30}, {-20, 30}, {20, 30}, {20, -30}, {-20, -30}});
    // A quarter turn: minus the node angle.
    Node().Angle = 90;
    ColumnOutlinePoints(1, 1, 0);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], -30, 1e-3);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonY[1], 20, 1e-3);
}

TEST_F(ColumnOutlinePointsTest, CircleHasTwentyOnePointsShiftedByTheOffsets) {
    Node().Kind = 2;
    Node().OffsetX = 100;
    Node().OffsetY = -50;
    ColumnOutlinePoints(1, 1, -5);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 21);
    for (int j = 1; j <= 21; ++j) EXPECT_NEAR(std::hypot(w.WorkPolygonX[j] - 10, w.WorkPolygonY[j] + 5), 15, 1e-4);
    const double a1 = std::atan2(w.WorkPolygonY[1] + 5, w.WorkPolygonX[1] - 10);
    const double a21 = std::atan2(w.WorkPolygonY[21] + 5, w.WorkPolygonX[21] - 10);
    EXPECT_NEAR(a1 - a21, 0.000185, 1e-5);
}

TEST_F(ColumnOutlinePointsTest, NoOutlineLeavesThePreviousOne) {
    ColumnOutlinePoints(1, 1, 0);
    const common::WorkPolygonState before = common::WorkPolygon;
    struct Case {
        int kind, b, h, profile;
    } cases[] = {{1, 0, 60, 0}, {1, 40, 0, 0}, {2, 0, 0, 0}, {1, 40, 60, 7}, {0, 40, 60, 7}};
    for (const Case& c : cases) {
        Node().Kind = c.kind;
        Column(2, c.b, c.h);
        model::Model.ColumnTable[2].ProfileNumber = static_cast<std::int16_t>(c.profile);
        ColumnOutlinePoints(1, 2, 0);
        EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, before.WorkPolygonCount);
        EXPECT_EQ(common::WorkPolygon.WorkPolygonX[1], before.WorkPolygonX[1]);
    }
}

TEST_F(ColumnOutlinePointsTest, PolygonMembersAfterTheOrdinaryColumns) {
    common::PolygonSections.PolygonPointList[1] = {0, 0, 105};
    common::PolygonSections.PolygonPointList[2] = {10, 0, 105};
    common::PolygonSections.PolygonPointList[3] = {0, 20, 105};
    common::PolygonSections.PolygonPointList[4] = {0, 0, 103};
    common::PolygonSections.PolygonPointList[5] = {30, 0, 103};
    common::PolygonSections.PolygonPointList[6] = {0, 30, 103};
    model::Model.PolygonColumnTable[5].OutlineTag = 105;
    model::Model.PolygonColumnTable[3].OutlineTag = 103;
    Node().Kind = 3;
    ColumnOutlinePoints(1, 1205, 0);
    ExpectPolygon({{0, 0}, {10, 0}, {0, 20}, {0, 0}});
    ColumnOutlinePoints(1, 3, 0);
    ExpectPolygon({{0, 0}, {30, 0}, {0, 30}, {0, 0}});
    Node().Angle = 90;  // turned by plus the node angle
    ColumnOutlinePoints(1, 3, 0);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonY[2], 30, 1e-3);
}

TEST_F(ColumnOutlinePointsTest, FaceLinesAtTheirDistancesAndOnlyTheLastColumnKept) {
    SetColumnFaceAxes(1, 20, 25, 30, 35);
    const ColumnFaceLineState& f = ColumnFaceLines;
    EXPECT_FLOAT_EQ(f.Left.Slope, 0);
    EXPECT_FLOAT_EQ(f.Left.Offset, 3 - 0.2f);
    EXPECT_FLOAT_EQ(f.Right.Offset, 3 + 0.25f);
    EXPECT_FLOAT_EQ(f.Bottom.Offset, 4 - 0.3f);
    EXPECT_FLOAT_EQ(f.Top.Offset, 4 + 0.35f);
    double x = 0, y = 0;
    ColumnFaceCorner(f.Right, f.Top, x, y);
    EXPECT_NEAR(x, 3.25, 1e-6);
    EXPECT_NEAR(y, 4.35, 1e-6);
    // Scratch lines never touch the axis tables.
    EXPECT_EQ(common::Axes.XAxisTable[900].Coefficient2, 0);
    EXPECT_EQ(common::Axes.YAxisTable[901].Coefficient2, 0);

    Node().Angle = 30;
    SetColumnFaceAxes(1, 20, 20, 20, 20);
    ColumnFaceCorner(f.Right, f.Top, x, y);
    // The corner lies at the local (0.2, 0.2) m turned by -30 degrees about the node.
    const double t = -30 / 57.296;
    EXPECT_NEAR(x, 3 + 0.2 * std::cos(t) - 0.2 * std::sin(t), 1e-4);
    EXPECT_NEAR(y, 4 + 0.2 * std::sin(t) + 0.2 * std::cos(t), 1e-4);
}

}  // namespace
}  // namespace dralip::test
