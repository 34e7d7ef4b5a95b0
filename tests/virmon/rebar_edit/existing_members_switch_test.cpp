// The wall ratio 5 of an existing member: the column editor's section data
// and the column sheet's bar layout take the project's existing-building bit
// and its existing-members switch (header value 9.9 of the project text), and
// agree on the same member.

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

class ExistingMembersSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
        keptOptions = MemberBars.Options;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
        MemberBars.Options = keptOptions;
        model::Model.OptionBit1 = 0;
        model::Model.Setting9_9 = 0;
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::ResultFiles.ExistingRebarMode = 0;
        ColumnSheet = ColumnSheetState{};
        ColumnEditor = ColumnEditorState{};
        ColumnBars = ColumnBarState{};
        common::Materials = common::MaterialState{};
    }
    testing_support::TempFolder store;
    VerticalDesignOptions keptOptions;
};

// 30 x 150 of its own material set, its existing bars shown, the options'
// wall ratio 6: 30 x 6 = 180 > 150 is a column, but with the existing-building
// bit and the switch both 1 the ratio is 5 and 30 x 5 = 150 <= 150 a wall
// along the second dimension. The sheet then lays the existing member's end
// zones of max(20, t / 10 = 3) = 20 cm, a web of 150 - 2 x 20 = 110 cm; as a
// column its web is the shorter side, 30 cm.
TEST_F(ExistingMembersSwitchTest, EditorAndColumnSheetAgreeOnAnExistingMember) {
    struct Case {
        std::int32_t bit1;
        const char* stored;
        bool wall;
    } const cases[] = {{1, "1", true}, {1, "0", false}, {0, "1", false}};
    for (const Case& c : cases) {
        model::Model.Setting9_9 = std::atoi(c.stored);
        model::Model.OptionBit1 = c.bit1;
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::Model.ColumnTable[1].SizeX = 30;
        model::Model.ColumnTable[1].SizeY = 150;
        model::Model.ColumnTable[1].MaterialNumber = 2;
        model::ResultFiles.ExistingRebarMode = 1;
        model::WorkBuffers.Vertical[0] = model::VerticalMemberRecord{};

        // The column sheet, with the design values as the start-up loads them.
        LoadColumnDesignValues();
        VerticalDesignOptions& o = MemberBars.Options;
        o.RetrofitProject = model::Model.OptionBit1 == 1 ? 1 : 0;
        o.WallAspectLimit = 6;
        o.EndZoneMinLength = 20, o.EndZoneThicknessFactor = 1, o.EndZoneLengthFactor = 0.1;
        o.UseCriticalHeight = 0;
        ColumnSheet = ColumnSheetState{};
        ColumnSheet.ExistingBarsShown = 1;
        model::VerticalRebarRecord bars;
        bars.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{8});
        bars.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
        bars.Set(model::VerticalRebarRecord::TieDiameter, std::int16_t{8});
        const BarLayoutInput sheet = BarLayoutInputOf(1, 0, model::WorkBuffers.Vertical[0], bars);
        EXPECT_EQ(sheet.ExistingProject && sheet.OwnMaterialSet, c.wall) << c.bit1 << c.stored;
        ColumnBars = ColumnBarState{};
        LayOutDesignBars(sheet);
        EXPECT_DOUBLE_EQ(ColumnBars.MeshWebLength, c.wall ? 110 : 30) << c.bit1 << c.stored;

        // The column editor's section data of the same member.
        const SectionDataInput in = SectionDataInputOf(1, 1);
        EXPECT_EQ(in.ZurWallRule, c.wall) << c.bit1 << c.stored;
        ColumnEditor = ColumnEditorState{};
        ColumnEditorOptions& e = ColumnEditor.Options;
        e.ColumnCover = 2.5, e.MinClearSpacing = 2.5, e.WallAspectLimit = 6;
        e.EndZoneMinLength = 20, e.EndZoneThicknessFactorAbove = 1.0, e.EndZoneLengthFactorAbove = 0.1;
        e.TieSpacingFactor = 20;
        ColumnEditor.EditTieDia = 8;
        ColumnEditor.EditMainCount = 4, ColumnEditor.EditMainDia = 16;
        ColumnEditor.EditWebCount = 4, ColumnEditor.EditWebDia = 10;
        SectionDataInput lay = in;
        lay.StoredWallDirection = -1;  // the record names no direction
        ColumnBars = ColumnBarState{};
        LayOutSectionData(lay, ColumnEditor);
        EXPECT_EQ(ColumnEditor.EditIsWall, c.wall ? 1 : 0) << c.bit1 << c.stored;
    }
}

}  // namespace
}  // namespace virmon
