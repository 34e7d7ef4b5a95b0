/*
 * Checks the box that ComputeBuildingExtents leaves in PlanView for axes alone, columns, a curved
 * beam and a footing, and the scale that ComputePlanExtents then derives. Both functions work on
 * shared state, so a test fills the Model tables first and calls ComputeBuildingExtents before
 * ComputePlanExtents.
 */
#include "plan_fixture.h"

namespace virmon {
namespace {

using namespace plantest;

class BuildingExtentsTest : public PlanTest {
protected:
    void Grid() {
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetXAxis(3, 10);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
    }
};

// One x axis spans no width, so the fixed box 0..20 by 0..10 results; the axis at x = 3 has no
// part in it.
TEST_F(BuildingExtentsTest, ASingleAxisInAFamilyGivesTheEmptyBox) {
    SetXAxis(1, 3);
    SetYAxis(1, 0);
    SetYAxis(2, 4);
    ComputeBuildingExtents();
    EXPECT_EQ(PlanView.BuildingExtentMinX, 0);
    EXPECT_EQ(PlanView.BuildingExtentMaxX, 20);
    EXPECT_EQ(PlanView.BuildingExtentMinY, 0);
    EXPECT_EQ(PlanView.BuildingExtentMaxY, 10);
}

TEST_F(BuildingExtentsTest, MembersOnOneLineKeepTheirMinimumAndAFittableBox) {
    Grid();
    SetXAxis(2, 5);
    SetNode(1, 2, 1);
    SetNode(2, 2, 2);
    // Two columns of zero size on the line x = 5.
    SetColumn(1, 1, 1, 0);
    SetColumn(2, 1, 2, 0);
    ComputeBuildingExtents();
    EXPECT_FLOAT_EQ(PlanView.BuildingExtentMinX, 5);
    // The columns alone would put the maximum at 5 too; 20 leaves a width of 15 m to fit.
    EXPECT_EQ(PlanView.BuildingExtentMaxX, 20);
    ComputePlanExtents();
    EXPECT_TRUE(std::isfinite(PlanScale()) && PlanScale() > 0);
}

TEST_F(BuildingExtentsTest, NothingButAxesLeavesTheStartValuesWhichTheFitIgnores) {
    Grid();
    ComputeBuildingExtents();
    // A minimum above the maximum means that no member has widened the box.
    EXPECT_EQ(PlanView.BuildingExtentMinX, 1000);
    EXPECT_EQ(PlanView.BuildingExtentMaxX, -1000);
    ComputePlanExtents();
    EXPECT_DOUBLE_EQ(PlanScale(), 315.0 / 10);  // from the axes: 10 x 4 m
}

TEST_F(BuildingExtentsTest, ACurvedBeamWidensItsSideOnly) {
    Grid();
    SetNode(1, 1, 1);
    SetNode(2, 3, 1);
    SetColumn(1, 1, 1, 0);
    SetColumn(2, 1, 2, 0);
    SetBeam(1, 1, 2001, 1001, 1003, 30, 50);
    Model.BeamTable[1].V16 = 1500;  // bulge 1.5 m on a second-family axis
    ComputeBuildingExtents();
    // The bulge widens the positive y side only; the beam's 30 cm width adds nothing, or the
    // minimum would be -0.15.
    EXPECT_FLOAT_EQ(PlanView.BuildingExtentMinY, 0);
    EXPECT_FLOAT_EQ(PlanView.BuildingExtentMaxY, 1.5);
}

TEST_F(BuildingExtentsTest, AColumnOfStoreyTwoIgnoresTheNodeOffsetWhileItsFootingUsesIt) {
    Grid();
    SetNode(1, 3, 2);
    Model.NodeTable[1].V9 = 2000;  // 2 m foundation offset in x
    SetColumn(1, 2, 1, 0);
    Model.SingleFootingTable[1].V1 = static_cast<int16_t>(Model.ColumnTable[1].Number);
    Model.SingleFootingTable[1].V2 = Model.SingleFootingTable[1].V3 = 100;
    ComputeBuildingExtents();
    // The column stays at its axis, x = 10; the footing is centred at 10 + 2 = 12 and reaches half
    // its 100 cm further, to 12.5.
    EXPECT_FLOAT_EQ(PlanView.BuildingExtentMinX, 10);
    EXPECT_FLOAT_EQ(PlanView.BuildingExtentMaxX, 12.5);
}

TEST_F(BuildingExtentsTest, APolygonColumnPositionPastThePolygonTableIsChecked) {
    Grid();
    SetNode(1, 1, 1);
    Model.NodeTable[1].Kind = 3;
    // Column position 5000 would be polygon entry 5000 - ColumnCount, past the table.
    Model.ColumnCount = 0;
    Model.ColumnTotal = 5000;
    for (int c = 1; c <= 5000; ++c) Model.ColumnTable[c].Number = 100 + 1;
    EXPECT_NO_THROW(ComputeBuildingExtents());
    // The start value is 1000, so 0 shows that the node at x = 0 was still counted.
    EXPECT_FLOAT_EQ(PlanView.BuildingExtentMinX, 0);
}

}  // namespace
}  // namespace virmon
