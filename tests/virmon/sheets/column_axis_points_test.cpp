/*
 * Checks where one or two axes cross a column's faces, once against the outline built in SetUp and
 * once against a circle of a given radius. Each axis fills four results in metres, x and y of both
 * crossings, the first axis from r[0] and the second from r[4]. The last two axis codes locate the
 * node point, and found reports 1 or 0.
 */
#include "virmon/sheets/column_axis_points.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"

using namespace model;

namespace {

using namespace model::sheetfields;
using virmon::AxisFacePoints;

// Node 1 at (3, 2): X axis 1 is x = 3, Y axis 1 is y = 2; a 40 x 40 column.
class ColumnAxisPointsTest : public testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        sheettest::SetXAxis(1, 0, 3);
        sheettest::SetYAxis(1, 0, 2);
        NodeKind(1) = 1;
        Width(1) = Depth(1) = 40;
        model::BuildColumnOutline(1, 1, 0, 37);
    }
    // Neither 0 nor 1, so a call that leaves it alone can be told apart.
    int32_t found = -1;
    AxisFacePoints r{};
};

TEST_F(ColumnAxisPointsTest, FacesOnAnAxisThroughTheNode) {
    virmon::NodeAxisGeometry(1, 2001, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(r[0], 2.8, 1e-6);
    EXPECT_NEAR(r[1], 2, 1e-6);
    EXPECT_NEAR(r[2], 3.2, 1e-6);
    EXPECT_NEAR(r[3], 2, 1e-6);
    EXPECT_EQ(r[4], 0);

    virmon::CircleAxisCrossings(0.20, 1, 2001, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(r[0], 2.8, 1e-5);
    EXPECT_NEAR(r[2], 3.2, 1e-5);
    EXPECT_NEAR(r[1], 2, 1e-5);
}

TEST_F(ColumnAxisPointsTest, SecondAxisGoesToTheLastFourResults) {
    virmon::NodeAxisGeometry(1, 0, 1001, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[4], 3, 1e-6);
    EXPECT_NEAR(r[5], 1.8, 1e-6);
    EXPECT_NEAR(r[7], 2.2, 1e-6);
}

TEST_F(ColumnAxisPointsTest, CrossingTolerancePastAnEdgeEnd) {
    // The face ends at y = 2.2, so this axis passes 4 mm beyond it and still counts; 6 mm beyond
    // does not.
    sheettest::SetYAxis(2, 0, 2.204f);
    virmon::NodeAxisGeometry(1, 2002, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    sheettest::SetYAxis(2, 0, 2.206f);
    // Stale values show that a miss clears the results as well as found.
    r.fill(7);
    virmon::NodeAxisGeometry(1, 2002, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 0);
    for (double v : r) EXPECT_EQ(v, 0);
}

TEST_F(ColumnAxisPointsTest, VerticalAxisAlongAFace) {
    // This line runs 5 mm inside the -x face, yet both crossings must come from the faces at y =
    // 1.8 and 2.2.
    sheettest::SetXAxis(2, 0, 2.805f);
    virmon::NodeAxisGeometry(1, 1002, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(r[1], 1.8, 1e-6);
    EXPECT_NEAR(r[3], 2.2, 1e-6);
}

TEST_F(ColumnAxisPointsTest, NoAxisLeavesFound) {
    r.fill(5);
    // Without an axis the results are cleared but found keeps the caller's value, so a caller has
    // to set it beforehand.
    virmon::NodeAxisGeometry(1, 0, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, -1);
    for (double v : r) EXPECT_EQ(v, 0);
}

TEST_F(ColumnAxisPointsTest, OnlyAPolygonColumnMovesTheNodePoint) {
    NodeOffsetX(1) = 200;
    virmon::NodeAxisGeometry(1, 2001, 0, 1001, 2001, found, r);
    EXPECT_NEAR(r[0], 2.8, 1e-6);  // a rectangle's offsets belong to its outline
    NodeKind(1) = 3;
    // The outline is not rebuilt here, so the shift of 200 mm = 0.2 m is added by the call itself:
    // 2.8 becomes 3.0.
    virmon::NodeAxisGeometry(1, 2001, 0, 1001, 2001, found, r);
    EXPECT_NEAR(r[0], 3.0, 1e-6);
    EXPECT_NEAR(r[2], 3.4, 1e-6);
}

TEST_F(ColumnAxisPointsTest, CircleTangents) {
    sheettest::SetXAxis(2, 0, 3.25f);  // touches a circle of radius 0.25
    virmon::CircleAxisCrossings(0.25, 1, 1002, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    EXPECT_DOUBLE_EQ(r[1], r[3]);
    EXPECT_DOUBLE_EQ(r[1], 2);
    sheettest::SetXAxis(2, 0, 3.26f);
    // The circle has no edge tolerance like the outline's: 1 cm past the tangent finds nothing.
    virmon::CircleAxisCrossings(0.25, 1, 1002, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 0);
    // A Y axis exactly tangent misses: the slope term tips the discriminant below 0.
    sheettest::SetYAxis(2, 0, 2.25f);
    virmon::CircleAxisCrossings(0.25, 1, 2002, 0, 1001, 2001, found, r);
    EXPECT_EQ(found, 0);
    // After a first axis without crossing the second is not tried.
    virmon::CircleAxisCrossings(0.25, 1, 2002, 1001, 1001, 2001, found, r);
    EXPECT_EQ(found, 0);
    // Axis 1001 runs through the centre and would have given 3 here if tried.
    EXPECT_EQ(r[4], 0);
    virmon::CircleAxisCrossings(0.25, 1, 2001, 1001, 1001, 2001, found, r);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(r[5], 1.75, 1e-6);
    EXPECT_NEAR(r[7], 2.25, 1e-6);
}

}  // namespace
