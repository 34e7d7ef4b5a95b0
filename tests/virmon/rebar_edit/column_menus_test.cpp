// Assignment menus of the column, wall and panel reinforcement editor.

#include <gtest/gtest.h>

#include <string>

#include "virmon/rebar_edit/column_bar_table_fixture.h"
#include "virmon/rebar_edit/column_editor_setup.h"
#include "virmon/rebar_edit/column_menus.h"

namespace virmon {
namespace {

// Checks the three assignment menus, chosen by BuildAssignmentMenu's second argument (here 1 for
// main bars, 2 for stirrups), and the tied-bar spacing text. SetUp gives each test the bar table
// and a 300 cm rectangular column with four stirrup legs, then the test fills in the sizes and
// options its rule needs. Results come back in two ways: cells and sliders in the returned menu,
// rule texts and the failure value in the editor state passed in.
class ColumnMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_fixture::SetColumnBarTable();
        e = ColumnEditorState{};
        e.CurrentMemberKind = 3;
        e.SectionKindNow = 1;
        e.EditHeightCm = 300;
        e.EditLegs[0] = 4;
        e.Options.DiameterFactor = 8;
    }
    // Input and output at once: a build writes its message and rule results here, so they must be
    // read before the next build.
    ColumnEditorState e;
    MenuInput in;
};

TEST_F(ColumnMenusTest, SmallMiddleSpacingLowersTheFirstCellAndTheSliders) {
    e.EditMinDim = 40;
    e.EditTieDia = 8, e.EditTieSpacing = 8, e.EditTieDenseSpacing = 8;
    e.EditMainDia = 16, e.EditWebDia = 14;
    const AssignmentMenu m = BuildAssignmentMenu(e, 2, in);
    EXPECT_EQ(m.PrevCellMin, 8);
    EXPECT_FLOAT_EQ(m.Counts[1], 8);
    EXPECT_EQ(m.Slider1.Small, 8);
    EXPECT_EQ(m.Slider2.Small, 8);
    EXPECT_EQ(m.AreaMode, 2);
}

TEST_F(ColumnMenusTest, ColumnSpacingRulesOfRuleSetA) {
    e.EditMinDim = 25;
    // The divisor sets the limit 25 / 2 = 12.5 cm: the spacing of 15 is above it, the later 10
    // below.
    e.Options.MidBminDivisor = 2;
    e.EditTieDia = 8, e.EditTieSpacing = 15, e.EditTieDenseSpacing = 8;
    e.EditMainDia = 16, e.EditWebDia = 14;  // dL 14: 8 x 1.4 = 11.2 < 15
    const AssignmentMenu m = BuildAssignmentMenu(e, 2, in);
    EXPECT_NE(e.ColumnEditorMessage.find(", So>Bmin/2\xF1"), std::string::npos) << e.ColumnEditorMessage;
    // The literal is split because a hex escape takes in every hex digit after it, so "\xED14"
    // would be read as one escape. Comparing rfind from position 0 with 0 tests that the message
    // starts with this text.
    EXPECT_EQ(e.ColumnEditorMessage.rfind("So>\xED" "14\xD7" "8\xF1", 0), 0u) << e.ColumnEditorMessage;
    EXPECT_EQ(e.EditTieRuleFailed, 3);
    EXPECT_EQ(m.Slider1.Large, 11);  // min(20, Lk 11, rnd(12.5) = 12)
    // Same state, new spacing: 10 is below both 11.2 and 12.5, so the second build must also clear
    // the failure left by the first.
    e.EditTieSpacing = 10;
    BuildAssignmentMenu(e, 2, in);
    EXPECT_EQ(e.EditTieRuleFailed, 0);
    EXPECT_NE(e.ColumnEditorMessage.find(", So<Bmin/2\xF2"), std::string::npos) << e.ColumnEditorMessage;
}

// A panel's end-zone column halves its limit Bmin while its bottom stands
// lower above the rigid base than the building's height above the base over
// the critical-height divisor; without a divisor it never does.
TEST_F(ColumnMenusTest, EndZoneColumnRuleTakesTheCriticalHeightOfTheBuilding) {
    struct Case {
        float divisor;
        double bottom;  // m, base 1.0 and top storey 16.0
        const char* text;
    };
    const Case cases[] = {
        {3, 1.0, ", So>Bmin/2\xF1"},  // 0 above the base, limit 15 / 3 = 5
        {3, 5.9, ", So>Bmin/2\xF1"},  // 4.9 < 5
        {3, 6.0, ", So<Bmin\xF2"},    // 5 reaches the limit
        {0, 1.0, ", So<Bmin\xF2"},    // no divisor
    };
    for (const Case& c : cases) {
        e.Options.CriticalHeightDivisor = c.divisor;
        SetEditorBaseLimits(e, c.bottom, 16.0, 1.0);
        EXPECT_FLOAT_EQ(e.EditAboveBase, static_cast<float>(c.bottom - 1.0));
        // Without a divisor the limit equals the column's own height above the base, and a strict
        // "below" can then never hold.
        EXPECT_FLOAT_EQ(e.EditBaseLimit, c.divisor > 0 ? 5.0f : e.EditAboveBase);
        in.PanelEndZoneLink = 1;
        e.EditMinDim = 30;  // Bmin: 30 / 2 = 15 < So 20 <= 30
        e.EditTieDia = 8, e.EditTieSpacing = 20, e.EditTieDenseSpacing = 10;
        e.EditMainDia = 20, e.EditWebDia = 20;
        BuildAssignmentMenu(e, 2, in);
        EXPECT_NE(e.ColumnEditorMessage.find(c.text), std::string::npos)
            << c.divisor << " " << c.bottom << ": " << e.ColumnEditorMessage;
    }
}

TEST_F(ColumnMenusTest, WallTextsWithoutMainBarsAndWithAShearDemand) {
    in.WallDirection = 2;
    e.EditIsWall = 1;
    e.EditMinDim = 25;
    e.EditTieDia = 8, e.EditTieDenseSpacing = 10;
    struct Case {
        float so;
        const char* text;
    };
    for (const Case c : {Case{20, "Sw<25\xF2"}, Case{30, "Sw>25\xF1"}}) {
        e.EditTieSpacing = c.so;
        // Without a main bar diameter the text has no diameter part, hence the comparison of the
        // whole message.
        e.EditMainDia = 0;
        BuildAssignmentMenu(e, 2, in);
        EXPECT_EQ(e.ColumnEditorMessage, c.text);
    }
    e.EditMainDia = 16;
    e.EditTieSpacing = 20;
    // Printed with two decimals, so 3.456 shows as 3.46.
    e.AswRequired = 3.456f;
    e.EditTieRequired = 2;
    BuildAssignmentMenu(e, 2, in);
    const std::string& msg = e.ColumnEditorMessage;
    EXPECT_NE(msg.find("AswP=3.46cm\xB2"), std::string::npos) << msg;
    EXPECT_EQ(msg.rfind("Sw<\xED" "16\xD7" "8\xF2, Su<20\xF2", 0), 0u) << msg;
}

TEST_F(ColumnMenusTest, TiedBarSpacingText) {
    e.EditMainCount = 2, e.EditMainDia = 16;
    e.EditShortDim = 30, e.EditLongDim = 30;
    e.Options.ColumnCover = 3;
    e.Options.TieRuleMinDimension = 30;
    e.Options.TieSpacingFactor = 25;
    e.EditTieDia = 8;
    int colour = 0;
    // One gap between two bars: 30 - 2 x 3 = 24 cm. The limit is 25 times the 0.8 cm stirrup, 20
    // cm.
    EXPECT_EQ(TiedBarSpacingText(e, colour), "S=24cm > Smax=25\xD7" "0.8=20cm");
    EXPECT_EQ(colour, 12);
    e.EditMainCount = 4;  // three gaps of 8
    EXPECT_EQ(TiedBarSpacingText(e, colour), "S=24cm > Smax=25\xD7" "0.8=20cm");  // the long side still gives 24
    // One web bar splits the long side into two gaps of 12 cm; with the short side at 8 the larger
    // gap, 12, is reported, and the colour changes from 12 to 11.
    e.EditWebCount = 1;
    EXPECT_EQ(TiedBarSpacingText(e, colour), "S=12cm < Smax=25\xD7" "0.8=20cm");
    EXPECT_EQ(colour, 11);
    e.SectionKindNow = 3;
    EXPECT_EQ(TiedBarSpacingText(e, colour), "");
}

TEST_F(ColumnMenusTest, WallMainMenuKeepsEvenCountsAroundTheCurrentOne) {
    e.EditIsWall = 1;
    e.Options.WallEdgeCountOption = 1;
    e.EditMainCount = 7, e.EditMainDia = 16;
    const AssignmentMenu m = BuildAssignmentMenu(e, 1, in);
    // The odd count 7 goes up to 8 in the middle cell, with its even neighbours two bars away on
    // either side.
    EXPECT_FLOAT_EQ(m.Counts[2], 8);
    EXPECT_FLOAT_EQ(m.Counts[1], 6);
    EXPECT_FLOAT_EQ(m.Counts[3], 10);
    EXPECT_FLOAT_EQ(m.Diameters[1], 14);
    EXPECT_FLOAT_EQ(m.Diameters[3], 18);
    // 256 x 8 / 127.3 = 16.09. Dividing by 127.3, about 400 / pi, turns a diameter squared in mm
    // into a bar area in cm².
    EXPECT_NEAR(m.Areas[2], 16 * 16 * 8 / 127.3, 1e-4);
}

TEST_F(ColumnMenusTest, StirrupAreaCountsTheDenseZones) {
    e.EditMinDim = 40;
    e.EditTieDia = 10, e.EditTieSpacing = 20, e.EditTieDenseSpacing = 10;
    e.EditMainDia = 16, e.EditWebDia = 14;
    // The middle zone gives 150 / 20 = 7.5, cut to 7; the dense zones give 100 / 10 and 50 / 10.
    // The area is 400 / 127.3 x 22 = 69.13.
    const AssignmentMenu m = BuildAssignmentMenu(e, 2, in);
    // H 300: c = 50, t = 100, middle 150: 7 + 10 + 5 stirrups of four legs.
    EXPECT_NEAR(m.Areas[2], 10 * 10 * 4 / 127.3 * 22, 1e-3);
}

}  // namespace
}  // namespace virmon
