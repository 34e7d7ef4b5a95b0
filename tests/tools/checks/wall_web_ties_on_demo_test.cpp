// The viewer's shear-wall check on the demo's wall along Y read by the real
// readers: its web ties are counted along its length, the same length of
// legs that the printed rows of the same demo take
// (tests/dralip/chapters/shear_punching/wall_web_ties_test.cpp).

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallWebTiesOnDemo : public StartupFixture {
protected:
    // The printed rows' demo of these walls.
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        s.beamDetails = true;
        return demo::WithWallShearMembers(s);
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
    }
};

// The wall along Y, 35 x 150, hoops of 10 mm, cover 3 cm, leg spacing
// min(25, 10 x 25 / 10) = 25 cm: Int(150 / 25) + 1 = 7 legs along its
// length, 7 - 4 = 3 web ties across its thickness, 3 x (35 - 3) = 96 cm of
// legs in X; 2 x 150 = 300 cm of web in Y.
TEST_F(WallWebTiesOnDemo, AWallAlongYCountsItsWebTiesAlongItsLength) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t w = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && w == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        const model::ColumnEntry& e = Model.ColumnTable[i];
        if (r.Get(VM::WallDirection) == 2 && e.SizeY > e.SizeX && ColumnSectionKindOf(i) == 1) w = i;
    }
    ASSERT_GT(w, 0);
    ASSERT_EQ(Model.ColumnTable[w].SizeX, 35);
    ASSERT_EQ(Model.ColumnTable[w].SizeY, 150);
    ASSERT_EQ(MemberBars.Options.BarCover, 3);
    WallShearCheck(w, ColumnPositionOf(w), 2);
    ASSERT_TRUE(WallShear.Checked);
    EXPECT_EQ(WallShear.LegsB, 7);
    EXPECT_NEAR(WallShear.Lengths.WebX, 96, 1e-9);
    EXPECT_NEAR(WallShear.Lengths.WebY, 300, 1e-9);
}

}  // namespace
}  // namespace virmon::test
