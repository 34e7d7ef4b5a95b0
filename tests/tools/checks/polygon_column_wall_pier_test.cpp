// A polygon column with an offset node beside a wall of the wall table with
// a window: the pier between the window and the column is measured from the
// column's face where it stands, the node offset counted once.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/window_piers.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon::test {
namespace {

class PolygonColumnWallPier : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.windowPiers = s.polygonColumns = true;
        return s;
    }
};

// The L-shaped polygon column of the top storey (storey 3) at the back right
// corner: 60 x 30 + 30 x 30 = 2700 cm2, C25: Vc = 0.65 x 1.106 sqrt(250) / 1.5
// x 2700 = 20 459 kg. Its X leg runs 45 cm from the node towards the wall of
// the wall table moved into the last back bay (5 m), a 100 cm window at
// 3.25 m from the bay's start, brick 20 cm of tau 15. The node is offset
// 10 cm in +X: the column's face on the wall's axis lies at 5.00 - 0.45 +
// 0.10 = 4.65 m, the pier 4.65 - 4.25 = 40 cm takes 40 x 1.5 x 20 x 15 =
// 18 000 kg < Vc, the wall 500 x 1.5 x 20 x 15 = 225 000 kg > Vc: the column
// is free over the window's 1.20 m in X. Counting the offset twice the pier
// would be 50 cm, 22 500 kg > Vc, and no short column.
TEST_F(PolygonColumnWallPier, TheOffsetOfThePolygonsNodeCountsOnce) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    ASSERT_EQ(Model.PolygonColumnCount, 1);
    const std::int32_t member = Model.ColumnCount + 1;
    const std::int32_t n = Model.ColumnTable[member].Number % Model.ColumnDivisor;
    ASSERT_EQ(Model.NodeTable[n].Kind, 3);
    ASSERT_EQ(Model.NodeTable[n].Angle, 0);
    ASSERT_EQ(Model.ColumnTable[member].Number / Model.ColumnDivisor, 3);
    const model::BeamEntry& bay = Model.BeamTable[b.XBeam(2, b.spec.baysX - 1, b.spec.baysY)];
    std::int32_t wall = 0;
    for (std::int32_t w = 1; w <= 10000 && Model.WallTable[w].V6 != 0 && wall == 0; ++w)
        if (Model.WallTable[w].V1 == 2 && Model.WallTable[w].V5 / 10000 == 1) wall = w;
    ASSERT_GE(wall, 1);
    model::WallEntry& e = Model.WallTable[wall];
    ASSERT_EQ(e.V6, bay.LineAxis);
    ASSERT_EQ(e.V4, 20);
    e.V7 = bay.StartAxis;
    e.V8 = bay.EndAxis;
    const double ax = common::AxisCrossX(e.V6, e.V7), bx = common::AxisCrossX(e.V6, e.V8);
    ASSERT_NEAR(bx - ax, 5.0, 1e-6);
    ASSERT_NEAR(bx, common::AxisCrossX(Model.NodeTable[n].XAxisId, Model.NodeTable[n].YAxisId), 1e-6);
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k)
        if (Model.OpeningTable[k].V1 == wall && Model.OpeningTable[k].V2 == 0) Model.OpeningTable[k].V3 = 325;
    model::BeamEntry& under = Model.BeamTable[b.XBeam(2, b.spec.baysX - 1, b.spec.baysY)];
    under.V17 = 0;
    under.V18 = 0;
    Model.MasonryTable[1][3] = 15.0f;
    Model.NodeTable[n].OffsetX = 100;
    JointData = StrongColumnJointState{};
    engineering::ResetJointIndex();
    rt::Get(model::ColumnFileNo, member, model::WorkBuffers.Vertical[0]);
    common::SetElementMaterial(Model.ColumnTable[member].MaterialNumber);
    EXPECT_NEAR(engineering::MemberConcreteShear(member, n), 0.65 * 1.106 * std::sqrt(250.0) / 1.5 * 2700, 1.0);
    double clear1 = 0, clear2 = 0;
    float short1 = 0, short2 = 0;
    ASSERT_TRUE(MemberClearHeights(member, clear1, clear2, short1, short2));
    EXPECT_NEAR(short1, 1.2, 1e-5);
    EXPECT_NEAR(short2, 0, 1e-5);
}

}  // namespace
}  // namespace virmon::test
