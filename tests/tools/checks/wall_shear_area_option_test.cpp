// The wall shear check's shear areas on the demo's wall-like rectangular
// column, read by the real readers: the area option is the column run's,
// loaded with the design values before a run, so a value changed between two
// checks reaches the second.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/column_run.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class WallShearAreaOption : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
    }
    void TearDown() override {
        ColumnRun.WallShearAreaOption = model::NamedSettingWhole("WallShearAreaOption");
        StartupFixture::TearDown();
    }
    // The demo's wall-like rectangular column.
    static std::int32_t WallColumn() {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1 && ColumnSectionKindOf(i) == 1) return i;
        }
        return 0;
    }
};

TEST_F(WallShearAreaOption, TheRunsOptionAsLastLoadedIsTaken) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    const std::int32_t n = ColumnPositionOf(w);
    // The design values carry the named setting's value.
    ColumnRun.WallShearAreaOption = 7;
    LoadColumnDesignValues();
    EXPECT_EQ(ColumnRun.WallShearAreaOption, model::NamedSettingWhole("WallShearAreaOption"));

    // 0: both directions take the whole area; 1: a rectangle takes 5/6 of it.
    // Each check takes the value set just before it.
    for (const std::int32_t option : {0, 1, 0}) {
        SCOPED_TRACE(option);
        ColumnRun.WallShearAreaOption = option;
        WallShearCheck(w, n, 2);
        ASSERT_TRUE(WallShear.Checked);
        ASSERT_GT(WallShear.Ach, 0.0);
        const double share = option == 1 ? 5.0 / 6.0 : 1.0;
        EXPECT_DOUBLE_EQ(WallShear.AchX, share * WallShear.Ach);
        EXPECT_DOUBLE_EQ(WallShear.AchY, share * WallShear.Ach);
    }
}

}  // namespace
}  // namespace virmon::test
