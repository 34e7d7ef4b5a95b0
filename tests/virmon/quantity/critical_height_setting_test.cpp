// The critical-height rule of the wall-like columns' end zones in the
// quantity run is switched by the named setting "ColumnUseCriticalHeight":
// off at its default 0, on when an engineer stores 1 under that name in the
// settings store, taken by the project values' loader as at start-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/member_bars.h"
#include "virmon/quantity/wall_end_zones.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace {

constexpr const char* Row = "ColumnUseCriticalHeight";

class CriticalHeightSetting : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    testing_support::TempFolder store;

    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str()); }
    void TearDown() override {
        rt::Files.CloseAll();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        virmon::MemberBars.Options.UseCriticalHeight = 0;
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    // The demo's column variety opened and its project values loaded, the
    // named settings taken from the store first, as the start-up does.
    void Open() {
        model::LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--column-variety"}));
        model::LoadBarTables();
        model::PickDefaultBars();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
    }
};

// The wall-like column of the column variety (25 x 200 cm, first storey,
// plan position 1, whose ".HCR" record puts it within the critical height;
// six web bars, ties of 10 mm), with end-zone values of the test's own:
// least 20 cm, f1 1, f2 0.1, f3 1.5, f4 0.2, spacing factor 20.
//   rule off: zone = max(20, 1 x 25, 0.1 x 200) = 25, web = 200 - 50 = 150,
//     spacing nearest(150 / 7) = 21 >= nearest(10 x 20 / 10) = 20, so
//     nearest(6 / 2) + 1 = 4 web bars;
//   rule on: zone = max(25, 1.5 x 25, 0.2 x 200) = 40, web = 120, spacing
//     nearest(120 / 7) = 17 < 20, so all 6.
TEST_F(CriticalHeightSetting, TheStoredSwitchTurnsTheRuleOnAndItsDefaultLeavesItOff) {
    const struct {
        const char* stored;  // nullptr: no key, the table's value
        float zone, web;
        std::int16_t webBars;
    } cases[] = {{"1", 40, 120, 6}, {nullptr, 25, 150, 4}, {"0", 25, 150, 4}};
    for (const auto& k : cases) {
        const std::string what = k.stored ? k.stored : "default";
        if (k.stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, Row, k.stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, Row);
        Open();
        if (HasFatalFailure()) return;
        auto& m = model::Model;
        std::int32_t c = 0;
        for (std::int32_t i = 1; i <= m.ColumnCount && c == 0; ++i)
            if (m.ColumnTable[i].Number / m.ColumnDivisor == 1 && m.ColumnTable[i].Number % m.ColumnDivisor == 1) c = i;
        ASSERT_GT(c, 0);
        ASSERT_NE(model::PreparedMembers.Columns[c].WallDirection, 0);
        ASSERT_EQ(std::min(m.ColumnTable[c].SizeX, m.ColumnTable[c].SizeY), 25);
        ASSERT_EQ(std::max(m.ColumnTable[c].SizeX, m.ColumnTable[c].SizeY), 200);
        auto& o = virmon::MemberBars.Options;
        EXPECT_EQ(o.UseCriticalHeight, k.stored && std::string(k.stored) == "1" ? 1 : 0) << what;
        o.EndZoneMinLength = 20;
        o.EndZoneThicknessFactor = 1;
        o.EndZoneLengthFactor = 0.1;
        o.CriticalZoneThicknessFactor = 1.5;
        o.CriticalZoneLengthFactor = 0.2;
        o.BarSpacingFactor = 20;
        model::VerticalMemberRecord v;
        model::VerticalRebarRecord bars;
        rt::Get(model::ColumnFileNo, c, v);
        rt::Get(model::VerticalRebarFileNo, c, bars);
        ASSERT_EQ(bars.Get(model::VerticalRebarRecord::WebBarCount), 6);
        ASSERT_EQ(bars.Get(model::VerticalRebarRecord::TieDiameter), 10);
        float zone = -1, web = -1;
        std::int16_t webBars = -1;
        virmon::WallEndZones(c, v, bars, zone, web, webBars);
        EXPECT_FLOAT_EQ(zone, k.zone) << what;
        EXPECT_FLOAT_EQ(web, k.web) << what;
        EXPECT_EQ(webBars, k.webBars) << what;
    }
}

}  // namespace
