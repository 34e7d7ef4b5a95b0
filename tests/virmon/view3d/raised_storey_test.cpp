// A storey at level 0 that the 3D view raises: the slabs stand on the
// raised level like the frame does, and the storey keeps it for the rest of
// the run; the extents pass also counts the beam and column rows.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/slab_geometry.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using namespace virmon;
using model::Model;

class RaisedStoreyTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        Scene = Scene3DState{};
        View3D = View3DState{};
        ViewMembers = ViewMemberTables{};
        SlabOutline = SlabOutlineState{};
    }
    void TearDown() override {
        rt::CloseAll();
        ViewMembers = ViewMemberTables{};
    }
    // A 4 x 5 slab of storey `storey` 20 cm above its storey level.
    static void OneSlab(std::int32_t storey) {
        Model.SlabDivisor = Model.BeamDivisor = Model.ColumnDivisor = 100;
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 4;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = 5;
        model::FloorEntry& f = Model.FloorTable[1];
        f.Number = storey * 100 + 1;
        f.V6 = 20;
        f.V9 = 1001, f.V10 = 1002, f.V11 = 2001, f.V12 = 2002;
    }
    testing_support::TempFolder folder;
};

TEST_F(RaisedStoreyTest, ASlabOfARaisedStoreyStandsOnTheRaisedLevelForEveryLaterUse) {
    // Storeys 0..3 at 0, 3, 0 and 9: storey 2 is raised to 3 + 3 = 6, the
    // slab then lies at 6 + 0.20 = 6.2 (not at 0.2).
    Model.StoreyTable[1].Level = 3;
    Model.StoreyTable[3].Level = 9;
    Model.StoreyCount = 3;
    OneSlab(2);
    Model.CurrentStorey = 2;
    UpdateSceneExtents();
    EXPECT_FLOAT_EQ(ViewStoreyLevel(2), 6);
    SlabGeometry(1, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(SlabOutline.SlabPointZ[k], 6.2, 1e-6) << k;
    // Another current storey: storey 2 keeps its raised level, in the view
    // copy the frame builders read and in the slab.
    Model.CurrentStorey = 3;
    UpdateSceneExtents();
    EXPECT_FLOAT_EQ(ViewMembers.StoreyLevels[2], 6);
    SlabGeometry(1, 0);
    EXPECT_NEAR(SlabOutline.SlabPointZ[1], 6.2, 1e-6);
    EXPECT_EQ(Model.StoreyTable[2].Level, 0);  // the model itself is untouched
    EXPECT_FLOAT_EQ(ViewStoreyLevel(1), 3);
    EXPECT_FLOAT_EQ(ViewStoreyLevel(0), 0);  // the base is never raised
}

TEST_F(RaisedStoreyTest, TheExtentsPassCountsTheBeamAndColumnRows) {
    // Rows 1..3 of the beam table and 1..2 of the column table in use: the
    // counts become 3 and 2 whatever they were.
    Model.BeamDivisor = Model.ColumnDivisor = Model.SlabDivisor = 100;
    for (int r = 1; r <= 3; ++r) Model.BeamTable[r].Number = 100 + r;
    for (int r = 1; r <= 2; ++r) Model.ColumnTable[r].Number = 100 + r;
    Model.BeamTotal = 7;
    Model.ColumnTotal = 9;
    Model.CurrentStorey = 1;
    UpdateSceneExtents();
    EXPECT_EQ(Model.BeamTotal, 3);
    EXPECT_EQ(Model.ColumnTotal, 2);
}

TEST_F(RaisedStoreyTest, DemoSlabsOfAStoreyAtLevelZeroFollowTheRaisedFrame) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder));
    ASSERT_GE(Model.StoreyCount, 2);
    std::int32_t slab = 0;
    for (std::int32_t i = 1; i <= 15000 && Model.FloorTable[i].Number != 0; ++i)
        if (Model.FloorTable[i].Number / Model.SlabDivisor == 2 && Model.FloorTable[i].V15 == 0) {
            slab = i;
            break;
        }
    ASSERT_GT(slab, 0);
    const float below = Model.StoreyTable[1].Level;
    Model.StoreyTable[2].Level = 0;
    Model.CurrentStorey = 2;
    PrepareShellFrames();
    UpdateSceneExtents();
    // A flat slab: every corner at (level of storey 1 + 3) + first level / 100.
    const double expected = (below + 3.0f) + Model.FloorTable[slab].V6 / 100.0;
    EXPECT_FLOAT_EQ(ViewMembers.StoreyLevels[2], below + 3.0f);
    SlabGeometry(slab, 2);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(SlabOutline.SlabPointZ[k], expected, 1e-5) << k;
}

}  // namespace
