// Slab outlines, corner levels and stair step lines.

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/slab_geometry.h"

namespace {

using namespace virmon;
using model::Model;

class SlabGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        SlabOutline = SlabOutlineState{};
        Model.SlabDivisor = 100;
        for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
        // X axes at 0 and `width`, Y axes at 0 and `length`.
        SetAxes(4, 4);
        model::FloorEntry& f = Model.FloorTable[1];
        f.Number = 201;  // storey 2: level 6
        f.V9 = 1001;     // left
        f.V10 = 1002;    // right
        f.V11 = 2001;    // top (y = 0)
        f.V12 = 2002;    // bottom
    }
    void SetAxes(float width, float length) {
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = width;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = length;
    }
    model::FloorEntry& F() { return Model.FloorTable[1]; }
};

TEST_F(SlabGeometryTest, AFlatSlabIgnoresTheSecondLevel) {
    F().V6 = 20;
    F().V16 = 150;
    SlabGeometry(1, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(SlabOutline.SlabPointZ[k], 6.2) << k;
    EXPECT_DOUBLE_EQ(SlabOutline.SlabPointX[2], 4);
    EXPECT_DOUBLE_EQ(SlabOutline.SlabPointY[3], 4);
    EXPECT_DOUBLE_EQ(SlabOutline.SlabPointX[0], SlabOutline.SlabPointX[4]);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 4);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMinY, 0);
}

TEST_F(SlabGeometryTest, ATwoLevelSlabOfKindThreeRisesToTheLeft) {
    F().V15 = 3;
    F().V6 = 0;
    F().V16 = 100;
    SlabGeometry(1, 0);
    EXPECT_NEAR(SlabOutline.SlabPointZ[1], 7, 1e-9);  // left side: second level
    EXPECT_NEAR(SlabOutline.SlabPointZ[4], 7, 1e-9);
    EXPECT_NEAR(SlabOutline.SlabPointZ[2], 6, 1e-9);
    EXPECT_NEAR(SlabOutline.SlabPointZ[3], 6, 1e-9);
}

// Corner-stair slope kinds on a slab that makes no corner stair, and kind 9
// (no corner to turn around), lie flat at the first level whatever an
// earlier slab left in the level entries.
TEST_F(SlabGeometryTest, SlopeKindsWithoutACornerStairLieFlat) {
    struct Case {
        int slope, slabKind, rib;
    };
    for (const Case c : {Case{9, 1, 0}, Case{9, 0, 0}, Case{6, 0, 0}, Case{7, 1, 25}}) {
        for (int k = 1; k <= 4; ++k) SlabOutline.SlabPointZ[k] = 99;
        F().V15 = static_cast<std::int16_t>(c.slope);
        F().V25 = static_cast<std::uint8_t>(c.slabKind);
        F().V7 = static_cast<std::int16_t>(c.rib);
        F().V6 = 20;
        F().V16 = 150;
        SlabGeometry(1, 0);
        for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(SlabOutline.SlabPointZ[k], 6.2) << c.slope << " corner " << k;
    }
}

TEST_F(SlabGeometryTest, ACodedDirectionPutsTheCornerNearestItsPointAtTheFirstLevel) {
    F().V15 = 1810;  // 0 degrees: the point (1000, 0)
    F().V6 = 0;
    F().V16 = 100;
    SlabGeometry(1, 0);
    EXPECT_NEAR(SlabOutline.SlabPointZ[2], 6, 1e-9);  // largest x
    EXPECT_NEAR(SlabOutline.SlabPointZ[3], 6, 1e-9);
    EXPECT_NEAR(SlabOutline.SlabPointZ[1], 7, 1e-9);
}

TEST_F(SlabGeometryTest, ANegativeModeKeepsTheClosingPointAndTheExtents) {
    SlabOutline.SlabPointX[0] = 99;
    common::WorkPolygon.PolygonMaxX = 55;
    SlabGeometry(1, -1);
    EXPECT_EQ(SlabOutline.SlabPointX[0], 99);
    EXPECT_EQ(common::WorkPolygon.PolygonMaxX, 55);
}

TEST_F(SlabGeometryTest, StraightStairLines) {
    F().V25 = 1;  // stair
    F().V15 = 1;  // second level on the top side
    F().V6 = 300;
    F().V16 = 0;
    SlabGeometry(1, 0);
    ASSERT_EQ(SlabOutline.StairStepCount, 18);  // 3.0 / 0.17 = 17.6
    const auto& first = SlabOutline.StairStepTable[0];
    EXPECT_FLOAT_EQ(first.X1[0], 0);
    EXPECT_FLOAT_EQ(first.X2[0], 4);
    // The first line starts at P1's level, one riser up on an upward flight.
    const double start = SlabOutline.SlabPointZ[1], end = SlabOutline.SlabPointZ[4];
    const int up = end > start ? 1 : 0;
    EXPECT_NEAR(first.Level, start + (end - start) * up / 18, 1e-5);
    EXPECT_NEAR(SlabOutline.StairStepTable[18].Y1[0], 4, 1e-5);
    // Equal levels: no steps.
    F().V6 = 0;
    SlabGeometry(1, 0);
    EXPECT_EQ(SlabOutline.StairStepCount, 0);
    // Treads too short on a 2 m slab: no steps.
    F().V6 = 300;
    SetAxes(2, 2);
    SlabGeometry(1, 0);
    EXPECT_EQ(SlabOutline.StairStepCount, 0);
}

TEST_F(SlabGeometryTest, CornerStairOfFiveRisersBreaksItsFirstFlightAtTheCorner) {
    F().V25 = 3;
    F().V15 = 5;     // around corner 1
    F().V27 = 1200;  // flight width and flags: 1.2 m wide, straight, not reversed
    F().V6 = 0;
    F().V16 = 90;    // 0.9 m: five risers
    SlabGeometry(1, 0);
    ASSERT_EQ(SlabOutline.StairStepCount, 5);
    EXPECT_EQ(SlabOutline.StairStepTable[2].LastPoint, 1);
    // A = P1 (0, 0), B = P2 (4, 0), C = P3 (4, 4), D = P4 (0, 4); line 0 starts at B and E.
    EXPECT_FLOAT_EQ(SlabOutline.StairStepTable[0].X1[0], 4);
    EXPECT_FLOAT_EQ(SlabOutline.StairStepTable[0].X2[0], 2.8f);
    EXPECT_FLOAT_EQ(SlabOutline.StairStepTable[2].X1[1], 4);
    EXPECT_FLOAT_EQ(SlabOutline.StairStepTable[2].Y1[1], 4);
    // G, the inner corner of the band, is 1.2 m inside C.
    EXPECT_NEAR(SlabOutline.StairStepTable[2].X2[1], 2.8, 1e-5);
    EXPECT_NEAR(SlabOutline.StairStepTable[2].Y2[1], 2.8, 1e-5);
    // Close levels still give two risers; a curved flight carries four points per line.
    F().V16 = 20;
    F().V27 = 1202;
    SlabGeometry(1, 0);
    EXPECT_EQ(SlabOutline.StairStepCount, 2);
    EXPECT_EQ(SlabOutline.StairStepTable[1].LastPoint, 3);
}

TEST_F(SlabGeometryTest, TheSheetsGetTheStairRows) {
    SheetHost = SheetHostState{};
    F().V25 = 1;
    F().V15 = 3;
    F().V6 = 0;
    F().V16 = 170;  // ten risers
    SlabGeometryForSheets(1, 1);
    ASSERT_EQ(SheetHost.StairRowCount, 10);
    EXPECT_FLOAT_EQ(SheetHost.StairRows[10].LowerX[0], SlabOutline.StairStepTable[10].X1[0]);
    EXPECT_FLOAT_EQ(SheetHost.StairRows[10].UpperY[0], 4);
    EXPECT_FLOAT_EQ(SheetHost.StairRows[3].Level, SlabOutline.StairStepTable[3].Level);
}

}  // namespace

namespace {

TEST_F(SlabGeometryTest, ModeTwoMovesFreeSidesByAFifthOfTheirSupportValue) {
    // Support values of the left, right, top and bottom sides, as the
    // result records give them; a slab lies across the right side.
    ViewMembers = ViewMemberTables{};
    ViewMembers.SlabEdgeValues.assign(2, {0, 0, 0, 0});
    ViewMembers.SlabEdgeValues[1] = {0.5f, 0.5f, 1.0f, 0.25f};
    model::ResultFiles.FloorResults[1].EdgeNeighbourSlab[1] = 7;
    SlabGeometry(1, 2);
    EXPECT_NEAR(SlabOutline.SlabPointX[1], 0.1, 1e-6);   // left moves right by 0.1
    EXPECT_NEAR(SlabOutline.SlabPointX[2], 4.0, 1e-6);   // right keeps its axis (a neighbour)
    EXPECT_NEAR(SlabOutline.SlabPointY[1], 0.2, 1e-6);   // top moves down by 0.2
    EXPECT_NEAR(SlabOutline.SlabPointY[3], 3.95, 1e-6);  // bottom moves up by 0.05
    // The moved sides take no axis table position: a project's axes at
    // positions 981 to 984 stay as they are.
    for (int k = 981; k <= 984; ++k) {
        EXPECT_EQ(common::Axes.XAxisTable[k].Coefficient2, 0.0f) << k;
        EXPECT_EQ(common::Axes.YAxisTable[k].Coefficient2, 0.0f) << k;
    }
    // Mode 0 keeps every side on its axis.
    SlabGeometry(1, 0);
    EXPECT_NEAR(SlabOutline.SlabPointX[1], 0, 1e-9);
    EXPECT_NEAR(SlabOutline.SlabPointY[3], 4, 1e-9);
    ViewMembers = ViewMemberTables{};
}

}  // namespace
