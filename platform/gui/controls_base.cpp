/*
 * Turns Qt geometry, mouse, wheel, key and focus events into the units, button masks, key codes
 * and handler calls that controls work with. A Control wraps one widget, registers with its
 * container's form and sits as event filter on that widget and its watched parts. Events enter at
 * eventFilter, go to the mouse, wheel or key routine, and reach the handlers through Fire. A
 * handler may destroy the control, so when Fire gives false these routines return at once and
 * touch no member. Position and size live in the widget in pixels and are converted through the
 * container on each access, while font and colours are held in members and pushed to the widget.
 */
#include "platform/gui/controls_base.h"

#include "platform/gui/desktop.h"
#include "platform/gui/form.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace gui {

namespace {

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(rt::RoundEven(v)); }

}  // namespace

// For presses and releases, where one button changed. HandleMouse raises nothing for a result of
// 0.
int MouseButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

// For moves, where several buttons can be held at once, so the masks are combined.
int MouseButtonsOf(Qt::MouseButtons bs) {
    int v = 0;
    if (bs & Qt::LeftButton) v |= vbLeftButton;
    if (bs & Qt::RightButton) v |= vbRightButton;
    if (bs & Qt::MiddleButton) v |= vbMiddleButton;
    return v;
}

// The result -1 means the key types no character, and HandleKey then raises no key press; 0 could
// not serve, as a handler uses it to swallow a key.
int KeyAsciiOf(const QKeyEvent& e) {
    const QString text = e.text();
    // The tab keys are ruled out by key, since their events can carry a tab character as text.
    if (text.isEmpty() || e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) return -1;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    if (e.key() == Qt::Key_Backspace) return 8;
    if (e.key() == Qt::Key_Escape) return 27;
    const std::string bytes = FromQString(text.left(1));
    if (bytes.empty()) return -1;
    // Without the unsigned cast a byte above 127 could come out negative: 0xFF would be -1 and
    // pass for "no character" instead of 255.
    return static_cast<unsigned char>(bytes[0]);
}

int ShiftStateOf(Qt::KeyboardModifiers m) {
    int v = 0;
    if (m & Qt::ShiftModifier) v |= vbShiftMask;
    if (m & Qt::ControlModifier) v |= vbCtrlMask;
    if (m & Qt::AltModifier) v |= vbAltMask;
    return v;
}

// Gives 0 for a key not listed. HandleKey still raises key down and key up for such a key, and
// tests for 0 before it takes a zeroed code as swallowed.
int KeyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
    // Qt's digit keys have the values of their characters, so the main row passes through: 5 gives
    // 53. On the keypad it gives vbKeyNumpad0 + 5.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? vbKeyNumpad0 + (k - Qt::Key_0) : k;
    // Qt reports a letter key as its capital whether or not Shift is down, so typing "a" or "A"
    // gives 65 here; KeyAsciiOf tells the two apart.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt: return vbKeyMenu;
        case Qt::Key_Pause: return vbKeyPause;
        case Qt::Key_CapsLock: return vbKeyCapital;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Delete: return vbKeyDelete;
        case Qt::Key_NumLock: return vbKeyNumlock;
        case Qt::Key_ScrollLock: return vbKeyScrollLock;
        // Qt uses the same key value for these symbols on both parts of the keyboard; the keypad
        // modifier alone separates them.
        case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : 0;
        case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;
        case Qt::Key_Minus: return keypad ? vbKeySubtract : 189;
        case Qt::Key_Period: return keypad ? vbKeyDecimal : 190;
        case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
        case Qt::Key_Comma: return 188;
        case Qt::Key_Semicolon: return 186;
        default: return 0;
    }
}

// ---- Container ------------------------------------------------------------

FontSpec Container::AmbientFont() const {
    // A container without a form falls back to the default font.
    if (Form* f = HostForm()) return f->Font();
    return FontSpec{};
}

// Positions are measured from the container's scale origin. With an origin of 100 and 15 units to
// the pixel, x = 400 gives (400 - 100) / 15 = 20 pixels.
int Container::XToPixels(double x) const { return Round((x - ScaleLeftUnits()) / UnitsPerPixelX()); }
int Container::YToPixels(double y) const { return Round((y - ScaleTopUnits()) / UnitsPerPixelY()); }
// Sizes ignore the origin, and the absolute value keeps them positive on a scale whose units run
// the other way.
int Container::WidthToPixels(double w) const { return Round(std::fabs(w / UnitsPerPixelX())); }
int Container::HeightToPixels(double h) const { return Round(std::fabs(h / UnitsPerPixelY())); }
// The way back is not rounded, but the pixel is whole: with origin 100 and 15 units to the pixel,
// 407 is stored as pixel 20 and reads back as 400.
double Container::XFromPixels(double px) const { return px * UnitsPerPixelX() + ScaleLeftUnits(); }
double Container::YFromPixels(double px) const { return px * UnitsPerPixelY() + ScaleTopUnits(); }
double Container::WidthFromPixels(double px) const { return px * std::fabs(UnitsPerPixelX()); }
double Container::HeightFromPixels(double px) const { return px * std::fabs(UnitsPerPixelY()); }

// ---- Control --------------------------------------------------------------

Control::Control(Container& container, QWidget* widget)
    : foreColor_(vbButtonText), backColor_(vbButtonFace), widget_(widget), container_(&container) {
    // The parent widget now owns this one and may delete it before the control goes, which is why
    // the methods below test widget_ first.
    widget->setParent(container.ClientWidget());
    // Mouse events stay with the control they happen on, as each control is
    // a window of its own.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // The filter sees an event before the widget does; a true result from it keeps the event from
    // the widget.
    widget->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is held.
    widget->setMouseTracking(true);
    // Taken over without setting ownFont_, so that a later change of the ambient font is not
    // barred from this control.
    font_ = container.AmbientFont();
    if (Form* f = container.HostForm()) {
        // Set before registering, so HostForm already answers with the form while RegisterControl
        // runs.
        registeredWith_ = f;
        f->RegisterControl(this);
        tabIndex_ = f->NextTabIndex();
    }
    // Giving a widget a parent leaves it hidden until it is shown explicitly.
    widget->show();
}

// The flag is cleared first: a key routine still on the stack holds its own copy of the token and
// learns from it that the members are gone.
Control::~Control() {
    *alive_ = false;
    if (registeredWith_) registeredWith_->UnregisterControl(this);
    if (widget_) {
        // Hiding and deleting a widget send it further events, such as a loss of focus; these must
        // not reach a control being destroyed.
        widget_->removeEventFilter(this);
        widget_->hide();
        // A control unloaded from inside one of its own event handlers keeps
        // its widget until the event is done.
        if (dispatching_ > 0 && QCoreApplication::instance()) {
            // Deferred deletion is carried out by the event loop, so without an application object
            // the widget is deleted directly.
            widget_->deleteLater();
        } else {
            delete widget_.data();
        }
    }
}

// Moves the control to another container at the same pixel geometry. Left, Top, Width and Height
// can read differently afterwards if the new container has another scale.
void Control::SetContainer(Container& container) {
    if (!widget_) return;
    const QRect g = widget_->geometry();
    // Read before setParent, which hides the widget and would lose the state restored below.
    const bool hidden = widget_->isHidden();
    Form* newForm = container.HostForm();
    // Within the same form the registration is left alone.
    if (newForm != registeredWith_) {
        if (registeredWith_) registeredWith_->UnregisterControl(this);
        registeredWith_ = newForm;
        if (newForm) newForm->RegisterControl(this);
    }
    container_ = &container;
    widget_->setParent(container.ClientWidget());
    widget_->setGeometry(g);
    widget_->setVisible(!hidden);
    // Called last, when form, container and widget parent already agree.
    ContainerChanged();
}

Form* Control::HostForm() const { return registeredWith_; }

// For widgets inside a composite control: their events then raise the handlers of this control,
// with mouse positions mapped to its main widget.
void Control::WatchPart(QWidget* part) {
    part->installEventFilter(this);
    part->setMouseTracking(true);
}

double Control::Left() const { return widget_ ? container_->XFromPixels(widget_->x()) : 0; }
double Control::Top() const { return widget_ ? container_->YFromPixels(widget_->y()) : 0; }
double Control::Width() const { return widget_ ? container_->WidthFromPixels(widget_->width()) : 0; }
double Control::Height() const { return widget_ ? container_->HeightFromPixels(widget_->height()) : 0; }

void Control::SetLeft(double v) {
    if (widget_) widget_->move(container_->XToPixels(v), widget_->y());
}
void Control::SetTop(double v) {
    if (widget_) widget_->move(widget_->x(), container_->YToPixels(v));
}
void Control::SetWidth(double v) {
    // Checked here because WidthToPixels takes the absolute value and would turn -300 into a valid
    // width.
    if (v < 0) rt::Raise(380, "Invalid property value");
    if (widget_) widget_->resize(container_->WidthToPixels(v), widget_->height());
}
void Control::SetHeight(double v) {
    if (v < 0) rt::Raise(380, "Invalid property value");
    if (widget_) widget_->resize(widget_->width(), container_->HeightToPixels(v));
}
void Control::Move(double left, double top) {
    if (widget_) widget_->move(container_->XToPixels(left), container_->YToPixels(top));
}
void Control::Move(double left, double top, double width, double height) {
    Move(left, top);
    SetWidth(width);
    SetHeight(height);
}

// Reads the control's own setting: it stays true while the form around it is not yet shown, where
// isVisible would give false.
bool Control::Visible() const { return widget_ && !widget_->isHidden(); }
void Control::SetVisible(bool v) {
    if (widget_) widget_->setVisible(v);
}
// Asked relative to the parent, so a control in a disabled container still reports its own
// setting.
bool Control::Enabled() const { return widget_ && widget_->isEnabledTo(widget_->parentWidget()); }
void Control::SetEnabled(bool v) {
    if (widget_) widget_->setEnabled(v);
}

void Control::SetToolTipText(std::string_view v) {
    toolTip_ = std::string(v);
    if (widget_) widget_->setToolTip(ToQString(v));
}

// From here on the control keeps this font and AmbientFontChanged passes it by.
void Control::SetFont(const FontSpec& f) {
    font_ = f;
    ownFont_ = true;
    ApplyFont();
}
// The single-attribute setters change a copy and go through SetFont, so setting just the name also
// fixes size and style at their present values.
void Control::SetFontName(std::string_view v) {
    FontSpec f = font_;
    f.name = std::string(v);
    SetFont(f);
}
void Control::SetFontSize(double v) {
    FontSpec f = font_;
    f.size = v;
    SetFont(f);
}
void Control::SetFontBold(bool v) {
    FontSpec f = font_;
    f.bold = v;
    SetFont(f);
}
void Control::SetFontItalic(bool v) {
    FontSpec f = font_;
    f.italic = v;
    SetFont(f);
}
void Control::SetFontUnderline(bool v) {
    FontSpec f = font_;
    f.underline = v;
    SetFont(f);
}
void Control::AmbientFontChanged(const FontSpec& f) {
    if (ownFont_) return;
    font_ = f;
    ApplyFont();
}

void Control::ApplyFont() {
    if (!widget_) return;
    QFont qf = MakeQFont(font_);
    // Controls show their text smoothed, as the desktop does; only the
    // pictures draw pixel-exact text.
    qf.setStyleStrategy(QFont::PreferDefault);
    widget_->setFont(qf);
}

void Control::SetForeColor(Color c) {
    foreColor_ = c;
    ApplyColors();
}
void Control::SetBackColor(Color c) {
    backColor_ = c;
    ApplyColors();
}

// Widgets paint their background and text from different palette roles, so each colour goes into
// three. The members keep system colour values untranslated; the conversion happens here. Starting
// from the present palette keeps the other roles.
void Control::ApplyColors() {
    if (!widget_) return;
    QPalette p = widget_->palette();
    const QColor back = ToQColor(backColor_);
    const QColor fore = ToQColor(foreColor_);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::ButtonText, fore);
    p.setColor(QPalette::Text, fore);
    widget_->setPalette(p);
}

// Position 0 brings the control in front of its siblings; another value sends it behind them.
void Control::ZOrder(int position) {
    if (!widget_) return;
    if (position == 0) {
        widget_->raise();
    } else {
        widget_->lower();
    }
}

void Control::SetTabIndex(int v) {
    tabIndex_ = v;
    if (registeredWith_) registeredWith_->TabOrderChanged();
}

void Control::SetTabStop(bool v) {
    tabStop_ = v;
    // A widget that takes no focus at all is left so. Without a tab stop the others can still be
    // focused by a click.
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus) {
        widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void Control::SetFocus() {
    if (!widget_) return;
    // Unlike Visible and Enabled, these tests include the ancestors: focusing a control on a form
    // that is not yet shown raises error 5.
    if (!widget_->isVisible() || !widget_->isEnabled()) {
        rt::Raise(5, "Invalid procedure call or argument");
    }
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    // Paints before returning, where update() would wait for the event loop.
    if (widget_) widget_->repaint();
}

void Control::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    UpdateCursor();
}

void Control::SetMouseIcon(const QImage& icon, int hotX, int hotY) {
    mouseIcon_ = icon;
    mouseHot_ = QPoint(hotX, hotY);
    UpdateCursor();
}

void Control::UpdateCursor() {
    if (!widget_) return;
    if (mousePointer_ == vbDefault) {
        // The widget then shows its parent's cursor again.
        widget_->unsetCursor();
    } else {
        widget_->setCursor(PointerCursor(mousePointer_, mouseIcon_, mouseHot_.x(), mouseHot_.y()));
    }
}

void Control::SetAlign(int align) {
    align_ = align;
    ApplyAlign();
}

// Stretches the control along one edge of the parent and keeps its other dimension. In a 400 x 300
// parent, a 20 pixel high control aligned to the bottom gets (0, 280, 400, 20). The result fits
// the parent's size at the time of the call.
void Control::ApplyAlign() {
    if (!widget_ || align_ == vbAlignNone) return;
    QWidget* parent = widget_->parentWidget();
    if (!parent) return;
    const QRect area = parent->rect();
    switch (align_) {
        case vbAlignTop: widget_->setGeometry(0, 0, area.width(), widget_->height()); break;
        case vbAlignBottom:
            widget_->setGeometry(0, area.height() - widget_->height(), area.width(), widget_->height());
            break;
        case vbAlignLeft: widget_->setGeometry(0, 0, widget_->width(), area.height()); break;
        case vbAlignRight:
            widget_->setGeometry(area.width() - widget_->width(), 0, widget_->width(), area.height());
            break;
        default: break;
    }
}

void Control::RaiseClick() { Fire(OnClick); }

// Takes over the look and settings of another control; event handlers, container, tab index and
// visibility stay this control's own.
void Control::CopyDesignFrom(const Control& other) {
    if (widget_ && other.widget_) widget_->setGeometry(other.widget_->geometry());
    if (other.HasCaption()) SetCaption(other.Caption());
    // An ambient font is not copied, since SetFont would cut this control off from later ambient
    // changes.
    if (other.ownFont_) SetFont(other.font_);
    foreColor_ = other.foreColor_;
    backColor_ = other.backColor_;
    // With both colours at their defaults the widget keeps the palette it has.
    if (other.foreColor_ != vbButtonText || other.backColor_ != vbButtonFace) ApplyColors();
    SetEnabled(other.Enabled());
    tag_ = other.tag_;
    SetToolTipText(other.toolTip_);
    mouseIcon_ = other.mouseIcon_;
    mouseHot_ = other.mouseHot_;
    // Comes after the icon and hot spot, because it builds the cursor from them.
    SetMousePointer(other.mousePointer_);
    align_ = other.align_;
}

// Counted from the control's own corner in the container's units, hence without the scale origin:
// 10 pixels at 15 units each give 150.
double Control::MouseXUnits(double px) const { return container_->WidthFromPixels(px); }
double Control::MouseYUnits(double py) const { return container_->HeightFromPixels(py); }

bool Control::eventFilter(QObject* watched, QEvent* event) {
    auto* part = qobject_cast<QWidget*>(watched);
    if (!part || !widget_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return HandleMouse(part, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return HandleWheel(part, static_cast<QWheelEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return HandleKey(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: {
            auto* fe = static_cast<QFocusEvent*>(event);
            // Focus moving between the parts of one control is no focus change.
            if (fe->reason() == Qt::PopupFocusReason) return false;
            Fire(OnGotFocus);
            return false;
        }
        case QEvent::FocusOut: {
            auto* fe = static_cast<QFocusEvent*>(event);
            if (fe->reason() == Qt::PopupFocusReason) return false;
            // Qt has already recorded the new focus widget when it sends this event. Focus that
            // stays inside the control is not a loss; no focus widget at all is.
            QWidget* now = QApplication::focusWidget();
            if (now && (now == widget_ || widget_->isAncestorOf(now))) return false;
            Fire(OnLostFocus);
            return false;
        }
        default: return false;
    }
}

bool Control::HandleMouse(QWidget* part, QMouseEvent* e) {
    // A part's event that Qt passes on to the control's own widget is the
    // same event; it is raised once.
    const quint64 stamp = e->timestamp();
    // A stamp of 0 marks an event without a time, such as one made by a program; two of those are
    // not taken for the same event.
    if (e->type() == lastMouseType_ && stamp == lastMouseStamp_ && stamp != 0 && part == widget_) {
        return false;
    }
    lastMouseType_ = e->type();
    lastMouseStamp_ = stamp;

    // A disabled control takes no mouse input.
    if (!widget_->isEnabled()) return false;
    // Handlers get positions in the main widget even for a part: a point (3, 4) in a part placed
    // at (20, 5) becomes (23, 9).
    const QPoint p = part->mapTo(widget_, e->position().toPoint());
    float x = static_cast<float>(MouseXUnits(p.x()));
    float y = static_cast<float>(MouseYUnits(p.y()));
    int shift = ShiftStateOf(e->modifiers());
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            int button = MouseButtonOf(e->button());
            if (button == 0) return false;
            // A click needs a left press first, so pressing another button in between cancels it.
            pressedInside_ = button == vbLeftButton;
            if (!Fire(OnMouseDown, button, shift, x, y)) return true;
            return false;
        }
        case QEvent::MouseButtonRelease: {
            int button = MouseButtonOf(e->button());
            if (button == 0) return false;
            // Settled before OnMouseUp runs, as that handler may move or destroy the control. A
            // release outside the widget is no click.
            const bool click = pressedInside_ && button == vbLeftButton && widget_->rect().contains(p);
            pressedInside_ = false;
            if (!Fire(OnMouseUp, button, shift, x, y)) return true;
            if (click && ClicksOnRelease()) {
                if (!Fire(OnClick)) return true;
            }
            return false;
        }
        // Qt sends this in place of the second press, so pressedInside_ stays false and the
        // release that follows raises OnMouseUp but no second click.
        case QEvent::MouseButtonDblClick: {
            if (e->button() != Qt::LeftButton) return false;
            if (OnDblClick) {
                if (!Fire(OnDblClick)) return true;
            }
            return false;
        }
        case QEvent::MouseMove: {
            // For a move Qt's button() is empty; the held buttons are in buttons().
            int buttons = MouseButtonsOf(e->buttons());
            if (!Fire(OnMouseMove, buttons, shift, x, y)) return true;
            return false;
        }
        default: return false;
    }
}

bool Control::HandleWheel(QWidget* part, QWheelEvent* e) {
    // With no handler set, the widget scrolls as it normally would.
    if (!OnMouseWheel) return false;
    const QPoint p = part->mapTo(widget_, e->position().toPoint());
    // In eighths of a degree; one notch of an ordinary wheel is 120, positive when turned away
    // from the user.
    int delta = e->angleDelta().y();
    int shift = ShiftStateOf(e->modifiers());
    float x = static_cast<float>(MouseXUnits(p.x()));
    float y = static_cast<float>(MouseYUnits(p.y()));
    if (!Fire(OnMouseWheel, delta, shift, x, y)) return true;
    return false;
}

bool Control::HandleKey(QObject* target, QKeyEvent* e) {
    // The replacement key sent further down passes straight to the widget and raises no handlers
    // again.
    if (sendingKey_) return false;
    // A key a part let through goes on to the control's own widget as the
    // same event; it is raised once.
    if (target != widget_) {
        // Kept only to compare addresses when the event comes by again; it is not dereferenced.
        partKey_ = e;
    } else if (partKey_ == e) {
        partKey_ = nullptr;
        return false;
    }
    int shift = ShiftStateOf(e->modifiers());
    Form* form = registeredWith_;
    // The form's preview handlers may destroy this control, so the copied token is tested after
    // each of them, before a member is used.
    auto token = alive_;
    if (e->type() == QEvent::KeyRelease) {
        const int keyCode = KeyCodeOf(*e);
        int code = keyCode;
        if (form && form->KeyPreview()) {
            form->PreviewKeyUp(code, shift);
            if (!*token) return true;
            // The form swallowed the key, so the control's own handler is not called. A key whose
            // code was 0 from the start does not count as swallowed.
            if (code == 0 && keyCode != 0) return true;
        }
        if (!Fire(OnKeyUp, code, shift)) return true;
        return code == 0 && keyCode != 0;
    }
    // Key down. A handler that sets the key code to 0 swallows the key.
    const int keyCode = KeyCodeOf(*e);
    int code = keyCode;
    // The form sees the key first, then the control; a code the form changed is the one OnKeyDown
    // receives.
    if (form && form->KeyPreview()) {
        form->PreviewKeyDown(code, shift);
        if (!*token) return true;
        if (code == 0 && keyCode != 0) return true;
    }
    if (!Fire(OnKeyDown, code, shift)) return true;
    if (code == 0 && keyCode != 0) return true;

    // Key press: the character the key types, as a code-page byte.
    int ascii = KeyAsciiOf(*e);
    // Arrows, function keys and the like end here and go on to the widget.
    if (ascii < 0) return false;
    const int original = ascii;
    if (form && form->KeyPreview()) {
        form->PreviewKeyPress(ascii);
        if (!*token) return true;
    }
    if (!Fire(OnKeyPress, ascii)) return true;
    // A character set to 0 is swallowed: the widget does not get the key.
    if (ascii == 0) return true;
    if (ascii != original) {
        // The handler typed another character: the widget gets that one.
        const QString replaced = ToQString(std::string(1, static_cast<char>(ascii)));
        // The new character travels as text: "a" changed to 65 arrives as "A" with key 0. For 13
        // the key is set too, as widgets recognise Enter by its key.
        QKeyEvent other(QEvent::KeyPress, ascii == 13 ? int(Qt::Key_Return) : 0, e->modifiers(), replaced,
                        e->isAutoRepeat());
        // Without the flag the filter would run the handlers on the replacement as well.
        sendingKey_ = true;
        QCoreApplication::sendEvent(target, &other);
        // Delivering the key can destroy the control too, and the flag may only be reset on a
        // living one.
        if (!*token) return true;
        sendingKey_ = false;
        // The original event stops here, otherwise the widget would receive both characters.
        return true;
    }
    return false;
}

}  // namespace gui
