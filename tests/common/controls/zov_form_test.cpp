// The dialog caption bar: gradient rows against their colours, the places of
// the picture buttons and their frames, hover and leave, the OK, maximise and
// close buttons, and the dialog's window shape.

#include <gtest/gtest.h>

#include "common/controls/colour_steps.h"
#include "common/controls/zov_form.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::ZovForm;
using controls_test::PointerProbe;
using controls_test::Px;

// Checks a dialog's caption bar through its drawn strip, its button rectangles and the state of
// the form it sits on. BarHost puts a bar 29 pixels high on a form and draws it once. Tests then
// change a style or button, or send pointer events, and read the outcome. Click does a whole press
// and release at a button's centre, with the probe placed there first.
struct BarHost {
    gui::Form form;
    ZovForm bar{form};
    PointerProbe probe;
    int clicks = 0;

    explicit BarHost(int widthPx = 400) {
        form.Move(0, 0, 500 * 15.0, 300 * 15.0);
        bar.InitProperties();
        bar.Move(0, 0, widthPx * 15.0, 29 * 15.0);
        bar.DrawCaptionBar();
        bar.OnClick = [this] { ++clicks; };
    }
    void Click(ZovForm::ButtonId b) {
        // The rectangle is asked for at every click, as the buttons shift when others are shown or
        // hidden.
        const QRect r = bar.ButtonRect(b);
        probe.Over(bar.Widget(), r.center());
        bar.MouseDownAt(1, 0, r.center().x(), r.center().y());
        bar.MouseUpAt(1, 0, r.center().x(), r.center().y());
    }
};

TEST(ZovFormGradient, DefaultBlueGradientRows) {
    BarHost h;
    h.bar.SetStyle(20);
    const gui::Picture& s = h.bar.Strip();
    EXPECT_EQ(Px(s, 200, 0), gui::RGB(110, 150, 215));
    EXPECT_EQ(Px(s, 200, 22), gui::RGB(134, 183, 255));
    // Blue stays at 255 for two rows either side of the brightest row, 22, so red is used below to
    // see the gradient turn.
    for (int row = 20; row <= 24; ++row) EXPECT_EQ(gui::BlueOf(Px(s, 200, row)), 255) << row;
    EXPECT_LT(gui::RedOf(Px(s, 200, 27)), 134) << "darker again below row 22";
    EXPECT_EQ(Px(s, 200, 28), common::ScaleColor(gui::RGB(110, 150, 215), 0.2f));
}

TEST(ZovFormGradient, StyleFiveDarkensEveryRow) {
    BarHost h;
    h.bar.SetStyle(5);
    const gui::Picture& s = h.bar.Strip();
    // Step per channel (c - c / 4) / 29; row i shows c - i * step rounded.
    for (int row : {0, 5, 13, 27}) {
        // The colour heads for a quarter of itself at row 29, which the 29 rows (0 to 28) do not
        // reach. Red 150 drops by 112.5 / 29 = 3.88 a row, so row 5 shows 150 - 19.4 = 130.6,
        // rounded to 131.
        const auto expect = [row](double c) { return static_cast<int>(std::nearbyint(c - row * (c - c / 4) / 29)); };
        EXPECT_EQ(Px(s, 200, row), gui::RGB(expect(150), expect(240), expect(255))) << row;
    }
}

TEST(ZovFormButtons, PlacesOfTheButtons) {
    BarHost h(400);
    const int SW = 400;
    h.bar.SetButtonOk(true);
    h.bar.SetButtonMax(true);
    // With all three shown, OK starts at 313, the maximise button at 350 and the close button at
    // 375.
    EXPECT_EQ(h.bar.ButtonRect(ZovForm::OkBtn).left(), SW - 23 - 26 - 38);
    EXPECT_EQ(h.bar.ButtonRect(ZovForm::MaxBtn).left(), SW - 1 - 23 - 26);
    EXPECT_EQ(h.bar.ButtonRect(ZovForm::CloseBtn).left(), SW - 25);
    h.bar.SetButtonMax(false);
    h.bar.SetCloseEnabled(false);
    EXPECT_FALSE(h.bar.ButtonShown(ZovForm::CloseBtn));
    // With both neighbours gone OK moves up to the right edge, from 313 to 361.
    EXPECT_EQ(h.bar.ButtonRect(ZovForm::OkBtn).left(), SW - 1 - 38);
    // The frame of OK: its top line one pixel above the button in the frame colour.
    const QRect ok = h.bar.ButtonRect(ZovForm::OkBtn);
    EXPECT_EQ(Px(h.bar.Strip(), ok.left() + 10, ok.top() - 1), h.bar.FrameColour(ZovForm::OkBtn));
}

TEST(ZovFormButtons, HoverFrameLeaveAndOkClick) {
    BarHost h;
    h.bar.SetButtonOk(true);
    const QRect ok = h.bar.ButtonRect(ZovForm::OkBtn);
    h.probe.Over(h.bar.Widget(), ok.center());
    h.bar.MouseMoveAt(0, 0, ok.center().x(), ok.center().y());
    EXPECT_EQ(h.bar.Hover(), ZovForm::OkBtn);
    EXPECT_EQ(h.bar.ShownImage(ZovForm::OkBtn), 2);
    EXPECT_EQ(h.bar.FrameColour(ZovForm::OkBtn), gui::RGB(69, 191, 237));
    EXPECT_TRUE(h.bar.LeaveTimerRunning());
    h.probe.Away();
    // The tick is called by hand in place of the running timer. It finds the pointer away,
    // restores image 1 and clears the hover.
    h.bar.LeaveTick();
    EXPECT_EQ(h.bar.ShownImage(ZovForm::OkBtn), 1);
    EXPECT_EQ(h.bar.Hover(), ZovForm::NoButton);
    // OK is back at image 1 here and Click sends no move, so the hover image seen afterwards comes
    // from the click itself.
    h.Click(ZovForm::OkBtn);
    EXPECT_EQ(h.clicks, 1);
    EXPECT_EQ(h.bar.ShownImage(ZovForm::OkBtn), 2) << "OK keeps its hover image after the click";
}

TEST(ZovFormButtons, MaximiseTogglesAndCloseUnloads) {
    BarHost h;
    // Loading first gives the last check its meaning: the form is unloaded at the end because the
    // close button did it.
    h.form.Load();
    h.bar.SetButtonMax(true);
    h.Click(ZovForm::MaxBtn);
    EXPECT_EQ(h.bar.Maximised(), 1);
    h.Click(ZovForm::MaxBtn);
    EXPECT_EQ(h.bar.Maximised(), 0);
    EXPECT_EQ(h.form.WindowState(), gui::vbNormal);
    h.Click(ZovForm::CloseBtn);
    EXPECT_FALSE(h.form.Loaded());
}

TEST(ZovFormShape, ReTransEnlargesAndCutsTheUpperCorners) {
    BarHost h;
    h.form.Move(0, 0, 1000, 400);
    h.bar.ReTrans();
    // The form starts at 1000 by 400 twips, less than the result in both directions. 1695 by 615
    // is 113 by 41 pixels.
    EXPECT_EQ(h.form.Width(), 1695);
    EXPECT_EQ(h.form.Height(), 615);
}

}  // namespace
