// The two options of the printed joint beam groups as the joint shear
// chapter takes them for a project whose options place neither: the
// joint-width option and the wide-beam reduction both 0, the named settings'
// values (an option no line supplies reads as 0). Their other values are
// those the groups' own tests set.

#include <gtest/gtest.h>

#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "joints_fixture.h"
#include "model/settings/named_settings.h"

namespace dralip::test {
namespace {

TEST_F(JointsFixture, TheJointShearRunTakesTheNamedJointOptions) {
    const joints::JointShearOptions saved = joints::JointShearRun;
    joints::LoadJointSettings();
    joints::LoadJointShearRun();
    EXPECT_EQ(model::NamedSettingWhole("JointWidthOption"), 0);
    EXPECT_EQ(joints::JointShearRun.jointWidthOption, model::NamedSettingWhole("JointWidthOption"));
    EXPECT_EQ(model::NamedSettingWhole("NeighbourBarOption"), 0);
    EXPECT_EQ(joints::JointShearRun.wideBeamReduction, model::NamedSettingWhole("NeighbourBarOption"));
    joints::JointShearRun = saved;
}

}  // namespace
}  // namespace dralip::test
