/*
 * Drives forms through their Visual Basic style methods, then checks the result both through those
 * methods and through the QWidget underneath. LoggingForm, MouseForm and KeyForm override the
 * event hooks to record calls, and public fields set by a test steer what some hooks write back
 * through their reference arguments. Controls are declared after the form that holds them, so they
 * are destroyed before it. Expected pixel figures rest on 15 twips per pixel.
 */
#include "platform/gui/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/gui/application.h"
#include "platform/gui/controls.h"
#include "platform/rt/errors.h"
#include "platform/gui/gui_events.h"

namespace gui {
namespace {

// A form that logs its events.
class LoggingForm : public Form {
public:
    std::vector<std::string> log;
    // Copied into Cancel at each QueryUnload, where nonzero refuses the unload. It stays set until
    // the test clears it, so a leftover 1 would refuse later unloads as well.
    int cancelQuery = 0;
    int cancelUnload = 0;
    // Starts at -1 because vbFormControlMenu is 0 in Visual Basic; a zero here could pass for a
    // real mode when the hook had not run.
    int lastUnloadMode = -1;

protected:
    void Form_Load() override { log.push_back("Load"); }
    void Form_Resize() override { log.push_back("Resize"); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        log.push_back("QueryUnload");
        lastUnloadMode = UnloadMode;
        Cancel = cancelQuery;
    }
    void Form_Unload(int& Cancel) override {
        log.push_back("Unload");
        Cancel = cancelUnload;
    }
};

// Compares whole entries, so counting "Load" does not pick up "Unload".
int Count(const std::vector<std::string>& log, const std::string& what) {
    return static_cast<int>(std::count(log.begin(), log.end(), what));
}

TEST(FormGeometry, OuterPlacementAndClientAreaInTwips) {
    Form f;
    // Without a border the client area equals the outer size, which is why ScaleWidth and Width
    // can be expected to match below.
    f.SetBorderStyle(vbBSNone);
    f.Move(1500, 3000, 6000, 4500);
    // Twips become pixels by dividing by 15: 1500 / 15 = 100 and 3000 / 15 = 200.
    EXPECT_EQ(f.pos(), QPoint(100, 200));
    EXPECT_EQ(f.size(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(f.Left(), 1500);
    EXPECT_DOUBLE_EQ(f.Top(), 3000);
    EXPECT_DOUBLE_EQ(f.Width(), 6000);
    EXPECT_DOUBLE_EQ(f.Height(), 4500);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 4500);
    // A size between pixels is kept to the nearest pixel.
    f.SetWidth(6010);
    // 6010 / 15 is about 400.67, which rounds to 401 pixels and reads back as 401 * 15 = 6015, not
    // as the 6010 that was set.
    EXPECT_DOUBLE_EQ(f.Width(), 6015);
    EXPECT_THROW(f.SetWidth(-1), rt::VbError);
}

TEST(FormGeometry, ClientSizeAndScaleModes) {
    Form f;
    f.SetBorderStyle(vbFixedSingle);
    f.SetClientSize(10005, 3000);
    // QWidget::size() leaves out the window frame, so it can be compared with the client size:
    // 10005 / 15 = 667.
    EXPECT_EQ(f.size(), QSize(667, 200));
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 10005);
    f.SetScaleMode(vbPixels);
    // Changing the scale mode changes the units only; the window keeps its 667 by 200 pixels.
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 667);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 200);
    // A fixed border keeps the size the program gave.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
}

TEST(FormGeometry, ControlsArePlacedInTheFormsScale) {
    Form f;
    CommandButton twips(f);
    twips.Move(150, 300, 1500, 450);
    EXPECT_EQ(twips.Widget()->geometry(), QRect(10, 20, 100, 30));
    EXPECT_DOUBLE_EQ(twips.Left(), 150);
    EXPECT_DOUBLE_EQ(twips.Width(), 1500);

    Form px;
    // The mode is set before Move, so the same pixel rectangle as above now comes from plain pixel
    // numbers.
    px.SetScaleMode(vbPixels);
    CommandButton pixels(px);
    pixels.Move(10, 20, 100, 30);
    EXPECT_EQ(pixels.Widget()->geometry(), QRect(10, 20, 100, 30));
    EXPECT_DOUBLE_EQ(pixels.Top(), 20);

    // A user scale with its origin moved: ScaleLeft -100 puts x = 0 at 100 units.
    Form user;
    // 200 pixels over 1000 units and 100 over 500 both give 0.2 pixel per unit. The label's x is
    // (0 + 100) * 0.2 = 20, its width 100 * 0.2 = 20 and its height 50 * 0.2 = 10.
    user.resize(200, 100);
    user.SetScaleWidth(1000);
    user.SetScaleHeight(500);
    user.SetScaleLeft(-100);
    Label l(user);
    l.Move(0, 0, 100, 50);
    EXPECT_EQ(l.Widget()->geometry(), QRect(20, 0, 20, 10));
}

TEST(FormLifeCycle, LoadRunsOnceAndUnloadAsksFirst) {
    LoggingForm f;
    f.Show();
    // A second Show on a loaded form must not run Form_Load again.
    f.Show();
    EXPECT_EQ(Count(f.log, "Load"), 1);
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Visible());

    f.cancelQuery = 1;
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.lastUnloadMode, vbFormCode);

    // The first refusal has to be lifted here; otherwise QueryUnload would still stop the unload
    // and Form_Unload's own Cancel would go untested.
    f.cancelQuery = 0;
    f.cancelUnload = 1;
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.Visible());

    f.cancelUnload = 0;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(f.Visible());

    // Showing it again loads it again.
    f.Show();
    // The log is never cleared in this test, so 2 means the first load plus this one.
    EXPECT_EQ(Count(f.log, "Load"), 2);
    f.Unload();
}

TEST(FormLifeCycle, ClosingTheWindowIsAnUnloadFromTheControlMenu) {
    LoggingForm f;
    f.Show();
    f.cancelQuery = 1;
    // QWidget::close() returns false when the close event is ignored, so a cancelled QueryUnload
    // must reach Qt as an ignored event.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.lastUnloadMode, vbFormControlMenu);
    f.cancelQuery = 0;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.Loaded());
}

TEST(FormLifeCycle, OwnedFormsUnloadWithTheirOwnerAndCanKeepIt) {
    LoggingForm owner;
    // Declared after its owner and so destroyed before it, which keeps the pointer returned by
    // Owner() from outliving its target.
    LoggingForm owned;
    owner.Show();
    owned.Show(vbModeless, &owner);
    EXPECT_EQ(owned.Owner(), &owner);

    // A refusal by the owned form must stop the owner's unload too, and the owned form is told
    // that the request came from its owner.
    owned.cancelQuery = 1;
    EXPECT_FALSE(owner.Unload());
    EXPECT_TRUE(owner.Loaded());
    EXPECT_EQ(owned.lastUnloadMode, vbFormOwner);

    owned.cancelQuery = 0;
    EXPECT_TRUE(owner.Unload());
    EXPECT_FALSE(owned.Loaded());
    EXPECT_FALSE(owned.isVisible());
}

TEST(FormLifeCycle, ModalShowReturnsWhenTheFormIsHidden) {
    LoggingForm f;
    bool wasModal = false;
    // The timer has to be armed before the modal Show, which does not return until the form is
    // hidden. The callback runs in the meantime, so the locals it captures by reference are still
    // alive. If Hide did not end the modal state, the test would hang here.
    QTimer::singleShot(50, [&] {
        // IsModal is the form's own answer and isModal is QWidget's; both must agree while the
        // form is up.
        wasModal = f.IsModal() && f.isModal();
        f.Hide();
    });
    f.Show(vbModal);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(f.IsModal());
    EXPECT_FALSE(f.isVisible());
    // A visible form cannot be shown modally.
    f.Show();
    EXPECT_THROW(f.Show(vbModal), rt::VbError);
    f.Unload();
}

TEST(FormLifeCycle, LoadedFormsListFollowsLoadAndUnload) {
    Form a;
    Form b;
    a.Load();
    b.Load();
    auto loaded = Form::LoadedForms();
    // Searches for the pointer instead of checking the list's size or order, so other loaded forms
    // do not matter.
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), &a), loaded.end());
    a.Unload();
    // The list is fetched again because the earlier result was taken before the unload.
    loaded = Form::LoadedForms();
    EXPECT_EQ(std::find(loaded.begin(), loaded.end(), &a), loaded.end());
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), &b), loaded.end());
    b.Unload();
}

TEST(FormWindow, BorderStylesAndAlwaysOnTop) {
    // One border style with the Qt window type it must give, and whether the frame is gone.
    struct Case {
        int style;
        Qt::WindowType type;
        bool frameless;
    };
    for (const Case& c : {Case{vbBSNone, Qt::Window, true}, Case{vbFixedSingle, Qt::Window, false},
                          Case{vbSizable, Qt::Window, false}, Case{vbFixedDialog, Qt::Dialog, false},
                          Case{vbFixedToolWindow, Qt::Tool, false}, Case{vbSizableToolWindow, Qt::Tool, false}}) {
        Form f;
        f.SetBorderStyle(c.style);
        // Compares the whole window type instead of testing a bit, since the bits of Qt::Tool
        // include those of Qt::Dialog.
        EXPECT_EQ(f.windowType(), c.type) << c.style;
        EXPECT_EQ((f.windowFlags() & Qt::FramelessWindowHint) != 0, c.frameless) << c.style;
    }
    Form f;
    // The border style is left at its default, so the change to Qt::Tool comes from the taskbar
    // setting alone.
    f.SetShowInTaskbar(false);
    EXPECT_EQ(f.windowType(), Qt::Tool);
    f.Show();
    // QWidget::setWindowFlags hides a visible widget, so a form that changes its flags that way
    // must show itself again.
    f.SetAlwaysOnTop(true);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.isVisible());   // changing the flags keeps a shown window shown
    f.SetAlwaysOnTop(false);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // The Visual Basic border styles run from 0 to 5, so 6 is the first value past the end.
    EXPECT_THROW(f.SetBorderStyle(6), rt::VbError);
    f.Unload();
}

TEST(FormWindow, CaptionGoesThroughTheCodePage) {
    Form f;
    // The letter İ is not in Latin-1, so reading the caption's bytes as Latin-1 would give a wrong
    // title. The text must also come back unchanged through Caption().
    f.SetCaption("LIFLI POLIMER  KÜTÜPHANESİ");
    EXPECT_EQ(f.windowTitle(), QStringView(u"LIFLI POLIMER  KÜTÜPHANESİ").toString());
    EXPECT_EQ(f.Caption(), "LIFLI POLIMER  KÜTÜPHANESİ");
}

TEST(FormWindow, WindowRegionMasksTheWindow) {
    Form f;
    f.resize(100, 100);
    f.SetWindowRegion(Region::Ellipse(0, 0, 100, 100));
    EXPECT_FALSE(f.mask().isEmpty());
    // The ellipse has its centre near (50, 50) and a radius of about 50. The corner point (1, 1)
    // lies some 69 pixels away, so it is cut off.
    EXPECT_FALSE(f.mask().contains(QPoint(1, 1)));
    EXPECT_TRUE(f.mask().contains(QPoint(50, 50)));
    f.ClearWindowRegion();
    // In Qt an empty mask means that no mask is set, so the whole window shows again.
    EXPECT_TRUE(f.mask().isEmpty());
}

TEST(FormWindow, WindowStateMaximisesAndRestores) {
    Form f;
    // This style pins the minimum and maximum size, and the form must still be able to report
    // itself maximised.
    f.SetBorderStyle(vbFixedSingle);
    f.resize(200, 100);
    f.Show();
    f.SetWindowState(vbMaximized);
    EXPECT_EQ(f.WindowState(), vbMaximized);
    f.SetWindowState(vbNormal);
    EXPECT_EQ(f.WindowState(), vbNormal);
    EXPECT_THROW(f.SetWindowState(3), rt::VbError);
    f.Unload();
}

TEST(FormLook, FontReachesControlsWithoutAFontOfTheirOwn) {
    Form f;
    Label plain(f);
    Label own(f);
    // Set before the form's font changes, so SetFont has to leave this label alone while it
    // updates the other one.
    own.SetFontName("Arial");
    FontSpec tahoma;
    tahoma.name = "Tahoma";
    tahoma.size = 8.25;
    tahoma.bold = true;
    f.SetFont(tahoma);
    EXPECT_EQ(plain.FontName(), "Tahoma");
    EXPECT_TRUE(plain.FontBold());
    EXPECT_EQ(own.FontName(), "Arial");
    // A control made later starts with the form's font.
    Label later(f);
    EXPECT_EQ(later.FontName(), "Tahoma");
}

TEST(FormLook, SurfaceDrawingShowsUnderTheControls) {
    Form f;
    f.SetBorderStyle(vbBSNone);
    f.SetScaleMode(vbPixels);
    f.resize(60, 40);
    f.Show();
    // The background comes before the line, because setting a picture's back colour erases what
    // was drawn on it.
    f.Surface().SetBackColor(RGB(255, 255, 255));
    f.Surface().Line(0, 10, 60, 10, RGB(255, 0, 0));
    const QImage shot = f.grab().toImage();
    // (30, 10) lies on the red line, while (30, 20) is ten rows below it and shows the plain
    // background.
    EXPECT_EQ(shot.pixelColor(30, 10), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(30, 20), QColor(255, 255, 255));
    // The surface follows the client size.
    f.resize(80, 50);
    EXPECT_EQ(f.Surface().PixelWidth(), 80);
    EXPECT_EQ(f.Surface().PixelHeight(), 50);
    f.Unload();
}

// Writes each event as text, so a single comparison of the log checks order, button, shift state
// and position together.
class MouseForm : public Form {
public:
    std::vector<std::string> log;

protected:
    void Form_Activate() override { log.push_back("Activate"); }
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override {
        log.push_back("down " + std::to_string(Button) + " " + std::to_string(Shift) + " " + std::to_string(int(X)) +
                      " " + std::to_string(int(Y)));
    }
    void Form_MouseUp(int& Button, int&, float&, float&) override { log.push_back("up " + std::to_string(Button)); }
    void Form_Click() override { log.push_back("click"); }
};

TEST(FormMouse, EventsInTheFormsScaleOnlyForItsOwnBackground) {
    MouseForm f;
    f.SetBorderStyle(vbBSNone);
    f.resize(200, 100);
    Label l(f);
    l.Move(1500, 0, 600, 600);   // pixels 100..140, 0..40
    f.Show();
    testing::ShowExposed(&f);
    // Showing the form can log "Activate", which would spoil the exact comparison below.
    f.log.clear();
    testing::Press(&f, QPoint(20, 30), Qt::LeftButton, Qt::ShiftModifier);
    testing::Release(&f, QPoint(20, 30));
    // In twips (20, 30) becomes 20 * 15 = 300 and 30 * 15 = 450. The click must follow the
    // release.
    EXPECT_EQ(f.log, (std::vector<std::string>{"down 1 1 300 450", "up 1", "click"}));
    f.SetScaleMode(vbPixels);
    f.log.clear();
    testing::Click(&f, QPoint(20, 30), Qt::RightButton);
    // The same point now reads as pixels, and the right button gives no click event.
    EXPECT_EQ(f.log, (std::vector<std::string>{"down 2 0 20 30", "up 2"}));
    // A press on a control is the control's.
    f.log.clear();
    testing::Click(l.Widget(), QPoint(5, 5));
    EXPECT_TRUE(f.log.empty());
    f.Unload();
}

TEST(FormMouse, ShowingAFormActivatesIt) {
    // The window tests of a parallel run share one display, and each shown
    // window takes the focus: another test's window can take it from this one
    // before it arrives. Each showing is a full trial; one of three must
    // bring the activation.
    MouseForm f;
    // Searches the log afresh at each call, so both loops notice an activation as soon as it is
    // logged.
    const auto activated = [&] { return std::find(f.log.begin(), f.log.end(), "Activate") != f.log.end(); };
    for (int attempt = 0; attempt < 3 && !activated(); ++attempt) {
        f.Show();
        testing::ShowExposed(&f);
        // Waits up to 200 * 10 ms, about two seconds, for each showing.
        for (int i = 0; i < 200 && !activated(); ++i) WaitMs(10);
        // Hides only after a failed try, so that the next Show is a real showing; after a success
        // the form stays up for the checks.
        if (!activated()) f.Hide();
    }
    EXPECT_TRUE(activated());
    f.Unload();
}

// KeyCode is a reference, so writing 0 to it tells the form to keep the key from the focused
// control.
class KeyForm : public Form {
public:
    std::vector<int> formKeys;
    bool swallow = false;

protected:
    void Form_KeyDown(int& KeyCode, int&) override {
        formKeys.push_back(KeyCode);
        if (swallow) KeyCode = 0;
    }
};

TEST(FormKeys, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
    KeyForm f;
    TextBox t(f);
    std::vector<int> boxKeys;
    t.OnKeyDown = [&](int& code, int&) { boxKeys.push_back(code); };
    f.Show();
    // Qt gives keyboard focus only inside the active window, so this comes before SetFocus.
    QApplication::setActiveWindow(&f);
    t.SetFocus();

    // The key goes to the focus proxy, the inner widget that takes the focus on behalf of the
    // control's outer one.
    testing::KeyClick(t.Widget()->focusProxy(), Qt::Key_A, "a");
    EXPECT_TRUE(f.formKeys.empty());   // without KeyPreview the form sees nothing
    EXPECT_EQ(boxKeys, std::vector<int>{vbKeyA});

    f.SetKeyPreview(true);
    testing::KeyClick(t.Widget()->focusProxy(), Qt::Key_B, "b");
    // Letter codes are consecutive, so vbKeyA + 1 is B. The earlier A is absent because it was
    // typed before KeyPreview was on.
    EXPECT_EQ(f.formKeys, std::vector<int>{vbKeyA + 1});
    EXPECT_EQ(boxKeys.size(), 2u);

    f.swallow = true;
    testing::KeyClick(t.Widget()->focusProxy(), Qt::Key_C, "c");
    EXPECT_EQ(boxKeys.size(), 2u);     // swallowed by the form
    // The swallowed key event carried the text "c", so this shows that the text was dropped along
    // with the key code.
    EXPECT_EQ(t.Text(), "ab");
    f.Unload();
}

TEST(FormControls, TabIndexOrdersTheFocusChain) {
    Form f;
    TextBox a(f), b(f), c(f);
    // The tab order b, c, a differs from the order of creation, so a focus chain that merely
    // followed creation would fail.
    a.SetTabIndex(2);
    b.SetTabIndex(0);
    c.SetTabIndex(1);
    f.Show();
    QApplication::setActiveWindow(&f);
    b.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &b);
    // The focused widget is looked up again for each Tab, since the previous one moved the focus.
    testing::KeyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.ActiveControl(), &c);
    testing::KeyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.ActiveControl(), &a);
    f.Unload();
}

TEST(FormControls, ControlsListFollowsMadeAndDestroyedControls) {
    Form f;
    Frame frame(f);
    // Held by pointer so that the test can destroy the label while the form and frame live on.
    auto label = std::make_unique<Label>(frame);
    // The label inside the frame counts as well as the frame itself, so the form's list takes in
    // nested controls.
    EXPECT_EQ(f.Controls().size(), 2u);
    EXPECT_EQ(label->HostForm(), &f);
    label.reset();
    EXPECT_EQ(f.Controls().size(), 1u);
}

}  // namespace
}  // namespace gui
