#include "common/controls/drawn_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/gui/desktop.h"

namespace common {

namespace {

std::function<std::optional<QPoint>(const QWidget*)>& Probe() {
    static std::function<std::optional<QPoint>(const QWidget*)> probe;
    return probe;
}

// The control's window: shows the control's drawing.
class DrawnWidget : public QWidget {
public:
    const gui::Picture* picture = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture == nullptr) return;
        QPainter p(this);
        p.drawImage(0, 0, picture->Image());
    }
};

}  // namespace

void SetPointerProbe(std::function<std::optional<QPoint>(const QWidget*)> probe) { Probe() = std::move(probe); }

DrawnControl::DrawnControl(gui::Container& container) : gui::Control(container, new DrawnWidget), surface_(1, 1) {
    auto* w = static_cast<DrawnWidget*>(Widget());
    w->picture = &surface_;
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetScaleMode(gui::vbPixels);
    surface_.SetFontTransparent(true);
    surface_.Resize(std::max(w->width(), 1), std::max(w->height(), 1));
    surface_.SetChangeListener([w] { w->update(); });
}

DrawnControl::~DrawnControl() {
    *life_ = false;
    if (auto* w = static_cast<DrawnWidget*>(Widget())) w->picture = nullptr;
    surface_.SetChangeListener({});
}

void DrawnControl::SetPixelSize(int widthPx, int heightPx) {
    SetWidth(ContainerOf()->WidthFromPixels(std::max(widthPx, 0)));
    SetHeight(ContainerOf()->HeightFromPixels(std::max(heightPx, 0)));
    SyncSize();
}

bool DrawnControl::SyncSize() {
    const QWidget* w = Widget();
    const int wpx = std::max(w->width(), 1);
    const int hpx = std::max(w->height(), 1);
    if (wpx == surface_.PixelWidth() && hpx == surface_.PixelHeight() && sized_) return false;
    sized_ = true;
    surface_.Resize(wpx, hpx);
    ResizeEvent();
    return true;
}

void DrawnControl::Present() {
    if (QWidget* w = Widget()) w->repaint();
    surface_.MarkPresented();
}

bool DrawnControl::PointerOver() const { return PointerPos().has_value(); }

std::optional<QPoint> DrawnControl::PointerPos() const {
    const QWidget* w = Widget();
    if (Probe()) return Probe()(w);
    if (!gui::IsPointerOver(w)) return std::nullopt;
    return w->mapFromGlobal(gui::CursorPosPx());
}

void DrawnControl::MouseDownAt(int button, int shift, float x, float y) {
    pressedInside_ = true;
    pressButton_ = button;
    MouseDownEvent(button, shift, x, y);
}

void DrawnControl::MouseMoveAt(int buttons, int shift, float x, float y) { MouseMoveEvent(buttons, shift, x, y); }

void DrawnControl::MouseUpAt(int button, int shift, float x, float y) {
    const bool inside = x >= 0 && y >= 0 && x < PixelWidth() && y < PixelHeight();
    const bool click = pressedInside_ && inside;
    const int pressed = pressButton_;
    pressedInside_ = false;
    auto token = life_;
    MouseUpEvent(button, shift, x, y);
    if (!*token) return;
    if (click) ClickEvent(pressed);
}

void DrawnControl::DblClickAt(int button, int shift, float x, float y) {
    // The release that follows a double click gives no click.
    pressedInside_ = false;
    pressButton_ = button;
    DblClickEvent(button, shift, x, y);
}

void DrawnControl::KeyDownAt(int keyCode, int shift) { KeyDownEvent(keyCode, shift); }
void DrawnControl::KeyPressAt(int keyAscii) { KeyPressEvent(keyAscii); }

void DrawnControl::MouseDownEvent(int button, int shift, float x, float y) {
    Fire(OnMouseDown, button, shift, x, y);
}
void DrawnControl::MouseMoveEvent(int buttons, int shift, float x, float y) {
    Fire(OnMouseMove, buttons, shift, x, y);
}
void DrawnControl::MouseUpEvent(int button, int shift, float x, float y) {
    Fire(OnMouseUp, button, shift, x, y);
}
void DrawnControl::DblClickEvent(int button, int shift, float x, float y) { MouseDownEvent(button, shift, x, y); }
void DrawnControl::ClickEvent(int button) {
    if (button == gui::vbLeftButton) Fire(OnClick);
}
void DrawnControl::KeyDownEvent(int keyCode, int shift) { Fire(OnKeyDown, keyCode, shift); }
void DrawnControl::KeyPressEvent(int keyAscii) { Fire(OnKeyPress, keyAscii); }

bool DrawnControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Widget()) return gui::Control::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            if (!Widget()->isEnabled()) return true;
            auto* e = static_cast<QMouseEvent*>(event);
            const QPointF p = e->position();
            const float x = static_cast<float>(p.x());
            const float y = static_cast<float>(p.y());
            const int shift = gui::ShiftStateOf(e->modifiers());
            if (event->type() == QEvent::MouseMove) {
                MouseMoveAt(gui::MouseButtonsOf(e->buttons()), shift, x, y);
                return true;
            }
            const int b = gui::MouseButtonOf(e->button());
            if (b == 0) return true;
            if (event->type() == QEvent::MouseButtonPress) {
                MouseDownAt(b, shift, x, y);
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                DblClickAt(b, shift, x, y);
            } else {
                MouseUpAt(b, shift, x, y);
            }
            return true;
        }
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
            auto token = life_;
            KeyDownAt(gui::KeyCodeOf(*e), gui::ShiftStateOf(e->modifiers()));
            if (!*token) return true;
            const int ascii = gui::KeyAsciiOf(*e);
            if (ascii >= 0) KeyPressAt(ascii);
            return true;
        }
        case QEvent::Resize: SyncSize(); return false;
        case QEvent::Show: ShowEvent(); return false;
        case QEvent::Hide: HideEvent(); return false;
        case QEvent::FocusIn: FocusEvent(true); return gui::Control::eventFilter(watched, event);
        case QEvent::FocusOut: FocusEvent(false); return gui::Control::eventFilter(watched, event);
        default: return gui::Control::eventFilter(watched, event);
    }
}

}  // namespace common
