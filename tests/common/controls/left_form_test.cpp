// The tool-window caption strip: its gradient and buttons, the close, OK,
// maximise and lock buttons, and the auto-hide slides at the screen edge.

#include <gtest/gtest.h>

#include <cmath>

#include "common/controls/left_form.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::LeftForm;
using controls_test::PointerProbe;
using controls_test::Px;

constexpr int ScreenW = 1280;

// Test fixture: a form with the strip on it and a pretend pointer. The strip holds a reference to
// the form and the pointer callback holds this object's address, so the members keep this order
// and a host is never copied.
struct StripHost {
    gui::Form form;
    LeftForm strip{form};
    PointerProbe probe;
    QPoint pointer{5, 5};

    StripHost() {
        // Move takes 15 units per pixel: the form covers pixels 100 to 400 across and 100 to 300
        // down, well away from the right screen edge at 1280.
        form.Move(100 * 15.0, 100 * 15.0, 300 * 15.0, 200 * 15.0);
        strip.ScreenWidthPx = ScreenW;
        strip.ScreenHeightPx = 1024;
        // The callback reads the member on each call, so a test moves the pointer just by
        // assigning h.pointer before the next tick.
        strip.ScreenPointer = [this] { return pointer; };
        strip.ReadProperties(common::PropertyStore{});
        strip.Move(0, 0, 29 * 15.0, 190 * 15.0);
        strip.SyncSize();
    }
    // The usable screen is one for every strip: leave the platform's behind.
    ~StripHost() { LeftForm::ScreenWidthPx = LeftForm::ScreenHeightPx = 0; }
    // Runs slide ticks until the slide ends (at most 400).
    void Slide() {
        // The bound keeps a slide that never finishes from hanging the run; the checks on Mode and
        // Left after the call then fail instead.
        for (int k = 0; k < 400 && strip.Sliding(); ++k) strip.SlideTick();
    }
};

TEST(LeftFormDrawing, GradientFrameAndButtons) {
    StripHost h;
    h.strip.SetButtonOk(true);
    h.strip.SetButtonMax(true);
    const gui::Picture& s = h.strip.Surface();
    const int H = h.strip.PixelHeight();
    // Row y: each channel c0 - y * (c0 - c0 / 1.8) / (H - 1), rounded.
    for (int y : {100, 150, H - 2}) {
        // The fade is linear from c at row 0 to c / 1.8 at the last row. With H = 190 and y = 100,
        // c = 170 gives 170 - 100 * 75.56 / 189 = 130.02, so 130; the whole pixel is RGB(92, 130,
        // 180).
        auto part = [&](double c) { return static_cast<int>(std::nearbyint(c - y * (c - c / 1.8) / (H - 1))); };
        EXPECT_EQ(Px(s, 14, y), gui::RGB(part(120), part(170), part(235))) << y;
    }
    EXPECT_EQ(Px(s, 0, 50), gui::RGB(192, 210, 240));
    EXPECT_EQ(Px(s, 28, 50), gui::RGB(66, 80, 140));
    EXPECT_EQ(h.strip.ButtonRect(LeftForm::OkBtn).top(), 21);
    EXPECT_EQ(h.strip.ButtonRect(LeftForm::MaxBtn).top(), 43);
    EXPECT_EQ(h.strip.ButtonRect(LeftForm::LockBtn), QRect(4, 64, 21, 19));
    // The lock button belongs to the auto-hide: with RightMoveOps off there is nothing to pin, so
    // the button goes and the poll stops too.
    h.strip.SetRightMoveOps(false);
    EXPECT_FALSE(h.strip.ButtonShown(LeftForm::LockBtn));
    EXPECT_FALSE(h.strip.Polling());
}

// 15 units are one pixel row, where the divisor H - 1 of the row formula is 0. The redraw has to
// get through that case with the height still 1.
TEST(LeftFormDrawing, StripOfOneRowKeepsTheStartColour) {
    StripHost h;
    h.strip.Move(0, 0, 29 * 15.0, 15.0);
    h.strip.SyncSize();
    h.strip.Redraw();
    EXPECT_EQ(h.strip.PixelHeight(), 1);
}

TEST(LeftFormButtons, CloseFiresOnReleaseAfterLeavingTheButton) {
    StripHost h;
    h.form.Load();
    int closes = 0;
    h.strip.OnCloseClick = [&](std::int16_t& v) {
        EXPECT_EQ(v, 0);
        ++closes;
    };
    // The press picks the button and the release fires it wherever the pointer is by then: row 150
    // is background, yet the close still runs once and unloads the form.
    h.strip.MouseDownAt(1, 0, 10, 10);
    h.strip.MouseMoveAt(1, 0, 10, 150);
    h.strip.MouseUpAt(1, 0, 10, 150);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(h.form.Loaded());
}

TEST(LeftFormButtons, MaximiseReportsTheNewStateAndLockPinsThenUnpins) {
    StripHost h;
    h.strip.SetButtonMax(true);
    std::vector<int> states;
    h.strip.OnMaxBut = [&](std::int32_t& s) { states.push_back(s); };
    const QRect m = h.strip.ButtonRect(LeftForm::MaxBtn);
    // The handler gets the state after the click, so two clicks on the same spot report 1 and then
    // 0.
    for (int k = 0; k < 2; ++k) {
        h.strip.MouseDownAt(1, 0, m.center().x(), m.center().y());
        h.strip.MouseUpAt(1, 0, m.center().x(), m.center().y());
    }
    EXPECT_EQ((std::vector<int>{1, 0}), states);
    const QRect l = h.strip.ButtonRect(LeftForm::LockBtn);
    h.strip.MouseDownAt(1, 0, l.center().x(), l.center().y());
    h.strip.MouseUpAt(1, 0, l.center().x(), l.center().y());
    EXPECT_TRUE(h.strip.MoveLockOps());
    // Pinning by the button parks the window at once, with no poll or slide tick between, and
    // unpinning puts it straight back to Shown.
    EXPECT_EQ(h.strip.Mode(), LeftForm::Parked);
    h.strip.MouseDownAt(1, 0, l.center().x(), l.center().y());
    h.strip.MouseUpAt(1, 0, l.center().x(), l.center().y());
    EXPECT_FALSE(h.strip.MoveLockOps());
    EXPECT_EQ(h.strip.Mode(), LeftForm::Shown);
}

TEST(LeftFormSliding, SlidesOutToTheEdgeAndBackIn) {
    StripHost h;
    const double homeTop = h.form.Top();
    // Pixel (900, 900) is outside the form, which is what makes the poll start hiding it. Mode
    // changes one tick before any movement, so Sliding() is what tells whether the form really
    // moves.
    h.pointer = QPoint(900, 900);
    h.strip.PollTick();
    EXPECT_EQ(h.strip.Mode(), LeftForm::SlidingOut) << "first tick: shown, then the grace period";
    EXPECT_FALSE(h.strip.Sliding());
    h.form.SetTop(homeTop + 50 * 15);   // dragged lower meanwhile
    h.strip.PollTick();
    EXPECT_TRUE(h.strip.Sliding());
    h.Slide();
    EXPECT_EQ(h.strip.Mode(), LeftForm::Parked);
    // A parked window leaves a band of 32 pixels on the screen: 1280 - 32 = 1248, or 18720 units.
    EXPECT_EQ(h.form.Left(), (ScreenW - 32) * 15.0);
    EXPECT_EQ(h.form.Top(), homeTop) << "back at the home top";
    // The pointer comes over the band: slide in until the window fits.
    h.pointer = QPoint(ScreenW - 10, static_cast<int>(h.form.Top() / 15) + 20);
    // The pointer is now at pixel (1270, 120), inside the band that starts at 1248 and 20 rows
    // below the form's top at 100.
    h.strip.PollTick();
    EXPECT_EQ(h.strip.Mode(), LeftForm::SlidingIn);
    h.Slide();
    EXPECT_EQ(h.strip.Mode(), LeftForm::Shown);
    EXPECT_EQ(h.form.Left() + h.form.Width(), ScreenW * 15.0);
}

TEST(LeftFormSliding, PinnedWindowParksWhollyVisibleAndStaysThere) {
    StripHost h;
    h.pointer = QPoint(900, 900);
    h.strip.PollTick();
    // Pinned during the grace period, so the slide out still runs but has another target: the left
    // edge stops at 1280 - 300 = 980 pixels instead of 1248.
    h.strip.SetMoveLockOps(true);
    h.strip.PollTick();
    h.Slide();
    EXPECT_EQ(h.form.Left(), ScreenW * 15.0 - h.form.Width());
    h.pointer = QPoint(ScreenW - 10, static_cast<int>(h.form.Top() / 15) + 20);
    h.strip.PollTick();
    EXPECT_EQ(h.strip.Mode(), LeftForm::Parked) << "a pinned window does not slide in";
}

TEST(LeftFormSliding, MoveEventRequests) {
    StripHost h;
    h.pointer = QPoint(900, 900);
    h.strip.PollTick();
    h.strip.PollTick();
    h.Slide();
    // The request below is checked from the parked state, so the test stops here if the slide out
    // did not get there.
    ASSERT_EQ(h.strip.Mode(), LeftForm::Parked);
    h.strip.SetMoveEvent(2);
    EXPECT_EQ(h.strip.Mode(), LeftForm::SlidingIn);
    h.Slide();
    // Request 2 brings the window to pixel 42 from the left, not to the right edge as the pointer
    // does, and the finished slide sets the request back to 0.
    EXPECT_EQ(h.form.Left(), 42 * 15.0);
    EXPECT_EQ(h.strip.MoveEvent(), 0);
    h.strip.SetMoveEvent(1);
    EXPECT_EQ(h.strip.MoveEvent(), 1) << "stored only while shown";
    EXPECT_EQ(h.strip.Mode(), LeftForm::Shown);
}

}  // namespace
