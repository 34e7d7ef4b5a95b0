// The load-case result table: visible rows and the bottom band, the row
// drag, the number writer, the colours of bands and marked values, and the
// page selector loading a segment's forces.

#include <gtest/gtest.h>

#include <string>

#include "common/controls/res_prn.h"
#include "common/helpers/load_case_names.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::LoadCaseTable;
using common::ResPrn;
using controls_test::Px;

struct TableHost {
    gui::Form form;
    ResPrn table{form};
    int rightUps = 0;
    int moves = 0;

    explicit TableHost(int rows, int kindAfter15 = 3) {
        LoadCaseTable = common::LoadCaseTableState{};
        LoadCaseTable.ValueColumnCount = 2;
        LoadCaseTable.RowCount = rows;
        LoadCaseTable.ColumnWidth[0] = 85;
        LoadCaseTable.ColumnWidth[1] = 72;
        LoadCaseTable.ColumnWidth[2] = 72;
        for (int r = 1; r <= rows; ++r) {
            LoadCaseTable.CaseName[r] = "";
            LoadCaseTable.CaseKind[r] = r <= 15 ? 1 : (r == 16 ? kindAfter15 : 7);
            LoadCaseTable.CaseIndex[r] = r;
            LoadCaseTable.CaseValue[r][1] = r;
            LoadCaseTable.CaseValue[r][2] = -r;
        }
        table.InitProperties();
        table.SetBackColor(0x100000);
        table.OnMouseUp = [this](int& b, int&, float&, float&) { rightUps += b == 2; };
        table.OnMouseMove = [this](int&, int&, float&, float&) { ++moves; };
    }
    ~TableHost() { LoadCaseTable = common::LoadCaseTableState{}; }
};

TEST(ResPrnRows, SixteenRowsAllShownSeventeenGiveABand) {
    TableHost sixteen(16);
    EXPECT_EQ(sixteen.table.VisibleRows(), 16);
    EXPECT_EQ(sixteen.table.BandButtonCount(), 0);
    TableHost h(17);
    EXPECT_EQ(h.table.VisibleRows(), 15);
    ASSERT_EQ(h.table.BandButtonCount(), 2);
    EXPECT_EQ(h.table.BandButtonKind(1), 3);
    EXPECT_EQ(h.table.BandButtonKind(2), 7);
    EXPECT_EQ(h.table.PixelWidth(), 15 + 85 + 72 + 72);
    EXPECT_EQ(h.table.PixelHeight(), 276);
    // A press on a band button shows the hidden rows; the band then names
    // the kinds of the rows above.
    const QRect b = h.table.BandButtonRect(1);
    h.table.MouseMoveAt(0, 0, b.center().x(), b.center().y());
    h.table.MouseDownAt(1, 0, b.center().x(), b.center().y());
    EXPECT_EQ(h.table.RowOffset(), 2);
    EXPECT_EQ(h.table.BandButtonCount(), 1);
    EXPECT_EQ(h.table.BandButtonKind(1), 1);
}

TEST(ResPrnRows, DragScrollsByWholeRowsWithinTheTable) {
    TableHost h(20);
    h.table.MouseDownAt(1, 0, 50, 100);
    h.table.MouseMoveAt(1, 0, 50, 100);   // anchor
    h.table.MouseMoveAt(1, 0, 50, 92);    // 8 pixels: rounds to 0 rows
    EXPECT_EQ(h.table.RowOffset(), 0);
    h.table.MouseMoveAt(1, 0, 50, 84);    // 16 pixels: one row
    EXPECT_EQ(h.table.RowOffset(), 1);
    h.table.MouseMoveAt(1, 0, 50, 0);     // would pass the last row
    EXPECT_EQ(h.table.RowOffset(), 1);
    h.table.MouseMoveAt(1, 0, 50, 300);
    EXPECT_EQ(h.table.RowOffset(), 1) << "would pass the first row";
    h.table.MouseUpAt(2, 0, 50, 300);
    EXPECT_EQ(h.rightUps, 1);
    EXPECT_GE(h.moves, 5);
}

TEST(ResPrnNumbers, NumberWriterFieldsAndPropertyRepairs) {
    TableHost h(3);
    const std::string t = h.table.NumberText(1234.5);
    EXPECT_EQ(t, "1234.500");
    EXPECT_EQ(h.table.NumberLeft(300, t) + 8 * static_cast<int>(t.size()), 300);
    h.table.SetDecimal_Length(3);
    h.table.SetDecimal_Right(3);
    h.table.NumberText(1);
    EXPECT_EQ(h.table.Decimal_Length(), 5);
    h.table.SetDecimal_Right(-2);
    h.table.NumberText(1);
    EXPECT_EQ(h.table.Decimal_Right(), 2);
}

TEST(ResPrnDrawing, BandsHeaderAndMarkedValues) {
    TableHost h(4);
    const gui::Picture& s = h.table.Surface();
    EXPECT_EQ(Px(s, h.table.PixelWidth() - 3, 8), 0x925438) << "header band";
    EXPECT_EQ(Px(s, 85 + 13, 16 + 3), 0x623100) << "name column over the band start";
    EXPECT_EQ(Px(s, 85 + 20, 16 * 1 + 4), 0x221D13) << "first kind-1 row";
    EXPECT_EQ(Px(s, 85 + 20, 16 * 2 + 4), 0x332C1E) << "second kind-1 row";
    // After the first highlighted value, plain values turn light cyan.
    LoadCaseTable.CaseMark[1][1] = -1;
    h.table.Refresh();
    auto hasColour = [&](int row, gui::Color c) {
        for (int y = 16 * row + 3; y < 16 * row + 17; ++y)
            for (int x = 100; x < h.table.PixelWidth(); ++x)
                if (Px(s, x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(hasColour(1, 0x00FFFF));
    EXPECT_TRUE(hasColour(2, 0xFFFF00));
    EXPECT_FALSE(hasColour(2, 0xFFFF84));
}

TEST(ResPrnPages, PageSelectorLoadsTheSegmentForces) {
    TableHost h(3);
    h.table.SetMultiColumn(3);
    h.table.FeaCaseCount = 3;
    h.table.MomentUnitFactor = 2;
    h.table.ForceUnitFactor = 10;
    int asked = 0;
    h.table.ReadSegment = [&](std::int32_t page, common::FeaMemberForces& f) {
        asked = page;
        for (int k = 0; k < 7; ++k)
            for (int c = 0; c < 21; ++c) f.Arrays[k][c] = static_cast<float>(100 * k + c);
        return true;
    };
    h.table.Refresh();
    EXPECT_EQ(h.table.PixelWidth(), 15 + 85 + 72 + 72 + 30);
    const QRect p2 = h.table.PageRect(2);
    h.table.MouseMoveAt(0, 0, h.table.PixelWidth() - 17, p2.center().y());
    EXPECT_EQ(h.table.HoveredPage(), 2);
    h.table.MouseDownAt(1, 0, h.table.PixelWidth() - 17, p2.center().y());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(h.table.SelectedPage(), 2);
    EXPECT_EQ(LoadCaseTable.CaseValue[2][1], 2 * -(0 + 2));
    EXPECT_EQ(LoadCaseTable.CaseValue[2][2], 2 * -(100 + 2));
    // Column 5 takes the array at 864 (the seventh), 6 and 7 those at 444 and 612.
    EXPECT_EQ(LoadCaseTable.CaseValue[2][5], 10 * -(600 + 2));
    EXPECT_EQ(LoadCaseTable.CaseValue[2][6], 10 * -(400 + 2));
    EXPECT_EQ(LoadCaseTable.CaseValue[2][7], 10 * -(500 + 2));
    EXPECT_EQ(LoadCaseTable.CaseValue[2][3], 2 * (200 + 2));
    h.table.Refresh();
    EXPECT_EQ(h.table.SelectedPage(), 0) << "Refresh clears the selected page";
}

}  // namespace

namespace {

TEST(ResPrnDrawing, EveryValueColumnHasItsHeaderUpToTwenty) {
    // Twenty value columns of 50 pixels after the name column of 85: column
    // j ends at x = 85 + 10 + 50 j (column 12 at 695, 20 at 1095); the table
    // is 15 + 85 + 20 x 50 = 1100 wide. Each header is right-aligned at its
    // column's end, in yellow on the header band (rows 2 to 16).
    TableHost h(3);
    LoadCaseTable.ValueColumnCount = 20;
    for (int j = 1; j <= 20; ++j) {
        LoadCaseTable.ColumnWidth[j] = 50;
        LoadCaseTable.ColumnHeader[j] = "M" + std::to_string(j);
    }
    h.table.Refresh();
    const gui::Picture& s = h.table.Surface();
    ASSERT_EQ(h.table.PixelWidth(), 1100);
    auto headerInk = [&](int j) {
        const int right = 85 + 10 + 50 * j;
        for (int y = 2; y <= 16; ++y)
            for (int x = right - 40; x < right; ++x)
                if (Px(s, x, y) == 0x00FFFF) return true;
        return false;
    };
    for (int j : {1, 11, 12, 15, 20}) EXPECT_TRUE(headerInk(j)) << "header " << j;
}

}  // namespace
