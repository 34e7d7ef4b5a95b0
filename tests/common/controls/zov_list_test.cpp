// The report list: the line store, scrolling by every path, find, the Index,
// picture lines (read back through the clipboard), the sticky table header and the
// drawing of the line area.

#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QMouseEvent>
#include <vector>

#include "common/controls/zov_list.h"
#include "control_probe.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"
#include "platform/rt/codepage.h"

namespace {

using common::ZovList;
using controls_test::PointerProbe;

struct ListHost {
    gui::Form form;
    ZovList list{form};
    PointerProbe probe;
    int rightUps = 0;

    explicit ListHost(int w = 600, int h = 400) {
        list.InitProperties();
        list.Move(0, 0, w * 15.0, h * 15.0);
        list.Layout();
        list.OnMouseUp = [this](int& b, int& s, float& x, float& y) {
            if (b == 2 && s == 0 && x == 0 && y == 0) ++rightUps;
        };
    }
    void Fill(int n, const std::string& stem = "line ") {
        list.Clear();
        for (int i = 0; i < n; ++i) list.AddItem(stem + std::to_string(i));
        list.Refresh();
    }
};

// Box characters of the report tables (code-page bytes).
const std::string TL = "\xDA", TR = "\xBF", BL = "\xC0", BR = "\xD9", LJ = "\xC3", RJ = "\xB4", CR = "\xC5",
                  VB = "\xA1";

TEST(ZovListStore, EmptyAndFittingListsHaveNoActiveBar) {
    ListHost h;
    h.list.Refresh();
    EXPECT_FALSE(h.list.ScrollBar1.BarEnabled());
    EXPECT_FALSE(h.list.FindButtonShown());
    h.Fill(5);
    EXPECT_FALSE(h.list.ScrollBar1.BarEnabled());
    h.Fill(200);
    EXPECT_TRUE(h.list.ScrollBar1.BarEnabled());
    EXPECT_TRUE(h.list.FindButtonShown());
    const int visible = h.list.VisibleLines();
    EXPECT_EQ(visible, 376 / 15 + 1);   // Int(height / 1.5 / 10) + 1
    EXPECT_EQ(h.list.ScrollBar1.Max(), 200 - visible + 1);
    EXPECT_EQ(h.list.ScrollBar1.LargeChange(), visible - 1);
}

TEST(ZovListStore, AReportThatFitsTheViewCannotBeScrolledThroughItsDisabledBar) {
    ListHost h;
    h.Fill(200);   // the bar gets Max 175 and LargeChange 25
    h.Fill(5);     // fits: the bar is disabled and keeps them
    ASSERT_FALSE(h.list.ScrollBar1.BarEnabled());
    EXPECT_FALSE(h.list.ScrollBar1.Widget()->isEnabled());
    // A press and release on the track below the thumb, as the window system sends them.
    QWidget* bar = h.list.ScrollBar1.Widget();
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(8, 200), bar->mapToGlobal(QPointF(8, 200)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &e);
    }
    h.list.ScrollBar1.RepeatTick();
    EXPECT_EQ(h.list.TopLine(), 0) << "the report stays at its first line";
    EXPECT_EQ(h.list.ScrollBar1.Value(), 0);
}

TEST(ZovListStore, AddItemReturnsToTheFirstLineAndIndexesHeadLines) {
    ListHost h;
    h.Fill(100);
    h.list.Scroll(10);
    EXPECT_EQ(h.list.TopLine(), 10);
    h.list.AddItem("more");
    EXPECT_EQ(h.list.TopLine(), 0);
    h.list.Clear();
    for (int i = 0; i < 101; ++i) h.list.AddItem("  HEAD " + std::to_string(i) + "  ", 12);
    EXPECT_EQ(h.list.IndexCount(), 100);
    EXPECT_EQ(h.list.IndexEntry(0).first, "HEAD 0");
    EXPECT_EQ(h.list.IndexEntry(0).second, 1);
    EXPECT_EQ(h.list.IndexEntry(99).second, 100);
    h.list.ChangeItem(0, "plain", 0);
    EXPECT_EQ(h.list.List(0), "plain");
    h.list.RemoveItem(500);
    EXPECT_EQ(h.list.ListCount(), 101);
    h.list.RemoveItem(100);
    EXPECT_EQ(h.list.ListCount(), 100);
    EXPECT_EQ(h.list.List(-1), "");
}

TEST(ZovListPictures, PictureLineSpansFillersAndReadsBackThroughTheClipboard) {
    ListHost h;
    h.list.Clear();
    h.list.AddItem("before");
    QImage pic(20, 45, QImage::Format_RGB32);
    pic.fill(qRgb(10, 200, 30));
    std::int32_t left = 10;
    h.list.AddItem("with picture", 0, pic, left, 1);
    EXPECT_EQ(left, 150) << "pixels come back as twips";
    // 45 pixels at 10 points: nearest(45 / 1.5 / 10) = 3 filler lines.
    EXPECT_EQ(h.list.ListCount(), 2 + 3);
    EXPECT_EQ(h.list.Extent(), 3 + 2);
    EXPECT_EQ(h.list.List(2), "") << "a filler line";
    gui::ClipboardSetText("the user's text");
    QImage sunk;
    h.list.PictureSink = [&](const QImage& img) { sunk = img; };
    EXPECT_EQ(h.list.List(1), "/ClipboardPicture/210/225/10/");
    EXPECT_EQ(sunk.size(), pic.size());
    EXPECT_FALSE(gui::ClipboardHasText()) << "reading a picture line clears the clipboard";
    ASSERT_TRUE(gui::ClipboardHasImage());
    EXPECT_EQ(gui::ClipboardGetImage().size(), pic.size()) << "and puts the picture on it";
    EXPECT_EQ(gui::ClipboardGetImage().pixel(3, 3) & 0xFFFFFFu, qRgb(10, 200, 30) & 0xFFFFFFu);
    // Left 0: drawn at the margin, no fillers, extent unchanged.
    h.list.AddItem("zero", 0, pic, 0, 1);
    EXPECT_EQ(h.list.ListCount(), 6);
    EXPECT_EQ(h.list.Extent(), 5);
    // The picture is drawn 150 twips right of the margin, one line below its text.
    h.list.Refresh();
    const gui::Picture& area = h.list.LineArea();
    EXPECT_EQ(area.GetPixel((60 + 150) / 15 + 2, 2 * 15 + 2), gui::RGB(10, 200, 30));
}

TEST(ZovListScrolling, ScrollKeysAndWheelSteps) {
    ListHost h;
    h.Fill(100);
    const int visible = h.list.VisibleLines();
    const int last = 100 - visible + 1;
    h.list.Scroll(2);
    h.list.Scroll(-4);
    EXPECT_EQ(h.list.TopLine(), 0);
    h.list.Scroll(1000);
    EXPECT_EQ(h.list.TopLine(), last);
    h.list.Scroll(4);
    EXPECT_EQ(h.list.TopLine(), last);
    struct Case {
        int start, key, expected;
    };
    for (const Case& c : {Case{10, gui::vbKeyUp, 9}, Case{0, gui::vbKeyUp, 0}, Case{10, gui::vbKeyDown, 11},
                          Case{last, gui::vbKeyDown, last}, Case{30, gui::vbKeyPageUp, std::max(0, 30 - visible)},
                          Case{5, gui::vbKeyPageUp, 0}, Case{10, gui::vbKeyPageDown, 10 + visible}}) {
        h.list.ScrollBar1.SetValue(c.start);
        ASSERT_EQ(h.list.TopLine(), c.start);
        h.list.KeyDownAt(c.key, 0);
        EXPECT_EQ(h.list.TopLine(), c.expected) << c.start << " key " << c.key;
    }
}

TEST(ZovListFind, FindsCaseSensitivelyAndKeepsTheViewWhenNothingIsFound) {
    ListHost h;
    h.Fill(300);
    h.list.ChangeItem(150, "Column C12 insufficient", 0);
    h.list.ChangeItem(250, "Column C12 again", 0);
    {
        gui::DialogResponder answers;
        answers.AnswerInputBox("C12").AnswerInputBox("C12").AnswerInputBox("C12");
        h.list.FindLoop();
        EXPECT_EQ(answers.Asked().size(), 3u);
    }
    EXPECT_EQ(h.list.LastFound(), 251);
    EXPECT_EQ(h.list.TopLine(), std::min(250, 300 - h.list.VisibleLines() + 1));
    h.list.ScrollBar1.SetValue(5);
    {
        gui::DialogResponder answers;
        answers.AnswerInputBox("column c12");
        h.list.FindLoop();
    }
    EXPECT_EQ(h.list.TopLine(), 5) << "find is case-sensitive";
    {
        gui::DialogResponder answers;
        answers.CancelInputBox();
        h.list.FindLoop();
    }
    EXPECT_EQ(h.list.SearchText(), "");
}

TEST(ZovListIndex, EntryJumpsAndDropDownClosesAfterASecond) {
    ListHost h;
    h.list.Clear();
    for (int i = 0; i < 200; ++i) h.list.AddItem(i % 50 == 0 ? "HEAD" + std::to_string(i) : "x", i % 50 == 0 ? 12 : 0);
    h.list.Refresh();
    double now = 1000;
    h.list.Clock = [&] { return now; };
    const QRect label = h.list.IndexLabelRect();
    h.list.MouseMoveAt(0, 0, label.center().x(), label.center().y());
    EXPECT_EQ(h.list.IndexState(), 1);
    const QRect drop = h.list.IndexListRect();
    EXPECT_EQ(drop.height(), 2 + 13 * 4);
    // The mouse leaves: the list stays up to a second, then closes.
    h.probe.Over(h.list.Widget(), QPoint(5, 300));
    now += 1;
    h.list.IndexTimerTick();
    EXPECT_EQ(h.list.IndexState(), 1);
    now += 1;
    h.list.IndexTimerTick();
    EXPECT_EQ(h.list.IndexState(), 0);
    // Open again and pick the third entry (line 101).
    h.list.MouseMoveAt(0, 0, label.center().x(), label.center().y());
    const int y = drop.top() + 2 * 13 + 5;
    h.list.MouseMoveAt(0, 0, drop.center().x(), y);
    EXPECT_EQ(h.list.IndexState(), 2);
    h.list.MouseDownAt(1, 0, drop.center().x(), y);
    EXPECT_EQ(h.list.TopLine(), 100);
    EXPECT_FALSE(h.list.IndexListShown());
}

TEST(ZovListIndex, ThirtyEntriesAreAllReachableThroughTheDropDownsScroll) {
    ListHost h;
    h.list.Clear();
    // Head lines at 1, 11, 21, ... 291: 30 entries, in a report of 1000 lines.
    for (int i = 0; i < 1000; ++i) h.list.AddItem(i % 10 == 0 && i < 300 ? "HEAD" + std::to_string(i) : "x",
                                                  i % 10 == 0 && i < 300 ? 12 : 0);
    h.list.Refresh();
    ASSERT_EQ(h.list.IndexCount(), 30);
    const QRect label = h.list.IndexLabelRect();
    h.list.MouseMoveAt(0, 0, label.center().x(), label.center().y());
    const QRect drop = h.list.IndexListRect();
    EXPECT_EQ(drop.height(), 2 + 260) << "more than 20 entries: 20 rows high";
    EXPECT_EQ(h.list.IndexRows(), 20);
    ASSERT_TRUE(h.list.IndexScrolls());
    const QRect bar = h.list.IndexScrollRect();
    // The down arrow steps one entry; the track below the thumb pages 20, up to the last 30 - 20 = 10.
    h.list.MouseDownAt(1, 0, bar.center().x(), bar.bottom() - 3);
    EXPECT_EQ(h.list.IndexScroll(), 1);
    h.list.MouseDownAt(1, 0, bar.center().x(), bar.bottom() - 20);
    EXPECT_EQ(h.list.IndexScroll(), 10);
    EXPECT_TRUE(h.list.IndexListShown()) << "scrolling keeps the drop-down open";
    // Row 19 now shows entry 30 (line 291): top := 291 - 1.
    const int y = drop.top() + 1 + 19 * 13 + 5;
    h.list.MouseMoveAt(0, 0, drop.left() + 40, y);
    h.list.MouseDownAt(1, 0, drop.left() + 40, y);
    EXPECT_EQ(h.list.TopLine(), 290);
    EXPECT_FALSE(h.list.IndexListShown());
}

TEST(ZovListButtons, PointersTooltipAndClicksOnlyOnTheSameButton) {
    ListHost h;
    h.Fill(100);
    h.list.AddItem("HEAD", 12);
    h.list.Refresh();
    const QRect close = h.list.CloseButtonRect();
    const QRect area = h.list.LineAreaRect();
    const QRect label = h.list.IndexLabelRect();
    // The close button's tooltip, only over the button.
    h.list.MouseMoveAt(0, 0, close.center().x(), close.center().y());
    EXPECT_EQ(h.list.ToolTipText(), "Close");
    h.list.MouseMoveAt(0, 0, area.center().x(), area.center().y());
    EXPECT_EQ(h.list.ToolTipText(), "");
    // The "Index" label and its drop-down show the hand pointer.
    const Qt::CursorShape hand = gui::HandCursor().shape();
    h.list.MouseMoveAt(0, 0, label.center().x(), label.center().y());
    EXPECT_EQ(h.list.Widget()->cursor().shape(), hand);
    const QRect drop = h.list.IndexListRect();
    h.list.MouseMoveAt(0, 0, drop.center().x(), drop.top() + 5);
    EXPECT_EQ(h.list.Widget()->cursor().shape(), hand);
    h.list.MouseMoveAt(0, 0, area.left() + 5, area.bottom() - 5);
    EXPECT_NE(h.list.Widget()->cursor().shape(), hand);
    // A press on the close button released elsewhere closes nothing.
    h.list.MouseDownAt(1, 0, close.center().x(), close.center().y());
    h.list.MouseUpAt(1, 0, area.center().x(), area.center().y());
    EXPECT_EQ(h.rightUps, 0);
    EXPECT_EQ(h.list.ListCount(), 101);
}

TEST(ZovListIndex, TheLabelTurnsBackToItsColourOnTheNextTickOffTheDropDown) {
    ListHost h;
    h.Fill(100);
    h.list.AddItem("HEAD", 12);
    h.list.Refresh();
    double now = 1000;
    h.list.Clock = [&] { return now; };
    const QRect label = h.list.IndexLabelRect();
    h.list.MouseMoveAt(0, 0, label.center().x(), label.center().y());
    EXPECT_EQ(h.list.IndexLabelColour(), 0xFFFFFFu) << "state 1: white";
    h.probe.Over(h.list.Widget(), QPoint(5, 300));   // off the drop-down
    h.list.IndexTimerTick();
    EXPECT_EQ(h.list.IndexLabelColour(), 0xC00000u) << "the tick gives &HC00000 at once";
    EXPECT_EQ(h.list.IndexState(), 1) << "the drop-down waits its second";
}

TEST(ZovListButtons, CloseClickClearsAndRaisesRightButtonMouseUp) {
    ListHost h;
    h.Fill(100);
    const QRect close = h.list.CloseButtonRect();
    h.list.MouseDownAt(1, 0, close.center().x(), close.center().y());
    h.list.MouseUpAt(1, 0, close.center().x(), close.center().y());
    EXPECT_EQ(h.rightUps, 1);
    EXPECT_EQ(h.list.ListCount(), 0);
}

TEST(ZovListButtons, RightReleaseInTheLineAreaReachesTheHost) {
    ListHost h;
    h.Fill(10);
    int rightUps = 0;
    h.list.OnMouseUp = [&](int& b, int&, float& x, float& y) {
        if (b == 2) ++rightUps;
        EXPECT_EQ(x, (50 - 1) * 15.0f) << "twips of the line area";
        EXPECT_EQ(y, (100 - 24) * 15.0f);
    };
    h.list.MouseDownAt(2, 0, 50, 100);
    h.list.MouseUpAt(2, 0, 50, 100);
    EXPECT_EQ(rightUps, 1);
}

TEST(ZovListDrawing, HeadColourAndHorizontalDrag) {
    ListHost h;
    h.list.Clear();
    h.list.AddItem("HEADLINE WWWWWWWW", 12);
    h.list.Refresh();
    const gui::Picture& area = h.list.LineArea();
    bool red = false;
    for (int y = 0; y < 15 && !red; ++y)
        for (int x = 0; x < 200 && !red; ++x) red = area.GetPixel(x, y) == 0x0000CC;
    EXPECT_TRUE(red) << "code 12 draws in &H0000CC";
    // Narrow text: dragging sideways keeps the margin at 60 twips.
    const QRect a = h.list.LineAreaRect();
    h.list.MouseDownAt(1, 0, a.left() + 100, a.top() + 20);
    h.list.MouseMoveAt(1, 0, a.left() + 20, a.top() + 20);
    EXPECT_EQ(h.list.Margin(), 60);
    h.list.MouseUpAt(1, 0, a.left() + 20, a.top() + 20);
}

// Dragging the line area: the font of 10 points gives a pitch of
// nearest(15 x 1.5 x 10) = 225 twips (15 pixels). Up 50 pixels is 750 twips,
// Int(750 / 225) = 3 lines later; down 40 pixels, Int(600 / 225) = 2 lines
// earlier than at the press; any move counts from the press.
TEST(ZovListDrawing, VerticalDragStepsWholeLinesFromThePress) {
    ListHost h;
    h.Fill(100);
    ASSERT_EQ(h.list.Pitch(), 225);
    const int last = 100 - h.list.VisibleLines() + 1;
    h.list.ScrollBar1.SetValue(10);
    const QRect a = h.list.LineAreaRect();
    const int x = a.left() + 200, y = a.top() + 200;
    h.list.MouseDownAt(1, 0, x, y);
    struct Step {
        int dy, top;
    };
    // Up 14 pixels (210 twips) is no whole line: the top stays where the
    // move before left it. 200 pixels down is 13 lines, past the first.
    for (const Step& s : {Step{-50, 13}, Step{40, 8}, Step{200, 0}, Step{-14, 0}, Step{-2000, last}, Step{-2100, last}}) {
        h.list.MouseMoveAt(1, 0, x, y + s.dy);
        EXPECT_EQ(h.list.TopLine(), s.top) << s.dy;
        EXPECT_EQ(h.list.ScrollBar1.Value(), s.top) << s.dy;
    }
    h.list.MouseUpAt(1, 0, x, y - 2100);
    // A move after the release scrolls nothing.
    h.list.MouseMoveAt(1, 0, x, y + 200);
    EXPECT_EQ(h.list.TopLine(), last);
}

// Wide text pans: a line of 100 characters is estimated at
// L = nearest(100 x 0.81 x 15 x 10 - 60) = 12090 twips, wider than the line
// area, so the margin follows the drag (at most 60) down to the area's width
// less L.
TEST(ZovListDrawing, HorizontalDragPansWideTextWithinItsEstimatedWidth) {
    ListHost h;
    h.list.Clear();
    h.list.AddItem(std::string(100, 'W'));
    h.list.Refresh();
    const QRect a = h.list.LineAreaRect();
    const int width = a.width() * 15;
    ASSERT_LT(width, 12090);
    const int x = a.left() + 300, y = a.top() + 20;
    h.list.MouseDownAt(1, 0, x, y);
    h.list.MouseMoveAt(1, 0, x - 50, y);  // 60 - 750
    EXPECT_EQ(h.list.Margin(), -690);
    h.list.MouseMoveAt(1, 0, x + 100, y);  // 60 + 1500, at most 60
    EXPECT_EQ(h.list.Margin(), 60);
    h.list.MouseMoveAt(1, 0, x - 300, y);  // 60 - 4500, not past the width less L
    EXPECT_EQ(h.list.Margin(), std::max(-4440, width - 12090));
    h.list.MouseMoveAt(1, 0, x - 50, y);
    h.list.MouseUpAt(1, 0, x - 50, y);
    // The next drag starts from the margin it left: -690 - 150 = -840.
    h.list.MouseDownAt(1, 0, x, y);
    h.list.MouseMoveAt(1, 0, x - 10, y);
    EXPECT_EQ(h.list.Margin(), -840);
    h.list.MouseUpAt(1, 0, x - 10, y);
}

// The line area's pixels of the first line from x0 to x1 (pixels).
std::vector<gui::Color> FirstLine(const ZovList& list, int x0, int x1) {
    std::vector<gui::Color> px;
    const gui::Picture& area = list.LineArea();
    for (int y = 0; y < 15; ++y)
        for (int x = x0; x < x1; ++x) px.push_back(area.GetPixel(x, y));
    return px;
}

TEST(ZovListDrawing, ArabicModeShowsTheListedBytesAsArabicLettersAndLeavesTheRest) {
    const rt::CodePage saved = rt::SystemCodePage();
    rt::SetSystemCodePage(rt::CodePage::Turkish);
    ListHost plain;
    rt::SetSystemCodePage(rt::CodePage::Arabic);
    ListHost arabic;
    EXPECT_FALSE(plain.list.ArabicMode());
    EXPECT_TRUE(arabic.list.ArabicMode()) << "code page 1256 when the list was made";
    auto show = [](ZovList& list, const std::string& text) {
        list.Clear();
        list.AddItem(text);
        list.Refresh();
        return FirstLine(list, 0, 4 + static_cast<int>(text.size()) * 9);
    };
    // 0xDD, 0xDE and 0xF0 are not converted: the same drawing with and without the mode.
    const std::string kept = "\xDD\xDE\xF0";
    EXPECT_EQ(show(arabic.list, kept), show(plain.list, kept));
    // The box bytes 0xA1, 0xBF, 0xC0 to 0xC5 become the 1256 letters (U+060C, U+061F, U+06C1,
    // U+0621 to U+0625) in place of the report symbols, each on its own.
    for (const char* b : {"\xA1", "\xBF", "\xC0", "\xC1", "\xC2", "\xC3", "\xC4", "\xC5"})
        EXPECT_NE(show(arabic.list, b), show(plain.list, b)) << int(static_cast<unsigned char>(*b));
    // A line that mixes both keeps its plain bytes where they were.
    show(arabic.list, "AB\xC1");
    const auto m1 = FirstLine(arabic.list, 0, 4 + 14);
    show(plain.list, "AB\xC1");
    EXPECT_EQ(m1, FirstLine(plain.list, 0, 4 + 14));
    rt::SetSystemCodePage(saved);
}

TEST(ZovListDrawing, StickyHeaderShowsInsideALongTableBody) {
    ListHost h;
    h.list.Clear();
    for (int i = 0; i < 3; ++i) h.list.AddItem("intro");
    h.list.AddItem(TL + "----" + TR);            // line 4: top border
    h.list.AddItem(VB + "a" + VB + "b" + VB);    // line 5
    h.list.AddItem(LJ + "----" + RJ);            // line 6: separator
    for (int i = 0; i < 80; ++i) h.list.AddItem(VB + "1" + VB + "2" + VB);
    h.list.AddItem(BL + "----" + BR);
    for (int i = 0; i < 40; ++i) h.list.AddItem("tail");
    h.list.Refresh();
    h.list.ScrollBar1.SetValue(2);
    EXPECT_FALSE(h.list.HeaderShown()) << "top below 4";
    h.list.ScrollBar1.SetValue(20);
    EXPECT_TRUE(h.list.HeaderShown());
    EXPECT_EQ(h.list.HeaderSeparator(), 6);
    EXPECT_EQ(h.list.HeaderBottom(), 87);
    h.list.ScrollBar1.SetValue(h.list.ScrollBar1.Max());
    EXPECT_FALSE(h.list.HeaderShown()) << "past the table";
    // A list of 19 lines never shows a header.
    ListHost small(600, 100);
    small.list.Clear();
    small.list.AddItem(TL + TR);
    small.list.AddItem(LJ + RJ);
    for (int i = 0; i < 17; ++i) small.list.AddItem(VB + VB + VB);
    small.list.Refresh();
    small.list.ScrollBar1.SetValue(6);
    EXPECT_FALSE(small.list.HeaderShown());
}

}  // namespace
