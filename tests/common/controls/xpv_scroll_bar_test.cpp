// The drawn scroll bar: property rules, thumb geometry and its colour
// columns, paging, arrow repeat, held track presses and dragging.

#include <gtest/gtest.h>

#include "common/controls/xpv_scroll_bar.h"
#include "control_probe.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"

namespace {

using common::XPVScrollBar;
using controls_test::PointerProbe;
using controls_test::Px;

// Drives a scroll bar by direct calls: pointer events and timer ticks are methods the tests call
// themselves, so nothing waits on a clock. Results are read back from the bar's values, from two
// event counters and from its drawn pixels. BarHost places the bar on a form of its own and sets
// its range first, then hooks up the counters, so they leave out the setup. At the default 300
// pixels, two arrows of 17 leave a track of 266, the base of the expected positions below.
struct BarHost {
    gui::Form form;
    XPVScrollBar bar{form};
    int changes = 0;
    int scrolls = 0;
    PointerProbe probe;

    explicit BarHost(int heightPx = 300, int max = 100, int large = 10) {
        bar.InitProperties();
        // Move takes twips, 15 to a pixel, so the default height of 300 pixels is passed as 4500.
        bar.Move(0, 0, 17 * 15.0, heightPx * 15.0);
        bar.SyncSize();
        bar.SetMax(max);
        bar.SetLargeChange(large);
        bar.OnChange = [this] { ++changes; };
        bar.OnScroll = [this] { ++scrolls; };
    }
    // Sends a move with no button before the press, so the bar has already met the pointer at y
    // when the button goes down.
    void Press(int y) {
        bar.MouseMoveAt(0, 0, 8, static_cast<float>(y));
        bar.MouseDownAt(1, 0, 8, static_cast<float>(y));
    }
};

TEST(XPVScrollBarProperties, SettersKeepTheirRulesAndRefuseBadStepSizes) {
    gui::DialogResponder answers;
    BarHost h(300, 30);
    h.bar.SetValue(0);
    EXPECT_EQ(h.changes, 0) << "setting the current value raises nothing";
    h.bar.SetValue(40);
    EXPECT_EQ(h.bar.Value(), 30);
    EXPECT_EQ(h.changes, 1);
    // Pairs a setter with its getter through member pointers, so one loop can cover several
    // properties with the same two lines.
    struct Case {
        void (XPVScrollBar::*set)(std::int32_t);
        std::int32_t (XPVScrollBar::*get)() const;
        std::int32_t in, out;
    };
    // Max -5 does not go to the nearest limit but becomes 32767, and Min 40000 becomes 0.
    // LargeChange 0 is kept as it is. The cases share one bar, so their results stay in force for
    // the loop further down.
    for (const Case& c : {Case{&XPVScrollBar::SetMax, &XPVScrollBar::Max, -5, 32767},
                          Case{&XPVScrollBar::SetMin, &XPVScrollBar::Min, 40000, 0},
                          Case{&XPVScrollBar::SetLargeChange, &XPVScrollBar::LargeChange, 0, 0}}) {
        (h.bar.*c.set)(c.in);
        EXPECT_EQ((h.bar.*c.get)(), c.out) << c.in;
    }
    EXPECT_TRUE(answers.Asked().empty()) << "values in range ask nothing";
    // A step size outside 0..32767: "Invalid property value" with the error icon, and 1.
    for (const Case& c : {Case{&XPVScrollBar::SetLargeChange, &XPVScrollBar::LargeChange, 40000, 1},
                          Case{&XPVScrollBar::SetLargeChange, &XPVScrollBar::LargeChange, -3, 1},
                          Case{&XPVScrollBar::SetSmallChange, &XPVScrollBar::SmallChange, 99999, 1},
                          Case{&XPVScrollBar::SetSmallChange, &XPVScrollBar::SmallChange, -1, 1}}) {
        // The answer is queued before the setter runs, because the message box is asked for inside
        // that call.
        answers.AnswerMsgBox(gui::vbOK);
        (h.bar.*c.set)(c.in);
        EXPECT_EQ((h.bar.*c.get)(), c.out) << c.in;
    }
    // Four refused values, four questions. ASSERT stops here on another count, so the loop below
    // cannot pass on an empty list.
    ASSERT_EQ(answers.Asked().size(), 4u);
    for (const gui::DialogQuestion& q : answers.Asked()) {
        EXPECT_EQ(q.prompt, "Invalid property value");
        // The buttons value is a set of flags, so the icon is masked out rather than compared with
        // the whole value.
        EXPECT_EQ(q.buttons & gui::vbCritical, gui::vbCritical);
    }
}

TEST(XPVScrollBarGeometry, ThumbSizeAndPositionFollowTheRange) {
    BarHost h(300, 100, 10);
    EXPECT_EQ(h.bar.ThumbHeight(), 24);   // 10 / 110 * 266
    EXPECT_EQ(h.bar.DragRange(), 242);
    h.bar.SetValue(50);
    EXPECT_EQ(h.bar.ThumbTop(), 138);     // 242 * 0.5 + 17
    // Min plays no part in the geometry: the thumb measures Value from 0 over Max.
    h.bar.SetMin(20);
    EXPECT_EQ(h.bar.ThumbHeight(), 24);   // still 10 / (10 + 100) * 266
    h.bar.SetValue(20);
    EXPECT_EQ(h.bar.ThumbTop(), 65);      // nearest(242 / 100 * 20 + 17) = nearest(65.4)
    h.bar.SetValue(60);
    EXPECT_EQ(h.bar.ThumbTop(), 162);     // nearest(145.2 + 17)
    h.bar.SetValue(100);
    EXPECT_EQ(h.bar.ThumbTop(), 259);     // 242 + 17
    // The drag, too: 60 of 242 pixels is nearest(60 / 242 * Max 100) = 25 more than at the press.
    h.bar.SetValue(60);
    // The thumb covers 162 to 186, so 167 starts a drag and not a page step. The distance is
    // counted from this point, and 60 pixels give 24.8, rounded to 25, on top of 60.
    h.Press(167);   // inside the thumb at 162
    h.bar.MouseMoveAt(1, 0, 8, 167 + 60);
    EXPECT_EQ(h.bar.Value(), 85);
    h.bar.MouseUpAt(1, 0, 8, 0);
    // LargeChange 0 keeps the thumb size.
    h.bar.SetLargeChange(0);
    EXPECT_EQ(h.bar.ThumbHeight(), 24);
    // A range of 0 divides nothing: the thumb sits at the top.
    h.bar.SetMin(0);
    h.bar.SetMax(0);
    EXPECT_EQ(h.bar.ThumbTop(), 17);
    // The thumb is never shorter than 10 pixels.
    BarHost big(300, 30000, 1);
    // By proportion this would be 1 / 30001 * 266, far less than one pixel, so the lower limit
    // decides.
    EXPECT_EQ(big.bar.ThumbHeight(), 10);
}

TEST(XPVScrollBarDrawing, ThumbColumnsFollowTheColourTableInEachLook) {
    BarHost h(300, 100, 10);
    XPVScrollBar::BarColours table;
    XPVScrollBar::InitBarColor(table);
    // One reference serves the whole test: the checks after hover, press and leave rely on it
    // showing the bar as last redrawn.
    const gui::Picture& s = h.bar.Surface();
    const int y = h.bar.ThumbTop() + 4;   // above the grip
    // The table's first index is the look (0 normal, 1 hover, 2 pressed), the second the column.
    // Columns count from 0 but pixels from 1, hence x - 1.
    for (int x = 1; x <= 16; ++x) EXPECT_EQ(Px(s, x, y), table[0][x - 1]) << x;
    h.probe.Over(h.bar.Widget());
    h.bar.MouseMoveAt(0, 0, 8, static_cast<float>(y));
    for (int x = 1; x <= 16; ++x) EXPECT_EQ(Px(s, x, y), table[1][x - 1]) << "hover " << x;
    h.bar.MouseDownAt(1, 0, 8, static_cast<float>(y));
    for (int x = 1; x <= 16; ++x) EXPECT_EQ(Px(s, x, y), table[2][x - 1]) << "pressed " << x;
    // The grip: white and blue lines from the middle of a thumb above 15 pixels.
    const int gy = static_cast<int>(std::nearbyint(h.bar.ThumbHeight() / 2.0 - 4 + h.bar.ThumbTop()));
    EXPECT_EQ(Px(s, 6, gy), 0xFFFFFF);
    EXPECT_EQ(Px(s, 7, gy + 1), 0xF8B08C);
    // Leaving the bar returns the thumb to its normal look.
    h.bar.MouseUpAt(1, 0, 8, static_cast<float>(y));
    // The probe must be moved away before the tick, since the tick is what notices that the
    // pointer has gone.
    h.probe.Away();
    h.bar.HoverTick();
    EXPECT_EQ(h.bar.LastHovered(), XPVScrollBar::NoneHovered);
    for (int x = 1; x <= 16; ++x) EXPECT_EQ(Px(s, x, y), table[0][x - 1]) << "after leave " << x;
}

TEST(XPVScrollBarDrawing, ShortOrDisabledBarsDrawNoThumb) {
    XPVScrollBar::BarColours table;
    XPVScrollBar::InitBarColor(table);
    // 47 pixels less two arrows leave 13, too few for a thumb here. Row 20 would lie inside one
    // starting at 17.
    BarHost small(47, 100, 10);
    EXPECT_NE(Px(small.bar.Surface(), 5, 20), table[0][4]);
    BarHost off(300, 100, 10);
    off.bar.SetEnabled(false);
    // Row 21 is where the column test finds this very colour on an enabled bar of the same size.
    EXPECT_NE(Px(off.bar.Surface(), 5, 21), table[0][4]);
}

TEST(XPVScrollBarInput, ADisabledBarTakesNoPointerInput) {
    BarHost h(300, 100, 10);
    h.bar.SetEnabled(false);
    EXPECT_FALSE(h.bar.Widget()->isEnabled());
    h.Press(200);   // the track below the thumb would page by 10
    h.bar.RepeatTick();
    h.bar.MouseUpAt(1, 0, 8, 200);
    EXPECT_EQ(h.bar.Value(), 0);
    EXPECT_EQ(h.changes, 0);
    h.bar.SetEnabled(true);
    // The same press that did nothing before now pages, which shows that the disabled state held
    // it back and not the position.
    h.Press(200);
    EXPECT_EQ(h.bar.Value(), 10) << "enabled again, the press pages";
}

TEST(XPVScrollBarInput, HeldArrowRepeatsAndRaisesChangeEvenAtTheEnd) {
    BarHost h(300, 100, 10);
    h.bar.SetValue(98);
    // Setting 98 raised a Change of its own, which must not count below.
    h.changes = 0;
    // The down arrow fills the last 17 pixels, from 283. The press only starts the repeat; the
    // first step comes with the tick.
    h.Press(290);
    EXPECT_TRUE(h.bar.Repeating());
    EXPECT_EQ(h.bar.RepeatInterval(), 20);
    h.bar.RepeatTick();
    EXPECT_EQ(h.bar.Value(), 99);
    EXPECT_EQ(h.changes, 2) << "the set and the tick";
    h.bar.RepeatTick();
    h.bar.RepeatTick();
    EXPECT_EQ(h.bar.Value(), 100);
    const int before = h.changes;
    // A tick that moves the value raises two Changes, one from the set and one from itself. At 100
    // nothing is set, so one remains.
    h.bar.RepeatTick();
    EXPECT_EQ(h.changes, before + 1) << "at Max the tick still raises Change";
    h.bar.MouseUpAt(1, 0, 8, 290);
    EXPECT_FALSE(h.bar.Repeating());
}

TEST(XPVScrollBarInput, HeldTrackPressPagesAndStopsAtThePointer) {
    BarHost h(300, 100, 10);
    h.Press(200);
    EXPECT_EQ(h.bar.Value(), 10) << "pages at once";
    EXPECT_EQ(h.bar.RepeatInterval(), 200);
    h.bar.RepeatTick();
    EXPECT_EQ(h.bar.Value(), 10) << "the first tick only shortens the interval";
    EXPECT_EQ(h.bar.RepeatInterval(), 50);
    // Six pages go from 10 to 70, and the other ticks show that paging has ended. At 60 the thumb
    // spans 162 to 186 and misses 200; at 70 it spans 186 to 210 and covers it.
    for (int k = 0; k < 30; ++k) h.bar.RepeatTick();
    EXPECT_EQ(h.bar.Value(), 70);
    EXPECT_LE(h.bar.ThumbTop(), 200);
    EXPECT_GE(h.bar.ThumbTop() + h.bar.ThumbHeight(), 200);
    EXPECT_FALSE(h.bar.Repeating());
}

TEST(XPVScrollBarInput, TrackPressRightBelowTheThumbDoesNotRunOn) {
    BarHost h(300, 100, 10);
    // Row 46 is 5 pixels under the thumb. One page to 10 moves the thumb to 41, so it spans 41 to
    // 65 and the repeat has no reason to go on.
    h.Press(17 + 24 + 5);
    EXPECT_EQ(h.bar.Value(), 10);
    for (int k = 0; k < 10; ++k) h.bar.RepeatTick();
    EXPECT_EQ(h.bar.Value(), 10) << "the thumb already covers the pointer";
}

TEST(XPVScrollBarInput, ThumbDragMovesByTheDraggedShareOfTheRange) {
    BarHost h(300, 100, 10);
    h.Press(20);
    // 121 is half of the 242 pixels of drag range, so the value becomes half of 100.
    h.bar.MouseMoveAt(1, 0, 8, 20 + 121);
    EXPECT_EQ(h.bar.Value(), 50);
    EXPECT_EQ(h.scrolls, 1);
    // The pointer may go far outside the bar while dragging; the value stops at Max and, below, at
    // Min.
    h.bar.MouseMoveAt(1, 0, 8, 2000);
    EXPECT_EQ(h.bar.Value(), 100);
    h.bar.MouseMoveAt(1, 0, 8, -500);
    EXPECT_EQ(h.bar.Value(), 0);
    h.bar.MouseUpAt(1, 0, 8, 0);
}

TEST(XPVScrollBarInput, DragWithoutRangeLeavesTheValue) {
    BarHost h(44, 100, 10);   // 10 pixels between the arrows: all thumb
    // The thumb's least height of 10 uses up the whole track, so a drag has no distance to divide
    // by and must leave 40 alone.
    EXPECT_EQ(h.bar.DragRange(), 0);
    h.bar.SetValue(40);
    h.Press(h.bar.ThumbTop() + 2);
    h.bar.MouseMoveAt(1, 0, 8, 40);
    EXPECT_EQ(h.bar.Value(), 40);
    h.bar.MouseUpAt(1, 0, 8, 40);
}

}  // namespace
