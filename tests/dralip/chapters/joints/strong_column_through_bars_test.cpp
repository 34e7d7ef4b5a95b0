// The printed strong-column joint data where a beam meets a continuing beam
// of larger top bars that neither runs through the support: the same demo
// joint as the viewer's check, the same values by the neighbour-bar option
// as the project's options leave it (0), and the beams' own bars with the
// option an engineer stores at 1.

#include <gtest/gtest.h>

#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_through_top_bars.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

class StrongColumnThroughBarsTest : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.throughTopBars = true;
        return s;
    }
    void SetUp() override {
        JointsFixture::SetUp();
        joints::ResetJointBeamIndex();
        joints::StrongColumns = joints::StrongColumnState{};
    }
    void TearDown() override {
        joints::ResetJointBeamIndex();
        joints::StrongColumns = joints::StrongColumnState{};
        JointsFixture::TearDown();
    }
};

// The joint of demo::ThroughTopBarsFirstRow's end and
// ThroughTopBarsSecondRow's start: 30 x 50 cm beams, d = 47 cm, C25 and S420
// (fcd = 250 / 1.5, fyd = 4200 / 1.15), M = rho b d² fyd (1 - 0.59 rho fyd /
// fcd). Top bars of 12 mm: 2 bars 2.2624 cm², 3.8029 t·m; 4 bars 4.5247 cm²,
// 7.4446 t·m. Bottom of both: 3 + 3 bars of 14 mm running through, 9.2380
// cm², 14.5141 t·m. The first beam's top resists the positive sense, the
// second's bottom too: option 0, 4 bars on both tops, +X = 7.4446 + 14.5141
// = 21.9586; option 1, the first beam's own 2 bars, +X = 3.8029 + 14.5141 =
// 18.3169, while -X keeps 14.5141 + 7.4446.
TEST_F(StrongColumnThroughBarsTest, TheNeighboursLargerTopBarsCountByTheOption) {
    EXPECT_EQ(model::NamedSettingWhole("NeighbourBarOption"), 0);
    EXPECT_EQ(joints::JointSettings.NeighbourBarOption, 0);
    const demo::DemoBuilding building = demo::BuildDemoBuilding(Spec());
    const std::int32_t first = demo::ThroughTopBarsFirstRow(building), second = demo::ThroughTopBarsSecondRow(building);
    ASSERT_GE(first, 1);
    BR r2;
    rt::Get(model::BeamFileNo, second, r2);
    const std::int32_t J = r2.Get(BR::StartNode);
    std::int32_t column = 0;
    for (std::int32_t i = 1; i <= model::Model.ColumnCount && column == 0; ++i) {
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::TopJoint) == J) column = i;
    }
    ASSERT_GE(column, 1);
    struct Case {
        const char* stored;  // the engineer's stored value, none: the default
        int option;
        double firstPos, secondNeg, plusX, minusX;
    };
    for (const Case k : {Case{nullptr, 0, 7.444587, -7.444587, 21.958644, -21.958644},
                         Case{"1", 1, 3.802853, -7.444587, 18.316909, -21.958644}}) {
        if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "NeighbourBarOption", k.stored);
        model::LoadNamedSettingsFromStore();
        joints::LoadJointSettings();
        ASSERT_EQ(joints::JointSettings.NeighbourBarOption, k.option);
        rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
        joints::StrongColumnJointResult r;
        joints::StrongColumnJointCheck(column, 0, r);
        ASSERT_TRUE(r.Complete);
        EXPECT_EQ(r.CodeX, 0);
        const auto& st = joints::StrongColumns;
        int found = 0;
        for (std::int32_t q = 1; q <= r.BeamCount; ++q) {
            const auto u = static_cast<std::size_t>(q);
            if (st.JointBeamRow[u] == first) {
                ++found;
                EXPECT_NEAR(st.JointBeamMomentPos[u], k.firstPos, 1e-5) << k.option;
                EXPECT_NEAR(st.JointBeamMomentNeg[u], -14.514057, 1e-5) << k.option;
            } else if (st.JointBeamRow[u] == second) {
                ++found;
                EXPECT_NEAR(st.JointBeamMomentPos[u], 14.514057, 1e-5) << k.option;
                EXPECT_NEAR(st.JointBeamMomentNeg[u], k.secondNeg, 1e-5) << k.option;
            }
        }
        EXPECT_EQ(found, 2) << k.option;
        EXPECT_NEAR(r.BeamXPos, k.plusX, 1e-5) << k.option;
        EXPECT_NEAR(r.BeamXNeg, k.minusX, 1e-5) << k.option;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    joints::LoadJointSettings();
}

}  // namespace
}  // namespace dralip::test
