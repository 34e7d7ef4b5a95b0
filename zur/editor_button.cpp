#include "zur/editor_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QWidget>

#include "common/controls/button_access_key.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace zur {

// The button's window: shows the button's surface.
class ButtonSurfaceWidget : public QWidget {
public:
    Button* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (owner == nullptr) return;
        QPainter p(this);
        p.drawImage(0, 0, owner->surface_.Image());
    }
};

Button::Button(gui::Container& container) : gui::Control(container, new ButtonSurfaceWidget), surface_(1, 1) {
    surfaceWidget_ = static_cast<ButtonSurfaceWidget*>(Widget());
    surfaceWidget_->owner = this;
    surfaceWidget_->setFocusPolicy(Qt::StrongFocus);
    surfaceWidget_->setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetScaleMode(gui::vbPixels);
    surface_.SetFontTransparent(true);
    overTimer_.SetEnabled(false);
    overTimer_.SetInterval(3);
    overTimer_.OnTimer = [this] { OverTimerTick(); };
    W_ = surfaceWidget_->width();
    H_ = surfaceWidget_->height();
    surface_.Resize(std::max(W_, 1), std::max(H_, 1));
    shown_ = true;
}

Button::~Button() {
    *life_ = false;
    shown_ = false;
    if (surfaceWidget_) surfaceWidget_->owner = nullptr;
    delete accessShortcut_;
}

// ---- Host notifications ----------------------------------------------------

void Button::InitProperties() {
    enabled_ = true;
    Widget()->setEnabled(true);
    useMaskColor_ = true;
    caption_ = Name();
    gui::Control::SetFont(ContainerOf()->AmbientFont());
    buttonType_ = 1;
    colorScheme_ = 1;
    Recalc();
    backColor_ = colours_.face;
    backOver_ = colours_.face;
    foreColor_ = colours_.text;
    foreOver_ = colours_.text;
    maskColor_ = 0xC0C0C0;
    Recalc();
    LayoutCaption();
    handPointer_ = true;
    SetAccessKeyFromCaption();
}

void Button::ReadProperties(const PropertyBag& bag) {
    buttonType_ = ReadProperty<std::int32_t>(bag, "BTYPE", 2);
    caption_ = ReadProperty<std::string>(bag, "TX", "");
    enabled_ = ReadProperty<bool>(bag, "ENAB", true);
    gui::Control::SetFont(ReadProperty<gui::FontSpec>(bag, "FONT", Font()));
    colorScheme_ = ReadProperty<std::int32_t>(bag, "COLTYPE", 1);
    backColor_ = ReadProperty<std::int32_t>(bag, "BCOL", gui::vbButtonFace);
    backOver_ = ReadProperty<std::int32_t>(bag, "BCOLO", backColor_);
    foreColor_ = ReadProperty<std::int32_t>(bag, "FCOL", gui::vbButtonText);
    foreOver_ = ReadProperty<std::int32_t>(bag, "FCOLO", foreColor_);
    maskColor_ = ReadProperty<std::int32_t>(bag, "MCOL", 0xC0C0C0);
    gui::Control::SetMousePointer(ReadProperty<std::int32_t>(bag, "MPTR", 0));
    mouseIcon_ = ReadProperty<QImage>(bag, "MICON", QImage());
    gui::Control::SetMouseIcon(mouseIcon_);
    pictureNormal_ = ReadProperty<QImage>(bag, "PICN", QImage());
    pictureOver_ = ReadProperty<QImage>(bag, "PICH", QImage());
    useMaskColor_ = ReadProperty<bool>(bag, "UMCOL", true);
    picturePosition_ = ReadProperty<std::int32_t>(bag, "PICPOS", 0);
    useGreyscale_ = ReadProperty<bool>(bag, "NGREY", false);
    specialEffect_ = ReadProperty<std::int32_t>(bag, "FX", 0);
    handPointer_ = ReadProperty<bool>(bag, "HAND", true);
    ApplyPointer();
    checkBoxBehaviour_ = ReadProperty<bool>(bag, "CHECK", false);
    value_ = ReadProperty<bool>(bag, "VALUE", false);
    Widget()->setEnabled(enabled_);
    MeasurePicture();
    LayoutCaption();
    SetAccessKeyFromCaption();
}

void Button::WriteProperties(PropertyBag& bag) const {
    bag["BTYPE"] = buttonType_;
    bag["TX"] = caption_;
    bag["ENAB"] = enabled_;
    bag["FONT"] = Font();
    bag["COLTYPE"] = colorScheme_;
    bag["BCOL"] = backColor_;
    bag["BCOLO"] = backOver_;
    bag["FCOL"] = foreColor_;
    bag["FCOLO"] = foreOver_;
    bag["MCOL"] = maskColor_;
    bag["MPTR"] = static_cast<std::int32_t>(gui::Control::MousePointer());
    bag["MICON"] = mouseIcon_;
    bag["PICN"] = pictureNormal_;
    bag["PICH"] = pictureOver_;
    bag["UMCOL"] = useMaskColor_;
    bag["PICPOS"] = picturePosition_;
    bag["NGREY"] = useGreyscale_;
    bag["FX"] = specialEffect_;
    bag["HAND"] = handPointer_;
    bag["CHECK"] = checkBoxBehaviour_;
    bag["VALUE"] = value_;
}

void Button::AmbientChanged() {
    Recalc();
    RedrawButton(lastState_, true);
}

void Button::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

void Button::Recalc() {
    ButtonColourInputs in;
    in.colorScheme = colorScheme_;
    in.buttonType = buttonType_;
    in.backColor = backColor_;
    in.foreColor = foreColor_;
    in.foreOver = foreOver_;
    in.maskColor = maskColor_;
    if (auto* holder = dynamic_cast<gui::Control*>(ContainerOf())) {
        in.containerBack = holder->BackColor();
        in.containerFore = holder->ForeColor();
    } else if (gui::Form* form = HostForm()) {
        in.containerBack = form->BackColor();
        in.containerFore = form->ForeColor();
    }
    colours_ = RecalcColors(in);
}

void Button::Resized() {
    if (capturing_) return;
    W_ = Widget()->width();
    H_ = Widget()->height();
    surface_.Resize(std::max(W_, 1), std::max(H_, 1));
    LayoutCaption();
    BuildButtonRegion();
    if (H_ != 0) RedrawButton(0, true);
}

void Button::Shown() {
    if (buttonType_ == 11) {
        if (capture_.isNull()) {
            capture_ = QImage(std::max(W_, 1), std::max(H_, 1), QImage::Format_RGB32);
            capture_.fill(gui::ToQRgb(colours_.face));
        }
        CaptureBackground();
    }
    shown_ = true;
    Recalc();
    RedrawButton(0, true);
}

// ---- Properties ------------------------------------------------------------

void Button::SetBackColor(Color c) {
    backColor_ = c;
    if (designMode_) backOver_ = c;
    Notify("BCOL");
    Recalc();
    RedrawButton(lastState_, true);
}

void Button::SetBackOver(Color c) {
    backOver_ = c;
    Notify("BCOLO");
    Recalc();
    RedrawButton(lastState_, true);
}

void Button::SetForeColor(Color c) {
    foreColor_ = c;
    if (designMode_) foreOver_ = c;
    Notify("FCOL");
    Recalc();
    RedrawButton(lastState_, true);
}

void Button::SetForeOver(Color c) {
    foreOver_ = c;
    Notify("FCOLO");
    Recalc();
    RedrawButton(lastState_, true);
}

void Button::SetMaskColor(Color c) {
    maskColor_ = c;
    Notify("MCOL");
    Recalc();
    RedrawButton(lastState_, true);
}

void Button::SetButtonType(std::int32_t type) {
    buttonType_ = type;
    Notify("BTYPE");
    if (type == 11 && shown_) CaptureBackground();
    Recalc();
    Resized();
}

void Button::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("TX");
    SetAccessKeyFromCaption();
    LayoutCaption();
    RedrawButton(0, true);
}

void Button::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Notify("ENAB");
    RedrawButton(0, true);
    gui::Control::SetEnabled(enabled);
}

void Button::ApplyFont() {
    gui::Control::ApplyFont();
    surface_.SetFont(Font());
    LayoutCaption();
    RedrawButton(0, true);
}

void Button::SetColorScheme(std::int32_t scheme) {
    colorScheme_ = scheme;
    Notify("COLTYPE");
    Recalc();
    RedrawButton(0, true);
}

void Button::SetMousePointer(std::int32_t pointer) {
    if (pointer < -32768 || pointer > 32767) rt::Raise(rt::ErrOverflow);
    gui::Control::SetMousePointer(pointer);
    Notify("MPTR");
}

void Button::SetMouseIcon(const QImage& icon) {
    mouseIcon_ = icon;
    gui::Control::SetMouseIcon(icon);
    Notify("MICON");
}

void Button::SetHandPointer(bool hand) {
    handPointer_ = hand;
    ApplyPointer();
    Notify("HAND");
}

void Button::ApplyPointer() {
    if (handPointer_) {
        gui::Control::SetMousePointer(gui::vbCustom);
        Widget()->setCursor(gui::HandCursor());
    } else {
        gui::Control::SetMouseIcon(QImage());
        gui::Control::SetMousePointer(gui::vbArrow);
    }
}

void Button::SetPictureNormal(const QImage& picture) {
    pictureNormal_ = picture;
    Notify("PICN");
    MeasurePicture();
    LayoutCaption();
    RedrawButton(lastState_, true);
}

void Button::SetPictureOver(const QImage& picture) {
    pictureOver_ = picture;
    Notify("PICO");
    if (hovered_) RedrawButton(lastState_, true);
}

void Button::SetPicturePosition(std::int32_t position) {
    picturePosition_ = position;
    Notify("PICPOS");
    LayoutCaption();
    RedrawButton(lastState_, true);
}

void Button::SetUseMaskColor(bool v) {
    useMaskColor_ = v;
    Notify("UMCOL");
    if (!pictureNormal_.isNull()) RedrawButton(lastState_, true);
}

void Button::SetUseGreyscale(bool v) {
    useGreyscale_ = v;
    Notify("NGREY");
    if (!pictureNormal_.isNull()) RedrawButton(lastState_, true);
}

void Button::SetSpecialEffect(std::int32_t effect) {
    specialEffect_ = effect;
    Notify("FX");
    RedrawButton(lastState_, true);
}

void Button::SetCheckBoxBehaviour(bool v) {
    checkBoxBehaviour_ = v;
    Notify("CHECK");
    RedrawButton(lastState_, true);
}

void Button::SetValue(bool v) {
    value_ = v;
    Notify("VALUE");
    if (checkBoxBehaviour_) RedrawButton(0, true);
}

void Button::Refresh() {
    if (buttonType_ == 11) CaptureBackground();
    Recalc();
    LayoutCaption();
    shown_ = true;
    RedrawButton(lastState_, true);
}

// ---- Layout ------------------------------------------------------------------

void Button::MeasurePicture() {
    pw_ = pictureNormal_.isNull() ? 0 : pictureNormal_.width();
    ph_ = pictureNormal_.isNull() ? 0 : pictureNormal_.height();
}

void Button::LayoutCaption() {
    const int W = W_;
    const int H = H_;
    switch (picturePosition_) {
        case 0: start_ = {pw_ + 1, 1, W - 2, H - 2}; break;
        case 1: start_ = {1, 1, W - pw_ - 2, H - 2}; break;
        case 2: start_ = {1, ph_ + 1, W - 2, H - 2}; break;
        case 3: start_ = {1, 1, W - 2, H - ph_ - 2}; break;
        case 4: start_ = {1, 1, W - 2, H - 2}; break;
        default: break;
    }
    gui::RectApi c = start_;
    surface_.SetFont(Font());
    surface_.DrawText(caption_, c, gui::DT_CALCRECT | gui::DT_WORDBREAK);
    tw_ = c.right - c.left;
    th_ = c.bottom - c.top;
    int dx = 0;
    int dy = 0;
    switch (picturePosition_) {
        case 1:
            dx = (W - c.right - pw_ - 4) / 2;
            dy = (H - c.bottom) / 2;
            break;
        case 3:
            dx = (W - c.right) / 2;
            dy = (H - c.bottom - ph_ - 4) / 2;
            break;
        case 0:
        case 2:
        case 4:
            dx = (W - c.right) / 2;
            dy = (H - c.bottom) / 2;
            break;
        default: break;
    }
    centred_ = {c.left + dx, c.top + dy, c.right + dx, c.bottom + dy};
    pressed_ = {centred_.left + 1, centred_.top + 1, centred_.right + 1, centred_.bottom + 1};
    textRect_ = pressed_;
    if (picturePosition_ == 2) {
        textRect_.bottom = H - 2;
        textRect_.top = H - 2 - th_;
    }
    PlacePicture();
}

void Button::PlacePicture() {
    if (pictureNormal_.isNull() && pictureOver_.isNull()) return;
    const int W = W_;
    const int H = H_;
    if (rt::RTrim(caption_).empty() || picturePosition_ == 4) {
        px_ = (W - pw_) / 2;
        py_ = (H - ph_) / 2;
        return;
    }
    switch (picturePosition_) {
        case 0:
            px_ = centred_.left - pw_ - 4;
            py_ = (H - ph_) / 2;
            break;
        case 1:
            px_ = centred_.right + 4;
            py_ = (H - ph_) / 2;
            break;
        case 2:
            px_ = (W - pw_) / 2;
            py_ = centred_.top - ph_ - 2;
            break;
        case 3:
            px_ = (W - pw_) / 2;
            py_ = centred_.bottom + 2;
            break;
        default: break;
    }
}

void Button::BuildButtonRegion() {
    const int W = W_;
    const int H = H_;
    if (W <= 0 || H <= 0) {
        Widget()->clearMask();
        return;
    }
    QRegion region(0, 0, W, H);
    if (buttonType_ == 2 || buttonType_ == 3) {
        const QPoint cut[] = {{0, 0},         {1, 0},         {0, 1},         {W - 2, 0},
                              {W - 1, 0},     {W - 1, 1},     {0, H - 1},     {1, H - 1},
                              {0, H - 2},     {W - 2, H - 1}, {W - 1, H - 1}, {W - 1, H - 2}};
        for (const QPoint& p : cut) region -= QRegion(p.x(), p.y(), 1, 1);
        Widget()->setMask(region);
    } else {
        Widget()->clearMask();
    }
}

void Button::SetAccessKeyFromCaption() {
    accessKey_ = common::CaptionAccessKey(caption_);
    common::BindAccessKey(accessShortcut_, Widget(), this, accessKey_, [this] {
        lastMouseButton_ = gui::vbLeftButton;
        ClickHandling();
    });
}

void Button::CaptureBackground() {
    QWidget* w = Widget();
    QWidget* parent = w->parentWidget();
    if (parent == nullptr || capture_.isNull()) return;
    capturing_ = true;
    const QPoint at = w->pos();
    w->resize(W_, 0);
    gui::DoEvents();
    const QImage under = parent->grab(QRect(at, QSize(W_, H_))).toImage().convertToFormat(QImage::Format_RGB32);
    if (!under.isNull()) {
        QPainter p(&capture_);
        p.drawImage(0, 0, under);
    }
    w->resize(W_, H_);
    capturing_ = false;
}

// ---- Pointer and keys ----------------------------------------------------------

bool Button::IsPointerOver() const { return gui::IsPointerOver(Widget()); }

bool Button::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Widget()) return gui::Control::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            const float x = static_cast<float>(MouseXUnits(p.x()));
            const float y = static_cast<float>(MouseYUnits(p.y()));
            const int shift = gui::ShiftStateOf(e->modifiers());
            if (event->type() == QEvent::MouseButtonPress) {
                const int b = gui::MouseButtonOf(e->button());
                if (b == 0) return true;
                pressedInside_ = true;
                afterDoubleClick_ = false;
                MouseDownHandling(b, shift, x, y);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                const int b = gui::MouseButtonOf(e->button());
                if (b == 0) return true;
                const bool click = pressedInside_ && !afterDoubleClick_ && Widget()->rect().contains(p);
                pressedInside_ = false;
                afterDoubleClick_ = false;
                if (QWidget::mouseGrabber() == Widget()) Widget()->releaseMouse();
                if (!MouseUpHandling(b, shift, x, y)) return true;
                if (click) ClickHandling();
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                if (lastMouseButton_ == gui::vbLeftButton && e->button() == Qt::LeftButton) {
                    pressedInside_ = true;
                    afterDoubleClick_ = true;
                    if (!MouseDownHandling(gui::vbLeftButton, 0, 0, 0)) return true;
                    Widget()->grabMouse();
                }
            } else {
                MouseMoveHandling(gui::MouseButtonsOf(e->buttons()), shift, x, y);
            }
            return true;
        }
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (sendingTab_ || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
            KeyDownHandling(gui::KeyCodeOf(*e), gui::ShiftStateOf(e->modifiers()));
            return true;
        }
        case QEvent::KeyRelease: return true;
        case QEvent::Resize: Resized(); return false;
        case QEvent::Show: Shown(); return false;
        case QEvent::Hide: shown_ = false; return false;
        case QEvent::FocusIn:
            hasFocus_ = true;
            RedrawButton(lastState_, true);
            return gui::Control::eventFilter(watched, event);
        case QEvent::FocusOut:
            hasFocus_ = false;
            RedrawButton(lastState_, true);
            return gui::Control::eventFilter(watched, event);
        default: return gui::Control::eventFilter(watched, event);
    }
}

bool Button::MouseDownHandling(int button, int shift, float x, float y) {
    if (!Fire(OnMouseDown, button, shift, x, y)) return false;
    lastMouseButton_ = button;
    if (button != gui::vbRightButton) RedrawButton(2, false);
    return true;
}

void Button::MouseMoveHandling(int button, int shift, float x, float y) {
    if (!Fire(OnMouseMove, button, shift, x, y)) return;
    if (button > 1) return;
    if (IsPointerOver()) {
        if (button == 0 && !hovered_) {
            overTimer_.SetEnabled(true);
            hovered_ = true;
            RedrawButton(0, true);
        } else if (button == 1) {
            hovered_ = true;
            RedrawButton(2, false);
            hovered_ = false;
        }
    } else {
        RedrawButton(0, false);
    }
}

bool Button::MouseUpHandling(int button, int shift, float x, float y) {
    if (!Fire(OnMouseUp, button, shift, x, y)) return false;
    if (button != gui::vbRightButton) RedrawButton(0, false);
    return true;
}

void Button::ClickHandling() {
    if (lastMouseButton_ != gui::vbLeftButton || !enabled_) return;
    if (checkBoxBehaviour_) value_ = !value_;
    RedrawButton(0, true);
    Widget()->repaint();
    Fire(OnClick);
}

void Button::KeyDownHandling(int keyCode, int shift) {
    if (!Fire(OnKeyDown, keyCode, shift)) return;
    auto sendTab = [this](bool back) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = Widget();
        QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
        // The button may be the focused window: let the Tab through to Qt.
        auto token = life_;
        sendingTab_ = true;
        QCoreApplication::sendEvent(target, &tab);
        if (*token) sendingTab_ = false;
    };
    switch (keyCode) {
        case gui::vbKeySpace: RedrawButton(2, false); break;
        case gui::vbKeyLeft:
        case gui::vbKeyUp: sendTab(true); break;
        case gui::vbKeyRight:
        case gui::vbKeyDown: sendTab(false); break;
        default: break;
    }
}

void Button::OverTimerTick() {
    if (!IsPointerOver()) {
        overTimer_.SetEnabled(false);
        hovered_ = false;
        RedrawButton(0, true);
    }
}

}  // namespace zur
