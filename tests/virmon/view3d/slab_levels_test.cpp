// Corner levels of two-level and inclined slabs: the inclined planes of
// kinds 1, 2 and 4, the foot of the perpendicular between parallel sides,
// and the two levels a stair candidate snaps to.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/slab_geometry.h"

namespace {

using namespace virmon;
using model::Model;

class SlabLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        ViewMembers = ViewMemberTables{};
        SlabOutline = SlabOutlineState{};
        Model.SlabDivisor = 100;
        for (int s = 0; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
        // Left x = 0, right x = 4, top y = 0, bottom y = 4.
        for (int k = 1; k <= 2; ++k) {
            common::Axes.XAxisTable[k].Coefficient1 = 0;
            common::Axes.XAxisTable[k].Coefficient2 = 4.0f * (k - 1);
            common::Axes.YAxisTable[k].Coefficient1 = 0;
            common::Axes.YAxisTable[k].Coefficient2 = 4.0f * (k - 1);
        }
        model::FloorEntry& f = Model.FloorTable[1];
        f.Number = 201;  // storey 2 at 6 m
        f.V9 = 1001, f.V10 = 1002, f.V11 = 2001, f.V12 = 2002;
        f.V6 = 0;    // first level 6
        f.V16 = 100;  // second level 7
    }
    void TearDown() override { common::Axes.XAxisTable[1].Coefficient1 = 0; }
    static double Z(int k) { return SlabOutline.SlabPointZ[k]; }
};

TEST_F(SlabLevelsTest, TwoLevelKindsOneTwoAndFourAreInclinedPlanes) {
    // Not a stair (slab kind 0): the side of the second level at 7, the
    // opposite side at 6 (P1 left-top, P2 right-top, P3 right-bottom, P4
    // left-bottom).
    struct Case {
        int kind;
        double z1, z2, z3, z4;
    };
    for (const Case c : {Case{1, 7, 7, 6, 6}, Case{2, 6, 6, 7, 7}, Case{4, 6, 7, 7, 6}}) {
        Model.FloorTable[1].V15 = static_cast<std::int16_t>(c.kind);
        SlabGeometry(1, 0);
        EXPECT_NEAR(Z(1), c.z1, 1e-9) << c.kind;
        EXPECT_NEAR(Z(2), c.z2, 1e-9) << c.kind;
        EXPECT_NEAR(Z(3), c.z3, 1e-9) << c.kind;
        EXPECT_NEAR(Z(4), c.z4, 1e-9) << c.kind;
    }
}

TEST_F(SlabLevelsTest, ParallelSidesMeasureAlongTheFootOfThePerpendicular) {
    // Left axis x = 0.5 y: P1 (0, 0), P2 (4, 0), P3 (4, 4), P4 (2, 4). Kind 1:
    // top midpoint MS (2, 0); the bottom midpoint (3, 4) becomes the foot of
    // MS on P4-P3, (2, 4); L = 4. Projected on x = 2 the top corners lie 4
    // from MT (level 6 + 1 x 4 / 4 = 7), the bottom ones 4 from MS (6).
    // With the bottom midpoint kept, P1 would get 6 + 4.608 / 4.123 = 7.118.
    common::Axes.XAxisTable[1].Coefficient1 = 0.5f;
    Model.FloorTable[1].V15 = 1;
    SlabGeometry(1, 0);
    ASSERT_DOUBLE_EQ(SlabOutline.SlabPointX[4], 2);
    for (int k : {1, 2}) EXPECT_NEAR(Z(k), 7, 1e-6) << k;
    for (int k : {3, 4}) EXPECT_NEAR(Z(k), 6, 1e-6) << k;
}

TEST_F(SlabLevelsTest, AStairCandidateInACodedDirectionSnapsToTwoLevels) {
    // Kind 1810: F = (1000, 0); P2 and P3 lie 996 from F (level 6), P1 and
    // P4 1000 (level 7). A stair candidate (slab kind 1, no ribs, two-way)
    // snaps: the two highest (P1, P4) take the first level 6, the two
    // lowest (P2, P3) the second, 7.
    Model.FloorTable[1].V15 = 1810;
    SlabGeometry(1, 0);
    EXPECT_NEAR(Z(1), 7, 1e-9);
    EXPECT_NEAR(Z(2), 6, 1e-9);
    Model.FloorTable[1].V25 = 1;
    SlabGeometry(1, 0);
    EXPECT_NEAR(Z(1), 6, 1e-9);
    EXPECT_NEAR(Z(4), 6, 1e-9);
    EXPECT_NEAR(Z(2), 7, 1e-9);
    EXPECT_NEAR(Z(3), 7, 1e-9);
}

}  // namespace
