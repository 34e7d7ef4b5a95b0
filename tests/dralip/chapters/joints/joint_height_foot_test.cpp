// The printed joint shear chapter's storey height of a column founded below
// level 0, on the demo whose column lines stand on a foot 1.2 m down: a
// first-storey column runs from its top at 3 m to the foot, 4.2 m, the
// height the viewer's joint check takes on the same demo
// (tests/tools/checks/column_own_height_on_demo_test.cpp).

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class JointHeightFootTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnFootLevel = -1.2;
        s.columnVariety = true;
        return s;
    }
};

TEST_F(JointHeightFootTest, AColumnOnItsFootBelowLevelZero) {
    joints::LoadJointShearRun();
    const model::ProjectModel& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    ASSERT_NEAR(m.StoreyTable[0].Level, 0, 1e-6);
    ASSERT_NEAR(m.StoreyTable[1].Level, 3, 1e-6);
    std::int32_t column = 0;
    VM r;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, r);
        if (m.ColumnTable[c].Number / divisor == 1 && r.Get(VM::MemberBelow) < 1 && r.Get(VM::WallDirection) == 0 &&
            r.Get(VM::PanelLink) < 1)
            column = c;
    }
    ASSERT_GT(column, 0);
    EXPECT_NEAR(joints::CheckJointColumn(column).h, 4.2, 1e-6);
}

}  // namespace
}  // namespace dralip::test
