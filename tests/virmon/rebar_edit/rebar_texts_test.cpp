// The provided areas and check texts of the column editor worked out from
// the editor state: the stirrup rows of the dense and middle zones, the wall
// shear demand text, the confinement legs, the minimum-sum strip and the
// panel's mesh web line.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/rebar_texts.h"

namespace virmon {
namespace {

class RebarTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        english = common::Language.EnglishFlag;
        common::Language.EnglishFlag = 1;
        saved = common::RebarRules;
        Reset();
    }
    void Reset() {
        e = ColumnEditorState{};
        e.CurrentMemberKind = 3;
        e.SectionKindNow = 1;
        e.EditTieDia = 10;
        e.EditHeightCm = 300;
        e.EditMainCount = 4, e.EditMainDia = 16;
        e.EditWebCount = 4, e.EditWebDia = 14;
        m = MemberTextInput{};
        m.ZurSwitch = true;  // no maximum-ratio text in these cases
    }
    void TearDown() override {
        common::Language.EnglishFlag = english;
        common::RebarRules = saved;
    }
    const EditorLabel* Label(const EditorTexts& t, std::int32_t line) {
        for (const EditorLabel& l : t.Labels)
            if (l.Line == line) return &l;
        return nullptr;
    }
    const EditorCheckText* CheckAt(const EditorTexts& t, int x, int y) {
        for (const EditorCheckText& c : t.Checks)
            if (c.X == x && c.Y == y && !c.Text.empty()) return &c;
        return nullptr;
    }
    decltype(common::Language.EnglishFlag) english{};
    common::RebarRuleState saved;
    ColumnEditorState e;
    MemberTextInput m;
};

// 240 cm column 40 x 40, rigid zones 50, So 20, Sc 10, no lap zone:
// conf = max(240/6, 50, 40, 40) = 50; 2*50 + 50 = 150 <= 240, so top = 50 + 50
// = 100, bottom 50, middle 240 - 150 = 90: RoundUp(90/20) = 5 middle and
// RoundUp(150/10) = 15 dense rows. With L = G: 20 * 10²/127.3 = 15.711.
// Equal spacings 20/20 leave the joint zone only: RoundUp(50/20) +
// RoundUp(190/20) = 3 + 10 = 13 rows = 10.212. No dense spacing: RoundUp(240/20) = 12 rows
// = 9.427.
TEST_F(RebarTextsTest, StirrupRowsOfTheDenseAndMiddleZones) {
    struct Case {
        float so, sc;
        double rows;
        const char* text;
    };
    for (const Case c : {Case{20, 10, 20, "Stirr.:\xF8" "10/20/10^Ask= 15.71"}, Case{20, 20, 13, "Stirr.:\xF8" "10/20/20^Ask= 10.21"},
                         Case{20, 0, 12, "Stirr.:\xF8" "10/20^Ask=  9.43"}}) {
        e.EditHeightCm = 240;
        e.EditTieSpacing = c.so, e.EditTieDenseSpacing = c.sc;
        m.Bx = m.By = 40;
        m.RigidZoneX = m.RigidZoneY = 50;
        m.L = m.G = 160;
        const EditorTexts t = ComputeEditorTexts(e, m);
        EXPECT_NEAR(e.EditTieProvided, c.rows * 100 / 127.3, 1e-4) << c.so << "/" << c.sc;
        const EditorLabel* l = Label(t, 2);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Text, c.text);
        EXPECT_EQ(l->Left, 185);
    }
}

// A wall 300 cm high, G 300, L 200 at Sw 20 and no end-zone legs:
// 300/300 * (200/20) * 10²/127.3 = 7.855 cm². A shear demand AswP of the same
// area counts as short (red, "<"); one below it passes (light blue).
TEST_F(RebarTextsTest, WallShearDemandAtEqualityIsShort) {
    const float provided = static_cast<float>(300.0 / 300.0 * (200.0 / 20.0) * (100.0 / 127.3));
    struct Case {
        float asw;
        const char* text;
        int colour;
    };
    for (const Case c : {Case{provided, "Ask < AswP=7.86", 4}, Case{7.85f, "Ask > AswP=7.85", 9}}) {
        m.WallDirection = 1;
        e.EditIsWall = 1;
        e.EditTieSpacing = 20, e.EditTieDenseSpacing = 0;
        e.EditTieRequired = 5;
        e.AswRequired = c.asw;
        m.Bx = 300, m.By = 25;
        m.L = 200, m.Le = 0, m.G = 300;
        const EditorTexts t = ComputeEditorTexts(e, m);
        EXPECT_FLOAT_EQ(e.EditTieProvided, provided);
        const EditorCheckText* k = CheckAt(t, 195, 99);
        ASSERT_NE(k, nullptr) << c.asw;
        EXPECT_EQ(k->Text, c.text);
        EXPECT_EQ(k->Colour, c.colour);
    }
}

// Column 30 x 60 (b < h): limits X = webs + 2 = 6, Y = mains = 4. Cover 4:
// ds = 2.5, cores 25 and 55. Sc 10, rho 0.01: AshX = 10*55*0.01 = 5.5, AshY =
// 2.5; one 10 mm leg 3.14*100/400 = 0.785: 8 and 4 legs asked. Two legs each
// are raised to 6 (4 X tie bars) and 4 (2 Y tie bars); 6 < 8 stays short.
// AX = 0.00785*100*6 = 4.71 < 0.98*5.5 = 5.39 fails the area test, which
// names the wrapping only under the strict rules (bit 1 or 4).
// rho 0.002: AshX 1.1 -> 2 legs, AshY 0.5 -> 1: the two legs pass.
// A square column with no edge direction has limits 0: nothing is raised.
TEST_F(RebarTextsTest, ConfinementRaisesTheTieBars) {
    struct Case {
        double bx, by;
        float rho;
        std::int32_t rules;
        std::int32_t barsX, barsY;
        const char* text;
        int colour;
    };
    const Case cases[] = {
        {30, 60, 0.01f, 0, 4, 2, "Insufficient stirrup area Ash < Asw \xF1", 14},
        {30, 60, 0.01f, 1, 4, 2, "Insufficient wrapping stirrup Ash < Asw \xF1", 14},
        {30, 60, 0.01f, 4, 4, 2, "Insufficient wrapping stirrup Ash < Asw \xF1", 14},
        {30, 60, 0.002f, 1, 0, 0, "Ash > Asw \xF2", 10},
        {40, 40, 0.01f, 0, 0, 0, "Insufficient stirrup area Ash < Asw \xF1", 14},
    };
    for (const Case& c : cases) {
        Reset();
        e.Options.ColumnCover = 4;
        e.EditTieSpacing = 10, e.EditTieDenseSpacing = 10;
        e.AswRequired = c.rho;
        m.Bx = c.bx, m.By = c.by;
        m.L = m.G = 100;
        m.ConfinementRules = c.rules;
        const EditorTexts t = ComputeEditorTexts(e, m);
        EXPECT_EQ(e.EditTieBarsX, c.barsX) << c.bx << "x" << c.by << " " << c.rho << " " << c.rules;
        EXPECT_EQ(e.EditTieBarsY, c.barsY) << c.bx << "x" << c.by << " " << c.rho << " " << c.rules;
        EXPECT_EQ(e.ConfinementShown, 1);
        const EditorCheckText* k = CheckAt(t, 240, 215);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Text, c.text);
        EXPECT_EQ(k->Colour, c.colour);
        EXPECT_EQ(k->StripX1, 240);
        EXPECT_EQ(k->StripY2, 227);
    }
}

// An outline section clears both strips before its sum text: (240, 140)-
// (550, 160), then (238, 138)-(450, 158). A wall with line 2 selected writes
// no sum text and keeps its web area: the wall counts 2 x Int(4/2) = 4 main
// bars, 4 x 16²/127.3 + 4 x 14²/127.3 = 14.203.
TEST_F(RebarTextsTest, OutlineSectionClearsBothSumStrips) {
    m.WallDirection = 1;
    e.EditIsWall = 1;
    e.EditTieSpacing = 20;
    m.Bx = 300, m.By = 25;
    m.L = 200, m.G = 300;
    m.EditorGroup = 2;
    const EditorTexts t = ComputeEditorTexts(e, m);
    bool wide = false, narrow = false;
    int wideAt = -1, narrowAt = -1;
    for (int i = 0; i < static_cast<int>(t.Checks.size()); ++i) {
        const EditorCheckText& c = t.Checks[static_cast<std::size_t>(i)];
        if (c.StripX1 == 240 && c.StripY1 == 140 && c.StripX2 == 550 && c.StripY2 == 160) wide = true, wideAt = i;
        if (c.StripX1 == 238 && c.StripY1 == 138 && c.StripX2 == 450 && c.StripY2 == 158) {
            narrow = true, narrowAt = i;
            EXPECT_EQ(c.Text, "");
        }
    }
    EXPECT_TRUE(wide);
    EXPECT_TRUE(narrow);
    EXPECT_LT(wideAt, narrowAt);
    EXPECT_NEAR(e.EditWebProvided, (4 * 256 + 4 * 196) / 127.3, 1e-4);
}

// A panel with a mesh web: 5 mm wires, double at 150 mm vertically, single
// at 150 mm horizontally, library areas 2.62 and 1.31. Web 365 cm, 20 cm
// thick, 10 cm² asked: EditWebCount = rnd(365/15) = 24; Rw = max(100 * 10 /
// 365 = 2.740, 0.0025 * 50 * 20 = 2.5) = 2.740. The line quotes Rw; the
// panel compares the library's 2.62 with it. Thicker, 30 cm: Wmin = 3.75
// governs.
TEST_F(RebarTextsTest, PanelMeshWebLineQuotesTheRequiredAreaPerMetre) {
    common::RebarRules.MeshCount = 1;
    common::MeshEntry& row = common::RebarRules.MeshLibrary[1];
    row = common::MeshEntry{};
    row.MeshName = "R262";
    row.MeshSpacing1 = row.MeshSpacing2 = 150;
    row.BarsPerPlace1 = 2, row.BarsPerPlace2 = 1;
    row.MeshDiameter1 = row.MeshDiameter2 = 5;
    row.V9 = 2.62f, row.V10 = 1.31f;
    struct Case {
        double thickness;
        double rw;
        const char* text;
    };
    for (const Case c : {Case{20, 1000.0 / 365, "Vert.:24\xF8" "5d/15^As=  2.74cm\xB2/m"},
                         Case{30, 3.75, "Vert.:24\xF8" "5d/15^As=  3.75cm\xB2/m"}}) {
        Reset();
        e.CurrentMemberKind = 2;
        e.EditWebDia = 10001;
        e.WebLength = 365;
        e.EditWebRequired = 10;
        e.EditTieSpacing = 20;
        m.PanelThickness = c.thickness;
        const EditorTexts t = ComputeEditorTexts(e, m);
        EXPECT_FLOAT_EQ(e.EditWebCount, 24);
        const EditorLabel* l = Label(t, 3);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Text, c.text);
        EXPECT_NEAR(l->Required, c.rw, 1e-4);
        EXPECT_NEAR(l->Provided, 2.62, 1e-6);
        EXPECT_EQ(l->Left, 3);
    }
}

}  // namespace
}  // namespace virmon
