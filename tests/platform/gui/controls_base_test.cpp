/*
 * Exercises what controls of different kinds share: arrays of controls that grow by index, the
 * path from a Qt event to a handler, and common properties reaching the Qt widget. Synthetic mouse
 * and key events are sent straight to a control's widget or its inner edit part, and handlers
 * write to a local log whose order is then compared. Positions are in twips, 15 to the pixel,
 * while Qt's points and rectangles are in pixels. Several tests destroy objects in an awkward
 * order on purpose, since forms, containers and controls refer to one another.
 */
#include "platform/gui/controls_base.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/gui_events.h"
#include "platform/rt/errors.h"

namespace gui {
namespace {

using testing::Click;
using testing::Move;
using testing::Press;
using testing::Release;

TEST(ControlArray, ElementsAreMadeOnFirstUseAndKeepTheirIndexes) {
    Form f;
    ControlArray<CommandButton> Command(&f, "Command");
    std::vector<int> clicked;
    // The index is captured by value because the parameter is gone by the time the click comes.
    Command.Bind([&](CommandButton& b, int index) { b.OnClick = [&clicked, index] { clicked.push_back(index); }; });

    Command[13].SetCaption("13");
    Command[0].SetCaption("0");
    Command[94].SetCaption("94");
    // Indexes may have gaps: three elements exist although the upper bound is 94, and they are
    // listed in ascending order, not in the order 13, 0, 94 in which they were made. Looping from
    // LBound to UBound with the subscript operator would therefore create the missing ones; Exists
    // asks first.
    EXPECT_EQ(Command.Count(), 3);
    EXPECT_EQ(Command.LBound(), 0);
    EXPECT_EQ(Command.UBound(), 94);
    EXPECT_EQ(Command.Indexes(), (std::vector<int>{0, 13, 94}));
    EXPECT_EQ(Command[13].Index(), 13);
    EXPECT_EQ(Command[13].Name(), "Command");
    EXPECT_FALSE(Command.Exists(14));

    // The binder reaches elements made before and after it was set.
    Command[13].RaiseClick();
    // Setting a button's value to true counts as a click, so it reaches the same handler as
    // RaiseClick.
    Command[94].SetValue(true);
    EXPECT_EQ(clicked, (std::vector<int>{13, 94}));
}

TEST(ControlArray, LoadCopiesTheFirstElementHiddenAndUnloadRemoves) {
    Form f;
    Frame frame(f);
    ControlArray<Label> Lab(&f);
    // At names the container for a new element, here the frame instead of the form the array was
    // given.
    Label& first = Lab.At(2, frame);
    first.Move(150, 300, 1500, 300);
    first.SetCaption("model");
    first.SetFontBold(true);
    first.SetTag("tag");

    // The new element takes its container, place, caption, font and tag from element 2, the lowest
    // index present. Visibility is the exception: the copy stays hidden until the program shows
    // it.
    Label& loaded = Lab.Load(5);
    EXPECT_EQ(loaded.ContainerOf(), &frame);
    EXPECT_DOUBLE_EQ(loaded.Left(), 150);
    EXPECT_DOUBLE_EQ(loaded.Width(), 1500);
    EXPECT_EQ(loaded.Caption(), "model");
    EXPECT_TRUE(loaded.FontBold());
    EXPECT_EQ(loaded.Tag(), "tag");
    EXPECT_FALSE(loaded.Visible());
    EXPECT_EQ(&Lab.Load(5), &loaded);   // loading an existing element changes nothing

    Lab.Unload(5);
    EXPECT_FALSE(Lab.Exists(5));
    EXPECT_EQ(f.Controls().size(), 2u);   // the frame and element 2
}

TEST(ControlArray, AnElementMayUnloadItselfFromItsOwnClick) {
    Form f;
    f.Show();
    ControlArray<CommandButton> Command(&f);
    // The handler belongs to the button it removes, so the element goes while its own mouse
    // release is still being handled. The control's event code has to cope with its owner
    // vanishing during the call.
    Command.Bind([&](CommandButton& b, int index) { b.OnClick = [&Command, index] { Command.Unload(index); }; });
    Command[3].Move(0, 0, 1500, 450);
    QWidget* w = Command[3].Widget();
    Click(w, QPoint(5, 5));
    EXPECT_FALSE(Command.Exists(3));
    // Work still queued for the removed button gets its turn here, while the form is alive.
    QApplication::processEvents();
    f.Unload();
}

TEST(ControlEvents, MouseEventsReportTwipsButtonsAndShiftThenClick) {
    Form f;
    Label l(f);
    l.Move(0, 0, 3000, 1500);
    std::vector<std::string> log;
    l.OnMouseDown = [&](int& b, int& s, float& x, float& y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(int(x)) + " " +
                      std::to_string(int(y)));
    };
    l.OnMouseUp = [&](int& b, int&, float&, float&) { log.push_back("up " + std::to_string(b)); };
    l.OnMouseMove = [&](int& b, int&, float& x, float&) {
        log.push_back("move " + std::to_string(b) + " " + std::to_string(int(x)));
    };
    l.OnClick = [&] { log.push_back("click"); };
    l.OnDblClick = [&] { log.push_back("dblclick"); };

    // Shift is 1 and Ctrl is 2, hence the 3 in the log; point (10, 5) times 15 gives 150 and 75.
    Press(l.Widget(), QPoint(10, 5), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    Move(l.Widget(), QPoint(12, 5), Qt::LeftButton);
    Release(l.Widget(), QPoint(12, 5));
    // The right button logs down and up but no click. The double click sent next stands alone, so
    // it adds one entry with no press before it.
    Click(l.Widget(), QPoint(1, 1), Qt::RightButton);
    testing::SendMouse(l.Widget(), QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 3 150 75", "move 1 180", "up 1", "click", "down 2 0 15 15",
                                             "up 2", "dblclick"}));
}

TEST(ControlEvents, ReleaseOutsideTheControlIsNoClick) {
    Form f;
    Label l(f);
    l.Move(0, 0, 1500, 1500);
    int clicks = 0;
    l.OnClick = [&] { ++clicks; };
    Press(l.Widget(), QPoint(5, 5));
    // The label is 1500 / 15 = 100 pixels wide and high, so 500 lies well outside it.
    Release(l.Widget(), QPoint(500, 500));
    EXPECT_EQ(clicks, 0);
}

TEST(ControlEvents, KeyCodesOfKeys) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    // Letters give their upper-case code with or without Shift. The keypad modifier tells the two
    // 5 keys apart (53 and 101), yet both Enter keys give 13.
    for (const Case& c : {Case{Qt::Key_A, Qt::NoModifier, 65}, Case{Qt::Key_Z, Qt::ShiftModifier, 90},
                          Case{Qt::Key_5, Qt::NoModifier, 53}, Case{Qt::Key_5, Qt::KeypadModifier, 101},
                          Case{Qt::Key_F1, Qt::NoModifier, 112}, Case{Qt::Key_F12, Qt::NoModifier, 123},
                          Case{Qt::Key_Return, Qt::NoModifier, 13}, Case{Qt::Key_Enter, Qt::KeypadModifier, 13},
                          Case{Qt::Key_Escape, Qt::NoModifier, 27}, Case{Qt::Key_Left, Qt::NoModifier, 37},
                          Case{Qt::Key_Down, Qt::NoModifier, 40}, Case{Qt::Key_Delete, Qt::NoModifier, 46},
                          Case{Qt::Key_Shift, Qt::ShiftModifier, 16}, Case{Qt::Key_Plus, Qt::KeypadModifier, 107}}) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(KeyCodeOf(e), c.code) << c.key;
    }
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::AltModifier), vbShiftMask | vbAltMask);
}

TEST(ControlEvents, KeyPressCanSwallowOrReplaceTheCharacter) {
    Form f;
    TextBox t(f);
    f.Show();
    // The control's widget wraps an inner edit part that takes the keys, so the events go to that
    // part.
    QWidget* edit = t.Widget()->focusProxy();
    std::vector<std::string> log;
    t.OnKeyDown = [&](int& code, int&) { log.push_back("down " + std::to_string(code)); };
    // The code is passed by reference and what the handler leaves in it is what gets typed. For a,
    // 97 - 32 = 65 types A; for x, 0 types nothing and also misses the second condition.
    t.OnKeyPress = [&](int& ascii) {
        log.push_back("press " + std::to_string(ascii));
        if (ascii == 'x') ascii = 0;                  // swallowed
        if (ascii >= 'a' && ascii <= 'z') ascii -= 32;   // typed in upper case
    };
    t.OnKeyUp = [&](int& code, int&) { log.push_back("up " + std::to_string(code)); };
    testing::KeyClick(edit, Qt::Key_A, "a");
    testing::KeyClick(edit, Qt::Key_X, "x");
    testing::KeyClick(edit, Qt::Key_B, "b");
    EXPECT_EQ(t.Text(), "AB");
    EXPECT_EQ(log.front(), "down 65");
    EXPECT_EQ(log[1], "press 97");
    EXPECT_EQ(log[2], "up 65");

    // Enter, which the edit part lets through to the control, is raised once.
    log.clear();
    t.OnKeyPress = [&](int& a) { log.push_back("press " + std::to_string(a)); };
    testing::KeyClick(edit, Qt::Key_Return, "\r");
    EXPECT_EQ(log, (std::vector<std::string>{"down 13", "press 13", "up 13"}));

    // A code-page letter arrives as its code-page byte.
    int ascii = 0;
    t.OnKeyPress = [&](int& a) { ascii = a; };
    // The event carries only text and no key code, so the byte has to come from converting the
    // character.
    testing::KeyClick(edit, 0, QString(QChar(0x015E)));   // Ş
    EXPECT_EQ(ascii, 0xDE);
    f.Unload();
}

TEST(ControlEvents, GotAndLostFocus) {
    Form f;
    TextBox a(f), b(f);
    std::vector<std::string> log;
    a.OnGotFocus = [&] { log.push_back("a got"); };
    a.OnLostFocus = [&] { log.push_back("a lost"); };
    b.OnGotFocus = [&] { log.push_back("b got"); };
    f.Show();
    // Qt gives keyboard focus only within the active window; without this the focus handlers might
    // not run.
    QApplication::setActiveWindow(&f);
    a.SetFocus();
    b.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a got", "a lost", "b got"}));
    // A control made of parts gets the focus once.
    ComboBox c(f);
    ListBox l(f);
    TextBox m(f);
    m.SetMultiLine(true);
    // These controls may have inner widgets of their own, and focus passing between the outer and
    // inner parts must not be reported twice.
    for (Control* ctl : std::vector<Control*>{&c, &l, &m}) {
        int got = 0, lost = 0;
        ctl->OnGotFocus = [&] { ++got; };
        ctl->OnLostFocus = [&] { ++lost; };
        ctl->SetFocus();
        a.SetFocus();
        EXPECT_EQ(got, 1) << ctl->Widget()->metaObject()->className();
        EXPECT_EQ(lost, 1) << ctl->Widget()->metaObject()->className();
        // Both handlers refer to counters that end with this pass of the loop, so they must go
        // before focus moves again or the form unloads.
        ctl->OnGotFocus = nullptr;
        ctl->OnLostFocus = nullptr;
    }
    // A hidden control cannot take the focus.
    b.SetVisible(false);
    EXPECT_THROW(b.SetFocus(), rt::VbError);
    f.Unload();
}

TEST(ControlProperties, CommonPropertiesReachTheWidget) {
    Form f;
    CommandButton b(f);
    b.SetEnabled(false);
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(b.Widget()->isEnabled());
    b.SetToolTipText("Çık");
    EXPECT_EQ(b.Widget()->toolTip(), QStringView(u"Çık").toString());
    b.SetVisible(false);
    EXPECT_FALSE(b.Visible());
    b.SetBackColor(RGB(255, 0, 0));
    EXPECT_EQ(b.Widget()->palette().color(QPalette::Button), QColor(255, 0, 0));
    b.SetForeColor(vbButtonShadow);
    // The system colour code is kept as it was set, not replaced by its translated value.
    EXPECT_EQ(b.ForeColor(), vbButtonShadow);
    EXPECT_THROW(b.SetWidth(-15), rt::VbError);
    b.SetMousePointer(vbHourglass);
    EXPECT_EQ(b.Widget()->cursor().shape(), Qt::WaitCursor);
    b.SetMousePointer(vbDefault);
    // The default pointer removes the widget's own cursor instead of setting an arrow, so Qt shows
    // the parent's cursor again.
    EXPECT_FALSE(b.Widget()->testAttribute(Qt::WA_SetCursor));
}

TEST(ControlProperties, AContainerMayGoBeforeItsControls) {
    Form f;
    auto frame = std::make_unique<Frame>(f);
    auto label = std::make_unique<Label>(*frame);
    frame.reset();   // takes the label's widget with it
    // Qt deletes child widgets with their parent, so the label object outlives its widget. From
    // then on its methods must allow for a null widget, and its destructor still has to take it
    // off the form's list.
    EXPECT_EQ(label->Widget(), nullptr);
    EXPECT_FALSE(label->Visible());
    label.reset();
    EXPECT_TRUE(f.Controls().empty());
    // A control kept longer than its form.
    auto form = std::make_unique<Form>();
    auto orphan = std::make_unique<Label>(*form);
    form.reset();
    // The form is already gone, so the label's destructor must not reach back to it.
    orphan.reset();
}

TEST(ControlProperties, ZOrderRaisesAndLowers) {
    Form f;
    CommandButton a(f), b(f);
    a.ZOrder(0);
    // Qt keeps sibling widgets in stacking order, with the last child on top.
    EXPECT_EQ(f.children().last(), a.Widget());
    a.ZOrder(1);
    // Neither button was moved, so they overlap, and the topmost one at that point is now b.
    EXPECT_EQ(f.childAt(a.Widget()->geometry().center()), b.Widget());
}

TEST(ControlProperties, AlignedControlsFollowTheForm) {
    Form f;
    f.SetBorderStyle(vbBSNone);
    StatusBar s(f);
    PictureBox top(f);
    top.SetAlign(vbAlignTop);
    // 600 twips are 40 pixels; the width comes from the alignment.
    top.SetHeight(600);
    f.resize(300, 200);
    f.Show();
    EXPECT_EQ(s.Widget()->geometry(), QRect(0, 200 - s.Widget()->height(), 300, s.Widget()->height()));
    EXPECT_EQ(top.Widget()->geometry(), QRect(0, 0, 300, 40));
    f.resize(400, 250);
    QApplication::processEvents();
    // QRect's bottom is y + height - 1, so a bar touching the end of a 250 pixel form gives 249.
    EXPECT_EQ(s.Widget()->geometry().bottom(), 249);
    EXPECT_EQ(top.Widget()->width(), 400);
    f.Unload();
}

}  // namespace
}  // namespace gui
