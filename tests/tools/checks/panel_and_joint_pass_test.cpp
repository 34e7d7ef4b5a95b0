// Two passes of the design run over the demo building read by the real
// readers: the panel shear pass's re-check after the friction question
// (mode 1) takes only the panels whose ".SWX" record carries the
// friction-failure value 8; the joint shear pass never leaves the joint
// failure value 2 on an entry that is a wall panel, whatever the joint
// check finds.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/wall/panel_shear_check.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class PanelAndJointPass : public StartupFixture {
protected:
    static std::int16_t Flags(int file, std::int32_t i) {
        VR r;
        rt::Get(file, i, r);
        return r.Get(VR::CheckFlags);
    }
    static void SetFlags(int file, std::int32_t i, std::int16_t v) {
        VR r;
        rt::Get(file, i, r);
        r.Set(VR::CheckFlags, v);
        rt::Put(file, i, r);
    }
};

// Every panel's shears taken 500 times: each panel that is checked fails
// its working joint, so the check sets its value 8 and counts it.
TEST_F(PanelAndJointPass, ThePanelReCheckTakesOnlyTheFlaggedPanels) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t n = ResultFiles.PanelRecordCount;
    ASSERT_GE(n, 2);
    for (std::int32_t i = 1; i <= n; ++i) {
        VM w;
        rt::Get(model::PanelFileNo, i, w);
        for (int c = 1; c <= 22; ++c) {
            w.Set(VM::ShearX, c, w.Get(VM::ShearX, c) * 500);
            w.Set(VM::ShearY, c, w.Get(VM::ShearY, c) * 500);
        }
        rt::Put(model::PanelFileNo, i, w);
        SetFlags(model::PanelRebarFileNo, i, static_cast<std::int16_t>(Flags(model::PanelRebarFileNo, i) & ~8));
    }
    // Nothing flagged: no panel is checked.
    DesignRuns.WallFrictionFailCount = 0;
    PanelShear.Checked = false;
    CheckPanelShear(1);
    EXPECT_EQ(DesignRuns.WallFrictionFailCount, 0);
    EXPECT_FALSE(PanelShear.Checked);
    // The second panel flagged: only it is checked, and it fails again.
    SetFlags(model::PanelRebarFileNo, 2, static_cast<std::int16_t>(Flags(model::PanelRebarFileNo, 2) | 8));
    CheckPanelShear(1);
    EXPECT_EQ(DesignRuns.WallFrictionFailCount, 1);
    for (std::int32_t i = 1; i <= n; ++i) EXPECT_EQ((Flags(model::PanelRebarFileNo, i) & 8) != 0, i == 2) << i;
    // Mode 0 checks every panel, flagged or not.
    DesignRuns.WallFrictionFailCount = 0;
    CheckPanelShear(0);
    EXPECT_EQ(DesignRuns.WallFrictionFailCount, n);
    for (std::int32_t i = 1; i <= n; ++i) EXPECT_NE(Flags(model::PanelRebarFileNo, i) & 8, 0) << i;
}

// A column whose joint fails keeps value 2; the same entry marked as a wall
// panel in its ".COL" record has it cleared by the pass.
TEST_F(PanelAndJointPass, AWallPanelEntryNeverKeepsTheJointFailure) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t failing = 0;
    for (std::int32_t i = 1; i <= Model.ColumnTotal && failing == 0; ++i) {
        VM c;
        rt::Get(model::ColumnFileNo, i, c);
        if (c.Get(VM::PanelLink) >= 1) continue;
        std::int32_t r = -1;
        JointShearCheck(i, r);
        if (r == 1) failing = i;
    }
    ASSERT_GT(failing, 0);
    CheckJointShear();
    EXPECT_NE(Flags(model::VerticalRebarFileNo, failing) & 2, 0);
    VM c;
    rt::Get(model::ColumnFileNo, failing, c);
    c.Set(VM::PanelLink, std::int16_t{1});
    rt::Put(model::ColumnFileNo, failing, c);
    CheckJointShear();
    EXPECT_EQ(Flags(model::VerticalRebarFileNo, failing) & 2, 0);
}

}  // namespace
}  // namespace virmon::test
