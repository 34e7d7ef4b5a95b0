// Pixel probes of the two tool windows: the hovered cell framed in black one
// pixel outside it and the frame taken off again, a click drawn sunken then
// raised, and how a cell of the grid maps to what is chosen (tool2: the row's
// count and the column's diameter; tool3: seven cells to a row, the beam's
// first row widths and second row depths).

#include <gtest/gtest.h>

#include <tuple>

#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {
namespace {

const gui::Color Black = gui::RGB(0, 0, 0);

// The colour a system colour is drawn in on a picture.
gui::Color Drawn(gui::Picture& p, gui::Color c) {
    p.PSet(0, 0, c);
    return p.GetPixel(0, 0);
}

class ToolWindowPixels : public ::testing::Test {
protected:
    void SetUp() override {
        SizeCells = SizeCellState{};
        SheetHost.HoverBoxIndex = 0;
        SizeTrials = SizeTrialState{};
        RebarScreen = RebarScreenState{};
        MainState = MainWindowState{};
        ToolWindows = ToolWindowState{};
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 900;
    }
    void TearDown() override {
        CloseSizeToolWindow();
        CloseEditWindow();
        model::Model.BeamTable[1] = model::BeamEntry{};
    }
    // Four cells of 20 x 20 in a row from x = 40, y = 50, on a 0-kind sheet.
    gui::Picture& SizeWindowWithCells() {
        ShowSizeToolWindow(0, "TEST", 300, 250);
        gui::Picture& p = *SizeToolSurface();
        p.Line(0, 0, 299, 249, gui::vbButtonFace, gui::BoxMode::Filled);
        for (int k = 0; k < 4; ++k) AddSizeCell(40 + 30 * k, 50, 60 + 30 * k, 70);
        return p;
    }
};

TEST_F(ToolWindowPixels, SizeWindowFramesTheCellUnderThePointerAndTakesTheFrameOff) {
    gui::Picture& p = SizeWindowWithCells();
    const gui::Color face = Drawn(p, gui::vbButtonFace);
    SizeWindowMouseMove(75, 60);  // cell 2: 70..90
    EXPECT_EQ(SheetHost.HoverBoxIndex, 2);
    EXPECT_EQ(p.GetPixel(69, 60), Black);
    EXPECT_EQ(p.GetPixel(91, 60), Black);
    EXPECT_EQ(p.GetPixel(80, 49), Black);
    EXPECT_NE(p.GetPixel(39, 60), Black);
    // The border line itself hits nothing: the frame goes.
    SizeWindowMouseMove(70, 60);
    EXPECT_EQ(SheetHost.HoverBoxIndex, 0);
    EXPECT_EQ(p.GetPixel(69, 60), face);
    // Moving to the next cell moves the frame.
    SizeWindowMouseMove(105, 55);
    EXPECT_EQ(SheetHost.HoverBoxIndex, 3);
    EXPECT_EQ(p.GetPixel(99, 60), Black);
    SizeWindowMouseMove(135, 55);
    EXPECT_EQ(p.GetPixel(99, 60), face);
    EXPECT_EQ(p.GetPixel(129, 60), Black);
}

TEST_F(ToolWindowPixels, AfterTheSheetRedrawsItsBoxTheCellUnderThePointerIsFramedAgain) {
    // The sheet's etched box is drawn over the cells (button face inside), which
    // takes the frame of the hovered cell 2 away and leaves no box highlighted:
    // the pointer moving on over cell 2 frames it again, black one pixel
    // outside it (x 69 and 91, y 49).
    gui::Picture& p = SizeWindowWithCells();
    const gui::Color face = Drawn(p, gui::vbButtonFace);
    SizeWindowMouseMove(75, 60);
    ASSERT_EQ(p.GetPixel(69, 60), Black);
    DrawSunkenBox(5, 5, 290, 140);
    EXPECT_EQ(p.GetPixel(69, 60), face);
    SizeWindowMouseMove(76, 61);
    EXPECT_EQ(p.GetPixel(69, 60), Black);
    EXPECT_EQ(p.GetPixel(91, 60), Black);
    EXPECT_EQ(p.GetPixel(80, 49), Black);
}

TEST_F(ToolWindowPixels, ASizeCellClickIsDrawnSunkenThenRaised) {
    gui::Picture& p = SizeWindowWithCells();
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    SizeWindowMouseDown(2, 45, 55);  // the right button does nothing
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(SizeCells.SelectedCell, 0);
    SizeWindowMouseDown(1, 45, 55);
    p.AttachRecorder(nullptr);
    EXPECT_EQ(SizeCells.SelectedCell, 0);  // cell 1, less 1
    const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 8u);
    // Sunken: the top edge in the shadow, then raised: in the highlight.
    EXPECT_EQ(lines[0].colour, Drawn(p, gui::vbButtonShadow));
    EXPECT_EQ(lines[3].colour, Drawn(p, gui::vb3DHighlight));
    EXPECT_EQ(lines[4].colour, Drawn(p, gui::vb3DHighlight));
    EXPECT_EQ(p.GetPixel(50, 50), Drawn(p, gui::vb3DHighlight));
    EXPECT_EQ(p.GetPixel(50, 70), Drawn(p, gui::vbButtonShadow));
    SizeWindowMouseDown(1, 105, 55);
    EXPECT_EQ(SizeCells.SelectedCell, 2);
}

TEST_F(ToolWindowPixels, TheBeamChartsEighthCellTakesTheFirstDepth) {
    model::Model.BeamCount = 1;
    model::Model.BeamTable[1].Width = 30;
    model::Model.BeamTable[1].Depth = 50;
    MainState.CurrentMemberNumber = 1;
    for (int i = 1; i <= 7; ++i) {
        SizeTrials.Size[i][1] = 15 + 5 * i;
        SizeTrials.Size[i][2] = 35 + 5 * i;
    }
    SizeTrials.RestoreWidth = 30;
    SizeTrials.RestoreDepth = 50;
    ShowSizeToolWindow(2, "K101", 300, 250);
    DrawSizeCostChart(1, 30, 50);
    ASSERT_EQ(SizeCells.CellCount, 14);
    std::int32_t row = 0, column = 0;
    SizeCellPlace(8, row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    const SizeCell c8 = SizeCells.Cells[8], c5 = SizeCells.Cells[5];
    SizeWindowMouseDown(1, c8.Left + 5, c8.Top + 5);
    EXPECT_EQ(model::Model.BeamTable[1].Depth, 40);
    EXPECT_EQ(model::Model.BeamTable[1].Width, 30);
    // Cell 5 (row 1, column 5) takes the fifth width.
    SizeWindowMouseDown(1, c5.Left + 5, c5.Top + 5);
    EXPECT_EQ(model::Model.BeamTable[1].Width, 40);
    // The restore button gives back the starting size, not the last click's, and closes the window.
    SizeWindowMouseDown(1, SizeCells.Cells[14].Left + 5, SizeCells.Cells[14].Top + 5);
    EXPECT_EQ(model::Model.BeamTable[1].Depth, 70);
    SizeWindowRestore();
    EXPECT_EQ(model::Model.BeamTable[1].Width, 30);
    EXPECT_EQ(model::Model.BeamTable[1].Depth, 50);
    EXPECT_EQ(OpenSizeToolWindow(), nullptr);
    EXPECT_EQ(ToolWindows.Tool3, 0);
}

TEST_F(ToolWindowPixels, EditWindowFramesItemsAndCellsAndMapsTheGrid) {
    ShowEditWindow(-1);
    RebarEditWindow& w = EditWindow();
    gui::Picture& p = w.Surface();
    p.Line(0, 0, 999, 299, gui::vbButtonFace, gui::BoxMode::Filled);
    const gui::Color face = Drawn(p, gui::vbButtonFace);
    RebarScreenState& s = RebarScreen;
    s.RebarItemList[1] = RebarItem{10, 10, 100, 30, "x"};
    s.RebarItemCount = 1;
    s.PanelItemCount = 1;
    // A grid of two rows of three, numbered column by column: counts 4 and
    // 6 by row, diameters 12, 14, 16 by column.
    s.ChoiceGridRows = 2;
    s.ChoiceGridCellCount = 6;
    s.ChoiceGridValues[1] = 4, s.ChoiceGridValues[2] = 6;
    s.ChoiceGridDiameters[1] = 12, s.ChoiceGridDiameters[2] = 14, s.ChoiceGridDiameters[3] = 16;
    for (int k = 1; k <= 6; ++k) {
        const int c = (k - 1) / 2, r = (k - 1) % 2;
        s.ChoiceGridCell[k] = GridCell{300 + 40 * c, 20 + 30 * r, 337 + 40 * c, 45 + 30 * r};
    }
    TrackRebarHover(p, 50, 20);
    EXPECT_EQ(s.HotItem, 1);
    EXPECT_EQ(p.GetPixel(9, 20), Black);
    EXPECT_EQ(p.GetPixel(101, 20), Black);
    // Over cell 4 (row 2, column 2): the item's frame goes, the cell's comes.
    TrackRebarHover(p, 350, 60);
    EXPECT_EQ(s.HotItem, 0);
    EXPECT_EQ(s.HotCell, 4);
    EXPECT_EQ(p.GetPixel(9, 20), face);
    EXPECT_EQ(p.GetPixel(339, 60), Black);
    EXPECT_EQ(p.GetPixel(378, 60), Black);
    EXPECT_TRUE(TakeGridCell(4));
    EXPECT_EQ(s.ChoiceCounts[2], 6);
    EXPECT_EQ(s.ChoiceDiameters[2], 14);
    EXPECT_TRUE(TakeGridCell(5));
    EXPECT_EQ(s.ChoiceCounts[2], 4);
    EXPECT_EQ(s.ChoiceDiameters[2], 16);
    // The last cell: its bars, unless the screen drew it as the zero cell.
    EXPECT_TRUE(TakeGridCell(6));
    EXPECT_EQ(s.ChoiceCounts[2], 6);
    s.MinBarCount = 0;
    EXPECT_TRUE(TakeGridCell(6));
    EXPECT_EQ(s.ChoiceCounts[2], 0);
    EXPECT_EQ(s.ChoiceDiameters[2], 0);
    s.MinBarCount = 1;
    // A click is drawn sunken, then raised again.
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    EditWindowMouseDown(310, 30);
    p.AttachRecorder(nullptr);
    const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0].colour, Drawn(p, gui::vbButtonShadow));
    EXPECT_EQ(lines[4].colour, Drawn(p, gui::vb3DHighlight));
    EXPECT_EQ(p.GetPixel(310, 20), Drawn(p, gui::vb3DHighlight));
    EXPECT_EQ(s.ChoiceCounts[2], 4);
    EXPECT_EQ(s.ChoiceDiameters[2], 12);
}

// The pointer over tool2 is the hand over a cell and the arrow elsewhere.
TEST_F(ToolWindowPixels, EditWindowPointerShowsTheCellsUnderIt) {
    ShowEditWindow(-1);
    RebarEditWindow& w = EditWindow();
    RebarScreenState& s = RebarScreen;
    s.RebarItemList[1] = RebarItem{10, 10, 100, 30, "x"};
    s.RebarItemCount = 1;
    s.PanelItemCount = 1;
    for (const auto& [x, y, pointer] : {std::tuple{50.0, 20.0, int{gui::vbCustom}}, std::tuple{500.0, 200.0, int{gui::vbDefault}},
                                        std::tuple{10.0, 20.0, int{gui::vbDefault}}}) {
        TrackRebarHover(w.Surface(), x, y);
        w.ShowHoverPointer();
        EXPECT_EQ(w.MousePointer(), pointer) << x << "," << y;
    }
}

// A click on a bar-group cell and on a further command cell: each is drawn
// sunken for its routine and raised again after it.
TEST_F(ToolWindowPixels, EditWindowCommandCellsComeUpAgainAfterTheirRoutine) {
    ShowEditWindow(-1);
    gui::Picture& p = EditWindow().Surface();
    p.Line(0, 0, 999, 299, gui::vbButtonFace, gui::BoxMode::Filled);
    RebarScreenState& s = RebarScreen;
    s.RebarItemList[1] = RebarItem{10, 10, 100, 30, "x"};
    s.RebarItemList[2] = RebarItem{10, 50, 100, 70, "y"};
    s.RebarItemCount = 2;
    s.PanelItemCount = 1;
    for (const int y : {20, 60}) {
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        EditWindowMouseDown(50, y);
        p.AttachRecorder(nullptr);
        const std::vector<gui::DrawRecord> lines = rec.OfKind(gui::DrawKind::Line);
        ASSERT_GE(lines.size(), 8u) << y;
        EXPECT_EQ(lines[0].colour, Drawn(p, gui::vbButtonShadow)) << y;
        EXPECT_EQ(lines[4].colour, Drawn(p, gui::vb3DHighlight)) << y;
        EXPECT_EQ(p.GetPixel(50, y - 10), Drawn(p, gui::vb3DHighlight)) << y;
    }
    EXPECT_EQ(s.SelectedGroupItem, 1);
}

}  // namespace
}  // namespace virmon
