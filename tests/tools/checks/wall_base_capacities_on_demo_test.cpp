// The capacities kept at the foot of a wall-like column, on the demo's
// L-shaped polygon wall standing on the foundation (one storey) and started
// as the program starts: its four section capacities differ, and the record
// keeps the larger of each direction's pair.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/columns/wall_base_capacities.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallBaseCapacitiesOnDemo : public StartupFixture, public testing::WithParamInterface<double> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 1;
        s.polygonColumns = s.polygonWall = true;
        s.polygonColumnAngle = GetParam();
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ColumnCapacities = ColumnCapacityState{};
        CapacityWork = CapacityWorkState{};
    }
};

TEST_P(WallBaseCapacitiesOnDemo, TheLargerCapacityOfEachDirectionIsKept) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnCount + 1;
    ASSERT_EQ(ColumnSectionKindOf(wall), 3);
    VM c;
    rt::Get(model::ColumnFileNo, wall, c);
    ASSERT_GT(c.Get(VM::WallDirection), 0);
    ASSERT_EQ(c.Get(VM::MemberBelow), 0);

    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    JointColumnCapacities(wall, x1, x2, y1, y2, rx, ry, 0);
    // The L is not symmetric: each sense of each direction has its own
    // capacity. As laid out the negative senses are the stronger (about
    // 184 < 408 t·m in X, 123 < 248 in Y); turned half a turn the senses
    // change places, so the two cases keep the second and the first of each
    // pair.
    ASSERT_GT(std::min({x1, x2, y1, y2}), 1.0);
    const bool turned = GetParam() == 180.0;
    EXPECT_EQ(x1 > x2, turned);
    EXPECT_EQ(y1 > y2, turned);

    ASSERT_TRUE(StoreWallBaseCapacities(wall));
    VR r;
    rt::Get(model::VerticalRebarFileNo, wall, r);
    EXPECT_EQ(r.Get(VR::WallCapacityX), static_cast<float>(std::max(x1, x2)));
    EXPECT_EQ(r.Get(VR::WallCapacityY), static_cast<float>(std::max(y1, y2)));
}

INSTANTIATE_TEST_SUITE_P(TurnedWall, WallBaseCapacitiesOnDemo, testing::Values(0.0, 180.0));

}  // namespace
}  // namespace virmon::test
