/*
 * Keeps a picture in step with a widget's pixel size and copies it to the window on each paint.
 * Drawing on the picture asks the widget for an update, and Paint later runs the SurfacePaint hook
 * and shows the result. Size changes come from Qt's resize event and from the setters here; both
 * end in CheckResize, which calls SurfaceResized once per new size. Mouse events are taken in the
 * event filter and handed to virtual handlers, whose base versions fire the public events.
 */
#include "common/controls/surface_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/gui/desktop.h"
#include "platform/gui/form.h"

namespace common {

// The control's window: shows the surface.
class SurfaceControlWidget : public QWidget {
public:
    SurfaceControl* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (owner) owner->Paint(this);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (owner) owner->CheckResize();
    }
    void leaveEvent(QEvent* e) override {
        QWidget::leaveEvent(e);
        if (owner) owner->SurfaceLeave();
    }
};

SurfaceControl::SurfaceControl(gui::Container& container)
    : gui::Control(container, new SurfaceControlWidget), surface_(1, 1) {
    surfaceWidget_ = static_cast<SurfaceControlWidget*>(Widget());
    surfaceWidget_->owner = this;
    // Paint covers the whole widget with the image, so Qt need not erase the background first.
    surfaceWidget_->setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetScaleMode(gui::vbPixels);
    surface_.SetFontTransparent(true);
    // Without the inPaint_ test, drawing done in SurfacePaint would schedule another repaint from
    // within every repaint.
    surface_.SetChangeListener([this] {
        if (!inPaint_ && surfaceWidget_) surfaceWidget_->update();
    });
    Synchronise();
    lastWidth_ = surface_.PixelWidth();
    lastHeight_ = surface_.PixelHeight();
}

// The widget's events test owner, so clearing it keeps late ones from reaching a destroyed
// control.
SurfaceControl::~SurfaceControl() {
    surface_.SetChangeListener({});
    if (surfaceWidget_) surfaceWidget_->owner = nullptr;
}

// Const because reading the surface may also have to resize it; surface_ is mutable for this. Each
// side is at least 1 pixel, so a 0 x 20 widget has a 1 x 20 picture.
void SurfaceControl::Synchronise() const {
    if (!surfaceWidget_) return;
    const int w = std::max(surfaceWidget_->width(), 1);
    const int h = std::max(surfaceWidget_->height(), 1);
    if (surface_.PixelWidth() != w || surface_.PixelHeight() != h) surface_.Resize(w, h);
}

gui::Picture& SurfaceControl::Surface() {
    Synchronise();
    return surface_;
}

const gui::Picture& SurfaceControl::Surface() const {
    Synchronise();
    return surface_;
}

int SurfaceControl::ScaleWidth() const { return surfaceWidget_ ? surfaceWidget_->width() : 0; }
int SurfaceControl::ScaleHeight() const { return surfaceWidget_ ? surfaceWidget_->height() : 0; }

void SurfaceControl::SetPixelSize(int widthPx, int heightPx) {
    if (!surfaceWidget_) return;
    surfaceWidget_->resize(std::max(widthPx, 0), std::max(heightPx, 0));
    // Qt holds back the resize event of a hidden widget until it is shown, so the check is made
    // here too. If the event has already run, the size matches and nothing happens twice.
    CheckResize();
}

void SurfaceControl::SetPixelWidth(int widthPx) { SetPixelSize(widthPx, ScaleHeight()); }
void SurfaceControl::SetPixelHeight(int heightPx) { SetPixelSize(ScaleWidth(), heightPx); }

void SurfaceControl::SetWidth(double twips) {
    gui::Control::SetWidth(twips);
    CheckResize();
}

void SurfaceControl::SetHeight(double twips) {
    gui::Control::SetHeight(twips);
    CheckResize();
}

void SurfaceControl::CheckResize() {
    if (!surfaceWidget_) return;
    const int w = surfaceWidget_->width();
    const int h = surfaceWidget_->height();
    if (w == lastWidth_ && h == lastHeight_) return;
    // Stored before SurfaceResized runs, so a handler that resizes the control again is compared
    // with the current size.
    lastWidth_ = w;
    lastHeight_ = h;
    Synchronise();
    SurfaceResized();
}

std::vector<gui::Control*> SurfaceControl::Children() const {
    std::vector<gui::Control*> out;
    gui::Form* f = HostForm();
    if (!f) return out;
    for (gui::Control* c : f->Controls()) {
        if (c->ContainerOf() == static_cast<const gui::Container*>(this)) out.push_back(c);
    }
    return out;
}

// An inner control has its own widget under the pointer, so the comparison fails there.
bool SurfaceControl::PointerOnSelf() const {
    if (PointerProbe) return PointerProbe();
    if (!surfaceWidget_ || !surfaceWidget_->isVisible()) return false;
    return gui::WidgetAtPx(gui::CursorPosPx()) == surfaceWidget_;
}

void SurfaceControl::SurfaceMouseDown(int button, int shift, float x, float y) {
    Fire(OnMouseDown, button, shift, x, y);
}

void SurfaceControl::SurfaceMouseMove(int button, int shift, float x, float y) {
    Fire(OnMouseMove, button, shift, x, y);
}

void SurfaceControl::SurfaceMouseUp(int button, int shift, float x, float y) {
    Fire(OnMouseUp, button, shift, x, y);
}

void SurfaceControl::MarkChanged(const std::string& property) {
    if (OnPropertyChanged) OnPropertyChanged(property);
}

bool SurfaceControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surfaceWidget_) {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ||
            t == QEvent::MouseButtonDblClick) {
            // A disabled control swallows mouse events: no handler runs and the base filter does
            // not see them.
            if (!surfaceWidget_->isEnabled()) return true;
            auto* e = static_cast<QMouseEvent*>(event);
            const float x = static_cast<float>(e->position().x());
            const float y = static_cast<float>(e->position().y());
            const int shift = gui::ShiftStateOf(e->modifiers());
            switch (t) {
                case QEvent::MouseButtonPress:
                // A double click counts as one more press. A button that maps to 0 is dropped.
                case QEvent::MouseButtonDblClick: {
                    const int b = gui::MouseButtonOf(e->button());
                    if (b != 0) SurfaceMouseDown(b, shift, x, y);
                    break;
                }
                case QEvent::MouseButtonRelease: {
                    const int b = gui::MouseButtonOf(e->button());
                    if (b != 0) SurfaceMouseUp(b, shift, x, y);
                    break;
                }
                // A move passes the set of buttons held down, whereas press and release pass the
                // one that changed.
                default: SurfaceMouseMove(gui::MouseButtonsOf(e->buttons()), shift, x, y); break;
            }
            return true;
        }
    }
    if (watched == surfaceWidget_ && event->type() == QEvent::FocusOut) SurfaceFocusOut();
    return gui::Control::eventFilter(watched, event);
}

void SurfaceControl::Paint(QWidget* w) {
    inPaint_ = true;
    SurfacePaint();
    // SurfacePaint may draw or resize, so the size is matched again before the image is copied.
    Synchronise();
    QPainter p(w);
    p.drawImage(0, 0, surface_.Image());
    surface_.MarkPresented();
    inPaint_ = false;
}

}  // namespace common
