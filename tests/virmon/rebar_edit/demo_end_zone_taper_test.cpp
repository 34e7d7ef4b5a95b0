// The end-zone factors of a demo wall above its critical height: the
// transition switch, stored by the engineer in the settings store and read
// at start-up, makes the factors fall storey by storey from those within
// the critical height to those above it; without it they are those above.

#include <cstdint>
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
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/rebar_edit/wall_critical_height.h"
#include "support/environment.h"

namespace {

using VM = model::VerticalMemberRecord;
using H = model::WallCriticalHeightRecord;

class DemoEndZoneTaper : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str()); }
    void TearDown() override {
        rt::Files.CloseAll();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        virmon::ColumnEditor.Options = virmon::ColumnEditorOptions{};
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    void Open() {
        model::LoadNamedSettingsFromStore();
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::OpenWallCriticalHeightFile(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
    }
};

// The demo's first plan position, storey levels 0, 3, 6, 9 m, three
// storeys; the test puts the basement at 0 m and the critical height at
// 2.9 m, factors 2 / 0.2 within and 1 / 0.1 above.
//   storey 1 (its base the position's level 0): 0 - 0 < 2.9, within: 2 / 0.2;
//   storey 2 (base storey 1, 3 m): 3 >= 2.9; k: 2.9 + 0 - 0.5 = 2.4 < 3, so
//     k = 1; s - k = 1 < 4, u = min(1 + 3, 3) = 3, r = (2 - 1)/(3 - 1) = 0.5:
//     Ft = max(1, 2 - 1·0.5) = 1.5, Fl = max(0.1, 0.2 - 0.1·0.5) = 0.15;
//   storey 3 (base 6 m): r = (3 - 1)/2 = 1: Ft = max(1, 1) = 1, Fl = 0.1.
// Without the switch storeys 2 and 3 take 1 / 0.1.
TEST_F(DemoEndZoneTaper, TheStoredTransitionSwitchTapersTheFactorsAboveTheCriticalHeight) {
    const struct {
        const char* stored;  // nullptr: nothing stored, the row's default 0
        float thickness[3], length[3];
    } cases[] = {
        {nullptr, {2, 1, 1}, {0.2f, 0.1f, 0.1f}},
        {"1", {2, 1.5f, 1}, {0.2f, 0.15f, 0.1f}},
        {"0", {2, 1, 1}, {0.2f, 0.1f, 0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "EndZoneTransitionFlags", c.stored);
        Open();
        model::ProjectModel& m = model::Model;
        ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
        ASSERT_EQ(m.StoreyCount, 3);
        for (int k = 0; k <= 3; ++k) ASSERT_FLOAT_EQ(m.StoreyTable[k].Level, 3.0f * k);
        m.SeismicLoadLevel = 0;
        m.Setting7_6 = 0;
        auto& o = virmon::ColumnEditor.Options;
        o = virmon::ColumnEditorOptions{};
        o.EndZoneThicknessFactor = 2, o.EndZoneLengthFactor = 0.2f;
        o.EndZoneThicknessFactorAbove = 1, o.EndZoneLengthFactorAbove = 0.1f;
        const std::int32_t divisor = m.ColumnDivisor;
        const std::int32_t position = m.ColumnTable[1].Number % divisor;
        ASSERT_FLOAT_EQ(virmon::WallBaseLevel(position), 0);
        H hcr;
        rt::Get(model::WallCriticalHeightFileNo, position, hcr);
        hcr.Set(H::CriticalHeight, 2.9f);
        rt::Put(model::WallCriticalHeightFileNo, position, hcr);
        int seen = 0;
        for (std::int32_t col = 1; col <= m.ColumnCount; ++col) {
            if (m.ColumnTable[col].Number % divisor != position) continue;
            const std::int32_t storey = m.ColumnTable[col].Number / divisor;
            ASSERT_GE(storey, 1);
            ASSERT_LE(storey, 3);
            rt::Get(model::ColumnFileNo, col, model::WorkBuffers.Vertical[0]);
            virmon::ColumnSectionGeometry(col);
            EXPECT_FLOAT_EQ(virmon::SectionGeometry.ThicknessFactor, c.thickness[storey - 1]) << "storey " << storey;
            EXPECT_FLOAT_EQ(virmon::SectionGeometry.LengthFactor, c.length[storey - 1]) << "storey " << storey;
            ++seen;
        }
        EXPECT_EQ(seen, 3);
    }
}

}  // namespace
