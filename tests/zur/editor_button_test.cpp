/*
 * Drives the button control on a real form with synthetic Qt mouse and key events, then checks its
 * properties, its events and what it painted. Painting is checked in two ways: single pixels are
 * read from the button's surface, or a draw recorder attached to that surface lists the texts
 * drawn. The fixture builds a fresh form and button for each of its tests, with the hover answer
 * under the test's control. In the state checks 0 is the raised face and 2 the pressed one.
 */
#include "zur/editor_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/form.h"
#include "platform/rt/errors.h"

namespace zur {
namespace {

// A button whose hover test the test decides.
class TestButton : public Button {
public:
    using Button::Button;
    bool over = false;

protected:
    // Replaces the real cursor test, so hovering does not depend on where the machine's pointer
    // happens to be. Changing the flag alone repaints nothing: the button notices it at its next
    // mouse event or timer poll.
    bool IsPointerOver() const override { return over; }
};

class Host : public gui::Form {
public:
    // In twips, 15 to a pixel as for the button below: 200 x 100 pixels, enough for two buttons
    // one above the other.
    Host() { SetClientSize(3000, 1500); }
};

// Aims at the middle of the widget. On a release no button is reported as held, because Qt gives
// the state after the event. sendEvent runs the handlers before it returns, so a test can check
// the result on the next line.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void SendClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonPress, button);
    SendMouse(w, QEvent::MouseButtonRelease, button);
}

// Sends the press alone; no key release follows, so a test sees only what the key going down does.
void SendKey(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class ButtonTest : public ::testing::Test {
protected:
    // The name is set before InitProperties because a new button takes its name as its caption.
    // The form is shown and the pending events are run so that the button has its size and has
    // been painted before a test reads pixels.
    void SetUp() override {
        host_ = std::make_unique<Host>();
        button_ = std::make_unique<TestButton>(*host_);
        button_->SetName("Button7");
        button_->InitProperties();
        button_->Move(150, 150, 1500, 405);   // 100 x 27 pixels
        host_->Show();
        gui::DoEvents();
    }
    // The button was built on a reference to the form, so it goes first.
    void TearDown() override {
        button_.reset();
        host_->Unload();
        host_.reset();
    }
    Color At(int x, int y) const { return button_->Surface().GetPixel(x, y); }
    int W() const { return button_->Hwnd()->width(); }
    int H() const { return button_->Hwnd()->height(); }

    std::unique_ptr<Host> host_;
    std::unique_ptr<TestButton> button_;
};

// There are two sets of defaults. InitProperties gives a new button type 1 and its name as
// caption; ReadProperties gives type 2 and an empty caption for keys missing from the bag. Merging
// the two would change how stored forms look.
TEST_F(ButtonTest, NewAndStoredDefaults) {
    Button& b = *button_;
    EXPECT_EQ(b.ButtonType(), 1);
    EXPECT_EQ(b.Caption(), "Button7");
    EXPECT_EQ(b.ColorScheme(), 1);
    EXPECT_EQ(b.BackColor(), gui::GetSysColor(gui::SysButtonFace));
    EXPECT_EQ(b.BackOver(), b.BackColor());
    EXPECT_EQ(b.ForeColor(), gui::GetSysColor(gui::SysButtonText));
    EXPECT_EQ(b.MaskColor(), 0xC0C0C0);
    EXPECT_TRUE(b.HandPointer());

    Button stored(*host_);
    stored.ReadProperties({{"BCOL", std::int32_t{0x123456}}, {"FCOL", std::int32_t{0x0000FF}}});
    EXPECT_EQ(stored.ButtonType(), 2);
    EXPECT_EQ(stored.Caption(), "");
    EXPECT_EQ(stored.BackOver(), 0x123456);   // missing "BCOLO" takes what "BCOL" gave
    EXPECT_EQ(stored.ForeOver(), 0x0000FF);
    EXPECT_TRUE(stored.UseMaskColor());
    EXPECT_TRUE(stored.HandPointer());
}

TEST_F(ButtonTest, StoredPropertiesRoundTrip) {
    Button& b = *button_;
    b.SetButtonType(7);
    b.SetCaption("Te&st");
    b.SetColorScheme(2);
    b.SetBackColor(0x101010);
    b.SetBackOver(0x202020);
    b.SetForeColor(0x303030);
    b.SetForeOver(0x404040);
    b.SetMaskColor(0x00FF00);
    b.SetPicturePosition(3);
    b.SetSpecialEffect(1);
    b.SetCheckBoxBehaviour(true);
    b.SetValue(true);
    b.SetUseGreyscale(true);
    b.SetHandPointer(false);
    PropertyBag bag;
    b.WriteProperties(bag);
    // Fourteen properties were set above but 21 entries are written, so the bag also holds
    // properties nobody changed. A newly stored property has to raise this count.
    EXPECT_EQ(bag.size(), 21u);

    Button copy(*host_);
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.ButtonType(), 7);
    EXPECT_EQ(copy.Caption(), "Te&st");
    EXPECT_EQ(copy.AccessKey(), 's');
    EXPECT_EQ(copy.ColorScheme(), 2);
    EXPECT_EQ(copy.BackColor(), 0x101010);
    EXPECT_EQ(copy.BackOver(), 0x202020);
    EXPECT_EQ(copy.ForeColor(), 0x303030);
    EXPECT_EQ(copy.ForeOver(), 0x404040);
    EXPECT_EQ(copy.MaskColor(), 0x00FF00);
    EXPECT_EQ(copy.PicturePosition(), 3);
    EXPECT_EQ(copy.SpecialEffect(), 1);
    EXPECT_TRUE(copy.CheckBoxBehaviour());
    EXPECT_TRUE(copy.Value());
    EXPECT_TRUE(copy.UseGreyscale());
    EXPECT_FALSE(copy.HandPointer());
}

TEST_F(ButtonTest, PropertyChangeKeys) {
    Button& b = *button_;
    std::vector<std::string> keys;
    b.OnPropertyChanged = [&keys](const std::string& k) { keys.push_back(k); };
    b.SetPictureOver(QImage(4, 4, QImage::Format_RGB32));
    b.SetButtonType(3);
    b.SetFontBold(true);   // a part of the font reports nothing
    b.SetCaption("x");
    EXPECT_EQ(keys, (std::vector<std::string>{"PICO", "BTYPE", "TX"}));
    // 70000 is more than 16 bits can hold; the setter throws for it.
    EXPECT_THROW(b.SetMousePointer(70000), rt::VbError);
}

TEST_F(ButtonTest, DesignTimeColoursFollowEachOther) {
    Button& b = *button_;
    // At run time the normal and hover colours are independent; in design mode setting the normal
    // one overwrites the hover one as well, so there the hover colour has to be set last.
    b.SetBackColor(0x111111);
    EXPECT_NE(b.BackOver(), 0x111111);
    b.SetDesignMode(true);
    b.SetBackColor(0x222222);
    b.SetForeColor(0x333333);
    EXPECT_EQ(b.BackOver(), 0x222222);
    EXPECT_EQ(b.ForeOver(), 0x333333);
}

TEST_F(ButtonTest, HandPointer) {
    Button stored(*host_);
    // HAND wins over MPTR while it is true. Once it is false the pointer is the plain arrow, even
    // though the same bag asks for the hourglass.
    stored.ReadProperties({{"HAND", true}, {"MPTR", std::int32_t{gui::vbHourglass}}});
    EXPECT_EQ(stored.Hwnd()->cursor().shape(), gui::HandCursor().shape());
    stored.ReadProperties({{"HAND", false}, {"MPTR", std::int32_t{gui::vbHourglass}}});
    EXPECT_EQ(stored.Hwnd()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(stored.MousePointer(), gui::vbArrow);
}

TEST_F(ButtonTest, LeftClickRaisesClickAfterMouseUpAndFlipsTheValue) {
    Button& b = *button_;
    b.SetCheckBoxBehaviour(true);
    std::vector<std::string> events;
    b.OnMouseDown = [&](int& button, int&, float&, float&) { events.push_back("down" + std::to_string(button)); };
    b.OnMouseUp = [&](int&, int&, float&, float&) { events.push_back(b.Value() ? "up:on" : "up:off"); };
    b.OnClick = [&] { events.push_back(b.Value() ? "click:on" : "click:off"); };
    SendClick(b.Hwnd());
    // The value flips between the two events: a mouse-up handler still sees the old value, a click
    // handler the new one.
    EXPECT_EQ(events, (std::vector<std::string>{"down1", "up:off", "click:on"}));
    // A true value draws the pressed face.
    EXPECT_EQ(b.LastState(), 2);
}

TEST_F(ButtonTest, RightClickNeitherPressesNorClicks) {
    Button& b = *button_;
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    SendMouse(b.Hwnd(), QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(b.LastState(), 0);
    SendMouse(b.Hwnd(), QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    // A window handler that turns the button into the right one suppresses both too.
    b.OnMouseDown = [](int& button, int&, float&, float&) { button = 2; };
    // Handlers get the button by reference, so the button control acts on the 2 written here. The
    // release below arrives as a plain left one and still gives no click, so the click depends on
    // how the press was taken.
    SendMouse(b.Hwnd(), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(b.LastState(), 0);
    SendMouse(b.Hwnd(), QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonDoesNotClick) {
    Button& b = *button_;
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    b.SetEnabled(false);
    EXPECT_FALSE(b.ButtonEnabled());
    b.SetEnabled(true);
    SendClick(b.Hwnd());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SpacePressesWithoutClickUnlessTheWindowTakesTheKey) {
    Button& b = *button_;
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    SendKey(b.Hwnd(), Qt::Key_Space);
    EXPECT_EQ(b.LastState(), 2);
    EXPECT_EQ(clicks, 0);
    // Puts the raised face back; otherwise the state would still be 2 from the first key and the
    // last check could not tell whether the second was swallowed. Setting keyCode to 0 in the
    // handler is what cancels it.
    b.RedrawButton(0, true);
    b.OnKeyDown = [](int& keyCode, int&) { keyCode = 0; };
    SendKey(b.Hwnd(), Qt::Key_Space);
    EXPECT_EQ(b.LastState(), 0);
}

TEST_F(ButtonTest, ArrowKeysMoveTheFocus) {
    TestButton second(*host_);
    second.InitProperties();
    second.Move(150, 700, 1500, 405);
    second.SetVisible(true);
    // The focus has to be in place before the first key is sent, so the form is activated and the
    // events are run. The second button lies below the first, yet Right reaches it and Up leads
    // back.
    host_->activateWindow();
    button_->Hwnd()->setFocus();
    gui::DoEvents();
    ASSERT_EQ(host_->focusWidget(), button_->Hwnd());
    SendKey(button_->Hwnd(), Qt::Key_Right);
    EXPECT_EQ(host_->focusWidget(), second.Hwnd());
    SendKey(second.Hwnd(), Qt::Key_Up);
    EXPECT_EQ(host_->focusWidget(), button_->Hwnd());
}

TEST(AccessKey, FromCaption) {
    Host host;
    struct Case {
        const char* caption;
        char key;
    };
    // A doubled ampersand is a literal one and is skipped as a pair: in "A&&B&c" the pair goes and
    // &c gives 'c', while "A&&&&x" is two pairs and gives no key. An ampersand at the end has no
    // letter after it. Keys come back in lower case.
    const Case cases[] = {{"&Save", 's'}, {"Sa&ve", 'v'}, {"A&&B&c", 'c'}, {"A&&&&x", 0},
                          {"x&", 0},      {"&", 0},       {"plain", 0}};
    for (const Case& c : cases) {
        Button b(host);
        b.InitProperties();
        b.SetCaption(c.caption);
        EXPECT_EQ(b.AccessKey(), c.key) << c.caption;
    }
}

TEST_F(ButtonTest, RaisedFaceBorders) {
    const Button& b = *button_;
    const ButtonColours& k = b.Colours();
    // The border is two pixels deep: highlight outside light at the top left, dark shadow outside
    // shadow at the bottom right. Row 3 is already plain face.
    EXPECT_EQ(At(0, 0), k.highlight);
    EXPECT_EQ(At(W() - 1, H() - 1), k.darkShadow);
    EXPECT_EQ(At(1, 1), k.light);
    EXPECT_EQ(At(W() - 2, H() - 2), k.shadow);
    EXPECT_EQ(At(W() / 2, 3), k.face);
    // The whole rectangle takes the mouse.
    EXPECT_TRUE(b.Hwnd()->mask().isEmpty());
}

TEST_F(ButtonTest, RoundedGradientFace) {
    TestButton& b = *button_;
    b.SetButtonType(2);
    EXPECT_EQ(At(0, H() / 2), 0x733C00);
    EXPECT_EQ(At(1, 1), 0x7B4D10);
    // Not hovered: the left inner line in rshade(G, -5); G is white for the
    // light system face.
    EXPECT_EQ(b.Colours().gradient, 0xFFFFFF);
    // Red and green are 255 - 5 = 250; blue is shaded relatively, 255 - 5 * 255 / 192 = 248.4 ->
    // 248.
    EXPECT_EQ(At(1, H() / 2), gui::RGB(250, 250, 248));
    // Three pixels cut at each corner.
    const QRegion mask = b.Hwnd()->mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(1, 0)));
    EXPECT_FALSE(mask.contains(QPoint(0, 1)));
    EXPECT_TRUE(mask.contains(QPoint(1, 1)));
    EXPECT_FALSE(mask.contains(QPoint(W() - 1, H() - 2)));
    EXPECT_TRUE(mask.contains(QPoint(2, 0)));

    // Hovered: the orange frame.
    b.over = true;
    // The move makes the button ask for the hover state, which also starts the polling used below.
    SendMouse(b.Hwnd(), QEvent::MouseMove, Qt::NoButton);
    EXPECT_TRUE(b.Hovered());
    EXPECT_EQ(At(1, H() / 2), 0x31B2FF);
    // The pointer leaves: the polling timer ends the hover.
    b.over = false;
    // No leave event is sent; the wait runs the event loop long enough for the timer to find the
    // pointer gone.
    gui::WaitMs(50);
    EXPECT_FALSE(b.Hovered());
    EXPECT_EQ(At(1, H() / 2), gui::RGB(250, 250, 248));
}

TEST_F(ButtonTest, CaptionStatesAndFacesWithoutCaption) {
    TestButton& b = *button_;
    gui::DrawRecorder rec;
    b.Surface().AttachRecorder(&rec);
    b.SetCaption("Go");
    ASSERT_EQ(rec.Texts(), (std::vector<std::string>{"Go"}));
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Text)[0].colour, b.Colours().text);

    // Disabled: the caption in highlight, then in shadow over it.
    rec.Clear();
    b.SetEnabled(false);
    // Drops whatever SetEnabled drew, so the two texts counted below come from one redraw.
    rec.Clear();
    b.RedrawButton(0, true);
    const auto texts = rec.OfKind(gui::DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].colour, b.Colours().highlight);
    EXPECT_EQ(texts[1].colour, b.Colours().shadow);
    EXPECT_EQ(texts[0].coords, texts[1].coords);
    EXPECT_EQ(b.LastCaptionState(), 3);
    b.SetEnabled(true);

    // Type 12 shows no caption when pressed; types 9 to 11 never.
    b.SetButtonType(12);
    rec.Clear();
    b.RedrawButton(2, true);
    EXPECT_TRUE(rec.Texts().empty());
    b.SetButtonType(10);
    rec.Clear();
    b.RedrawButton(0, true);
    EXPECT_TRUE(rec.Texts().empty());
    // The recorder is a local variable and the button outlives it until TearDown, so the surface
    // must let go of it here.
    b.Surface().AttachRecorder(nullptr);
}

TEST_F(ButtonTest, DisableRefreshStopsDrawingUntilRefresh) {
    Button& b = *button_;
    gui::DrawRecorder rec;
    b.Surface().AttachRecorder(&rec);
    b.DisableRefresh();
    b.SetCaption("Hidden");
    b.SetBackColor(0x0000FF);
    EXPECT_TRUE(rec.Records().empty());
    // The setters stored their values without drawing; this single pass shows the latest caption
    // once.
    b.Refresh();
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Hidden"}));
    b.Surface().AttachRecorder(nullptr);
}

QImage TwoColourPicture() {
    // 6 x 6: blue, with the mask colour in its left column.
    QImage img(6, 6, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    // This grey equals the button's default mask colour. qRgb takes red first while the button's
    // colours have blue in the high byte, but with three equal parts the order does not matter.
    for (int y = 0; y < 6; ++y) img.setPixel(0, y, qRgb(0xC0, 0xC0, 0xC0));
    return img;
}

TEST_F(ButtonTest, PicturePlacesAndMask) {
    Button& b = *button_;
    b.SetCaption("");
    b.SetPictureNormal(TwoColourPicture());
    // No caption: the picture is centred.
    EXPECT_EQ(b.PicturePlace(), QPoint((W() - 6) / 2, (H() - 6) / 2));
    // On the 100 x 27 face this is (47, 10), as 21 / 2 is cut to 10. Column p.x() is the grey one
    // and the next is blue.
    const QPoint p = b.PicturePlace();
    EXPECT_EQ(At(p.x() + 1, p.y() + 1), 0xFF0000);            // blue, as 0x00BBGGRR
    EXPECT_EQ(At(p.x(), p.y() + 1), b.Colours().face);       // the mask colour is left out
    b.SetUseMaskColor(false);
    EXPECT_EQ(At(p.x(), p.y() + 1), 0xC0C0C0);

    // With a caption, position 0 puts the picture 4 pixels left of it.
    b.SetCaption("Text");
    EXPECT_EQ(b.PicturePlace().x(), b.CaptionRect().left - 1 - 6 - 4);
    // Position 4 centres the picture and draws the caption a second time.
    gui::DrawRecorder rec;
    // Attached only after the caption was set, so both texts recorded belong to the repaint for
    // the new position.
    b.Surface().AttachRecorder(&rec);
    b.SetPicturePosition(4);
    EXPECT_EQ(b.PicturePlace(), QPoint((W() - 6) / 2, (H() - 6) / 2));
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Text", "Text"}));
    b.Surface().AttachRecorder(nullptr);
}

TEST_F(ButtonTest, PressedCheckedButtonShowsThePictureOverOffsetByOne) {
    Button& b = *button_;
    b.SetCaption("");
    b.SetPictureNormal(TwoColourPicture());
    QImage over(6, 6, QImage::Format_RGB32);
    over.fill(qRgb(255, 0, 0));
    b.SetPictureOver(over);
    b.SetCheckBoxBehaviour(true);
    // The hover flag stays false, so it is the true value that brings up the red picture.
    b.SetValue(true);
    const QPoint p = b.PicturePlace();
    EXPECT_EQ(b.LastState(), 2);
    EXPECT_EQ(At(p.x() + 1, p.y() + 1), 0x0000FF);   // red
    // Unshifted, the 6 x 6 picture would end at p + 5; red at p + 6 proves the shift, and that
    // PicturePlace gives the place before it.
    EXPECT_EQ(At(p.x() + 6, p.y() + 6), 0x0000FF);
}

}  // namespace
}  // namespace zur
