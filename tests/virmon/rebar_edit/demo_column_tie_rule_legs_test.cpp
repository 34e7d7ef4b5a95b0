// The column editor on the default demo: the stirrup text's hoop factor
// takes the leg counts the column tie rule gives at opening, read from the
// demo's own records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

class DemoColumnTieRuleLegs : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    std::string base;

    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        base = model::Paths.ProjectBasePath;
        model::ResultFiles = model::ResultFileState{};
        model::OpenSlabAndLoadFiles(base);
        ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(base);
        model::OpenPanelFiles(base);
        model::InvalidatePmxIndex();
        model::RefreshHelperCopies();
        MainState = MainWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        model::LoadBarTables();
        model::RefreshHelperCopies();
        RebarScreen = RebarScreenState{};
        ColumnEditor = ColumnEditorState{};
    }
    void TearDown() override {
        CloseTool2C();
        rt::Files.CloseAll();
        common::Materials = common::MaterialState{};
        common::RebarRules = common::RebarRuleState{};
        model::BarLibraries = model::BarLibraryState{};
        ColumnBars = ColumnBarState{};
    }
};

// Demo column 1: 30 x 30, 3.0 m, three Ø14 main bars a face, no web bars,
// Ø8 ties at 15/10, shear steel 18.0, no tie-area demand; cover 3, ties at
// most 25 diameters (20 cm) and 25 cm. With the edge direction 2 and one
// hoop each way (code 11):
// Tie rule: 3 bars on the x faces, 2 on the y faces; core 28, at 0.785,
// confinement RoundUp(28·10·0.002/0.785) = 1 each way; zones: lc = max(50,
// 30, 30) = 50, lz = 100, S = 200/30·0.785/15 + 100/30·0.785/10 = 0.6106,
// shear RoundUp(18/S/28) = 2 each way; the 3 bars at pitch (30 − 6 + 2)/2 =
// 13 over 20 take one cross-tie: legs across B 2, across H 3.
// Tie layout: floor((30 − 6 + 3)/20) + 2 = 3 each way (kept: no demand).
// Hoop legs 2·1 + 2 = 4: rX = 4/2 = 2, rY = 4/3; b = h takes the larger, 2
// (the layout's 3 and 3 would give 4/3).
// Stirrups: conf = max(300/6, 50, 30, 30) = 50, middle 200: RoundUp(200/15)
// + RoundUp(100/10) = 24 rows of 0.64/1.273 cm² over L/G = 27·3/30 = 2.7
// legs: 24 · 0.50275 · 2.7 · 2 = 65.156.
TEST_F(DemoColumnTieRuleLegs, HoopFactorOverTheTieRuleLegsOfADemoColumn) {
    VR r;
    ASSERT_TRUE(ReadEditorRecord(model::VerticalRebarFileNo, 1, r));
    ASSERT_EQ(model::Model.ColumnTable[1].SizeX, 30);
    ASSERT_EQ(model::Model.ColumnTable[1].SizeY, 30);
    r.Set(VR::LayoutSide, std::int16_t{2});
    r.Set(VR::TieLegCode, std::int16_t{11});
    ASSERT_TRUE(WriteEditorRecord(model::VerticalRebarFileNo, 1, r));
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    ASSERT_TRUE(Tool2CLoaded());
    EXPECT_EQ(ColumnEditor.TieRuleLegsX, 2);
    EXPECT_EQ(ColumnEditor.TieRuleLegsY, 3);
    const MemberTextInput m = MemberTextInputOf(ColumnEditor);
    EXPECT_EQ(m.LegCountX, 3);
    EXPECT_EQ(m.LegCountY, 3);
    EXPECT_EQ(ColumnEditor.EditHoops1, 1);
    EXPECT_EQ(ColumnEditor.EditHoops2, 1);
    EXPECT_FLOAT_EQ(ColumnEditor.EditHeightCm, 300);
    ComputeEditorTexts(ColumnEditor, m);
    EXPECT_NEAR(ColumnEditor.EditTieProvided, 24 * 64 / 127.3 * 2.7 * 2, 1e-3);
}

}  // namespace
}  // namespace virmon
