// The stirrup rule diameter of a wall with a mesh web, the panel's slider
// width and the end of the web menu after a mesh.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/rebar_rules_state.h"
#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/rebar_edit/column_editor_setup.h"
#include "virmon/rebar_edit/column_menus.h"

namespace virmon {
namespace {

class ColumnMenuRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();  // 8 ... 32 mm, the 12 mm row is row 3
        common::MeshEntry& m = common::RebarRules.MeshLibrary[1];
        m.MeshName = "Q257      ";
        m.MeshSpacing1 = m.MeshSpacing2 = 150;
        m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
        m.MeshDiameter1 = m.MeshDiameter2 = 5;
        common::RebarRules.MeshCount = 1;
        e = ColumnEditorState{};
        e.CurrentMemberKind = 3;
        e.SectionKindNow = 1;
        e.EditHeightCm = 300;
        e.EditLegs[0] = 2;
        e.Options.DiameterFactor = 8;
        e.Options.MidSpacingDefaultMax = 20;
        e.Options.DenseSpacingDefaultMax = 10;
        e.Options.WallSpacingMax = 25;
    }
    void TearDown() override { common::RebarRules = common::RebarRuleState{}; }
    ColumnEditorState e;
    MenuInput in;
};

// A wall with 16 mm end bars, k = 8. With a mesh web (code 10001) the code is
// no diameter below the end bars, so the end bars give the rule: dL = 16,
// Lk = Int(8 x 16/10 + 0.1) = 12 and D = min(10, 12) = 10. A 14 mm bar web
// gives dL = 14, Lk = Int(11.3) = 11, D = 10. A 10 mm web (below 12, and
// below the end bars) leaves the 12 mm row: Lk = Int(9.7) = 9, D = 9. 28 mm
// end bars over a 22 mm web: dL 22, Lk 17, D 10.
TEST_F(ColumnMenuRulesTest, WallRuleDiameterWithAMeshWebIsTheEndBars) {
    in.WallDirection = 1;
    e.EditIsWall = 1;
    e.EditMinDim = 25;
    e.EditTieDia = 8, e.EditTieSpacing = 15, e.EditTieDenseSpacing = 0;
    struct Case {
        float main, web;
        std::int32_t dL, D;
    };
    for (const Case c : {Case{16, 10001, 16, 10}, Case{16, 14, 14, 10}, Case{16, 10, 12, 9}, Case{28, 22, 22, 10}}) {
        e.EditMainDia = c.main, e.EditWebDia = c.web;
        const AssignmentMenu m = BuildAssignmentMenu(e, 2, in);
        EXPECT_EQ(e.EditMinBarDia, c.dL) << c.main << "/" << c.web;
        EXPECT_EQ(m.Slider1.Small, c.D) << c.main << "/" << c.web;
        EXPECT_EQ(m.Slider2.Small, c.D) << c.main << "/" << c.web;
    }
}

// A panel with a mesh takes the mesh's wire (5 mm) as its rule diameter, not
// its code: Lk = Int(8 x 5/10 + 0.1) = 4 and D = min(10, 4) = 4.
TEST_F(ColumnMenuRulesTest, PanelRuleDiameterIsTheMeshWire) {
    e.CurrentMemberKind = 2;
    e.EditMinDim = 20;
    e.EditTieDia = 8, e.EditTieSpacing = 15;
    e.EditMainDia = 16, e.EditWebDia = 10001;
    e.MeshDia1 = 5;
    const AssignmentMenu m = BuildAssignmentMenu(e, 2, in);
    EXPECT_EQ(e.EditMinBarDia, 5);
    EXPECT_EQ(m.Slider1.Small, 4);
}

// The panel's one slider is narrowed to 230 px on a screen below 1000 px and
// keeps its width (0) on a wider one.
TEST_F(ColumnMenuRulesTest, PanelSliderKeepsItsWidthOnAWideScreen) {
    e.CurrentMemberKind = 2;
    e.EditMinDim = 20;
    e.EditTieDia = 8, e.EditTieSpacing = 15;
    e.EditMainDia = 16, e.EditWebDia = 12;
    for (const auto& [screen, width] : {std::pair{999, 230}, std::pair{1000, 0}, std::pair{1280, 0}}) {
        in.ScreenWidth = screen;
        const AssignmentMenu m = BuildAssignmentMenu(e, 2, in);
        EXPECT_TRUE(m.Slider1.Visible);
        EXPECT_EQ(m.Slider1.Width, width) << screen;
        EXPECT_EQ(m.Slider1.Left, 220);
        EXPECT_EQ(m.Slider1.Top, 180);
    }
}

// The web menu of a wall that takes its mesh from the list ends with the mesh
// row selected: no tied-bar spacing text. With bars, or with the mesh list
// out of use, the text follows: Smax = rnd(25 x 8/10) = 20, S = 10; two end
// bars, n = max(1, 1 - 1) = 1, no end zone: rnd((0 - 3)/1) < 10; no web bars,
// nw = 1: rnd((30 - 0)/1) = 30 > 20.
TEST_F(ColumnMenuRulesTest, MeshWebEndsTheMenuWithoutTheTiedBarText) {
    in.WallDirection = 1;
    e.EditIsWall = 1;
    e.EditMainCount = 2, e.EditMainDia = 16;
    e.EditShortDim = 30, e.EditLongDim = 30;
    e.Options.ColumnCover = 3;
    e.Options.TieRuleMinDimension = 30;
    e.Options.TieSpacingFactor = 25;
    e.EditTieDia = 8;
    e.WebLength = 200;
    struct Case {
        float web;
        float meshOption;
        const char* text;
    };
    for (const Case c : {Case{10001, 1, ""}, Case{10, 1, "S=30cm > Smax=25\xD7" "0.8=20cm"},
                         Case{10001, 0, "S=30cm > Smax=25\xD7" "0.8=20cm"}}) {
        e.EditWebDia = c.web;
        e.Options.WallMeshOption = c.meshOption;
        const AssignmentMenu m = BuildAssignmentMenu(e, 3, in);
        EXPECT_EQ(m.TiedBarText, c.text) << c.web << " " << c.meshOption;
        EXPECT_EQ(m.MeshName, c.web > 10000 ? "Q257" : "");
    }
}

}  // namespace
}  // namespace virmon
