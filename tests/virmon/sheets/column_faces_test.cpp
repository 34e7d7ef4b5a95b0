/*
 * Checks the distances in cm from the node point to a column's faces, and the helper axes laid
 * along those faces. The distances come out in the order -x, +x, -y, +y. SetColumnFaceAxes takes
 * four such distances and writes slots 900 and 901 of both axis tables, so a corner is the
 * crossing of one X and one Y helper axis.
 */
#include "virmon/sheets/column_faces.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "sheet_fixture.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"

using namespace model;

namespace {

using namespace model::sheetfields;

class ColumnFacesTest : public testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        // Splits the column code below: 107 / 100 gives storey 1, remainder node 7.
        model::Model.ColumnDivisor = 100;
        sheettest::SetXAxis(1, 0, 4);  // x = 4
        sheettest::SetYAxis(1, 0, 2);  // y = 2
        NodeAxis1(7) = 1001;
        NodeAxis2(7) = 2001;
        ColumnCode(1) = 107;  // storey 1, node 7
        Width(1) = 150;
        Depth(1) = 40;
    }
};

TEST_F(ColumnFacesTest, FaceDistancesByOffsetCode) {
    double d1, d2, d3, d4;
    model::ColumnFaceDistances(1, d1, d2, d3, d4);
    EXPECT_EQ(d1, 75);
    EXPECT_EQ(d2, 75);
    EXPECT_EQ(d3, 20);
    EXPECT_EQ(d4, 20);
    NodeOffsetX(7) = 250;
    NodeOffsetY(7) = -50;
    model::ColumnFaceDistances(1, d1, d2, d3, d4);
    // A positive offset in mm fixes the + face and a negative one the - face; the other face takes
    // the rest: 150 - 25 = 125 and 40 - 5 = 35.
    EXPECT_EQ(d2, 25);
    EXPECT_EQ(d1, 125);
    EXPECT_EQ(d3, 5);
    EXPECT_EQ(d4, 35);
    NodeOffsetX(7) = NodeOffsetY(7) = 0;
    NodeKind(7) = 2;
    // For a circle the width is the diameter, so the depth of 40 plays no part.
    Width(1) = 160;
    model::ColumnFaceDistances(1, d1, d2, d3, d4);
    EXPECT_EQ(d3, 80);
    EXPECT_EQ(d4, 80);
}

TEST_F(ColumnFacesTest, FaceAxesGiveTheCorners) {
    virmon::SetColumnFaceAxes(1, 75, 75, 20, 20);
    EXPECT_FLOAT_EQ(common::AxisCrossX(1900, 2900), 3.25f);
    EXPECT_FLOAT_EQ(common::AxisCrossY(1900, 2900), 1.8f);
    EXPECT_FLOAT_EQ(common::AxisCrossX(1901, 2901), 4.75f);
    EXPECT_FLOAT_EQ(common::AxisCrossY(1901, 2901), 2.2f);
}

TEST_F(ColumnFacesTest, TurnedColumnKeepsItsFaceDistances) {
    NodeAngle(7) = 30;
    virmon::SetColumnFaceAxes(1, 75, 75, 20, 20);
    EXPECT_NEAR(common::Axes.XAxisTable[900].Coefficient1, std::tan(30 / 57.2957795130823), 1e-6);
    // The +x face line lies 0.75 m from the node point.
    const double a = common::Axes.XAxisTable[901].Coefficient1, b = common::Axes.XAxisTable[901].Coefficient2;
    // Distance is measured square to the line: at 30 degrees the intercept has to move 0.75 *
    // 1.1547 = 0.866 m to keep 0.75 m.
    EXPECT_NEAR(std::fabs(4 - a * 2 - b) / std::sqrt(1 + a * a), 0.75, 1e-5);
    // Corner -x, -y as the turned local point (-0.75, -0.2).
    const double t = 30 / 57.2957795130823;
    // The turn is clockwise: x = 4 - 0.6495 - 0.1 = 3.2505 and y = 2 + 0.375 - 0.1732 = 2.2018.
    EXPECT_NEAR(common::AxisCrossX(1900, 2900), 4 - 0.75 * std::cos(t) - 0.2 * std::sin(t), 1e-5);
    EXPECT_NEAR(common::AxisCrossY(1900, 2900), 2 + 0.75 * std::sin(t) - 0.2 * std::cos(t), 1e-5);
}

}  // namespace
