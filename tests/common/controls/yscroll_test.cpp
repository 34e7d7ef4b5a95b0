// The picture scroll bar: value rules (values and step sizes within
// Min..Max), layout, track clicks, the arrow step after its pause, dragging, and the
// fill and thumb pictures by pixel probes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

#include "common/controls/yscroll.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::Yscroll;
using controls_test::PointerProbe;
using controls_test::Px;

struct ScrollHost {
    gui::Form form;
    Yscroll bar{form};
    std::vector<std::string> log;
    PointerProbe probe;

    explicit ScrollHost(int heightPx = 300) {
        bar.InitProperties();
        bar.Move(0, 0, 14 * 15.0, heightPx * 15.0);
        bar.SyncSize();
        bar.OnScroll = [this] { log.push_back("Scroll" + std::to_string(bar.Value())); };
        bar.OnChange = [this] { log.push_back("Change" + std::to_string(bar.Value())); };
    }
};

TEST(YscrollValues, LimitsOfMinMaxValueAndSteps) {
    ScrollHost h;
    // Step sizes are limited to Min..Max like Value: raised to Min 5, lowered to Max 100.
    h.bar.SetMin(5);
    h.bar.SetSmallValue(1);
    EXPECT_EQ(h.bar.SmallValue(), 5) << "SmallValue 1 with Min 5 yields 5";
    h.bar.SetSmallValue(500);
    EXPECT_EQ(h.bar.SmallValue(), 100);
    h.bar.SetLargeValue(0);
    EXPECT_EQ(h.bar.LargeValue(), 5);
    h.bar.SetValue(1000);
    EXPECT_EQ(h.bar.Value(), 100);
    h.bar.SetMin(150);
    EXPECT_EQ(h.bar.Min(), 150) << "Min above Max is accepted";
    EXPECT_EQ(h.bar.Value(), 150);
    EXPECT_EQ(h.bar.SmallValue(), 100) << "a Min write leaves the step sizes";
    EXPECT_EQ(h.bar.LargeValue(), 5);
    EXPECT_EQ(h.bar.ThumbTop(), 23);
    h.bar.SetMax(40);
    EXPECT_EQ(h.bar.Min(), 40) << "Max below Min lowers Min";
    EXPECT_EQ(h.bar.Value(), 40);
    EXPECT_EQ(h.bar.SmallValue(), 100) << "a Max write leaves the step sizes";
    EXPECT_TRUE(h.log.empty()) << "values set by the host raise nothing";
}

TEST(YscrollLayout, TravelAndThumbPosition) {
    ScrollHost h(300);
    EXPECT_EQ(h.bar.Travel(), 232);
    h.bar.SetValue(50);
    EXPECT_EQ(h.bar.ThumbTop(), 139);
    // The fill runs from the top arrow to 3 pixels under the thumb's top.
    const gui::Picture& s = h.bar.Surface();
    EXPECT_EQ(Px(s, 6, 100), gui::RGB(0xB8, 0xF0, 0xB0));
    EXPECT_EQ(Px(s, 6, 200), Px(s, 6, 250)) << "plain track below the thumb";
    EXPECT_NE(Px(s, 6, 200), gui::RGB(0xB8, 0xF0, 0xB0));
    // Min = Max: the thumb at the top.
    h.bar.SetMax(0);
    EXPECT_EQ(h.bar.ThumbTop(), 23);
}

TEST(YscrollInput, TrackClicksRaiseScrollThenChange) {
    ScrollHost h(300);
    h.bar.SetLargeValue(10);
    h.bar.SetValue(50);
    const int top = h.bar.ThumbTop();
    h.bar.MouseDownAt(1, 0, 7, static_cast<float>(top + 50));
    h.bar.MouseUpAt(1, 0, 7, static_cast<float>(top + 50));
    h.bar.MouseDownAt(1, 0, 7, static_cast<float>(top - 30));
    h.bar.MouseUpAt(1, 0, 7, static_cast<float>(top - 30));
    EXPECT_EQ((std::vector<std::string>{"Scroll60", "Change60", "Scroll50", "Change50"}), h.log);
}

TEST(YscrollInput, AnArrowStepsOncePerPressAndOnceMoreOnEachMoveWhileHeld) {
    ScrollHost h(300);
    const gui::Color plate = Px(h.bar.Surface(), 1, 289);   // the down arrow's left edge, at rest
    h.bar.MouseDownAt(1, 0, 7, 290);
    EXPECT_TRUE(h.log.empty()) << "nothing waits and nothing steps at the press";
    EXPECT_TRUE(h.bar.ArrowPausing());
    EXPECT_NE(Px(h.bar.Surface(), 1, 289), plate) << "the arrow is nudged 1 pixel right and down";
    h.bar.ArrowTick();   // the 200 ms pause is over: one step
    h.bar.ArrowTick();   // a held, still arrow steps no more
    EXPECT_EQ((std::vector<std::string>{"Scroll1"}), h.log);
    EXPECT_FALSE(h.bar.ArrowPausing());
    EXPECT_EQ(Px(h.bar.Surface(), 1, 289), plate) << "the step puts the arrow back";
    // Every move while pressed steps once more after its own pause.
    h.bar.MouseMoveAt(1, 0, 7, 291);
    EXPECT_TRUE(h.bar.ArrowPausing());
    h.bar.ArrowTick();
    h.bar.MouseUpAt(1, 0, 7, 291);
    EXPECT_EQ((std::vector<std::string>{"Scroll1", "Scroll2"}), h.log);
    EXPECT_FALSE(h.bar.ArrowPausing());
    // A release within the pause still gets its one step.
    h.log.clear();
    h.bar.MouseDownAt(1, 0, 7, 5);
    h.bar.MouseUpAt(1, 0, 7, 5);
    EXPECT_EQ((std::vector<std::string>{"Scroll1"}), h.log);
    h.log.clear();
    h.bar.SetValue(0);
    h.bar.MouseDownAt(1, 0, 7, 5);
    h.bar.ArrowTick();
    h.bar.MouseUpAt(1, 0, 7, 5);
    EXPECT_EQ((std::vector<std::string>{"Scroll0"}), h.log) << "at Min the step still reports";
}

TEST(YscrollInput, DragHighlightsAndEndsWithChange) {
    ScrollHost h(300);
    const int top = h.bar.ThumbTop();
    const gui::Color normal = Px(h.bar.Surface(), 5, top + 4);
    h.bar.MouseDownAt(1, 0, 7, static_cast<float>(top + 5));
    h.bar.MouseMoveAt(1, 0, 7, static_cast<float>(top + 5 + 116));
    EXPECT_TRUE(h.bar.ThumbHighlighted());
    EXPECT_EQ(h.bar.Value(), 50);
    EXPECT_NE(Px(h.bar.Surface(), 5, h.bar.ThumbTop() + 4), normal) << "highlighted caps";
    h.bar.MouseUpAt(1, 0, 7, static_cast<float>(h.bar.ThumbTop() + 5));
    EXPECT_FALSE(h.bar.ThumbHighlighted());
    EXPECT_EQ((std::vector<std::string>{"Scroll50", "Change50"}), h.log);
}

TEST(YscrollInput, BarWithoutTravelDragsToMin) {
    ScrollHost h(60);
    EXPECT_LE(h.bar.Travel(), 0);
    h.bar.SetValue(70);
    h.bar.MouseDownAt(1, 0, 7, 30);
    h.bar.MouseMoveAt(1, 0, 7, 35);
    EXPECT_EQ(h.bar.Value(), 0);
    EXPECT_EQ(h.bar.ThumbTop(), 23);
}

TEST(YscrollInput, TheThumbShowsItsHighlightWhileItHoldsTheFocus) {
    ScrollHost h(300);
    const int top = h.bar.ThumbTop();
    const gui::Color normal = Px(h.bar.Surface(), 5, top + 4);
    auto focus = [&](QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(h.bar.Widget(), &e);
    };
    focus(QEvent::FocusIn);
    EXPECT_EQ(h.bar.ThumbPictureShown(), 1);
    EXPECT_NE(Px(h.bar.Surface(), 5, top + 4), normal) << "highlighted caps";
    EXPECT_FALSE(h.bar.ThumbHighlighted()) << "the focus is no pointer highlight";
    // A move over the track clears only a pointer highlight.
    h.bar.MouseMoveAt(0, 0, 7, static_cast<float>(top + 100));
    EXPECT_EQ(h.bar.ThumbPictureShown(), 1);
    focus(QEvent::FocusOut);
    EXPECT_EQ(h.bar.ThumbPictureShown(), 0);
    EXPECT_EQ(Px(h.bar.Surface(), 5, top + 4), normal);
    // The pointer's highlight ends on the track even while focused.
    focus(QEvent::FocusIn);
    h.bar.MouseMoveAt(0, 0, 7, static_cast<float>(top + 5));
    EXPECT_TRUE(h.bar.ThumbHighlighted());
    h.bar.MouseMoveAt(0, 0, 7, static_cast<float>(top + 100));
    EXPECT_EQ(h.bar.ThumbPictureShown(), 0);
    EXPECT_TRUE(h.log.empty());
}

}  // namespace
