// The push button: events and their order, the by-reference arguments, hover
// and check behaviour, the colour arithmetic, the faces by pixel probes and
// the caption and picture layout.

#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "common/controls/button.h"
#include "common/controls/colour_steps.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::Button;
using controls_test::PointerProbe;
using controls_test::Px;

// Each test builds its own host. The handlers append the event name and button number to one log,
// so the order of events is compared as a single vector; Click carries no number. The probe starts
// on no window, so hover tests see the pointer as away until a test calls probe.Over. As the last
// member it is destroyed first, which takes the probe away before the button goes.
struct ButtonHost {
    gui::Form form;
    Button button{form};
    std::vector<std::string> log;
    PointerProbe probe;

    // Sizes come in pixels and Move takes 15 units for each, so the default 80 x 25 becomes 1200 x
    // 375. The handlers capture this, so a host must stay where it was built; a copy would log
    // into the first one.
    explicit ButtonHost(int style = 3, int w = 80, int h = 25) {
        button.SetName("Button1");
        button.InitProperties();
        button.Move(0, 0, w * 15.0, h * 15.0);
        button.SetStyle(style);
        button.OnClick = [this] { log.push_back("Click"); };
        button.OnMouseDown = [this](int& b, int&, float&, float&) { log.push_back("Down" + std::to_string(b)); };
        button.OnMouseUp = [this](int& b, int&, float&, float&) { log.push_back("Up" + std::to_string(b)); };
        button.OnMouseMove = [this](int& b, int&, float&, float&) { log.push_back("Move" + std::to_string(b)); };
    }
    // Calls the control's entry point directly, without a window event. The default point (10, 10)
    // lies inside the default face; tests that need a point outside pass x = 200.
    void Press(int b, float x = 10, float y = 10) { button.MouseDownAt(b, 0, x, y); }
    void Release(int b, float x = 10, float y = 10) { button.MouseUpAt(b, 0, x, y); }
};

// With the relative flag red and green lose the full 64 (128 to 64, &H40), while blue loses 128 *
// 64 / 192 = 42.67, cut to 42, and ends at 86 (&H56). A tint of 176 lifts 0 to 176 and leaves 255
// at 255. Scaling gives 10 * 1.5 = 15, and 200 * 1.3 = 260 is held at 255.
TEST(ButtonColours, ShadeTintAndScaleGiveTheWorkedValues) {
    EXPECT_EQ(common::ShadeColor(0x808080, -64, true), 0x564040);
    EXPECT_EQ(common::ShadeColor(0xFFFFFF, 47, false), 0xFFFFFF);
    EXPECT_EQ(common::TintColor(0, 176), 0xB0B0B0);
    EXPECT_EQ(common::TintColor(0xFFFFFF, 176), 0xFFFFFF);
    EXPECT_EQ(common::ScaleColor(0x0A0A0A, 1.5f), 0x0F0F0F);
    EXPECT_EQ(common::ScaleColor(0xC8C8C8, 1.3f), 0xFFFFFF);  // held at 255
}

// The derived colours are plain steps from &HFFCAA2, blue first. Shadow takes 64 from each
// channel: 255, 202, 162 become 191, 138, 98. Light adds 31 and highlight 47, with blue held at
// 255. Dark shadow takes 192, so red 162 - 192 stops at 0; hot takes 128.
TEST(ButtonColours, SchemeTwoDerivesFromBackColor) {
    ButtonHost h(4);
    h.button.SetColorScheme(2);
    h.button.SetBackColor(0xFFCAA2);
    const common::ButtonColours& c = h.button.Colours();
    EXPECT_EQ(c.ShadowColor, 0xBF8A62);
    EXPECT_EQ(c.LightColor, 0xFFE9C1);
    EXPECT_EQ(c.HighlightColor, 0xFFF9D1);
    EXPECT_EQ(c.DarkShadowColor, 0x3F0A00);
    EXPECT_EQ(c.HotColor, 0x7F4A22);
}

// The form's ambient properties: a change of its colours or of its font
// recalculates the button's colours and repaints it. Scheme 4 takes the face
// from the form's background and the caption from its text colour; by hand,
// ShadeColor(&H00336699, -64): red &H99 = 153 - 64 = 89 (&H59), green &H66 =
// 102 - 64 = 38 (&H26), blue &H33 = 51 - 64 below 0, so 0: &H00002659.
TEST(ButtonEvents, TheFormsAmbientChangesRecalculateTheColours) {
    ButtonHost h(4);
    h.button.SetColorScheme(4);
    h.form.SetBackColor(0x336699);
    h.form.SetForeColor(0x0000FF);
    // The reference is taken once and read again after each change, so Colours() has to keep
    // returning the button's own record; with a copy the last face check would still see the old
    // colour.
    const common::ButtonColours& c = h.button.Colours();
    EXPECT_EQ(c.FaceColor, 0x336699u);
    EXPECT_EQ(c.ShadowColor, 0x002659u);
    EXPECT_EQ(c.CaptionColor, 0x0000FFu);
    EXPECT_EQ(c.CaptionOverColor, 0x0000FFu);
    // A colour put on the form's drawing surface alone reaches the button with
    // the next ambient change, here the form's font.
    h.form.Surface().SetBackColor(0x224466);
    // The face colour is stored at the last recalculation, not read from the surface on demand, so
    // it still holds the form's earlier background here.
    EXPECT_EQ(c.FaceColor, 0x336699u);
    gui::FontSpec f = h.form.Font();
    f.size = f.size + 2;
    h.form.SetFont(f);
    EXPECT_EQ(c.FaceColor, 0x224466u);
    EXPECT_EQ(h.button.LastState(), 0);
}

// Keys while focused: KeyDown first; Space paints the pressed face (no Click,
// no release handling); Left and Up send Shift+Tab, Right and Down Tab; other
// keys nothing more.
TEST(ButtonEvents, KeysPressTheFaceOrMoveTheFocus) {
    // Sees the key events that arrive at the button's widget. The test itself calls KeyDownAt,
    // which takes plain numbers, so what is logged here was sent by the button. Qt reports
    // Shift+Tab as Key_Backtab with the Shift modifier, hence the separate branch.
    struct KeyLog : QObject {
        std::vector<std::string> keys;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) {
                const auto* k = static_cast<QKeyEvent*>(e);
                if (k->key() == Qt::Key_Backtab && (k->modifiers() & Qt::ShiftModifier)) keys.push_back("+{Tab}");
                else if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) keys.push_back("{Tab}");
                else keys.push_back("other");
            }
            // False lets the key go on to the widget, so the filter only watches.
            return false;
        }
    };
    ButtonHost h;
    KeyLog sent;
    h.button.Widget()->installEventFilter(&sent);
    std::vector<int> downs;
    h.button.OnKeyDown = [&](int& k, int&) { downs.push_back(k); };
    const struct {
        int key;
        int state;
        std::vector<std::string> sent;
    } cases[] = {
        {32, 2, {}},             // Space: pressed face
        {37, 0, {"+{Tab}"}},     // Left
        {38, 0, {"+{Tab}"}},     // Up
        {39, 0, {"{Tab}"}},      // Right
        {40, 0, {"{Tab}"}},      // Down
        {65, 0, {}},             // A: nothing
    };
    for (const auto& c : cases) {
        // Puts the face back to normal before each row; otherwise the pressed face left by Space
        // would still be there for the Left row, which expects 0.
        h.button.PaintButton(0, true);
        sent.keys.clear();
        downs.clear();
        h.button.KeyDownAt(c.key, 0);
        ASSERT_FALSE(downs.empty()) << c.key;
        // Only the first entry is compared: a Tab sent by the button also passes through its
        // widget and may add a further KeyDown.
        EXPECT_EQ(downs.front(), c.key) << "KeyDown before the control's own reaction";
        EXPECT_EQ(h.button.LastState(), c.state) << c.key;
        EXPECT_EQ(sent.keys, c.sent) << c.key;
    }
    h.button.Widget()->removeEventFilter(&sent);
    EXPECT_TRUE(h.log.empty()) << "no Click from a key";
}

TEST(ButtonEvents, LeftClickRaisesDownUpClickInOrder) {
    ButtonHost h;
    h.Press(1);
    // The pressed face comes from the press alone: the probe still reports the pointer over no
    // window.
    EXPECT_EQ(h.button.LastState(), 2);
    h.Release(1);
    EXPECT_EQ((std::vector<std::string>{"Down1", "Up1", "Click"}), h.log);
    EXPECT_EQ(h.button.LastState(), 0);
}

// Sends real Qt events through the widget, to tie the window's event handling to the direct calls
// used by the other tests. A release event names the left button as its cause but lists no button
// as still held, as Qt does.
TEST(ButtonEvents, WindowMouseEventsTakeTheSamePath) {
    ButtonHost h;
    QWidget* w = h.button.Widget();
    const QPointF p(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
    EXPECT_EQ((std::vector<std::string>{"Down1", "Up1", "Click"}), h.log);
}

// The right button still raises both mouse events; what it lacks is the pressed face and the
// Click.
TEST(ButtonEvents, RightButtonGivesNoPressedFaceAndNoClick) {
    ButtonHost h;
    h.Press(2);
    EXPECT_EQ(h.button.LastState(), 0);
    h.Release(2);
    EXPECT_EQ((std::vector<std::string>{"Down2", "Up2"}), h.log);
}

TEST(ButtonEvents, HandlerThatSetsButtonTwoSuppressesPressedFaceAndClick) {
    ButtonHost h;
    // Replaces the host's logging handler, so it writes its own entry before changing the
    // argument. The log keeps Down1, while the button goes on with 2 and treats the press as a
    // right one. The later release still reports 1, yet the Click stays away because of the press.
    h.button.OnMouseDown = [&](int& b, int&, float&, float&) {
        h.log.push_back("Down" + std::to_string(b));
        b = 2;
    };
    h.Press(1);
    EXPECT_EQ(h.button.LastState(), 0) << "the face stays normal";
    h.Release(1);
    EXPECT_EQ((std::vector<std::string>{"Down1", "Up1"}), h.log) << "no Click after the changed button";
}

TEST(ButtonEvents, ReleaseOutsideRaisesMouseUpButNoClick) {
    ButtonHost h;
    h.Press(1);
    h.probe.Away();
    // While the left button is held, the face follows the pointer probe: state 0 when it is away,
    // 2 when it is back over the widget.
    h.button.MouseMoveAt(1, 0, 200, 10);
    EXPECT_EQ(h.button.LastState(), 0) << "normal face while outside";
    h.probe.Over(h.button.Widget());
    h.button.MouseMoveAt(1, 0, 10, 10);
    EXPECT_EQ(h.button.LastState(), 2) << "pressed again on return";
    h.probe.Away();
    // No move comes between Away and this release, so the face was still pressed just before it.
    // LeftClickRaisesDownUpClickInOrder also releases with the probe away and gets its Click; here
    // the release point, x = 200 on a face 80 wide, is outside.
    h.Release(1, 200, 10);
    EXPECT_EQ((std::vector<std::string>{"Down1", "Move1", "Move1", "Up1"}), h.log);
}

TEST(ButtonEvents, CheckButtonInvertsValueBeforeMouseUpAndStaysPressed) {
    ButtonHost h(4);
    h.button.SetCheckBoxBehaviour(true);
    bool seen = true;
    // Reads Value() from inside the event, as a program's handler would: on the first click the
    // new value, true, must already be visible there.
    h.button.OnMouseUp = [&](int&, int&, float&, float&) { seen = h.button.Value(); };
    h.Press(1);
    h.Release(1);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(h.button.Value());
    EXPECT_EQ(h.button.LastState(), 2);
    // A move without a button, with the probe away, would show a plain button in its normal face;
    // a checked one has to keep the pressed face until the second click clears the value.
    h.button.MouseMoveAt(0, 0, 5, 5);
    EXPECT_EQ(h.button.LastState(), 2);
    h.Press(1);
    h.Release(1);
    EXPECT_FALSE(h.button.Value());
    EXPECT_EQ(h.button.LastState(), 0);
}

TEST(ButtonEvents, DoubleClickRaisesMouseDownWithZeroArguments) {
    ButtonHost h;
    h.Press(1);
    h.Release(1);
    h.log.clear();
    // Started at -1 so that the zeros checked below can only have been written by the handler.
    float gx = -1, gy = -1;
    int gs = -1;
    h.button.OnMouseDown = [&](int& b, int& s, float& x, float& y) {
        h.log.push_back("Down" + std::to_string(b));
        gs = s, gx = x, gy = y;
    };
    // Shift 1 and the point (30, 12) go in, but the handler receives zeros for them; only the
    // button number 1 comes through. The release that follows raises MouseUp without a second
    // Click.
    h.button.DblClickAt(1, 1, 30, 12);
    EXPECT_EQ(h.button.LastState(), 2);
    EXPECT_EQ(gs, 0);
    EXPECT_EQ(gx, 0);
    EXPECT_EQ(gy, 0);
    h.Release(1);
    EXPECT_EQ((std::vector<std::string>{"Down1", "Up1"}), h.log);
    EXPECT_EQ(h.button.LastState(), 0);
}

TEST(ButtonEvents, HoverEndsOnTheFirstTimerTickAfterThePointerLeft) {
    ButtonHost h;
    h.probe.Over(h.button.Widget());
    h.button.MouseMoveAt(0, 0, 5, 5);
    EXPECT_TRUE(h.button.IsHovering());
    EXPECT_TRUE(h.button.OverTimerRunning());
    // Ticks are called by hand, so the test need not wait for the timer. A tick asks the probe:
    // with the pointer still over the widget it changes nothing, and the first one after Away ends
    // the hover and stops the timer.
    h.button.OverTimerTick();
    EXPECT_TRUE(h.button.IsHovering());
    h.probe.Away();
    h.button.OverTimerTick();
    EXPECT_FALSE(h.button.IsHovering());
    EXPECT_FALSE(h.button.OverTimerRunning());
}

TEST(ButtonProperties, AccessKeysFollowTheAmpersands) {
    ButtonHost h;
    struct Case {
        const char* caption;
        char key;
    };
    // Ampersands pair from the left, and a pair is a literal one. In "&&Save &Exit" the pair is
    // skipped and the single one before E gives 'e', in lower case. "&&&&X" is two pairs, so X is
    // no key, and a single ampersand at the end has no letter to mark.
    for (const Case& c : {Case{"&&Save &Exit", 'e'}, Case{"A&&B", 0}, Case{"Save&", 0}, Case{"&Open", 'o'},
                          Case{"&&&&X", 0}, Case{"X", 0}}) {
        h.button.SetCaption(c.caption);
        EXPECT_EQ(h.button.AccessKey(), c.key) << c.caption;
    }
    h.button.SetCaption("&Go");
    h.button.PressAccessKey();
    EXPECT_EQ(h.log.back(), "Click");
}

// Two sets of defaults exist and must stay apart: a new button from InitProperties starts with
// style 3, while a stored one whose bag lacks the entry reads as style 2 and bar type 1. The bag's
// 22 keys and their first and last names are fixed here, and a copy read back keeps the colours
// that style 11 had set.
TEST(ButtonProperties, StylePresetsAndStoredDefaults) {
    ButtonHost h(3);
    h.button.SetBarType(4);
    h.button.SetStyle(11);
    EXPECT_EQ(h.button.BackColor(), 0xFFCAA2);
    EXPECT_EQ(h.button.BackOver(), 0xFFE0D0);
    EXPECT_EQ(h.button.ColorScheme(), 2);

    gui::Form form;
    Button fresh(form);
    fresh.InitProperties();
    EXPECT_EQ(fresh.Style(), 3);
    Button loaded(form);
    loaded.ReadProperties(common::PropertyStore{});
    EXPECT_EQ(loaded.Style(), 2);
    EXPECT_EQ(loaded.BarType(), 1);

    common::PropertyStore bag;
    h.button.WriteProperties(bag);
    EXPECT_EQ(bag.Keys().front(), "btype");
    EXPECT_EQ(bag.Keys().back(), "bartype");
    EXPECT_EQ(bag.Keys().size(), 22u);
    Button copy(form);
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.BackColor(), 0xFFCAA2);
    EXPECT_EQ(copy.Style(), 11);
}

// Outside design mode the two colours are independent, so the green BackOver survives a new
// BackColor. In design mode setting BackColor overwrites it.
TEST(ButtonProperties, DesignTimeBackColorAlsoSetsBackOver) {
    ButtonHost h(4);
    h.button.SetColorScheme(2);
    h.button.SetBackOver(0x00FF00);
    h.button.SetBackColor(0x0000FF);
    EXPECT_EQ(h.button.BackOver(), 0x00FF00);
    h.button.SetDesignMode(true);
    h.button.SetBackColor(0xFF0000);
    EXPECT_EQ(h.button.BackOver(), 0xFF0000);
}

// Each of the four corners loses three pixels: the corner itself and its neighbours along both
// edges, so 800 - 12 = 788 remain. Two opposite corners are probed one by one; the count covers
// the other two.
TEST(ButtonFaces, StyleTwoShapeLosesTwelveCornerPixels) {
    ButtonHost h(2, 40, 20);
    const QRegion& r = h.button.FaceRegion();
    int inside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) inside += r.contains(QPoint(x, y)) ? 1 : 0;
    EXPECT_EQ(inside, 40 * 20 - 12);
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(39, 19), QPoint(38, 19), QPoint(39, 18)})
        EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
    EXPECT_TRUE(r.contains(QPoint(2, 0)));
    EXPECT_TRUE(r.contains(QPoint(1, 1)));
    h.button.Move(0, 0, 60 * 15.0, 20 * 15.0);
    h.button.SyncSize();
    EXPECT_FALSE(h.button.FaceRegion().contains(QPoint(59, 0))) << "resizing rebuilds the shape";
    h.button.SetStyle(4);
    // The shape belongs to style 2; changing to style 4 has to drop it, and the region becomes
    // empty.
    EXPECT_TRUE(h.button.FaceRegion().isEmpty());
}

TEST(ButtonFaces, StyleTwoBarOfHeight25DarkensByOnePerRow) {
    ButtonHost h(2, 60, 25);
    // An empty caption keeps text off the probed column.
    h.button.SetCaption("");
    h.button.SetColorScheme(2);
    h.button.SetBackColor(0x808080);
    const gui::Color base = h.button.Colours().BarBaseColor;
    const gui::Picture& s = h.button.Surface();
    // Column 30 between the bevel lines: rows 4..20 are plain gradient rows.
    for (int y = 4; y <= 20; ++y) {
        EXPECT_EQ(gui::RedOf(Px(s, 30, y)), gui::RedOf(base) - y) << y;
        EXPECT_EQ(gui::GreenOf(Px(s, 30, y)), gui::GreenOf(base) - y) << y;
        // Blue is checked through ShadeColor, not as base - y, because the relative step lowers it
        // in proportion to its own value and so by less than one per row when it is below 192.
        EXPECT_EQ(Px(s, 30, y), common::ShadeColor(base, -y, true)) << y;
    }
    EXPECT_EQ(Px(s, 0, 10), 0x733C00) << "bar frame";
    EXPECT_EQ(Px(s, 1, 1), 0x7B4D10) << "frame corner pixel";
}

TEST(ButtonFaces, CheckButtonDrawnInBackOverColoursAndBackColorKept) {
    ButtonHost h(4, 60, 20);
    h.button.SetCaption("");
    h.button.SetColorScheme(2);
    h.button.SetBackColor(0x102030);
    h.button.SetBackOver(0x405060);
    h.button.SetCheckBoxBehaviour(true);
    h.button.SetValue(true);
    EXPECT_EQ(Px(h.button.Surface(), 30, 10), 0x405060);
    EXPECT_EQ(h.button.BackColor(), 0x102030);
    // The BackOver colours are used for the painting only. Both the property and the recorded face
    // colour must read as before, or the next unchecked painting would start from the wrong base.
    EXPECT_EQ(h.button.Colours().FaceColor, 0x102030);
    // Thin sunken border of the pressed look: shadow top-left.
    EXPECT_EQ(Px(h.button.Surface(), 0, 10), common::ShadeColor(0x405060, -64));
}

TEST(ButtonFaces, DisableRefreshStopsPaintingUntilRefresh) {
    ButtonHost h(4, 60, 20);
    h.button.SetCaption("");
    h.button.SetColorScheme(2);
    h.button.SetBackColor(0x102030);
    h.button.DisableRefresh();
    // The property takes the new colour at once, but the picture keeps the old one until Refresh.
    h.button.SetBackColor(0x00FF00);
    EXPECT_EQ(Px(h.button.Surface(), 30, 10), 0x102030);
    h.button.Refresh();
    EXPECT_EQ(Px(h.button.Surface(), 30, 10), 0x00FF00);
}

TEST(ButtonFaces, TransparentStyleCopiesTheFormUnderTheButton) {
    gui::Form form;
    form.SetClientSize(200 * 15.0, 100 * 15.0);
    form.Surface().SetScaleMode(gui::vbPixels);
    // Fills the whole 200 x 100 client area before the button is made, so wherever the button lies
    // there is a known colour to copy. Button pixel (30, 10) then shows form pixel (50, 20).
    form.Surface().Line(0, 0, 199, 99, 0x2040C0, gui::BoxMode::Filled);
    Button b(form);
    b.InitProperties();
    b.SetCaption("");
    b.Move(20, 10, 60, 20);   // the form's scale is pixels now
    b.SetStyle(8);
    b.Refresh();
    EXPECT_EQ(Px(b.Surface(), 30, 10), 0x2040C0);
}

// A 4 x 4 picture: red top-left pixel, the rest the mask colour (silver).
QImage MaskedPicture() {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(qRgb(0xC0, 0xC0, 0xC0));
    img.setPixel(0, 0, qRgb(255, 0, 0));
    // Nearly white but not the mask colour. It separates the two reasons for leaving a pixel out:
    // the mask, and the lightness test of the disabled look.
    img.setPixel(1, 0, qRgb(250, 250, 250));
    return img;
}

TEST(ButtonPicture, MaskGreyscaleAndEmboss) {
    ButtonHost h(4, 40, 20);
    h.button.SetCaption("");
    h.button.SetColorScheme(2);
    h.button.SetBackColor(0x204060);
    h.button.SetPicture(MaskedPicture());
    // Without a caption the picture is centred: (40 - 4) / 2 = 18 and (20 - 4) / 2 = 8. Picture
    // pixel (x, y) is therefore found at (18 + x, 8 + y) in the probes below.
    EXPECT_EQ(h.button.PictureLeft(), 18);
    EXPECT_EQ(h.button.PictureTop(), 8);
    const gui::Picture& s = h.button.Surface();
    EXPECT_EQ(Px(s, 18, 8), 0x0000FF) << "red drawn";
    EXPECT_EQ(Px(s, 19, 9), 0x204060) << "mask colour leaves the face";
    h.button.SetUseGreyscale(true);
    EXPECT_EQ(Px(s, 18, 8), 0x4C4C4C) << "greyscale of pure red is 76";
    h.button.SetUseGreyscale(false);
    h.button.SetUseMaskColor(false);
    EXPECT_EQ(Px(s, 19, 9), 0xC0C0C0) << "without the mask every pixel is drawn";
    h.button.SetUseMaskColor(true);
    // Disabled style 1: dark pixels embossed, light ones left out.
    h.button.SetStyle(1);
    // Scheme and back colour are set again after the style, since a style can bring its own, as
    // style 11 does.
    h.button.SetColorScheme(2);
    h.button.SetBackColor(0x204060);
    h.button.SetEnabled(false);
    const common::ButtonColours& c = h.button.Colours();
    EXPECT_EQ(Px(s, 18, 8), c.ShadowColor);
    EXPECT_EQ(Px(s, 19, 9), c.HighlightColor) << "light copy one pixel down-right";
    EXPECT_EQ(Px(s, 19, 8), 0x204060) << "the light picture pixel is not drawn";
}

TEST(ButtonPicture, PositionsOfCaptionAndPicture) {
    ButtonHost h(4, 100, 60);
    h.button.SetCaption("Go");
    h.button.SetPicture(MaskedPicture());
    h.button.SetPicturePosition(2);
    EXPECT_EQ(h.button.TextRect().bottom, 58) << "caption on the bottom edge";
    // The picture stands above the caption: up by its own height of 4 and a gap of 2.
    EXPECT_EQ(h.button.PictureTop(), h.button.CaptionRect().top - 4 - 2);
    // A caption of blanks counts as none, so the picture goes to the centre, (100 - 4) / 2 = 48
    // and (60 - 4) / 2 = 28, whatever the chosen position.
    h.button.SetCaption("   ");
    EXPECT_EQ(h.button.PictureLeft(), 48);
    EXPECT_EQ(h.button.PictureTop(), 28);
    h.button.SetCaption("Go");
    h.button.SetPicturePosition(1);
    const int left = h.button.PictureLeft();
    h.button.SetPicturePosition(7);
    EXPECT_EQ(h.button.PictureLeft(), left) << "an unknown position leaves the picture";
    EXPECT_EQ(left, 100 - 4 - 10);
}

}  // namespace
