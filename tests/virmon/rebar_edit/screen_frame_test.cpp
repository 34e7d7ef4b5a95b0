// The edit screen frame: group boxes and their area lines, the choice
// panel, the choice grid (layout, shading, zero cell, numbering of the
// cells), hit tests and hover frames, by recorder and pixel probes.

#include "virmon/rebar_edit/screen_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {
namespace {

// Drawing, hit tests and cell picks share the global RebarScreen, so each test starts from cleared
// state and must draw before it reads items or grid cells. One picture serves both kinds of check:
// the recorder keeps texts and boxes with their coordinates, and Point reads the pixels that were
// left.
class ScreenFrameTest : public testing::Test {
protected:
    void SetUp() override {
        RebarScreen = RebarScreenState{};
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        model::WorkBuffers.Beam[0] = model::BeamRecord{};
        model::BarLibraries = model::BarLibraryState{};
        // The four bar groups get the same ten diameters, stored from index 1. The grid columns
        // follow this order: from 12 mm, row 3, eight diameters remain; from 20 mm, row 7, four
        // remain.
        const float beamBars[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
        for (int g = 1; g <= 4; ++g) {
            for (int k = 1; k <= 10; ++k) model::BarLibraries.BarTable[g][k] = beamBars[k - 1];
            model::BarLibraries.BarGroupCount[g] = 10;
            model::BarLibraries.BarGroupFrom8[g] = 1;
        }
        model::Model.BeamCount = 10;
        MainState.ScreenWidthPx = 1280;
        // Kind 2 is a beam. Tests of other members set 1 for a slab, 3 for a column or 7 for a
        // footing before they draw.
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 1;
        // Pixel scale makes the recorded coordinates, the item rectangles and the points probed
        // with Point directly comparable.
        surface.SetScaleMode(gui::vbPixels);
        surface.SetBackColor(gui::vbButtonFace);
        surface.AttachRecorder(&rec);
        window.Surface = &surface;
    }
    void TearDown() override {
        // The recorder is declared after the picture and so is destroyed first; detaching it here
        // keeps the picture from holding a dangling pointer.
        surface.AttachRecorder(nullptr);
        model::Model.BeamCount = 0;
    }
    // A count-mode choice of 3 bars of 16 mm for an item needing `need`.
    void CountChoice(float need) {
        // Index 2 of the choice arrays is the current choice, and 1 and 3 are its lower and upper
        // neighbours. The area belongs to the current pair: 3 x 16²/127.3 = 6.03 cm². Count mode
        // is 0; the slab test uses 1, where the count slot holds a spacing.
        RebarScreenState& s = RebarScreen;
        s.ChoiceDiameters[1] = 14, s.ChoiceDiameters[2] = 16, s.ChoiceDiameters[3] = 18;
        s.ChoiceCounts[1] = 2, s.ChoiceCounts[2] = 3, s.ChoiceCounts[3] = 4;
        s.ChoiceAreas[2] = 6.03f;
        s.ChoiceMode = 0;
        s.MinBarCount = 1;
        s.MinDiameter = 12;
        s.ChoiceNeed = need;
    }
    // Matches any part of a text and returns copies in drawing order, so a result stays valid
    // after the recorder is cleared.
    std::vector<gui::DrawRecord> TextsWith(const std::string& part) const {
        std::vector<gui::DrawRecord> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text.find(part) != std::string::npos) out.push_back(r);
        return out;
    }
    gui::Picture surface{1280, 420};
    gui::DrawRecorder rec;
    RebarWindow window;
};

TEST_F(ScreenFrameTest, AreaLineComparesWithinHalfAPercent) {
    // For 10 cm² required the tolerance ends at 0.995 x 10 = 9.95, which still passes but is
    // written "=~". 9.90 lies below it and turns red with "<". Equality is written ">".
    struct Case {
        double provided, required;
        std::string text;
        gui::Color colour;
    } cases[] = {
        {9.95, 10, "\xE4" "As=  9.95=~As= 10.00", AreaLineBlue},
        {10, 10, "\xE4" "As= 10.00>As= 10.00", AreaLineBlue},
        {12, 10, "\xE4" "As= 12.00>As= 10.00", AreaLineBlue},
        {9.9, 10, "\xE4" "As=  9.90<As= 10.00", gui::QBColor(4)},
    };
    for (const Case& c : cases) {
        // The colour is an output argument; starting each case at 0 keeps the previous case's
        // colour from passing for this one.
        gui::Color colour = 0;
        EXPECT_EQ(AreaSummaryText(c.provided, c.required, colour), c.text);
        EXPECT_EQ(colour, c.colour) << c.provided;
    }
}

TEST_F(ScreenFrameTest, ItemTailsTurnRedOnlyWhenShortByMoreThanATolerance) {
    struct Case {
        std::string tail;
        bool isShort;
        std::string shown;
    } cases[] = {
        {"As=4.02>6.03", true, "As=4.02<6.03"},
        {"As=6.029>6.03", false, "As=6.029>6.03"},  // 6.029 + 0.001 reaches 6.03
        {"As=6.03>6.03", false, "As=6.03>6.03"},
        {"As>1", false, "As>1"},                    // ">" before character 4
        {"no mark", false, "no mark"},
    };
    for (const Case& c : cases) {
        // The shown text is filled in whether or not the item is short; only a short one has its
        // ">" turned into "<".
        std::string shown;
        EXPECT_EQ(ItemTailShort(c.tail, shown), c.isShort) << c.tail;
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ScreenFrameTest, GroupBoxGivesItsItemsRectanglesAndSkipsEmptyOnes) {
    RebarScreen.RebarItemList[1].Text = "2\xF8" "14^As=3.08>2.50";
    RebarScreen.RebarItemList[2].Text = "";
    RebarScreen.RebarItemList[3].Text = "1\xF8" "12^As=1.13>4.00";
    WriteRebarLabels(window, "SOL MESNET UST", 10, 20, 3, 4.21, 6.5);
    // The empty item counts too, so item numbers keep matching their rows.
    EXPECT_EQ(RebarScreen.RebarItemCount, 3);
    const RebarItem& a = RebarScreen.RebarItemList[1];
    // Items start 10 pixels right of the box and 20 below its top, and measure 155 x 26. Rows are
    // 28 apart, so item 3 lies at 40 + 2 x 28 = 96: the empty item 2 still takes up its row.
    EXPECT_EQ((std::vector<int>{a.Left, a.Top, a.Right, a.Bottom}), (std::vector<int>{20, 40, 175, 66}));
    const RebarItem& b = RebarScreen.RebarItemList[2];
    // An all-zero rectangle holds no point under the strict hit test, so an empty item cannot be
    // picked.
    EXPECT_EQ(b.Left + b.Top + b.Right + b.Bottom, 0);
    EXPECT_EQ(RebarScreen.RebarItemList[3].Top, 96);
    // The short tail is drawn in dark red with "<", the other in dark blue.
    auto shortTail = TextsWith("As=1.13<4.00");
    ASSERT_EQ(shortTail.size(), 1u);
    EXPECT_EQ(shortTail[0].colour, gui::QBColor(4));
    auto okTail = TextsWith("As=3.08>2.50");
    ASSERT_EQ(okTail.size(), 1u);
    EXPECT_EQ(okTail[0].colour, gui::QBColor(1));
    // The area line under the rows, red: 4.21 < 0.995 x 6.5.
    auto line = TextsWith("<As=  6.50");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].coords[1], 20 + 36 + 28 * 3);
    EXPECT_EQ(surface.Point(15, 25), gui::RGB(0, 0, 128));  // the title bar
}

TEST_F(ScreenFrameTest, TheFootingWebBoxHasNoAreaLineInEitherLanguage) {
    MainState.CurrentMemberKind = 7;
    for (int english = 0; english <= 1; ++english) {
        common::Language.EnglishFlag = english;
        RebarScreen = RebarScreenState{};
        // Without clearing, the area line of the other box from the first language would still be
        // recorded and would fail the empty check in the second.
        rec.Clear();
        WriteRebarLabels(window, english ? "WEB/TIE" : "GOVDE/HATIL", 10, 20, 2, 1, 4);
        EXPECT_TRUE(TextsWith("As=  1.00").empty()) << english;
        // Another box of the footing keeps its line.
        WriteRebarLabels(window, english ? "SPAN BOTTOM" : "ACIKLIK ALT", 200, 20, 2, 1, 4);
        EXPECT_EQ(TextsWith("As=  1.00").size(), 1u) << english;
    }
    // SetUp does not reset the language, so the flag would otherwise carry over into later tests.
    common::Language = common::LanguageState{};
}

TEST_F(ScreenFrameTest, ASlabBoxAfterSeventeenItemsIsOneRowShorter) {
    MainState.CurrentMemberKind = 1;
    // Presets the number of items already on the screen, draws a box of two more and returns its
    // lower edge. Several filled boxes are recorded, so the lowest edge among those in button face
    // colour, or ending at x = 10 + 175 = 185, is taken.
    auto bottom = [&](int existing) {
        RebarScreen = RebarScreenState{};
        RebarScreen.RebarItemCount = existing;
        rec.Clear();
        WriteRebarLabels(window, "Y SOL EK", 10, 20, 2, 1, 1);
        double b = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox))
            if (r.colour == gui::vbButtonFace || r.coords[2] == 185) b = std::max(b, r.coords[3]);
        return b;
    };
    // Two items give 28 x (2 + 1) below the head, so the edge is at 129. With 18 items before it
    // the box loses one row of 28 and ends at 101.
    EXPECT_EQ(bottom(17), 20 + 25 + 28 * 3);
    EXPECT_EQ(bottom(18), 20 + 25 + 28 * 2);
}

TEST_F(ScreenFrameTest, TransferBarItemsAreGreen) {
    MainState.CurrentMemberKind = 1;
    RebarScreen.RebarItemList[1].Text = "\xF8" "10/20^As=1.00>3.93 \xC4\xAC";
    WriteRebarLabels(window, "X SOL EK", 10, 20, 1, 1, 1);
    // The item is short, 1.00 against 3.93, so its sign turns to "<", yet its colour stays green:
    // the transfer mark takes precedence over the dark red of a short item.
    auto tail = TextsWith("As=1.00<3.93");
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(tail[0].colour, gui::QBColor(2));
}

TEST_F(ScreenFrameTest, CountPanelHasFourItemsAndTheCurrentLine) {
    CountChoice(5);
    RebarScreen.PanelItemCount = 0;
    DrawRebarScreen(window, "SOL MESNET UST", 550, 3);
    const RebarScreenState& s = RebarScreen;
    ASSERT_EQ(s.RebarItemCount, 4);
    // The items step the current choice down and then up: count 3 to 2 and diameter 16 to 14, then
    // count to 4 and diameter to 18.
    EXPECT_EQ(s.RebarItemList[1].Text, "2");
    EXPECT_EQ(s.RebarItemList[2].Text, "\xF8" "14");
    EXPECT_EQ(s.RebarItemList[3].Text, "4");
    EXPECT_EQ(s.RebarItemList[4].Text, "\xF8" "18");
    EXPECT_EQ(s.RebarItemList[4].Left, 610);
    EXPECT_EQ(s.RebarItemList[4].Top, 63);
    EXPECT_EQ(TextsWith(" 3\xF8" "16    As=  6.03").size(), 1u);
    EXPECT_EQ(surface.Point(560, 45), gui::RGB(0, 103, 147));
}

TEST_F(ScreenFrameTest, StirrupItemsGiveEightChoicesAndEraseTheGrid) {
    CountChoice(0);
    DrawRebarScreen(window, "ETRIYE", 550, 3);
    ASSERT_GT(RebarScreen.ChoiceGridCellCount, 0);
    // Copies are needed because the second draw clears the grid's cells and box, while the pixel
    // probe below still needs their old places.
    const GridCell cell = RebarScreen.ChoiceGridCell[1];
    const GridBox old = RebarScreen.ChoiceGridBox;
    // The panel appends its items to the list, so the count goes back to 0 before each redraw;
    // otherwise the numbers below would shift.
    RebarScreen.RebarItemCount = 0;
    RebarScreen.ChoiceSpacing = 15;
    RebarScreen.ChoiceEndSpacing = 8;
    RebarScreen.EndZoneLimit = 7.6f;
    DrawRebarScreen(window, "ETRIYE", 550, 3);
    EXPECT_EQ(RebarScreen.RebarItemCount, 8);
    EXPECT_EQ(RebarScreen.ChoiceGridCellCount, 0);
    EXPECT_LE(RebarScreen.ChoiceGridBox.Left, 0);
    // The middle of the old first cell must match the pixel just outside the old grid box, which
    // shows that the grid was painted over and not merely forgotten.
    EXPECT_EQ(surface.Point(cell.Left + 20, cell.Top + 10), surface.Point(old.Left - 1, old.Top - 1));
    EXPECT_EQ(RebarScreen.RebarItemList[5].Text, "14");   // 15 - 1
    EXPECT_EQ(RebarScreen.RebarItemList[6].Text, "16");   // 15 + 1, within the largest spacing 20
    EXPECT_EQ(RebarScreen.RebarItemList[7].Text, "7");    // 8 - 1
    EXPECT_EQ(RebarScreen.RebarItemList[8].Text, "9");
}

TEST_F(ScreenFrameTest, EndSpacingBelowTheLimitOffersTheLimit) {
    CountChoice(0);
    RebarScreen.ChoiceSpacing = 8;
    RebarScreen.ChoiceEndSpacing = 6;
    RebarScreen.EndZoneLimit = 7.6f;
    DrawRebarScreen(window, "ETRIYE", 550, 3);
    EXPECT_EQ(RebarScreen.RebarItemList[5].Text, "8");  // 7 raised to the limit 7.6 rounded
    // 6 + 1 = 7 is also below 7.6, so the upper end spacing is offered as 8 too.
    EXPECT_EQ(RebarScreen.RebarItemList[8].Text, "8");
}

TEST_F(ScreenFrameTest, BeamGridLayoutAndShading) {
    CountChoice(5.5f);
    DrawRebarScreen(window, "SOL MESNET UST", 550, 3);
    const RebarScreenState& s = RebarScreen;
    EXPECT_EQ(s.ChoiceGridRows, 10);
    // From 12 mm (row 3 of the table) 8 columns on a screen wider than 1200.
    EXPECT_EQ(s.ChoiceGridColumns, 8);
    EXPECT_EQ(s.ChoiceGridDiameters[1], 12);
    EXPECT_EQ(s.ChoiceGridDiameters[3], 16);
    // The current value 3 sits in the middle row 6 only from 6 up: rows start at 1.
    EXPECT_EQ(s.ChoiceGridValues[1], 1);
    // Cells are numbered down each column: cell = (column - 1) x 10 + row, with 8 x 10 = 80 in
    // all.
    EXPECT_EQ(s.ChoiceGridCellCount, 80);
    // Cell of 16 mm, 3 bars: column 3, row 3 -> cell 23, the current cell.
    const GridCell cur = s.ChoiceGridCell[23];
    EXPECT_EQ(surface.Point(cur.Left + 20, cur.Top + 14), gui::RGB(0, 103, 147));
    // 2 bars of 16 mm (4.02) fall short of 5.5: shaded.
    const GridCell shortCell = s.ChoiceGridCell[22];
    EXPECT_EQ(surface.Point(shortCell.Left + 30, shortCell.Top + 14), gui::RGB(255, 224, 192));
    // 4 bars of 16 mm (8.04) suffice: not shaded.
    const GridCell ok = s.ChoiceGridCell[24];
    // The probe is compared with a pixel just outside the cell, so the check does not depend on
    // the background's actual colour.
    EXPECT_EQ(surface.Point(ok.Left + 30, ok.Top + 14), surface.Point(ok.Left - 3, ok.Top - 3));
    // The current column head is highlighted.
    EXPECT_EQ(surface.Point(s.ChoiceGridBox.Left + 38 + 41 * 3 - 40, s.ChoiceGridBox.Top + 5),
              gui::RGB(175, 226, 239));
}

TEST_F(ScreenFrameTest, GridClickTakesTheCellsRowValueAndColumnDiameter) {
    CountChoice(0);
    DrawRebarScreen(window, "SOL MESNET UST", 550, 3);
    // Cells run column by column: cell 12 is column 2 (14 mm), row 2 (2 bars).
    struct Case {
        int cell;
        float count, diameter;
    } cases[] = {{1, 1, 12}, {10, 10, 12}, {11, 1, 14}, {12, 2, 14}, {80, 10, 28}};
    for (const Case& c : cases) {
        ASSERT_TRUE(TakeGridCell(c.cell));
        EXPECT_EQ(RebarScreen.ChoiceCounts[2], c.count) << c.cell;
        EXPECT_EQ(RebarScreen.ChoiceDiameters[2], c.diameter) << c.cell;
    }
    // The least count is 1 here, so no zero cell follows the 80 and number 81 is refused.
    EXPECT_FALSE(TakeGridCell(81));
    EXPECT_FALSE(TakeGridCell(0));
}

TEST_F(ScreenFrameTest, ZeroCellEmptiesTheItem) {
    CountChoice(0);
    // A least count of 0 permits no bars at all, which adds one cell after the 80 of the grid,
    // placed left of the first column.
    RebarScreen.MinBarCount = 0;
    DrawRebarScreen(window, "SOL MESNET UST", 550, 3);
    const RebarScreenState& s = RebarScreen;
    ASSERT_EQ(s.ChoiceGridCellCount, 81);
    const GridCell z = s.ChoiceGridCell[81];
    EXPECT_LT(z.Left, s.ChoiceGridCell[1].Left);
    EXPECT_EQ(surface.Point(z.Left + 30, z.Top + 10), gui::RGB(255, 174, 201));
    EXPECT_TRUE(IsZeroCell(81));
    ASSERT_TRUE(TakeGridCell(81));
    EXPECT_EQ(RebarScreen.ChoiceCounts[2], 0);
    EXPECT_EQ(RebarScreen.ChoiceDiameters[2], 0);
}

TEST_F(ScreenFrameTest, LeastCountRaisesTheFirstRow) {
    CountChoice(0);
    RebarScreen.MinBarCount = 3;
    // Centring 4 on row 6 would start the rows at 4 - 5 = -1; the least count lifts the start to
    // 3.
    RebarScreen.ChoiceCounts[2] = 4;
    DrawRebarScreen(window, "MONTAJ", 550, 3);
    for (int j = 1; j <= RebarScreen.ChoiceGridRows; ++j) EXPECT_GE(RebarScreen.ChoiceGridValues[j], 3);
    EXPECT_EQ(RebarScreen.ChoiceGridValues[1], 3);
}

TEST_F(ScreenFrameTest, GridNeedsWidthAndTheToolMode) {
    CountChoice(0);
    MainState.ScreenWidthPx = 859;
    DrawRebarScreen(window, "A", 550, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridCellCount, 0);
    MainState.ScreenWidthPx = 1280;
    // Tool mode 1 keeps the grid away even on a screen that is wide enough.
    RebarScreen.RebarToolMode = 1;
    RebarScreen.RebarItemCount = 0;
    DrawRebarScreen(window, "A", 550, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridCellCount, 0);
}

TEST_F(ScreenFrameTest, BeamColumnsFollowTheScreenAndTheBarTable) {
    CountChoice(0);
    MainState.ScreenWidthPx = 1201;
    RebarScreen.ChoiceDiameters[2] = 22;
    RebarScreen.MinDiameter = 20;  // row 7: 4 diameters from there
    DrawRebarScreen(window, "A", 550, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridColumns, 4);
    RebarScreen.RebarItemCount = 0;
    // The width test is strict: at exactly 1200 pixels the grid stops at 5 columns, although ten
    // diameters are available from 8 mm.
    MainState.ScreenWidthPx = 1200;
    RebarScreen.MinDiameter = 8;
    DrawRebarScreen(window, "A", 550, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridColumns, 5);
}

TEST_F(ScreenFrameTest, ColumnGridNeedsRoomRightOfTheList) {
    CountChoice(0);
    MainState.CurrentMemberKind = 3;
    MainState.ScreenWidthPx = 1000;
    // By the beam grid's measures one column needs 38 + 41 = 79 pixels, two more than are left, so
    // no grid is drawn. With the 200 pixels below, three columns take 161 and a fourth would need
    // 202.
    window.ListRight = 1000 - 5 - 5 - 77;  // left edge leaves 77 pixels
    DrawRebarScreen(window, "A", 3, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridCellCount, 0);
    window.ListRight = 1000 - 5 - 5 - 200;
    RebarScreen.RebarItemCount = 0;
    DrawRebarScreen(window, "A", 3, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridColumns, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridBox.Top, 50);
}

TEST_F(ScreenFrameTest, SlabGridHasThirteenRowsOrSixWhenRibbed) {
    CountChoice(0);
    MainState.CurrentMemberKind = 1;
    RebarScreen.ChoiceMode = 1;
    // In spacing mode this slot holds centimetres. With 15 in row 7 of 13, the rows run from 15 -
    // 6 = 9 to 15 + 6 = 21.
    RebarScreen.ChoiceCounts[2] = 15;
    RebarScreen.MaxChoiceSpacing = 20;
    RebarScreen.ChoiceDiameters[2] = 10;
    RebarScreen.MinDiameter = 8;
    DrawRebarScreen(window, "X", 550, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridRows, 13);
    EXPECT_EQ(RebarScreen.ChoiceGridBox.Left, 850);
    EXPECT_EQ(RebarScreen.ChoiceGridValues[7], 15);  // the current spacing in the middle row
    // Spacings above 20 cm are shaded (row 13 is 21 cm).
    const int rows = RebarScreen.ChoiceGridRows;
    // Cells run down the first column, so the cell numbered like the row count is its last row, 21
    // cm. It is shaded for its spacing alone, as the required area is 0.
    const GridCell wide = RebarScreen.ChoiceGridCell[rows];
    EXPECT_EQ(surface.Point(wide.Left + 30, wide.Top + 14), gui::RGB(255, 224, 192));
    RebarScreen.SlabRibbed = 1;
    RebarScreen.RebarItemCount = 0;
    DrawRebarScreen(window, "X", 550, 3);
    EXPECT_EQ(RebarScreen.ChoiceGridRows, 6);
}

TEST_F(ScreenFrameTest, HitTestsAreStrictAndHoverFramesFollowTheMouse) {
    RebarScreen.RebarItemList[1].Text = "A";
    RebarScreen.RebarItemList[2].Text = "B";
    WriteRebarLabels(window, "T", 10, 20, 2, 1, 1);
    const RebarItem a = RebarScreen.RebarItemList[1];
    // Points on the edges belong to no item; the first hit is one pixel inside the left and top
    // edges.
    EXPECT_EQ(RebarItemAt(a.Left, a.Top + 5), 0);
    EXPECT_EQ(RebarItemAt(a.Left + 1, a.Top + 1), 1);
    EXPECT_EQ(RebarItemAt(a.Right, a.Bottom), 0);
    TrackRebarHover(surface, a.Left + 5, a.Top + 5);
    EXPECT_EQ(RebarScreen.HotItem, 1);
    // The hover frame runs one pixel outside the item's rectangle, so the probe is at Left - 1.
    EXPECT_EQ(surface.Point(a.Left - 1, a.Top + 5), gui::QBColor(0));
    const RebarItem b = RebarScreen.RebarItemList[2];
    // Moving straight from one item to the next must erase the first frame before the second is
    // drawn, with no stop on empty ground between them.
    TrackRebarHover(surface, b.Left + 5, b.Top + 5);
    EXPECT_EQ(RebarScreen.HotItem, 2);
    EXPECT_EQ(surface.Point(a.Left - 1, a.Top + 5), surface.Point(3, 3));  // button face again
    EXPECT_EQ(surface.Point(b.Left - 1, b.Top + 5), gui::QBColor(0));
    TrackRebarHover(surface, 600, 300);
    EXPECT_EQ(RebarScreen.HotItem, 0);
}

TEST_F(ScreenFrameTest, ASlowGridSwitchesTheGridOff) {
    CountChoice(0);
    DrawRebarScreen(window, "A", 550, 3);
    // A grid drawn in less than 0.8 seconds leaves the mode at 2, which still allows later draws
    // to show a grid. The time is measured on the machine running the test, so a heavily loaded
    // one can affect the result.
    EXPECT_EQ(RebarScreen.RebarToolMode, 2);
    EXPECT_LT(RebarScreen.LastGridSeconds, 0.8);
}

}  // namespace
}  // namespace virmon
