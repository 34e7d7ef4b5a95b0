// The ZUR wrap choice of the column and panel editors follows the project's
// packed analysis setting (value 1 the switch, value 2 the block) and the
// product count of the ZUR library; the usage word of the library plays no
// part in it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include <tuple>
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/zur_choice.h"
#include "support/environment.h"

namespace virmon {
namespace {

class ZurChoiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        model::Model.OptionBit1 = model::Model.OptionBit2 = 0;
        model::Model.Setting9_9 = 0;
        model::BarLibraries = model::BarLibraryState{};
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::ResultFiles.ExistingRebarMode = 0;
    }
    static void Project(std::int32_t bit1, std::int32_t bit2, std::int32_t products, std::int32_t usage) {
        model::Model.OptionBit1 = bit1;
        model::Model.OptionBit2 = bit2;
        model::BarLibraries.ZurCount = products;
        model::BarLibraries.ZurUsageMask = usage;
    }
};

TEST_F(ZurChoiceTest, OfferedByTheProjectsSwitchTimesTheProductsWithoutTheBlock) {
    struct Case {
        std::int32_t bit1, bit2, products, usage;
        std::int32_t zurSwitch;
        bool offered;
    } cases[] = {
        {1, 0, 2, 0, 1, true},   // an existing building, the library's usage word clear
        {0, 0, 2, 1, 0, false},  // a new building, whatever the library's word says
        {1, 1, 2, 1, 1, false},  // blocked
        {1, 0, 0, 1, 1, false},  // no product: 1 x 0 = 0
    };
    for (const Case& c : cases) {
        Project(c.bit1, c.bit2, c.products, c.usage);
        EXPECT_EQ(ZurSwitch(), c.zurSwitch) << c.bit1 << c.bit2 << c.products << c.usage;
        EXPECT_EQ(ZurOffered(), c.offered) << c.bit1 << c.bit2 << c.products << c.usage;
    }
}

// The maximum-ratio check is left out while the switch is 1, also when the
// block or a library without products keeps the ZUR lists away.
TEST_F(ZurChoiceTest, TheTextsTakeTheSwitchNotTheOffer) {
    ColumnEditorState e;
    e.CurrentMemberKind = 2;
    for (const auto& [bit1, bit2, products, usage, expected] :
         {std::tuple{1, 1, 2, 1, true}, std::tuple{1, 0, 0, 1, true}, std::tuple{0, 0, 2, 1, false}}) {
        Project(bit1, bit2, products, usage);
        EXPECT_EQ(MemberTextInputOf(e).ZurSwitch, expected) << bit1 << bit2 << products;
    }
}

// The wall-ratio rule: the project's switch times its wall-ratio rule switch
// (header value 9.9 of the project text).
// A 30 x 150 section of its own material class with the existing bars: with
// both at 1 the ratio is 5.0 and 30 x 5 = 150 <= 150 makes it a wall along Y
// (turned a quarter); else the limit 6 (30 x 6 = 180 > 150) leaves a column.
// The member's record names no wall direction.
TEST_F(ZurChoiceTest, WallRatioRuleTakesTheProjectsSwitchAndItsRuleSwitch) {
    const testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    model::Model.ColumnTable[1] = model::ColumnEntry{};
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 150;
    model::Model.ColumnTable[1].MaterialNumber = 2;
    model::ResultFiles.ExistingRebarMode = 1;
    struct Case {
        std::int32_t bit1, usage;
        const char* rule;
        bool wall;
    } cases[] = {{1, 0, "1", true}, {0, 1, "1", false}, {1, 1, "0", false}};
    for (const Case& c : cases) {
        Project(c.bit1, 0, 0, c.usage);
        model::Model.Setting9_9 = c.rule[0] - '0';
        const SectionDataInput in = SectionDataInputOf(1, 1);
        EXPECT_EQ(in.ZurWallRule, c.wall) << c.bit1 << c.rule;
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        ColumnEditorOptions& o = ColumnEditor.Options;
        o.ColumnCover = 2.5, o.MinClearSpacing = 2.5, o.WallAspectLimit = 6;
        o.EndZoneMinLength = 20, o.EndZoneThicknessFactorAbove = 1.0, o.EndZoneLengthFactorAbove = 0.1;
        o.TieSpacingFactor = 20;
        ColumnEditor.EditTieDia = 8;
        ColumnEditor.EditMainCount = 4, ColumnEditor.EditMainDia = 16;
        ColumnEditor.EditWebCount = 4, ColumnEditor.EditWebDia = 10;
        // A record naming no direction (negative) leaves the size test's answer.
        SectionDataInput lay = in;
        lay.StoredWallDirection = -1;
        LayOutSectionData(lay, ColumnEditor);
        EXPECT_EQ(ColumnEditor.EditIsWall, c.wall ? 1 : 0) << c.bit1 << c.rule;
        EXPECT_EQ(ColumnEditor.EditLegs[1], c.wall ? 1 : 0) << c.bit1 << c.rule;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    ColumnEditor = ColumnEditorState{};
    ColumnBars = ColumnBarState{};
}

}  // namespace
}  // namespace virmon
