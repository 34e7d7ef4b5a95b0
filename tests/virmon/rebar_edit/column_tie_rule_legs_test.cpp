// The stirrup text of the column editor raises the provided area by the
// hoops' legs over the leg counts the column tie rule gave when the editor
// opened, not over the spacing counts of the tie layout.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class ColumnTieRuleLegsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();
        auto& v = model::Options.Value;
        saved = {v[12][1], v[12][8], v[22][1]};
        v[12][1] = 3;   // cover
        v[12][8] = 12;  // tie spacing at most 12 tie diameters
        v[22][1] = 25;  // and at most 25 cm
        model::Model.ColumnDivisor = 1000;
        model::Model.ColumnCount = model::Model.ColumnTotal = 1;
        model::Model.NodeTable[1].Kind = 1;
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::Model.ColumnTable[1].Number = 2001;
        model::Model.ColumnTable[1].SizeX = 40, model::Model.ColumnTable[1].SizeY = 60;
        VM m;
        m.Set(VM::Height, 3.0f);
        VR r;
        r.Set(VR::CaseSteelAreaX(1), 12.0f);
        r.Set(VR::CaseSteelAreaY(1), 4.0f);
        r.Set(VR::ShearSteelArea, 2.0f);
        r.Set(VR::MainBarCount, std::int16_t{3});
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        r.Set(VR::WebBarCount, std::int16_t{2});
        r.Set(VR::WebBarCode, std::int16_t{14});
        r.Set(VR::TieDiameter, std::int16_t{8});
        r.Set(VR::TieSpacing, std::int16_t{15});
        r.Set(VR::TieSpacingConfined, std::int16_t{10});
        r.Set(VR::TieLegCode, std::int16_t{20});  // two hoops along the long side
        colPath = dir.Write("P.COL", std::string(reinterpret_cast<const char*>(m.data()), VM::Size));
        smxPath = dir.Write("P.SMX", std::string(reinterpret_cast<const char*>(r.data()), VR::Size));
        rt::Open(model::ColumnFileNo, colPath, rt::OpenMode::Random, VM::Size);
        rt::Open(model::VerticalRebarFileNo, smxPath, rt::OpenMode::Random, VR::Size);
        ColumnEditor = ColumnEditorState{};
        RebarScreen = RebarScreenState{};
        MainState.CurrentMemberKind = 3;
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 860;
    }
    void TearDown() override {
        CloseTool2C();
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
        auto& v = model::Options.Value;
        v[12][1] = saved[0], v[12][8] = saved[1], v[22][1] = saved[2];
    }
    testing_support::TempFolder dir;
    std::string colPath, smxPath;
    std::array<double, 3> saved{};
};

// 40 x 60, cover 3, Ø8 ties at 15/10, 3 main bars on each 40 cm face and
// 2 web bars, shear steel 2.0, no tie-area demand.
// Tie rule: core 38 x 58, at = max(3.14·0.64/4, 0.785) = 0.785, confinement
// RoundUp(58·10·0.002/0.785) = 2 and RoundUp(38·10·0.002/0.785) = 1; the
// member height falls back to 0.5 m, so there are no end zones and the shear
// asks RoundUp(2/S/38) = 2, RoundUp(2/S/58) = 1 with S = 50/60·0.785/15.
// The held-bar distance a = 12·0.8 = 9.6 cm: 4 bars per 60 cm face at pitch
// (60 − 6 + 2)/3 = 18.7 add 2 cross-ties, 3 per 40 cm face at 18 add 1:
// legs across B 2 + 2 = 4, across H 2 + 1 = 3.
// Tie layout: spacing 9.6, counts floor((60 − 6 + 3)/9.6) + 2 = 7 and
// floor((40 − 6 + 3)/9.6) + 2 = 5; with no demand the layout keeps them.
// b < h, so the factor is rY with 2 hoops: (2·2 + 2)/3 = 2 (the layout's 5
// would give 6/5 = 1.2).
// Provided: height 100 (no levels), conf = max(100/6, 50, 40, 60) = 60 and
// 2·60 + 50 > 100, so RoundUp(100/15) = 7 rows of L/G = 57·5/60 = 4.75 legs
// of 0.64/1.273 cm²: 7 · 0.50275 · 4.75 · 2 = 33.433.
TEST_F(ColumnTieRuleLegsTest, StirrupFactorUsesTheTieRuleLegsKeptAtOpening) {
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    ASSERT_TRUE(Tool2CLoaded());
    EXPECT_EQ(ColumnEditor.TieRuleLegsX, 4);
    EXPECT_EQ(ColumnEditor.TieRuleLegsY, 3);
    const MemberTextInput m = MemberTextInputOf(ColumnEditor);
    EXPECT_EQ(m.TieLayoutLegsX, 4);
    EXPECT_EQ(m.TieLayoutLegsY, 3);
    EXPECT_EQ(m.LegCountX, 7);
    EXPECT_EQ(m.LegCountY, 5);
    EXPECT_DOUBLE_EQ(m.L, 285);
    EXPECT_DOUBLE_EQ(m.G, 60);
    ASSERT_FLOAT_EQ(ColumnEditor.EditHeightCm, 100);
    ASSERT_EQ(ColumnEditor.EditHoops1, 2);
    ComputeEditorTexts(ColumnEditor, m);
    EXPECT_NEAR(ColumnEditor.EditTieProvided, 7 * 64 / 127.3 * 4.75 * 2, 1e-4);
}

// A wall does not ask the tie rule: no legs are kept, and the stirrup text
// keeps the layout's counts.
TEST_F(ColumnTieRuleLegsTest, AWallKeepsNoTieRuleLegs) {
    rt::Close(model::ColumnFileNo);
    VM m;
    m.Set(VM::Height, 3.0f);
    m.Set(VM::WallDirection, std::int16_t{2});
    colPath = dir.Write("W.COL", std::string(reinterpret_cast<const char*>(m.data()), VM::Size));
    rt::Open(model::ColumnFileNo, colPath, rt::OpenMode::Random, VM::Size);
    MainState.CurrentMemberNumber = 1;
    OpenColumnEditor(1);
    ASSERT_TRUE(Tool2CLoaded());
    EXPECT_EQ(ColumnEditor.TieRuleLegsX, 0);
    EXPECT_EQ(ColumnEditor.TieRuleLegsY, 0);
}

}  // namespace
}  // namespace virmon
