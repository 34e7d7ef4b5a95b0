#include "virmon/sheets/footing_outline.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"

using namespace model;

namespace {

using namespace model::sheetfields;

using namespace model::foundationfields;

// Nodes on the Y axis y = 0 at the X axes x = 0, 0.5, 1.0 ... (node j on X axis j).
class FootingOutlineTest : public testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        model::Model.StoreyCount = 2;
        model::Model.ColumnDivisor = 100;
        sheettest::SetYAxis(1, 0, 0);
        for (int j = 1; j <= 20; ++j) {
            sheettest::SetXAxis(j, 0, 0.5f * (j - 1));
            NodeAxis1(j) = 1000 + j;
            NodeAxis2(j) = 2001;
            NodeKind(j) = 1;
        }
        model::Model.NodeCount = 20;
        AddColumn(1, 1);  // column 1: storey 1, node 1
        FootingColumn(1) = 101;
        FootingSizeX(1) = 200;
        FootingSizeY(1) = 200;
        FootingBottomLevel(1) = -1;
    }
    int AddColumn(int storey, int node, int w = 40, int d = 40) {
        const int c = ++columns;
        ColumnCode(c) = storey * 100 + node;
        Width(c) = static_cast<int16_t>(w);
        Depth(c) = static_cast<int16_t>(d);
        FoundationLink(c) = 1;
        FirstStoreyMark(c) = storey == 1 ? -1 : 0;
        model::Model.ColumnCount = columns;
        return c;
    }
    int columns = 0;
};

TEST_F(FootingOutlineTest, NoCarriedColumnChangesNothing) {
    FootingColumn(1) = 105;
    NodeBaseLevel(5) = 1.5f;
    const auto r = virmon::BuildFootingOutline(1);
    EXPECT_EQ(r.Column, 0);
    EXPECT_EQ(NodeBaseLevel(5), 1.5f);
    EXPECT_EQ(NodeFootingTop(5), 0);
}

TEST_F(FootingOutlineTest, LevelsOfTheCarriedColumn) {
    struct Case {
        float level;
        int16_t height;
        float top, topMm;
    };
    // A footing without a height is 20 cm high: 0.0625 + 0.2 = 0.2625, to
    // whole millimetres 262.5 -> 262 (halves to even); 0.1875 + 0.2 = 0.3875,
    // 387.5 -> 388. With its own 50 cm: -2.0 + 0.5 = -1.5.
    for (const Case c : {Case{0.0625f, 0, 0.2625f, 0.262f}, Case{0.1875f, 0, 0.3875f, 0.388f},
                         Case{-2.0f, 50, -1.5f, -1.5f}}) {
        FootingBottomLevel(1) = c.level;
        FootingThickness(1) = c.height;
        const auto r = virmon::BuildFootingOutline(1);
        ASSERT_EQ(r.Column, 1);
        EXPECT_EQ(r.Node, 1);
        EXPECT_FLOAT_EQ(NodeFootingTop(1), c.top);
        EXPECT_FLOAT_EQ(NodeFootingTopMm(1), c.topMm);
        EXPECT_FLOAT_EQ(NodeBaseLevel(1), c.topMm);
        EXPECT_FLOAT_EQ(ColumnBaseLevel(1), c.top);
    }
}

TEST_F(FootingOutlineTest, SteelColumnStandsAboveTheFooting) {
    NodeKind(1) = 0;
    SteelProfile(1) = 3;
    // The footing has no height of its own: 20 cm. Underside -0.6, top -0.4,
    // below -0.3: no seat level. Underside -0.2, top 0.0: the steel column
    // stands at -0.2 + 0.3 + 0.2 = 0.3.
    FootingBottomLevel(1) = -0.6f;
    virmon::BuildFootingOutline(1);
    EXPECT_EQ(NodeFootingTop(1), 0);
    EXPECT_EQ(NodeFootingTopMm(1), 0);
    FootingBottomLevel(1) = -0.2f;
    virmon::BuildFootingOutline(1);
    EXPECT_NEAR(NodeFootingTop(1), 0.3, 1e-6);
    EXPECT_NEAR(NodeBaseLevel(1), 0.3, 1e-6);
}

TEST_F(FootingOutlineTest, LoneColumnGivesItsFaceDistances) {
    NodeOffsetX(1) = -100;
    const auto r = virmon::BuildFootingOutline(1);
    EXPECT_NEAR(r.ExtentNegX, 10, 1e-4);
    EXPECT_NEAR(r.ExtentPosX, 30, 1e-4);
    EXPECT_NEAR(r.ExtentNegY, 20, 1e-4);
    EXPECT_NEAR(r.ExtentPosY, 20, 1e-4);
}

TEST_F(FootingOutlineTest, NeighbourColumnsWidenTheExtents) {
    AddColumn(1, 2);            // node 2 at 0.5 m: on the footing
    AddColumn(2, 3);            // storey 2: never taken
    const int unlinked = AddColumn(1, 4);  // node 4 at 1.5 m: outside anyway
    FoundationLink(unlinked) = 0;
    FootingThickness(1) = 50;
    const auto r = virmon::BuildFootingOutline(1);
    EXPECT_NEAR(r.ExtentNegX, 20, 1e-3);
    EXPECT_NEAR(r.ExtentPosX, 70, 1e-3);  // node 2's column reaches 0.5 m + 20 cm
    EXPECT_FLOAT_EQ(NodeFootingTop(2), -0.5f);
    EXPECT_FLOAT_EQ(ColumnBaseLevel(2), -0.5f);
    EXPECT_EQ(NodeBaseLevel(2), 0);           // only the carried node's base level is set
    EXPECT_EQ(NodeFootingTop(3), 0);
}

TEST_F(FootingOutlineTest, ThreeMetreRuleFromTheBareCrossing) {
    FootingSizeX(1) = 700;  // reaches 3.5 m either side; search radius 7 m
    AddColumn(1, 7);        // 3.0 m: counts
    AddColumn(1, 8);        // 3.5 m: too far
    auto r = virmon::BuildFootingOutline(1);
    EXPECT_NEAR(r.ExtentPosX, 320, 1e-3);
    EXPECT_EQ(NodeFootingTop(8), 0);
    // Moving the carried node does not move the 3.0 m test.
    NodeShiftX(1) = 400;
    NodeFootingTop(7) = 0;
    r = virmon::BuildFootingOutline(1);
    EXPECT_NE(NodeFootingTop(7), 0);
}

TEST_F(FootingOutlineTest, MoreThanTenColumnsOnOneFootingAllCount) {
    FootingSizeX(1) = 600;
    FootingSizeY(1) = 100;
    FootingOffsetModeX(1) = 2;  // the footing runs from the column's -x face towards +x
    for (int j = 2; j <= 13; ++j) AddColumn(1, j, 20, 20);  // 12 further columns up to 6.0 m
    // Only those within 3.0 m of the node and on the footing count.
    const auto r = virmon::BuildFootingOutline(1);
    EXPECT_NEAR(r.ExtentPosX, 310, 1e-3);
    EXPECT_NE(NodeFootingTop(7), 0);
    EXPECT_EQ(NodeFootingTop(8), 0);
}

TEST_F(FootingOutlineTest, GroupCornersArePlacedByTheRoundedTurns) {
    // The carried 40 x 40 column at node 5 (2.0, 0) under a 600 x 600 footing;
    // further 40 x 40 columns at node 1 (0, 0) and node 9 (4.0, 0). A corner at
    // (dx, dy) m from the reference point, r = 100 hypot(dx, dy) cm, lies at
    // phi0 = |atan(dy/dx)| moved into its quarter by 3.14 and 6.28:
    //   (-2.2, -0.2): r = 220.907, phi = 3.14 + 0.090660, u = r cos phi = -220.0316
    //   (-2.2, +0.2): phi = 3.14 - 0.090660, v = r sin phi = 20.3504
    //   (+2.2, -0.2): phi = 6.28 - 0.090660, v = -20.7007; u = 219.935
    //   (+2.2, +0.2): phi = 0.090660, u = 220.0
    // (the exact turns give 220, 220, 20 and 20).
    FootingColumn(1) = 105;
    FootingSizeX(1) = 600;
    FootingSizeY(1) = 600;
    AddColumn(1, 5);
    AddColumn(1, 9);
    const auto r = virmon::BuildFootingOutline(1);
    ASSERT_EQ(r.Column, 2);
    ASSERT_EQ(r.Group.size(), 2u);
    EXPECT_NEAR(r.ExtentNegX, 220.0316, 1e-3);
    EXPECT_NEAR(r.ExtentPosX, 220.0, 1e-3);
    EXPECT_NEAR(r.ExtentPosY, 20.3504, 1e-3);
    EXPECT_NEAR(r.ExtentNegY, 20.7007, 1e-3);
}

TEST_F(FootingOutlineTest, CornersStraightAboveAndBelowTakeTheQuarterTurns) {
    // Columns of no width (depth 40) at node 5 (2.0, 0), carried, and straight
    // above and below it at (2.0, 2.0) and (2.0, -2.0): every corner has dx = 0.
    // Above: phi = 1.57, the far corner r = 220 gives u = 220 cos 1.57 = 0.17519
    // (the +x side), v = 220 sin 1.57 = 219.99993. Below: phi = 4.71, r = 220:
    // u = 220 cos 4.71 = -0.52558 (the -x side), v = -219.99937. (The exact
    // quarter turns put nothing beside the columns.)
    sheettest::SetYAxis(2, 0, 2);
    sheettest::SetYAxis(3, 0, -2);
    for (int j : {21, 22}) {
        NodeAxis1(j) = 1005;
        NodeAxis2(j) = j == 21 ? 2002 : 2003;
        NodeKind(j) = 1;
    }
    model::Model.NodeCount = 22;
    FoundationLink(1) = 0;  // the fixture's column at node 1 stays off the footing
    FootingColumn(1) = 105;
    FootingSizeX(1) = 600;
    FootingSizeY(1) = 600;
    AddColumn(1, 5, 0, 40);
    AddColumn(1, 21, 0, 40);
    AddColumn(1, 22, 0, 40);
    const auto r = virmon::BuildFootingOutline(1);
    ASSERT_EQ(r.Group.size(), 2u);
    EXPECT_NEAR(r.ExtentPosX, 0.17519, 1e-4);
    EXPECT_NEAR(r.ExtentNegX, 0.52558, 1e-4);
    EXPECT_NEAR(r.ExtentPosY, 219.99993, 2e-4);
    EXPECT_NEAR(r.ExtentNegY, 219.99937, 2e-4);
}

}  // namespace
