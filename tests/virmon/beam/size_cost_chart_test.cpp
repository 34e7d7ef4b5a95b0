// The size and cost chart of the size optimisation: cell list, bar heights,
// the highlighted present size and the grey mark of an insufficient trial.

#include <gtest/gtest.h>

#include "../sheets/sheet_fixture.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"

using virmon::SizeCells;
using virmon::SizeTrials;

namespace {

class SizeChartTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        SizeTrials = virmon::SizeTrialState{};
        virmon::SizeCells = virmon::SizeCellState{};
        tool3.Resize(300, 250);
        sheettest::PreparePicture(tool3, gui::RGB(0, 0, 0));
        virmon::SheetHost.Tool3Surface = &tool3;
    }
    // Trials 20..50 in row 1 and 30..60 in row 2 with the given costs.
    void Fill(const double (&row1)[7], const double (&row2)[7]) {
        for (int i = 1; i <= 7; ++i) {
            SizeTrials.Size[i][1] = 15 + 5 * i;
            SizeTrials.Size[i][2] = 25 + 5 * i;
            SizeTrials.Cost[i][1] = row1[i - 1];
            SizeTrials.Cost[i][2] = row2[i - 1];
        }
    }
    gui::Picture tool3;
};

TEST_F(SizeChartTest, BarHeightsRunFromTheCheapestToTheDearest) {
    struct Case {
        double cost, cmin, cmax, height;
    };
    for (const Case c : {Case{100, 100, 300, 0}, Case{300, 100, 300, 20}, Case{200, 100, 300, 10},
                         Case{0, 100, 300, 20},  // insufficient: a full bar
                         Case{-200, 100, 300, 10},
                         Case{150, 150, 150, 0}, Case{0, 150, 150, 0},  // all alike: no scale
                         Case{0, 1000000, 0, 0}})                       // none sufficient
        EXPECT_DOUBLE_EQ(virmon::CostBarHeight(c.cost, c.cmin, c.cmax), c.height) << c.cost << " " << c.cmin;
}

TEST_F(SizeChartTest, CellListHoldsSevenOrFourteenCellsRowByRow) {
    Fill({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7});
    virmon::DrawSizeCostChart(1, 30, 50);
    ASSERT_EQ(SizeCells.CellCount, 14);
    EXPECT_EQ(SizeCells.Cells[1].Left, 45);
    EXPECT_EQ(SizeCells.Cells[1].Top, 33);
    EXPECT_EQ(SizeCells.Cells[1].Right, 72);
    EXPECT_EQ(SizeCells.Cells[1].Bottom, 60);
    EXPECT_EQ(SizeCells.Cells[7].Left, 45 + 6 * 31);
    EXPECT_EQ(SizeCells.Cells[8].Left, 45);
    EXPECT_EQ(SizeCells.Cells[8].Top, 64);
    // A click inside cell 10 (row 2, column 3); the gap between cells is no cell.
    EXPECT_EQ(virmon::SizeCellAt(45 + 2 * 31 + 5, 64 + 5), 10);
    EXPECT_EQ(virmon::SizeCellAt(45 + 28, 40), 0);
    std::int32_t row = 0, column = 0;
    virmon::SizeCellPlace(10, row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    virmon::SizeCellPlace(7, row, column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 7);
    // Any flag but 0 draws two rows; 0 one row, whatever the list held.
    virmon::DrawSizeCostChart(2, 30, 50);
    EXPECT_EQ(SizeCells.CellCount, 14);
    virmon::DrawSizeCostChart(0, 30, 50);
    EXPECT_EQ(SizeCells.CellCount, 7);
    EXPECT_EQ(virmon::SizeCellAt(45 + 5, 64 + 5), 0);
}

TEST_F(SizeChartTest, PresentSizeIsHighlightedAndInsufficientTrialsAreGrey) {
    Fill({1000, 0, 1200, 1400, 1600, 1800, 2000}, {900, 950, 1000, 1100, 1200, 1300, 1400});
    virmon::DrawSizeCostChart(1, 30, 50);
    const gui::Color white = gui::QBColor(15), grey = gui::QBColor(8), red = gui::QBColor(12);
    // Width 30 is column 3: its heading box is white, column 1's is not.
    EXPECT_EQ(tool3.Point(45 + 2 * 31 + 1, 33 - 18), white);
    EXPECT_NE(tool3.Point(45 + 1, 33 - 18), white);
    // Depth 50 is column 5 of row 2: its box lies below the cells.
    EXPECT_EQ(tool3.Point(45 + 4 * 31 + 1, 33 + 62 + 15), white);
    // Column 2 of row 1 is insufficient: grey box, and a full red bar over it.
    const double xb = 45 + 8 + 31, yb = 33 + 31 - 7;
    EXPECT_EQ(tool3.Point(xb - 3, yb - 2), grey);
    EXPECT_EQ(tool3.Point(xb + 5, yb - 19), red);
    // The cheapest sufficient trial (900, row 2 column 1) has no bar above its foot.
    EXPECT_NE(tool3.Point(45 + 8 + 5, 33 + 62 - 7 - 3), red);
    // The dearest (2000, row 1 column 7) is full height.
    EXPECT_EQ(tool3.Point(45 + 8 + 6 * 31 + 5, yb - 19), red);
}

TEST_F(SizeChartTest, AbsentPresentWidthHighlightsNothing) {
    Fill({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7});
    virmon::DrawSizeCostChart(0, 27, 50);
    for (int i = 1; i <= 7; ++i) EXPECT_NE(tool3.Point(45 + 31 * (i - 1) + 1, 33 - 18), gui::QBColor(15)) << i;
    // One row: no depth headings below the cells.
    EXPECT_NE(tool3.Point(45 + 4 * 31 + 1, 33 + 31 + 15), gui::QBColor(15));
}

}  // namespace
