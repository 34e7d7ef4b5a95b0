// The two options of the printed joint beam groups as the joint shear
// chapter takes them: for a project whose options place neither, the
// joint-width option and the wide-beam reduction are both 0 (an option no
// line supplies reads as 0); the joint-width option and the wide-beam
// reduction an engineer stores reach the groups' widths and steel sums.

#include <gtest/gtest.h>

#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "joints_fixture.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using joints::JointColumn;
using joints::JointListBeam;

class JointWidthOptionTest : public JointsFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        joints::JointShearRun = joints::JointShearOptions{};
        joints::ResetJointBeamIndex();
        JointsFixture::TearDown();
    }
    // An X beam of the list along the angle A (0 or 180 degrees), 30 cm wide,
    // its end at the column's centre, allowing w1 and w2 cm of joint width
    // under the first and the second rule.
    static JointListBeam Beam(std::int32_t index, double A, double w1, double w2) {
        JointListBeam b;
        b.beam = index;
        b.angle = A;
        b.absCos = 1;
        b.absSin = 0;
        b.direction = 1;
        b.sideX = A == 0 ? 2.0 : 1.0;
        b.sideY = 4.0;
        b.width = 30;
        b.topLevel = 50;
        b.bottomLevel = 0;
        b.jointWidth1 = w1;
        b.jointWidth2 = w2;
        return b;
    }
};

TEST_F(JointWidthOptionTest, TheJointShearRunTakesTheNamedJointOptions) {
    joints::LoadJointSettings();
    joints::LoadJointShearRun();
    EXPECT_EQ(model::NamedSettingWhole("JointWidthOption"), 0);
    EXPECT_EQ(joints::JointShearRun.jointWidthOption, 0);
    EXPECT_EQ(model::NamedSettingWhole("NeighbourBarOption"), 0);
    EXPECT_EQ(joints::JointShearRun.wideBeamReduction, 0);
}

// Two opposite beams allowing 30 and 40 cm under the first rule and 50 and
// 45 cm under the second: the smaller of each (30, 45) by default; a stored
// 1 takes the second rule's for the first (45, 45); a stored 2 lets the
// group's second beam raise the first rule's width to its own (40, 45).
TEST_F(JointWidthOptionTest, TheStoredJointWidthOptionReachesTheGroups) {
    struct Case {
        const char* stored;
        int option;
        double first, second;
    };
    for (const Case k : {Case{nullptr, 0, 30, 45}, Case{"1", 1, 45, 45}, Case{"2", 2, 40, 45}}) {
        if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "JointWidthOption", k.stored);
        model::LoadNamedSettingsFromStore();
        joints::LoadJointSettings();
        joints::LoadJointShearRun();
        ASSERT_EQ(joints::JointShearRun.jointWidthOption, k.option);
        JointColumn c;
        c.column = 1;
        c.kind = 1;
        c.beams.assign(1, JointListBeam{});
        c.beams.push_back(Beam(1, 0, 30, 50));
        c.beams.push_back(Beam(2, 180, 40, 45));
        c.countX = 2;
        c.stress.assign(c.beams.size(), joints::BeamStressRecord{});
        joints::GroupJointBeams(c);
        ASSERT_EQ(c.groups.size(), 2u) << k.option;
        EXPECT_DOUBLE_EQ(c.jointWidth1X, k.first) << k.option;
        EXPECT_DOUBLE_EQ(c.jointWidth2X, k.second) << k.option;
    }
}

// A 60 cm beam on side A (180 degrees) opposite a 25 cm beam, the wide one
// with 10 cm² of top support bars in 5 bars, both beams continuing. With the
// stored reduction on (1, or any value above): 60 > 1.5 x 25 = 37.5, so the
// ratio is 25/60 = 0.417, 0.417 x 5 = 2.08 rounds to 2 bars, and 2/5 = 0.4 of
// its top bars count across the joint: 0.4 x 10 = 4 cm² of the second
// sense's top steel. Without a stored value (0) all 10 cm² count.
TEST_F(JointWidthOptionTest, TheStoredWideBeamReductionReachesTheGroups) {
    struct Case {
        const char* stored;
        double across;
    };
    for (const Case k : {Case{nullptr, 10.0}, Case{"1", 4.0}, Case{"2", 4.0}}) {
        if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "NeighbourBarOption", k.stored);
        model::LoadNamedSettingsFromStore();
        joints::LoadJointSettings();
        joints::LoadJointShearRun();
        // Both beams continue beyond their far ends.
        joints::JointBeamIndex.Ready = true;
        joints::JointBeamIndex.Beams.assign(3, joints::JointBeamFields{});
        for (std::size_t b = 1; b <= 2; ++b) joints::JointBeamIndex.Beams[b].PreviousSegment = joints::JointBeamIndex.Beams[b].NextSegment = 1;
        JointColumn c;
        c.column = 1;
        c.kind = 1;
        c.beams.assign(1, JointListBeam{});
        JointListBeam wide = Beam(1, 180, 40, 40);
        wide.width = 60;
        wide.topArea = 10;
        wide.barCount = 5;
        JointListBeam narrow = Beam(2, 0, 40, 40);
        narrow.width = 25;
        c.beams.push_back(wide);
        c.beams.push_back(narrow);
        c.countX = 2;
        c.stress.assign(c.beams.size(), joints::BeamStressRecord{});
        joints::GroupJointBeams(c);
        ASSERT_EQ(c.groups.size(), 2u) << (k.stored ? k.stored : "-");
        EXPECT_NEAR(c.groups[1].topSteel1, 10.0, 1e-9) << (k.stored ? k.stored : "-");
        EXPECT_NEAR(c.groups[1].topSteel2, k.across, 1e-9) << (k.stored ? k.stored : "-");
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    }
}

}  // namespace
}  // namespace dralip::test
