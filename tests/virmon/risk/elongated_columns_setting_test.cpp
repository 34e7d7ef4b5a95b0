// The engineer's value of ElongatedColumnsAsWalls in the settings store
// reaches the risky-building column check: on the demo's 25 x 200 cm corner
// column (the column variety of the risky-building variant) with its wall
// mark taken off, 200 >= 5 x 25 makes it wall-like along its second
// dimension (mark 2) when the value is 1, the default; with 0 it stays an
// ordinary column; and a mark once given stays for the next run after the
// value is switched to 0.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/risk/risky_demo_project.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

constexpr std::int32_t Corner = 1;  // the variety's wall-like column

class ElongatedColumnsSetting : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str()); }
    void TearDown() override {
        Close();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    static void Store(const char* value) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (value != nullptr) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ElongatedColumnsAsWalls", value);
        model::LoadNamedSettingsFromStore();
    }
    // Whether the corner column's detail line in the report calls it a wall.
    static bool CheckedAsWall() {
        ReportLineList report;
        WriteRiskyBuildingReport(report, RiskyReportInputsOfProject(), nullptr);
        const std::string label = "\xA1" + common::ElementLetter("S") +
                                  (common::ElementName(model::Model.ColumnTable[Corner].Number, model::Model.ColumnDivisor) + "      ").substr(0, 6) +
                                  "\xA1-X\xA1";
        for (std::size_t i = 0; i + 4 < report.lines.size(); ++i)
            if (report.lines[i].first.rfind(label, 0) == 0) return report.lines[i + 4].first.find("S.WALL") != std::string::npos;
        ADD_FAILURE() << "no rows of the corner column";
        return false;
    }
};

TEST_F(ElongatedColumnsSetting, TheStoredValueDecidesAnElongatedColumnsClass) {
    const struct {
        const char* stored;  // nullptr: nothing stored, the default 1
        bool wall;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "none");
        Store(c.stored);
        ASSERT_TRUE(Open("TBDY2018", 1, 0, "--column-variety"));
        ASSERT_EQ(model::Model.ColumnTable[Corner].SizeX, 25);
        ASSERT_EQ(model::Model.ColumnTable[Corner].SizeY, 200);
        model::PreparedMembers.Columns[Corner].WallDirection = 0;  // no mark of its own
        EXPECT_EQ(CheckedAsWall(), c.wall);
        EXPECT_EQ(model::PreparedMembers.Columns[Corner].WallDirection, c.wall ? 2 : 0);
        Close();
    }
}

TEST_F(ElongatedColumnsSetting, AMarkOnceGivenStaysWhenTheValueIsSwitchedOff) {
    Store("1");
    ASSERT_TRUE(Open("TBDY2018", 1, 0, "--column-variety"));
    model::PreparedMembers.Columns[Corner].WallDirection = 0;
    EXPECT_TRUE(CheckedAsWall());
    Store("0");
    EXPECT_TRUE(CheckedAsWall());
    EXPECT_EQ(model::PreparedMembers.Columns[Corner].WallDirection, 2);
}

}  // namespace
}  // namespace virmon
