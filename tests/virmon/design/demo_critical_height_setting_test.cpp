// The wall critical-height moment rule of the column design forces is
// switched on by the engineer's own value in the settings store: loaded at
// start-up, it reaches the design of the demo's wall-like corner column.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/column_run.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace {

using R = model::VerticalRebarRecord;
using H = model::WallCriticalHeightRecord;

class DemoCriticalHeightSetting : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str()); }
    void TearDown() override {
        rt::Files.CloseAll();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        virmon::ColumnRun.CriticalHeightRuleOption = 0;
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    // The demo project opened as the design run finds it, with the settings
    // store read first as at start-up.
    void Open() {
        model::LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::OpenWallCriticalHeightFile(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
    }
    static R Written(std::int32_t column) {
        R r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        return r;
    }
};

// The demo's first column stands within the critical height of its wall
// (".HCR" record 1): with the rule on, its seismic moments are the wall's
// base moments (z at the base, z <= Hc, so M = M0); without the rule they
// stay the envelope's own, below the base moment.
TEST_F(DemoCriticalHeightSetting, TheStoredOptionSwitchesTheWallMomentRuleOn) {
    struct Case {
        const char* stored;  // nullptr: nothing stored, the row's default 0
        bool rule;
    };
    const Case cases[] = {{nullptr, false}, {"1", true}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnCriticalHeightRuleOption", c.stored);
        Open();
        EXPECT_EQ(virmon::ColumnRun.CriticalHeightRuleOption, c.rule ? 1 : 0);
        H hcr;
        rt::Get(model::WallCriticalHeightFileNo, 1, hcr);
        ASSERT_GT(hcr.Get(H::CriticalHeight), 0);
        const double Mx = hcr.Get(H::BaseMomentX), My = hcr.Get(H::BaseMomentY);
        ASSERT_GT(Mx, 1);
        virmon::RecomputeColumnDesignForces(1);
        const R w = Written(1);
        if (c.rule) {
            EXPECT_NEAR(w.Get(R::CaseMajorMomentX(2)), Mx, 1e-3 * Mx);
            EXPECT_NEAR(w.Get(R::CaseMajorMomentY(2)), My, 1e-3 * std::fabs(My));
        } else {
            EXPECT_LT(std::fabs(w.Get(R::CaseMajorMomentX(2))), Mx);
        }
    }
}

}  // namespace
