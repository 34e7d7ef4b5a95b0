#include "virmon/rebar_edit/column_size_window.h"

#include <gtest/gtest.h>

#include <functional>

#include <utility>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon::test {
namespace {

// A stack of twelve rectangular columns at plan position 1 (storeys 1..12)
// and one column at position 2.
class ColumnSizeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::Model = model::ProjectModel{};
        model::ResultFiles = model::ResultFileState{};
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
        SizeWindow = ColumnSizeWindowState{};
        model::PreparedMembers = model::PreparedMemberState{};
        auto& m = model::Model;
        m.ColumnDivisor = 100;
        for (int i = 1; i <= 12; ++i) {
            m.ColumnTable[i].Number = i * 100 + 1;
            m.ColumnTable[i].SizeX = static_cast<std::int16_t>(60 - 2 * i);
            m.ColumnTable[i].SizeY = 50;
        }
        m.ColumnTable[13].Number = 102;
        m.ColumnCount = m.ColumnTotal = 13;
        m.StoreyCount = 12;
        m.NodeTable[1].Kind = 1;
        m.NodeTable[2].Kind = 1;
    }
    void TearDown() override {
        CloseColumnSizeWindow();
        model::PreparedMembers = model::PreparedMemberState{};
    }
};

TEST_F(ColumnSizeWindowTest, StripStaysOnAScreenMuchWiderThanTheWindow) {
    // 625 pixels wide: the strip slides the window away on a 1280 screen,
    // not on a 1920 one (625 + 1024 < 1920).
    MainState.ScreenWidthPx = 1280;
    ColumnRebarTable(5);
    EXPECT_TRUE(CurrentColumnSizeWindow()->LeftForm1.RightMoveOps());
    CloseColumnSizeWindow();
    MainState.ScreenWidthPx = 1920;
    ColumnRebarTable(5);
    EXPECT_FALSE(CurrentColumnSizeWindow()->LeftForm1.RightMoveOps());
}

TEST_F(ColumnSizeWindowTest, APolygonColumnsNarrowWindowIsMeasuredOnItsOwnWidth) {
    // A polygon current column makes the window 5220 twips = 348 pixels
    // wide (no size boxes), a rectangular one 9375 twips = 625 pixels. The
    // strip stays when width + 1024 is below the screen: polygon 1372,
    // rectangle 1649. On a 1390 screen the polygon's strip stays (1372 <
    // 1390), the rectangle's slides; on 1372 both slide (1372 is not below).
    const struct {
        int screen;
        bool polygonSlides;
    } cases[] = {{1390, false}, {1372, true}, {1600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        MainState.ScreenWidthPx = c.screen;
        model::Model.NodeTable[2].Kind = 1;
        ColumnRebarTable(5);
        ASSERT_NE(CurrentColumnSizeWindow(), nullptr);
        EXPECT_EQ(CurrentColumnSizeWindow()->Width(), 9375);
        EXPECT_TRUE(CurrentColumnSizeWindow()->LeftForm1.RightMoveOps());
        CloseColumnSizeWindow();
        model::Model.NodeTable[2].Kind = 3;
        ColumnRebarTable(13);
        ASSERT_NE(CurrentColumnSizeWindow(), nullptr);
        EXPECT_EQ(CurrentColumnSizeWindow()->Width(), 5220);
        EXPECT_EQ(CurrentColumnSizeWindow()->LeftForm1.RightMoveOps(), c.polygonSlides);
        CloseColumnSizeWindow();
    }
}

TEST_F(ColumnSizeWindowTest, ALineBelowTenColumnsHasAShortHeaderAndNoScrollBar) {
    // n columns in the line: below 10 the label column is n x 24 + 30
    // pixels high and the bar hidden; from 10 the bar shows and the header
    // keeps its laid-out 14 pixels.
    const struct {
        std::int32_t storeys, column;
        std::size_t n;
        double height;
        bool bar;
    } cases[] = {{12, 13, 1, 1 * 24 + 30, false}, {4, 2, 4, 4 * 24 + 30, false}, {9, 2, 9, 9 * 24 + 30, false},
                 {10, 2, 10, 14, true},           {12, 2, 12, 14, true}};
    for (const auto& c : cases) {
        model::Model.StoreyCount = c.storeys;
        MainState.CurrentMemberNumber = c.column;
        ColumnRebarTable(c.column);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        ASSERT_NE(w, nullptr) << c.storeys;
        EXPECT_EQ(SizeWindow.List.size(), c.n) << c.storeys;
        EXPECT_DOUBLE_EQ(w->LABEL[6].Height(), c.height) << c.storeys;
        EXPECT_EQ(w->VScroll1.Visible(), c.bar) << c.storeys;
        CloseColumnSizeWindow();
    }
}

// The line of column 5 carried on by linked continuations: storey 10 by
// column 10 at a circular position (4), storey 12 by column 12 at a polygon
// position (3). Top storey first: row 0 column 12, row 2 column 10, the
// current column 5 in row 7.
TEST_F(ColumnSizeWindowTest, EachRowsSizeBoxesFollowItsOwnSection) {
    auto& m = model::Model;
    m.ColumnTable[10].Number = 1004;
    m.ColumnTable[12].Number = 1203;
    m.NodeTable[3].Kind = 3;
    m.NodeTable[4].Kind = 2;
    model::PreparedMembers.Columns[9].MemberAbove = 10;
    model::PreparedMembers.Columns[11].MemberAbove = 12;
    MainState.CurrentMemberNumber = 5;
    ColumnRebarTable(5);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(SizeWindow.List.size(), 12u);
    ASSERT_EQ(SizeWindow.List[0], 12);
    ASSERT_EQ(SizeWindow.List[2], 10);
    ASSERT_EQ(SizeWindow.Row, 7);
    // The polygon row has no size boxes under a rectangular current column;
    // the circular one has both, as every other row.
    EXPECT_TRUE(w->Lab[0].Visible());
    EXPECT_FALSE(w->tex1[0].Visible());
    EXPECT_FALSE(w->tex2[0].Visible());
    EXPECT_TRUE(w->tex1[2].Visible());
    EXPECT_TRUE(w->tex2[2].Visible());
    EXPECT_TRUE(w->tex1[7].Visible());
    EXPECT_TRUE(w->tex2[7].Visible());
    // Reading the rows back: the polygon column keeps its sizes whatever its
    // boxes hold; the circular one takes both (the second its ring's inner
    // diameter), the rectangular ones both.
    for (int r : {0, 2, 7}) {
        w->tex1[r].SetText("70");
        w->tex2[r].SetText("45");
    }
    w->ReadRows();
    EXPECT_EQ(m.ColumnTable[12].SizeX, 60 - 2 * 12);
    EXPECT_EQ(m.ColumnTable[12].SizeY, 50);
    EXPECT_EQ(m.ColumnTable[10].SizeX, 70);
    EXPECT_EQ(m.ColumnTable[10].SizeY, 45);
    EXPECT_EQ(m.ColumnTable[5].SizeX, 70);
    EXPECT_EQ(m.ColumnTable[5].SizeY, 45);
}

TEST_F(ColumnSizeWindowTest, TheStripLockOfBitValueOnePinsTheStrip) {
    // Bit value 1 of the strip locks pins the window's strip; the other
    // windows' bits leave it free.
    const std::int32_t kept = StripLockFlags();
    for (const auto& [flags, locked] : {std::pair{0, false}, {2 + 4 + 8 + 16, false}, {1, true}, {5, true}}) {
        StripLockFlags() = flags;
        ColumnRebarTable(5);
        EXPECT_EQ(CurrentColumnSizeWindow()->LeftForm1.MoveLockOps(), locked) << flags;
        CloseColumnSizeWindow();
    }
    StripLockFlags() = kept;
}

TEST_F(ColumnSizeWindowTest, OpensOnTheStackWithTheCurrentColumnInTheMiddle) {
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 5;
    ColumnRebarTable(5);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    // Top storey first: column 12 (1201) heads the list; column 5 is list
    // entry 7, shown in row 7 of the first ten.
    ASSERT_EQ(SizeWindow.List.size(), 12u);
    EXPECT_EQ(SizeWindow.List.front(), 12);
    EXPECT_EQ(SizeWindow.Top, 0);
    EXPECT_EQ(SizeWindow.Row, 7);
    EXPECT_EQ(w->Lab[7].Caption(), "S501");
    EXPECT_EQ(w->tex1[7].Text(), "50");
    EXPECT_EQ(w->tex2[7].Text(), "50");
    EXPECT_TRUE(w->VScroll1.Visible());
    EXPECT_EQ(ToolWindows.Kold, 2);
    // Scrolling shows the rows from the bar's value, never past the end.
    w->VScroll1.SetValue(9);
    w->ScrollChange();
    EXPECT_EQ(SizeWindow.Top, 2);
    EXPECT_EQ(w->Lab[9].Caption(), "S101");
}

TEST_F(ColumnSizeWindowTest, TextWithoutASizeKeepsTheStoredSize) {
    MainState.CurrentMemberNumber = 5;
    ColumnRebarTable(5);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    for (const char* text : {"abc", "0", "-5", "0.4", ""}) {
        w->tex1[7].SetText(text);
        w->SizeBoxLostFocus(1, 7);
        EXPECT_EQ(model::Model.ColumnTable[5].SizeX, 50) << text;
        EXPECT_EQ(w->tex1[7].Text(), "50") << text;
    }
    // The By box takes eight characters: sizes past the 16-bit range stay out.
    for (const char* text : {"99999", "40000", "32768", "4e4"}) {
        w->tex2[7].SetText(text);
        w->SizeBoxLostFocus(2, 7);
        EXPECT_EQ(model::Model.ColumnTable[5].SizeY, 50) << text;
        EXPECT_EQ(w->tex2[7].Text(), "50") << text;
    }
    // A number the text starts with counts, rounded: "55.5 cm" is 56.
    w->tex1[7].SetText("55.5 cm");
    w->SizeBoxLostFocus(1, 7);
    EXPECT_EQ(model::Model.ColumnTable[5].SizeX, 56);
    EXPECT_EQ(w->tex1[7].Text(), "56");
}

TEST_F(ColumnSizeWindowTest, AShortStackHasNoScrollBarAndARowButtonChoosesTheColumn) {
    MainState.CurrentMemberNumber = 13;
    ColumnRebarTable(13);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SizeWindow.List.size(), 1u);
    EXPECT_FALSE(w->VScroll1.Visible());
    EXPECT_FALSE(w->Lab[1].Visible());
    CloseColumnSizeWindow();
    MainState.CurrentMemberNumber = 5;
    ColumnRebarTable(5);
    w = CurrentColumnSizeWindow();
    w->RowButtonClick(0);
    EXPECT_EQ(MainEvents.PendingMemberOpen, 12);  // row 0: the top storey's column
    MainEvents.PendingMemberOpen = 0;
    w->RowButtonClick(7);  // the current column: nothing
    EXPECT_EQ(MainEvents.PendingMemberOpen, 0);
    // The row button under the pointer is marked while the window is active.
    SizeWindow.State = 2;
    w->HoverRowButton(3);
    EXPECT_EQ(w->Lab[3].BackColor(), gui::RGB(192, 255, 192));
    w->HoverRowButton(-1);
    EXPECT_EQ(w->Lab[3].BackColor(), gui::vbButtonFace);
    EXPECT_EQ(SizeWindow.HoverLabel, -1);
    // The timer leaves a mark the pointer is still over, and clears one it
    // has left (the pointer outside the window, where no mouse move comes).
    w->HoverRowButton(4);
    w->HoverTimerTick(true);
    EXPECT_EQ(w->Lab[4].BackColor(), gui::RGB(192, 255, 192));
    EXPECT_EQ(SizeWindow.HoverLabel, 4);
    w->HoverTimerTick(false);
    EXPECT_EQ(w->Lab[4].BackColor(), gui::vbButtonFace);
    EXPECT_EQ(SizeWindow.HoverLabel, -1);
    EXPECT_EQ(w->Timer1.Interval(), 100);
    // A right click first ends the copy mode, a second one closes the window.
    w->Check1.SetValue(1);
    w->RightButton();
    EXPECT_EQ(w->Check1.Value(), 0);
    EXPECT_NE(CurrentColumnSizeWindow(), nullptr);
    w->RightButton();
    EXPECT_EQ(SizeWindow.State, 0);
    EXPECT_EQ(ToolWindows.Kold, 0);
}

TEST_F(ColumnSizeWindowTest, TheCopyModeShowsTheWindowsOwnPointer) {
    MainState.CurrentMemberNumber = 5;
    ColumnRebarTable(5);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MousePointer(), gui::vbDefault);
    w->Check1.SetValue(1);
    EXPECT_EQ(w->MousePointer(), gui::vbCustom);
    w->Check1.SetValue(0);
    EXPECT_EQ(w->MousePointer(), gui::vbDefault);
}

TEST_F(ColumnSizeWindowTest, TheKeyFrameAndTheBxBoxesTakeTheRightButtonToo) {
    // A right button up over the size-key frame, then a move with the right
    // button held over a Bx box: copy mode off, then the window closed.
    struct Case {
        const char* name;
        std::function<void(ColumnSizeWindow&, int&)> send;
    } cases[] = {
        {"key frame", [](ColumnSizeWindow& w, int& b) { float x = 0, y = 0; int s = 0; w.Frame1.OnMouseUp(b, s, x, y); }},
        {"Bx box move", [](ColumnSizeWindow& w, int& b) { float x = 0, y = 0; int s = 0; w.tex1[2].OnMouseMove(b, s, x, y); }},
    };
    for (const Case& c : cases) {
        MainState.CurrentMemberNumber = 5;
        ColumnRebarTable(5);
        ColumnSizeWindow* w = CurrentColumnSizeWindow();
        ASSERT_NE(w, nullptr) << c.name;
        SizeWindow.State = 2;
        ASSERT_TRUE(w->Frame1.OnMouseUp) << c.name;
        ASSERT_TRUE(w->tex1[2].OnMouseMove) << c.name;
        int left = 1;
        c.send(*w, left);  // the left button: nothing
        EXPECT_NE(CurrentColumnSizeWindow(), nullptr) << c.name;
        w->Check1.SetValue(1);
        int right = 2;
        c.send(*w, right);
        EXPECT_EQ(w->Check1.Value(), 0) << c.name;
        EXPECT_NE(CurrentColumnSizeWindow(), nullptr) << c.name;
        c.send(*w, right);
        EXPECT_EQ(SizeWindow.State, 0) << c.name;
    }
}

TEST_F(ColumnSizeWindowTest, ASizeBoxOfAnotherColumnMakesItCurrent) {
    MainState.CurrentMemberNumber = 5;
    ColumnRebarTable(5);  // column 5 in row 7
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    SizeWindow.State = 2;
    w->SizeBoxGotFocus(1, 8);  // the next row's Bx box: the current column stays
    EXPECT_EQ(MainState.CurrentMemberNumber, 5);
    EXPECT_EQ(SizeWindow.Row, 8);
    EXPECT_EQ(SizeWindow.State, 2);
    w->SizeBoxGotFocus(2, 8);  // its By box: column 4 becomes current, the window closes to reopen
    EXPECT_EQ(MainState.CurrentMemberNumber, 4);
    EXPECT_EQ(MainEvents.ColumnEditReturn, 1);
    EXPECT_EQ(SizeWindow.State, 0);
}

TEST_F(ColumnSizeWindowTest, KeysMoveBetweenBoxesAndScrollPastTheLastRow) {
    MainState.CurrentMemberNumber = 12;
    ColumnRebarTable(12);
    ColumnSizeWindow* w = CurrentColumnSizeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SizeWindow.Top, 0);
    // Enter in a Bx box goes to the same row's By box.
    EXPECT_TRUE(w->SizeBoxKeyDown(1, 3, 13));
    EXPECT_EQ(SizeWindow.Row, 3);
    // Down in row 9 moves the list by one row, and again, never past the end.
    EXPECT_TRUE(w->SizeBoxKeyDown(1, 9, 40));
    EXPECT_EQ(SizeWindow.Top, 1);
    EXPECT_TRUE(w->SizeBoxKeyDown(1, 9, 40));
    EXPECT_TRUE(w->SizeBoxKeyDown(1, 9, 40));
    EXPECT_EQ(SizeWindow.Top, 2);
    EXPECT_EQ(w->Lab[9].Caption(), "S101");
    // Up in row 0 moves it back.
    EXPECT_TRUE(w->SizeBoxKeyDown(2, 0, 38));
    EXPECT_EQ(SizeWindow.Top, 1);
    // Right inside a text is the box's own editing.
    w->tex1[4].SetText("40");
    w->tex1[4].SetSelStart(0);
    EXPECT_FALSE(w->SizeBoxKeyDown(1, 4, 39));
    EXPECT_FALSE(w->SizeBoxKeyDown(1, 4, 65));
}

}  // namespace
}  // namespace virmon::test
