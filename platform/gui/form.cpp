/*
 * Runs a top-level window on a QWidget: Qt's events are turned into the Form_ handlers, and the
 * client area is a picture that paintEvent copies to the screen. Show loads the form first and,
 * for a modal form, runs a nested event loop that hideEvent ends, so hiding and unloading both
 * make Show return. The close button and code unload through the same UnloadWith, where handlers
 * and owned forms may refuse. Code that needs the picture's size or scale goes through Synced,
 * which first fits the picture to the window. The flags loaded_, unloading_ and inPaint_ keep
 * handlers from running at the wrong time or twice.
 */
#include "platform/gui/form.h"

#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include <algorithm>

namespace gui {

namespace {

// Holds plain pointers in loading order, so a form has to leave the list before it dies; the
// destructor sees to that.
std::vector<Form*>& LoadedList() {
    static std::vector<Form*> list;
    return list;
}

// Does nothing for a form that is not listed, so the destructor may call it after an unload
// already did.
void Forget(Form* f) {
    auto& list = LoadedList();
    list.erase(std::remove(list.begin(), list.end(), f), list.end());
}

int Px(double twips) { return TwipsToPixels(twips); }

}  // namespace

Form::Form() : QWidget(nullptr), surface_(320, 240) {
    // paintEvent covers the whole client area with the picture, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports mouse moves only while a button is down, and Form_MouseMove
    // would miss the rest.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    ApplyWindowFlags();
    // A new form is 4800 x 3600 twips.
    resize(320, 240);
    // Drawing on the picture asks for a repaint. What Form_Paint draws is left out, because
    // paintEvent is about to copy it anyway and each paint would otherwise ask for the next.
    surface_.SetChangeListener([this] {
        if (!inPaint_) update();
    });
}

Form::~Form() {
    // Controls that outlive the form (kept elsewhere) no longer report to it.
    for (Control* c : controls_) c->registeredWith_ = nullptr;
    // The listener holds this form's pointer, so it is taken off before the form is torn down.
    surface_.SetChangeListener({});
    Forget(this);
    if (modalLoop_) modalLoop_->quit();
}

// ---- Container ------------------------------------------------------------

const Picture& Form::Synced() const {
    // The picture is kept at 1 x 1 or larger even when the window has no width or height.
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    if (surface_.PixelWidth() != w || surface_.PixelHeight() != h) surface_.Resize(w, h);
    return surface_;
}

// The difference of two positions, so the scale's origin drops out: in twips with a left edge of
// 100, pixel 1 is at 115 and pixel 0 at 100, which gives 15.
double Form::UnitsPerPixelX() const { return Synced().FromPixelX(1) - surface_.FromPixelX(0); }
double Form::UnitsPerPixelY() const { return Synced().FromPixelY(1) - surface_.FromPixelY(0); }

// ---- Loading and showing --------------------------------------------------

void Form::Load() {
    if (loaded_ || loading_) return;
    // Set before Form_Load runs, so a Show or Load called from the handler does not start it
    // again. Form_Load may also unload the form, which clears the flag; Show checks it afterwards.
    loaded_ = true;
    loading_ = true;
    LoadedList().push_back(this);
    Form_Load();
    loading_ = false;
}

namespace {
// Numbers handed out by bringing windows to the front and sending them back.
long long topOfStack = 0;
// The counters start at 0 and move apart: fronted windows get 1, 2, 3, those sent back -1, -2, -3,
// and 0 stays with a form that was never stacked.
long long bottomOfStack = 0;
}  // namespace

// The tab order comes first because TabOrderChanged only marks it while the form is hidden.
void Form::ShowWindow() {
    ApplyTabOrder();
    show();
    raise();
    stackOrder_ = ++topOfStack;
    activateWindow();
}

// A modeless Show returns at once; any other value of modal blocks in a nested event loop until
// the form is hidden. A null owner leaves an owner set earlier in place.
void Form::Show(int modal, Form* owner) {
    Load();
    if (!loaded_) return;   // Form_Load unloaded the form
    if (owner) SetOwner(owner);
    if (modal == vbModeless) {
        ShowWindow();
        return;
    }
    if (isVisible() || modalLoop_) rt::Raise(400, "Form already displayed; can't show modally");
    // Qt applies a change of modality only when a window is shown, so it has to precede
    // ShowWindow.
    setWindowModality(Qt::ApplicationModal);
    ShowWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    // A handler run by ShowWindow may already have hidden the form. The quit from hideEvent then
    // came before exec and is lost, so entering the loop would wait with no window to close.
    if (isVisible()) loop.exec();
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

void Form::Hide() { hide(); }

void Form::SetVisible(bool v) {
    if (v) {
        Show(vbModeless);
    } else {
        Hide();
    }
}

bool Form::Unload() { return UnloadWith(vbFormCode); }

// Asks in a fixed order: Form_QueryUnload, the owned forms, then Form_Unload. Any refusal returns
// false and leaves this form loaded, though owned forms that had already agreed stay unloaded.
bool Form::UnloadWith(int mode) {
    if (!loaded_) {
        hide();
        return true;
    }
    // A handler that calls Unload on its own form lands here and gets true, instead of asking the
    // same questions again.
    if (unloading_) return true;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0) {
        unloading_ = false;
        return false;
    }
    // The forms this one owns go first; one that refuses keeps this one too.
    for (Form* f : LoadedForms()) {
        // The loop walks a copy of the list, since each form that unloads removes itself from the
        // real one.
        if (f != this && f->owner_ == this && !f->UnloadWith(vbFormOwner)) {
            unloading_ = false;
            return false;
        }
    }
    Form_Unload(cancel);
    if (cancel != 0) {
        unloading_ = false;
        return false;
    }
    // Cleared before hide(), so a deactivation that comes with hiding no longer reaches
    // Form_Deactivate. The hide also ends a modal loop, through hideEvent.
    loaded_ = false;
    Forget(this);
    hide();
    unloading_ = false;
    return true;
}

void Form::SetOwner(Form* owner) {
    owner_ = owner;
    if (!owner) return;
    // The window manager keeps an owned (transient) window above its owner.
    winId();
    // winId() creates the native window. Until it exists windowHandle() is null, and there is
    // nothing to tie to the owner.
    owner->winId();
    if (windowHandle() && owner->windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
}

std::vector<Form*> Form::LoadedForms() { return LoadedList(); }

// ---- Window properties ----------------------------------------------------

void Form::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    setWindowTitle(ToQString(caption));
}

void Form::SetBorderStyle(int style) {
    if (style < vbBSNone || style > vbSizableToolWindow) rt::Raise(380, "Invalid property value");
    borderStyle_ = style;
    // The style overwrites both button settings, and only vbSizable turns them on. A caller who
    // wants other buttons sets them after the style.
    const bool sizable = style == vbSizable;
    minButton_ = sizable;
    maxButton_ = sizable;
    ApplyWindowFlags();
    ApplySizeLimits();
}

void Form::SetControlBox(bool v) {
    controlBox_ = v;
    ApplyWindowFlags();
}
void Form::SetMinButton(bool v) {
    minButton_ = v;
    ApplyWindowFlags();
}
void Form::SetMaxButton(bool v) {
    maxButton_ = v;
    ApplyWindowFlags();
}
void Form::SetShowInTaskbar(bool v) {
    showInTaskbar_ = v;
    ApplyWindowFlags();
}
void Form::SetAlwaysOnTop(bool v) {
    alwaysOnTop_ = v;
    ApplyWindowFlags();
}

void Form::SetIcon(const QImage& icon) { setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

// Works out the whole set of flags from the current properties, so each setter just stores its
// value and calls this.
void Form::ApplyWindowFlags() {
    Qt::WindowFlags f;
    const bool tool = borderStyle_ == vbFixedToolWindow || borderStyle_ == vbSizableToolWindow;
    if (borderStyle_ == vbBSNone) {
        f = Qt::Window | Qt::FramelessWindowHint;
    } else {
        // A tool window gets no taskbar entry, so a form kept off the taskbar uses that type
        // whatever its border.
        f = (tool || !showInTaskbar_) ? Qt::Tool : (borderStyle_ == vbFixedDialog ? Qt::Dialog : Qt::Window);
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            // Tool windows and fixed dialogs show neither button, even when the properties are on.
            if (!tool && borderStyle_ != vbFixedDialog) {
                if (minButton_) f |= Qt::WindowMinimizeButtonHint;
                if (maxButton_) f |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    if (alwaysOnTop_) f |= Qt::WindowStaysOnTopHint;
    // Setting flags hides a window, so nothing is touched when they are unchanged; otherwise the
    // position and visibility are put back below.
    if (f == windowFlags()) return;
    const bool wasVisible = isVisible();
    const QPoint pos = this->pos();
    setWindowFlags(f);
    move(pos);
    if (wasVisible) show();
}

void Form::ApplySizeLimits() {
    const bool fixed = borderStyle_ != vbSizable && borderStyle_ != vbSizableToolWindow &&
                       borderStyle_ != vbBSNone;
    // A fixed border pins the window at its present size, but only in the normal state: a
    // maximised or minimised size must not become the fixed one. A form without a border stays
    // free.
    if (fixed && windowState() == Qt::WindowNoState) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

int Form::WindowState() const {
    const Qt::WindowStates s = windowState();
    // Tested first because Qt can report a window as minimised and maximised at once.
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return vbMaximized;
    return vbNormal;
}

void Form::SetWindowState(int state) {
    switch (state) {
        case vbMinimized: setWindowState(Qt::WindowMinimized); break;
        case vbMaximized:
            // The limits of a fixed border would stop the window from growing to the screen.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            setWindowState(Qt::WindowMaximized);
            break;
        case vbNormal:
            // The state changes first, since ApplySizeLimits pins a window only when it finds it
            // in the normal state.
            setWindowState(Qt::WindowNoState);
            ApplySizeLimits();
            break;
        default: rt::Raise(380, "Invalid property value");
    }
}

void Form::SetWindowRegion(const Region& region) { SetWindowRegion(region.ToQRegion()); }

void Form::SetWindowRegion(const QRegion& region) {
    if (region.isEmpty()) {
        clearMask();
    } else {
        setMask(region);
    }
}

void Form::ClearWindowRegion() { clearMask(); }

void Form::ZOrder(int position) {
    if (position == 0) {
        raise();
        stackOrder_ = ++topOfStack;
    } else {
        lower();
        stackOrder_ = --bottomOfStack;
    }
}

void Form::SetFocus() {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void Form::Refresh() { repaint(); }

// ---- Geometry -------------------------------------------------------------

QSize Form::FrameExtra() const {
    // The pixels that title bar and borders add to the client size. A hidden window has no
    // reliable frame, so the last one measured is used, which is 0 x 0 before the first showing.
    if (isVisible()) {
        const QSize extra = frameGeometry().size() - size();
        if (extra.width() >= 0 && extra.height() >= 0) return extra;
    }
    return frameExtra_;
}

double Form::Left() const { return PixelsToTwips(pos().x()); }
double Form::Top() const { return PixelsToTwips(pos().y()); }
// Outer width: a client area of 320 pixels in a frame adding 8 is 328 pixels, or 4920 twips.
double Form::Width() const { return PixelsToTwips(width() + FrameExtra().width()); }
double Form::Height() const { return PixelsToTwips(height() + FrameExtra().height()); }

void Form::SetLeft(double twips) { move(Px(twips), pos().y()); }
void Form::SetTop(double twips) { move(pos().x(), Px(twips)); }

// A fixed border holds minimum and maximum at the old size, so the limits are lifted, the size
// changed and the new size pinned. Sizes under one pixel, as when the frame is larger than the
// width asked for, become 1.
void Form::ResizeClient(int widthPx, int heightPx) {
    widthPx = std::max(widthPx, 1);
    heightPx = std::max(heightPx, 1);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(widthPx, heightPx);
    ApplySizeLimits();
}

void Form::SetWidth(double twips) {
    if (twips < 0) rt::Raise(380, "Invalid property value");
    // The frame is taken off because callers give the outer width: 4920 twips are 328 pixels, less
    // a frame of 8 leaves 320.
    ResizeClient(Px(twips) - FrameExtra().width(), height());
}

void Form::SetHeight(double twips) {
    if (twips < 0) rt::Raise(380, "Invalid property value");
    ResizeClient(width(), Px(twips) - FrameExtra().height());
}

void Form::Move(double left, double top) { move(Px(left), Px(top)); }

void Form::Move(double left, double top, double width, double height) {
    Move(left, top);
    if (width < 0 || height < 0) rt::Raise(380, "Invalid property value");
    const QSize extra = FrameExtra();
    ResizeClient(Px(width) - extra.width(), Px(height) - extra.height());
}

// Here the size is already that of the client area, so no frame is taken off.
void Form::SetClientSize(double widthTwips, double heightTwips) { ResizeClient(Px(widthTwips), Px(heightTwips)); }

// ---- Look -----------------------------------------------------------------

QEvent::Type Form::AmbientChangeEvent() {
    // Every call of registerEventType hands out a new number, so the first is kept for good.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void Form::TellAmbientChange() {
    // A control's answer may unload controls of the form: each is asked while
    // it is still registered.
    const std::vector<Control*> controls = controls_;
    for (Control* c : controls) {
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
        QEvent e(AmbientChangeEvent());
        QCoreApplication::sendEvent(c, &e);
    }
}

void Form::SetFont(const FontSpec& f) {
    surface_.SetFont(f);
    // The font is passed on to all controls before the first ambient event goes out.
    for (Control* c : controls_) c->AmbientFontChanged(f);
    TellAmbientChange();
}

void Form::SetBackColor(Color c) {
    surface_.SetBackColor(c);
    TellAmbientChange();
}

void Form::SetForeColor(Color c) {
    surface_.SetForeColor(c);
    TellAmbientChange();
}

void Form::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == 0) {
        unsetCursor();
    } else {
        setCursor(PointerCursor(pointer, mouseIcon_, mouseHot_.x(), mouseHot_.y()));
    }
}

void Form::SetMouseIcon(const QImage& icon, int hotX, int hotY) {
    mouseIcon_ = icon;
    mouseHot_ = QPoint(hotX, hotY);
    // Sets the same pointer again so that a cursor made from the old icon is replaced.
    SetMousePointer(mousePointer_);
}

// ---- Controls -------------------------------------------------------------

void Form::RegisterControl(Control* c) { controls_.push_back(c); }

void Form::UnregisterControl(Control* c) { controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end()); }

// The control that has the focus, or would have it once this form's window
// is the active one: the window keeps its last focus child while another
// program's window is active.
Control* Form::ActiveControl() const {
    QWidget* focus = window()->focusWidget();
    if (!focus) return nullptr;
    for (Control* c : controls_) {
        QWidget* w = c->Widget();
        if (w && (w == focus || w->isAncestorOf(focus))) return c;
    }
    return nullptr;
}

// While the form is hidden the change is only noted, so making many controls costs one sort, when
// the window is shown.
void Form::TabOrderChanged() {
    tabOrderDirty_ = true;
    if (isVisible()) ApplyTabOrder();
}

void Form::ApplyTabOrder() {
    if (!tabOrderDirty_) return;
    tabOrderDirty_ = false;
    std::vector<Control*> order;
    for (Control* c : controls_) {
        if (c->Widget() && c->Widget()->focusPolicy() != Qt::NoFocus) order.push_back(c);
    }
    // A stable sort keeps controls with equal TabIndex in the order they were made.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    // Qt links two widgets at a time, so the chain is built from the front: A to B, then B to C.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    }
}

// ---- Qt events ------------------------------------------------------------

void Form::closeEvent(QCloseEvent* e) {
    // The close button asks the same questions as Unload, and ignoring the event keeps the window
    // open after a refusal. A form that is not loaded, or is being unloaded, just closes.
    if (loaded_ && !unloading_ && !UnloadWith(vbFormControlMenu)) {
        e->ignore();
        return;
    }
    e->accept();
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (modalLoop_) modalLoop_->quit();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The picture takes the new size before controls are aligned and Form_Resize runs, so both
    // work with the new scale.
    Synced();
    if (isVisible()) {
        const QSize extra = frameGeometry().size() - size();
        // Kept for FrameExtra to use once the window is hidden.
        if (extra.width() >= 0 && extra.height() >= 0) frameExtra_ = extra;
    }
    for (Control* c : controls_) {
        // Controls inside a frame or picture box have another parent and are not aligned to the
        // form.
        if (c->Align() != vbAlignNone && c->Widget() && c->Widget()->parentWidget() == this) c->ApplyAlign();
    }
    if (loaded_) Form_Resize();
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (isVisible()) {
        const QSize extra = frameGeometry().size() - size();
        if (extra.width() >= 0 && extra.height() >= 0) frameExtra_ = extra;
    }
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && loaded_) {
        if (isActiveWindow()) {
            Form_Activate();
        } else {
            Form_Deactivate();
        }
    }
}

void Form::paintEvent(QPaintEvent*) {
    inPaint_ = true;
    // Form_Paint draws on the picture, not on the window, so it has to finish before the copy
    // below. With AutoRedraw on, the picture alone is shown and the handler is not called.
    if (!autoRedraw_ && loaded_) Form_Paint();
    QPainter p(this);
    p.drawImage(0, 0, Synced().Image());
    surface_.MarkPresented();
    inPaint_ = false;
}

void Form::mousePressEvent(QMouseEvent* e) {
    int button = MouseButtonOf(e->button());
    if (button == 0) return;
    // Remembers a left press for the release to judge whether it was a click; a press of another
    // button clears it.
    pressedInside_ = button == vbLeftButton;
    int shift = ShiftStateOf(e->modifiers());
    // Synced fits the picture to the window first, so the next line can use surface_ directly.
    float x = static_cast<float>(Synced().FromPixelX(e->position().x()));
    float y = static_cast<float>(surface_.FromPixelY(e->position().y()));
    Form_MouseDown(button, shift, x, y);
}

void Form::mouseReleaseEvent(QMouseEvent* e) {
    int button = MouseButtonOf(e->button());
    if (button == 0) return;
    // A click needs the left button pressed on the form and released within it. The second press
    // of a double click arrives as its own event and leaves pressedInside_ unset, so its release
    // gives Form_MouseUp but no second Form_Click.
    const bool click = pressedInside_ && button == vbLeftButton && rect().contains(e->position().toPoint());
    pressedInside_ = false;
    int shift = ShiftStateOf(e->modifiers());
    float x = static_cast<float>(Synced().FromPixelX(e->position().x()));
    float y = static_cast<float>(surface_.FromPixelY(e->position().y()));
    Form_MouseUp(button, shift, x, y);
    if (click) Form_Click();
}

void Form::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Form_DblClick();
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    // The buttons held down, not the one that changed: on a move Qt reports no single button.
    int buttons = MouseButtonsOf(e->buttons());
    int shift = ShiftStateOf(e->modifiers());
    float x = static_cast<float>(Synced().FromPixelX(e->position().x()));
    float y = static_cast<float>(surface_.FromPixelY(e->position().y()));
    Form_MouseMove(buttons, shift, x, y);
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Keys that a control let through reach the form only as the control's
    // events (and KeyPreview); the form's own handlers get the keys typed
    // while the form itself has the focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this) {
        QWidget::keyPressEvent(e);
        return;
    }
    int code = KeyCodeOf(*e);
    int shift = ShiftStateOf(e->modifiers());
    Form_KeyDown(code, shift);
    // The handler swallows a key by setting its code to 0, and Form_KeyPress is then skipped. A
    // key that had no code to begin with still goes on.
    if (code == 0 && KeyCodeOf(*e) != 0) return;
    int ascii = KeyAsciiOf(*e);
    // A negative value stands for a key without a character, such as one that only reports
    // Form_KeyDown.
    if (ascii >= 0) Form_KeyPress(ascii);
}

void Form::keyReleaseEvent(QKeyEvent* e) {
    QWidget* focus = QApplication::focusWidget();
    // The same rule as for key presses: keys meant for a control do not reach the form's own
    // handler here.
    if (focus && focus != this) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    int code = KeyCodeOf(*e);
    int shift = ShiftStateOf(e->modifiers());
    Form_KeyUp(code, shift);
}

}  // namespace gui
