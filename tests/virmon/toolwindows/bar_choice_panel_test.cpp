// The bar choice panel of the beam window: requirement, smallest count,
// the grid of counts by diameters, the stirrup cells and their clicks.

#include <gtest/gtest.h>

#include "toolwindow_test_support.h"

#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/toolwindows/bar_choice_panel.h"

namespace virmon {
namespace {

class BarChoicePanelTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        toolwindow_test::UseBeamBarList();
        BeamChoice = BeamChoiceState{};
        BeamToolOpts = BeamToolOptions{};
        s.Width = 30;
        s.StirrupCount = 1;
    }
    void Build(int group) {
        s.EditGroup = group;
        BuildBarChoicePanel(s, o, nullptr);
    }
    std::vector<float> Rows() const {
        std::vector<float> v;
        for (int k = 1; k <= BeamChoice.ChoiceCountListLength; ++k) v.push_back(BeamChoice.ChoiceCountList[k]);
        return v;
    }
    BeamToolState s;
    BeamToolOptions o;
};

TEST_F(BarChoicePanelTest, Rows) {
    struct Case {
        int group;
        double count, diameter;
        double stirrups;
        std::vector<float> rows;
        std::int32_t minCount;
    } cases[] = {
        // Web bars (group 16): counts 10 give h = 6, lowered to 5: rows 6, 8 ... 20.
        {16, 10, 12, 1, {6, 8, 10, 12, 14, 16, 18, 20}, 1},
        // Straight bars of a 30 cm beam with two stirrup sets: at least 4 bars.
        {1, 3, 14, 2, {4, 5, 6, 7, 8, 9, 10, 11}, 4},
        // Width rule alone: 30 / 15 + 1 = 3.
        {1, 3, 14, 1, {3, 4, 5, 6, 7, 8, 9, 10}, 3},
        // A count above 5 centres the current row.
        {5, 9, 16, 1, {5, 6, 7, 8, 9, 10, 11, 12}, 1},
    };
    for (const Case& k : cases) {
        s.StirrupCount = k.stirrups;
        s.Group(k.group - 1) = {k.count, k.diameter};
        Build(k.group);
        EXPECT_EQ(Rows(), k.rows) << k.group << " " << k.count;
        EXPECT_EQ(BeamChoice.ChoiceMinCount, k.minCount) << k.group;
    }
}

TEST_F(BarChoicePanelTest, ColumnsStartAtTheSmallestDiameterUnlessTheCurrentIsBelowIt) {
    struct Case {
        int group;
        double diameter;
        float first;
        int columns;
        std::int32_t width;
    } cases[] = {
        {1, 14, 12, 8, 41 * 8 + 46},   // start at 12 mm: 12 .. 26
        {1, 10, 8, 10, 41 * 10 + 46},  // a current 10 below 12 keeps the first entry
        {1, 0, 12, 8, 41 * 8 + 46},    // no bars: from the smallest diameter
        {16, 12, 12, 8, 41 * 8 + 46},  // web bars from the web minimum
    };
    for (const Case& k : cases) {
        s.Group(k.group - 1) = {k.diameter > 0 ? 2.0 : 0.0, k.diameter};
        Build(k.group);
        EXPECT_EQ(BeamChoice.ChoiceDiameterList[1], k.first) << k.diameter;
        EXPECT_EQ(BeamChoice.Columns, k.columns) << k.diameter;
        EXPECT_EQ(BeamChoice.PanelWidth, k.width) << k.diameter;
        EXPECT_EQ(BeamChoice.PanelHeight, 21 * 8 + 51);
    }
    // A short list with a smallest count above 1 makes a narrower, taller panel.
    common::RebarRules.BarGroupCount[2] = 4;
    s.Group(BoxStraight) = {3, 12};
    Build(1);
    EXPECT_EQ(BeamChoice.Columns, 2);
    EXPECT_EQ(BeamChoice.PanelWidth, 41 * 2 + 46);
    EXPECT_EQ(BeamChoice.PanelHeight, 21 * 8 + 51 + 20);
}

TEST_F(BarChoicePanelTest, GridCellsAndClicks) {
    s.Group(BoxLeftTop) = {2, 14};
    Build(5);
    ASSERT_EQ(s.ChoiceCell.size(), 8u * 8u + 1u);
    EXPECT_EQ(s.NoBarsCell, 65);
    // Cell 9 is column 2, row 1; cell 16 column 2, row 8.
    EXPECT_EQ(s.ChoiceCell[8].Left, 81);
    EXPECT_EQ(s.ChoiceCell[8].Top, 25);
    EXPECT_EQ(s.ChoiceCell[15].Top, 21 * 8 + 4);
    struct Click {
        std::int32_t cell;
        BarGroup group;
        const char* text;
    } clicks[] = {{9, {1, 14}, "1Ø14"}, {16, {8, 14}, "8Ø14"}, {1, {1, 12}, "1Ø12"}, {65, {0, 0}, "--------"}};
    for (const Click& k : clicks) {
        s.Group(BoxLeftTop) = {2, 14};
        Build(5);
        s.ChoiceHoverCell = k.cell;
        EXPECT_EQ(ApplyBarChoice(s), k.text);
        EXPECT_EQ(s.Group(BoxLeftTop), k.group) << k.cell;
    }
    // A group that must have bars has its no-bars cell parked outside.
    Build(1);
    EXPECT_LT(s.ChoiceCell.back().Right, 0);
}

TEST_F(BarChoicePanelTest, RequirementIsTheLargestNeedOfTheCoveredSections) {
    s.Group(BoxLeftTop) = {2, 16};  // 4.02 cm²
    s.RequiredArea(BeamSection::UL) = 10;
    s.ProvidedArea(BeamSection::UL) = 9;
    s.RequiredArea(BeamSection::KUL) = 7;
    s.ProvidedArea(BeamSection::KUL) = 4.02;
    Build(5);
    EXPECT_NEAR(BeamChoice.ChoiceRequiredArea, 7, 0.01);  // KUL: 7 - 4.02 + 4.02
    Build(16);
    EXPECT_EQ(BeamChoice.ChoiceRequiredArea, 0);
    s.TopSteelLimit = 3.5;
    Build(2);
    EXPECT_NEAR(BeamChoice.ChoiceRequiredArea, 3.5, 1e-6);
}

TEST_F(BarChoicePanelTest, StirrupCells) {
    s.StirrupCount = 1;
    s.EditStirrupDiameter = 8;
    s.MidZoneSpacing = 20;
    s.ConfinementSpacing = 10;
    s.MinStirrupSpacing = 8;
    BeamToolOpts.MaxStirrupSpacing = 20;
    Build(9);
    EXPECT_EQ(BeamChoice.ChoiceStirrupPanel, 1);
    EXPECT_EQ(s.ChoiceCell.size(), 8u);
    EXPECT_EQ(BeamChoice.PanelWidth, 244);
    EXPECT_EQ(BeamChoice.PanelHeight, 212);
    auto click = [&](std::int32_t cell) {
        Build(9);
        s.ChoiceHoverCell = cell;
        ApplyBarChoice(s);
    };
    click(1);
    EXPECT_EQ(s.StirrupCount, 1);  // not below 1
    click(2);
    click(2);
    EXPECT_EQ(s.StirrupCount, 3);  // no upper limit
    click(6);
    EXPECT_EQ(s.MidZoneSpacing, 20);  // at most the largest spacing
    s.ConfinementSpacing = 9;
    click(7);
    EXPECT_EQ(s.ConfinementSpacing, 8);  // the smallest spacing
    click(7);
    EXPECT_EQ(s.ConfinementSpacing, 0);  // below it: no confinement zone
    s.ConfinementSpacing = 19;
    click(8);
    EXPECT_EQ(s.ConfinementSpacing, 20);
    click(8);
    EXPECT_EQ(s.ConfinementSpacing, 20);  // never past the mid spacing
    click(4);
    EXPECT_EQ(s.EditStirrupDiameter, 10);
    click(3);
    EXPECT_EQ(s.EditStirrupDiameter, 8);
}

TEST_F(BarChoicePanelTest, StirrupsBelowTheShearAndTorsionNeedAskForMore) {
    // Two legs of 8 mm at 20 cm: 1.005 / 20 = 0.0503 cm²/cm.
    s.EditStirrupDiameter = 8;
    s.MidZoneSpacing = 20;
    s.ConfinementSpacing = 0;
    const struct {
        double required;
        std::int32_t extra;
    } cases[] = {{0.2, 30}, {0.05, 0}, {0, 0}};
    for (const auto& c : cases) {
        BeamShearTorsion.RequiredStirrupRatio = c.required;
        Build(9);
        EXPECT_NEAR(BeamChoice.ProvidedStirrupRatio, 2 * 64 / 127.3 / 20, 1e-9);
        EXPECT_EQ(BeamChoice.ExtraHeight, c.extra) << c.required;
    }
    BeamShearTorsion = BeamShearTorsionState{};
}

// The colours are stored values (red + 256 green + 65536 blue), as written.
TEST_F(BarChoicePanelTest, DrawnPanelsKeepTheirColoursAndPlaces) {
    gui::Picture pic(500, 300);
    pic.SetScaleMode(gui::vbPixels);
    pic.SetBackColor(0xF0F0F0);
    gui::DrawRecorder rec;
    pic.AttachRecorder(&rec);
    auto has = [&](gui::DrawKind kind, std::vector<double> at, gui::Color colour) {
        for (const gui::DrawRecord& r : rec.OfKind(kind))
            if (r.coords == at && r.colour == colour) return true;
        return false;
    };
    s.StirrupCount = 2;
    s.EditStirrupDiameter = 8;
    s.MidZoneSpacing = 20;
    s.ConfinementSpacing = 10;
    s.MinStirrupSpacing = 8;
    s.StirrupArea = 3.5;
    s.BentShearTerm = 1.25;
    BeamToolOpts.MaxStirrupSpacing = 20;
    s.EditGroup = 9;
    BuildBarChoicePanel(s, o, &pic);
    EXPECT_TRUE(has(gui::DrawKind::Box, {5, 26, 230, 50}, 0xDDB0A0)) << rec.Dump();
    EXPECT_TRUE(has(gui::DrawKind::Box, {5, 76, 230, 100}, 0xDDB0A0));
    EXPECT_TRUE(has(gui::DrawKind::FilledBox, {5, 7, 232, 22}, 0x80C0FF));
    EXPECT_TRUE(has(gui::DrawKind::Box, {5, 7, 232, 22}, 0x4060DD));
    EXPECT_DOUBLE_EQ(s.ProvidedArea(BeamSection::Transverse), 4.75);
    // "Ø 10" is four characters: 70 - 3 * 4 + 20 = 78, one pixel under the cell's top.
    bool thicker = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        thicker = thicker || (r.coords.size() >= 2 && r.coords[0] == 78 && r.coords[1] == 81 &&
                              r.text.find("10") != std::string::npos);
    EXPECT_TRUE(thicker) << rec.Dump();

    // The no-bars cell of an optional group is painted in the panel's own colour.
    rec.Clear();
    s.Group(BoxLeftTop) = {2, 14};
    s.EditGroup = 5;
    BuildBarChoicePanel(s, o, &pic);
    EXPECT_TRUE(has(gui::DrawKind::FilledBox, {4, 4, 37, 21}, 0xF0F0F0)) << rec.Dump();
    EXPECT_TRUE(has(gui::DrawKind::FilledBox, {1, 1, 37, 21 * 8 + 22}, 0xC0FFFF));
    rec.Clear();
    s.EditGroup = 1;
    BuildBarChoicePanel(s, o, &pic);
    EXPECT_FALSE(has(gui::DrawKind::FilledBox, {4, 4, 37, 21}, 0xF0F0F0));
    pic.AttachRecorder(nullptr);
}

}  // namespace
}  // namespace virmon
