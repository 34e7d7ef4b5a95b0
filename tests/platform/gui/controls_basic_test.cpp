/*
 * Drives the simple controls (labels, text boxes, buttons, scroll bars, timers, shapes and
 * pictures) from both sides: through their own setters and through the Qt widget underneath.
 * Casting Widget() to the Qt class shows what is really displayed, which can differ from what the
 * property returns. A recurring rule is that setting a value it already has raises no event, while
 * a real change raises one, whether it came from the program or the user. Timer and deferred
 * caption tests have to let events run, through WaitMs or DoEvents, before anything happens.
 */
#include "platform/gui/controls_basic.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/gui_events.h"
#include "platform/rt/errors.h"

namespace gui {
namespace {

using testing::Click;

TEST(LabelControl, CaptionShowsWithoutAccessKeyMarksAndInTheCodePage) {
    Form f;
    Label l(f);
    l.SetCaption("&Dosya && Çıkış");
    EXPECT_EQ(l.Caption(), "&Dosya && Çıkış");
    // A single & marks the access key and is not shown, while && shows as one &. The property
    // still returns the text as it was set.
    EXPECT_EQ(static_cast<QLabel*>(l.Widget())->text(), QStringView(u"Dosya & Çıkış").toString());
    l.SetUseMnemonic(false);
    EXPECT_EQ(static_cast<QLabel*>(l.Widget())->text(), QStringView(u"&Dosya && Çıkış").toString());
}

TEST(LabelControl, AutoSizeFollowsTheText) {
    Form f;
    Label l(f);
    l.SetAutoSize(true);
    l.SetCaption("x");
    // The width is remembered for comparison because actual sizes depend on the font.
    const double narrow = l.Width();
    l.SetCaption("a much longer caption");
    EXPECT_GT(l.Width(), narrow);
    EXPECT_THROW(l.SetAlignment(3), rt::VbError);
}

TEST(LabelControl, CarriageReturnEndsALine) {
    Form f;
    Label l(f);
    // A lone carriage return and a CR LF pair each make one line break on screen, but Caption
    // gives back the original characters.
    for (const char* text : {"Mdx=1.0\rMdy=2.0", "Mdx=1.0\r\nMdy=2.0"}) {
        l.SetCaption(text);
        EXPECT_EQ(l.Caption(), text);
        EXPECT_EQ(static_cast<QLabel*>(l.Widget())->text(), QStringView(u"Mdx=1.0\nMdy=2.0").toString());
    }
}

TEST(LabelControl, ACaptionSetLaterIsTheCaptionAtOnceAndShowsWithTheNextEvents) {
    Form f;
    Label l(f);
    l.SetAutoSize(true);
    l.SetCaption(" K101 ");
    auto* q = static_cast<QLabel*>(l.Widget());
    // The property changes immediately while the widget waits for the next events. Two calls
    // before that show just the last caption, so K102 never appears on the widget.
    l.SetCaptionLater(" K102 ");
    l.SetCaptionLater(" &K103 ");
    EXPECT_EQ(l.Caption(), " &K103 ");
    EXPECT_EQ(q->text(), QString(" K101 "));
    DoEvents();
    EXPECT_EQ(q->text(), QString(" K103 "));
    // Showing a deferred caption must also redo the automatic size, or the label would keep the
    // size of the old text.
    EXPECT_EQ(q->size(), q->sizeHint());
    // A caption set at once in between is not undone by the one shown later.
    l.SetCaptionLater(" K104 ");
    l.SetCaption(" K105 ");
    DoEvents();
    EXPECT_EQ(q->text(), QString(" K105 "));
}

TEST(TextBoxControl, TextRoundTripsCodePageLettersAndRaisesChange) {
    Form f;
    TextBox t(f);
    int changes = 0;
    t.OnChange = [&] { ++changes; };
    t.SetText("İŞĞ 0,5");
    EXPECT_EQ(t.Text(), "İŞĞ 0,5");
    EXPECT_EQ(changes, 1);
    t.SetText("İŞĞ 0,5");   // the same text is no change
    EXPECT_EQ(changes, 1);
    testing::KeyClicks(t.Widget()->focusProxy(), "ab");
    // One change came from SetText and one from each of the two typed letters.
    EXPECT_EQ(changes, 3);
}

TEST(TextBoxControl, MaxLengthLimitsTypingAndSetting) {
    Form f;
    TextBox t(f);
    t.SetMaxLength(3);
    t.SetText("abcdef");
    EXPECT_EQ(t.Text(), "abc");
    t.SetText("");
    // The fourth letter is over the limit and is refused; the first three stay.
    testing::KeyClicks(t.Widget()->focusProxy(), "wxyz");
    EXPECT_EQ(t.Text(), "wxy");

    TextBox m(f);
    m.SetMultiLine(true);
    m.SetMaxLength(5);
    m.SetText("ab\r\ncdef");   // the line end counts two
    // 2 letters + 2 for the line end + 1 letter make the 5 allowed.
    EXPECT_EQ(m.Text(), "ab\r\nc");
    EXPECT_THROW(t.SetMaxLength(-1), rt::VbError);
}

TEST(TextBoxControl, SelectionInCharactersWithLineEndsAsTwo) {
    Form f;
    TextBox t(f);
    t.SetText("Hello world");
    // Positions count from 0, so 6 is the w after "Hello" and the space.
    t.SetSelStart(6);
    t.SetSelLength(5);
    EXPECT_EQ(t.SelStart(), 6);
    EXPECT_EQ(t.SelLength(), 5);
    EXPECT_EQ(t.SelText(), "world");
    t.SetSelText("there");
    EXPECT_EQ(t.Text(), "Hello there");

    TextBox m(f);
    m.SetMultiLine(true);
    m.SetText("ab\r\ncd");
    EXPECT_EQ(m.Text(), "ab\r\ncd");
    // The line end fills positions 2 and 3, which puts c at 4. A selection start or length must be
    // counted this way in both directions, or setting and reading would disagree after the first
    // line.
    m.SetSelStart(4);
    m.SetSelLength(2);
    EXPECT_EQ(m.SelText(), "cd");
    EXPECT_EQ(m.SelStart(), 4);
    m.SetSelStart(0);
    m.SetSelLength(6);
    EXPECT_EQ(m.SelText(), "ab\r\ncd");
}

TEST(TextBoxControl, LockedRefusesTyping) {
    Form f;
    TextBox t(f);
    t.SetText("keep");
    t.SetLocked(true);
    testing::KeyClicks(t.Widget()->focusProxy(), "zz");
    EXPECT_EQ(t.Text(), "keep");
}

TEST(CommandButtonControl, MouseClickAndValueRaiseClick) {
    Form f;
    CommandButton b(f);
    b.SetCaption("&Tamam");
    // A push button handles the access key mark itself in Qt, so the & is passed through, unlike a
    // label's.
    EXPECT_EQ(static_cast<QPushButton*>(b.Widget())->text(), QStringLiteral("&Tamam"));
    std::vector<std::string> log;
    b.OnMouseDown = [&](int&, int&, float&, float&) { log.push_back("down"); };
    b.OnMouseUp = [&](int&, int&, float&, float&) { log.push_back("up"); };
    b.OnClick = [&] { log.push_back("click"); };
    f.Show();
    Click(b.Widget(), QPoint(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
    // Setting the value adds a click alone, with no down or up: 3 + 1 = 4 entries.
    b.SetValue(true);
    EXPECT_EQ(log.back(), "click");
    EXPECT_EQ(log.size(), 4u);
    // A disabled button gives no click.
    b.SetEnabled(false);
    Click(b.Widget(), QPoint(5, 5));
    EXPECT_EQ(log.size(), 4u);
    f.Unload();
}

TEST(CheckBoxControl, ValueChangesRaiseClickAndUserClicksToggle) {
    Form f;
    CheckBox c(f);
    std::vector<int> clicks;
    // The handler reads the value itself, so the new value must be in place before the click is
    // raised.
    c.OnClick = [&] { clicks.push_back(c.Value()); };
    c.SetValue(vbChecked);
    c.SetValue(vbChecked);   // no change, no click
    c.SetValue(vbGrayed);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    f.Show();
    // The point is near the left edge at half height, on the check mark's box. Values are 0
    // unchecked, 1 checked and 2 grayed, and a user's clicks never lead back to grayed here.
    Click(c.Widget(), QPoint(3, c.Widget()->height() / 2));   // grayed -> checked
    Click(c.Widget(), QPoint(3, c.Widget()->height() / 2));   // checked -> unchecked
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_THROW(c.SetValue(3), rt::VbError);
    f.Unload();
}

TEST(OptionButtonControl, OneOptionPerContainer) {
    Form f;
    Frame frame(f);
    // Options exclude one another by container: a and b share the form, while inFrame stands alone
    // in the frame.
    OptionButton a(f), b(f), inFrame(frame);
    int aClicks = 0;
    a.OnClick = [&] { ++aClicks; };
    inFrame.SetValue(true);
    a.SetValue(true);
    EXPECT_EQ(aClicks, 1);
    a.SetValue(true);
    EXPECT_EQ(aClicks, 1);   // already on
    b.SetValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(inFrame.Value());   // another container keeps its own
    // The program may clear an option.
    b.SetValue(false);
    EXPECT_FALSE(b.Value());
}

TEST(FrameControl, HoldsControlsPlacedInTwips) {
    Form f;
    f.SetScaleMode(vbPixels);
    Frame frame(f);
    frame.Move(10, 10, 200, 100);   // pixels of the form
    Label l(frame);
    l.Move(150, 300, 1500, 300);    // twips inside the frame
    EXPECT_EQ(l.Widget()->parentWidget(), frame.Widget());
    // The frame's contents stay in twips although the form counts in pixels: 150 / 15 = 10, 300 /
    // 15 = 20 and 1500 / 15 = 100.
    EXPECT_EQ(l.Widget()->geometry(), QRect(10, 20, 100, 20));
    frame.SetCaption("Seçim");
    EXPECT_EQ(frame.Caption(), "Seçim");
}

TEST(ScrollBarControl, ChangeScrollAndRange) {
    Form f;
    HScrollBar h(f);
    h.SetMin(0);
    h.SetMax(100);
    h.SetSmallChange(5);
    h.SetLargeChange(20);
    int changes = 0, scrolls = 0;
    h.OnChange = [&] { ++changes; };
    h.OnScroll = [&] { ++scrolls; };
    h.SetValue(40);
    h.SetValue(40);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(h.SetValue(101), rt::VbError);
    EXPECT_THROW(h.SetMax(40000), rt::VbError);

    auto* bar = static_cast<QScrollBar*>(h.Widget());
    // One step adds the small change: 40 + 5 = 45.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(h.Value(), 45);
    EXPECT_EQ(changes, 2);
    // Dragging the thumb scrolls; letting it go is one change.
    bar->setSliderDown(true);
    bar->setSliderPosition(60);
    bar->setSliderPosition(70);
    bar->setSliderDown(false);
    // Each of the two positions during the drag scrolls once, and Change waits for the release,
    // taking its count from 2 to 3.
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(h.Value(), 70);

    // Min above Max: the bar runs the other way and keeps the values.
    VScrollBar v(f);
    v.SetMin(10);
    v.SetMax(0);
    // With Min 10 and Max 0 the valid values run from 0 to 10, so 10 must be accepted although it
    // lies above Max.
    v.SetValue(10);
    EXPECT_EQ(v.Value(), 10);
    EXPECT_TRUE(static_cast<QScrollBar*>(v.Widget())->invertedAppearance());
    // A range that leaves the value outside moves it in, which is a change.
    int vChanges = 0;
    v.OnChange = [&] { ++vChanges; };
    // The range becomes 5 down to 0, so the value 10 is moved to its nearer end, 5. The handler
    // was attached after the earlier setup, so it counts this change alone.
    v.SetMin(5);
    EXPECT_EQ(v.Value(), 5);
    EXPECT_EQ(vChanges, 1);
}

TEST(TimerControl, FiresWhileEnabledWithAnInterval) {
    Timer t;
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    t.SetInterval(0);
    WaitMs(40);
    EXPECT_EQ(ticks, 0);   // interval 0 never fires
    t.SetInterval(10);
    WaitMs(80);
    // About eight ticks fit into 80 ms; asking for two leaves room for a slow machine.
    EXPECT_GE(ticks, 2);
    t.SetEnabled(false);
    const int stopped = ticks;
    WaitMs(40);
    EXPECT_EQ(ticks, stopped);
    EXPECT_THROW(t.SetInterval(-1), rt::VbError);
}

TEST(TimerControl, ATickDoesNotRunInsideItsOwnHandler) {
    Timer t;
    int depth = 0, deepest = 0, ticks = 0;
    t.OnTimer = [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        // The 30 ms wait is longer than the 5 ms interval, so further ticks fall due while the
        // handler is running. They must not enter it again, which would raise the depth above 1.
        WaitMs(30);   // lets events run, the timer's own ticks among them
        --depth;
    };
    t.SetInterval(5);
    WaitMs(100);
    t.SetEnabled(false);
    // A second tick shows that the timer goes on after its handler returns.
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(deepest, 1);
}

TEST(TimerControl, AHandlerMayDestroyItsTimer) {
    auto t = std::make_unique<Timer>();
    // Resetting the pointer destroys the timer together with the function now running, so the
    // timer's code must not use its members after the call. The wait then continues without it.
    t->OnTimer = [&] { t.reset(); };
    t->SetInterval(5);
    WaitMs(30);
    EXPECT_EQ(t, nullptr);
}

TEST(ShapeAndLine, DrawnOverTheFormsDrawingAndTransparentForTheMouse) {
    Form f;
    f.SetBorderStyle(vbBSNone);
    f.SetScaleMode(vbPixels);
    f.resize(100, 60);
    f.Surface().SetBackColor(RGB(255, 255, 255));
    Shape s(f);
    s.Move(10, 10, 30, 20);
    s.SetFillStyle(0);
    s.SetFillColor(RGB(0, 0, 255));
    s.SetBorderColor(RGB(255, 0, 0));
    Line plain(f);
    plain.SetPoints(50, 5, 90, 5);
    plain.SetBorderColor(RGB(0, 128, 0));
    Line xorLine(f);
    xorLine.SetPoints(50, 30, 90, 30);
    xorLine.SetBorderColor(RGB(255, 255, 255));
    // Mode 7 combines the pen with what is already drawn by XOR. The white background set above
    // matters: on black the same white line would come out white.
    xorLine.SetDrawMode(7);
    f.Show();
    const QImage shot = f.grab().toImage();
    // The outline starts at the shape's own corner, and (25, 20) is its centre, well inside the
    // border.
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(255, 0, 0));   // border
    EXPECT_EQ(shot.pixelColor(25, 20), QColor(0, 0, 255));   // fill
    EXPECT_EQ(shot.pixelColor(70, 5), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(70, 30), QColor(0, 0, 0));     // white XOR white
    EXPECT_DOUBLE_EQ(plain.X2(), 90);
    // Clicks on the shape pass through to whatever lies beneath it.
    EXPECT_TRUE(s.Widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    f.Unload();
}

TEST(ImageControl, TakesThePicturesSizeUnlessStretched) {
    Form f;
    f.SetScaleMode(vbPixels);
    Image img(f);
    QImage pic(12, 8, QImage::Format_RGB32);
    pic.fill(Qt::red);
    img.SetPicture(pic);
    // The form counts in pixels, so the 12 x 8 picture gives these sizes directly.
    EXPECT_DOUBLE_EQ(img.Width(), 12);
    EXPECT_DOUBLE_EQ(img.Height(), 8);
    // From here the control's size leads, so the 40 given to Move stays instead of returning to
    // 12.
    img.SetStretch(true);
    img.Move(0, 0, 40, 40);
    EXPECT_DOUBLE_EQ(img.Width(), 40);
}

}  // namespace
}  // namespace gui
