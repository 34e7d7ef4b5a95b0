/*
 * Checks the outline that BuildColumnOutline leaves in the shared work polygon for a single 40 x
 * 60 column. The fixture fills column and node 1, the tests vary the margin or the node's kind,
 * offset and angle, and the points are read back from index 1.
 */
#include "dralip/plan/member_outline.h"

#include <cmath>

#include "model/geometry/column_outline.h"
#include "plan_fixture.h"

namespace dralip::test {
namespace {

class MemberOutlineTest : public PlanTest {
protected:
    void SetUp() override {
        // The base reset has to come first, as it would wipe the column entered below.
        PlanTest::SetUp();
        model::Model.ColumnCount = 1;
        model::NodeEntry& n = model::Model.NodeTable[1];
        n.Kind = 1;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 60;
    }
};

TEST_F(MemberOutlineTest, RectangleGrowsOnlyByAPositiveMargin) {
    struct Case {
        double margin, half;
    } cases[] = {{0, 20}, {2, 22}, {-2, 20}};
    for (const Case& c : cases) {
        BuildColumnOutline(1, 1, c.margin, 37);
        ExpectPolygon({{-c.half, -c.half - 10}, {-c.half, c.half + 10}, {c.half, c.half + 10},
                       {c.half, -c.half - 10}, {-c.half, -c.half - 10}});
    }
    // The viewer's rule shrinks the rectangle by a negative margin.
    model::BuildColumnOutline(1, 1, -2, 37);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[1], -18);
}

TEST_F(MemberOutlineTest, OffsetsNameTheFacesAndTheAngleTurnsClockwise) {
    model::Model.NodeTable[1].OffsetX = 250;
    BuildColumnOutline(1, 1, 0, 37);
    // Half the width is 20. An offset of 250 puts the right face at 25, so the left face moves to
    // -15.
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[1], -15);
    EXPECT_FLOAT_EQ(common::WorkPolygon.WorkPolygonX[3], 25);
    model::Model.NodeTable[1].OffsetX = 0;
    model::Model.NodeTable[1].Angle = 90;
    BuildColumnOutline(1, 1, 0, 37);
    // The first corner (-20, -30) turns to (-30, 20); counter-clockwise it would be (30, -20).
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], -30, 1e-3);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonY[1], 20, 1e-3);
}

TEST_F(MemberOutlineTest, CircleOfThirtySevenPointsIsClosed) {
    model::Model.NodeTable[1].Kind = 2;
    BuildColumnOutline(1, 1, 1, 37);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 37);
    for (int i = 1; i <= 37; ++i) EXPECT_NEAR(std::hypot(w.WorkPolygonX[i], w.WorkPolygonY[i]), 21, 1e-4);
    EXPECT_NEAR(w.WorkPolygonX[37], w.WorkPolygonX[1], 1e-4);
    // 37 points make 36 steps of 10 degrees, here converted to radians.
    EXPECT_NEAR(std::atan2(w.WorkPolygonY[2], w.WorkPolygonX[2]), 10 / 57.2957795, 1e-5);
}

}  // namespace
}  // namespace dralip::test
