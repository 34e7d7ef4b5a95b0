/*
 * Puts a picture box on screen as two nested widgets: a frame that draws the border and, inside
 * it, a canvas that shows surface_ pixel for pixel. Synced() ties them together, fitting the
 * canvas to the frame's contents and the surface to the canvas, so calls that depend on the size
 * go through it. A change to the surface reaches the listener set in the constructor, which
 * schedules a canvas update; the canvas then calls back into CanvasPaint. Its resizes come back
 * the same way through CanvasResized.
 */
#include "platform/gui/picture_box.h"

#include "platform/gui/form.h"
#include "platform/rt/errors.h"

#include <QFrame>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace gui {

namespace {

constexpr int kBorderPx = 2;   // the sunken border of BorderStyle 1

}  // namespace

// The inside of the picture box: shows the drawing.
class PictureCanvas : public QWidget {
public:
    explicit PictureCanvas(PictureBox* owner) : owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override { owner_->CanvasPaint(this); }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        owner_->CanvasResized();
    }

private:
    PictureBox* owner_;
};

// The outer widget: the border, with the canvas filling its inside.
class PictureFrame : public QFrame {
public:
    QWidget* canvas = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        if (canvas) canvas->setGeometry(contentsRect());
    }
};

PictureBox::PictureBox(Container& container) : Control(container, new PictureFrame), surface_(1, 1) {
    auto* frame = static_cast<PictureFrame*>(Widget());
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(kBorderPx);
    frame->setFocusPolicy(Qt::StrongFocus);
    canvas_ = new PictureCanvas(this);
    canvas_->setParent(frame);
    canvas_->show();
    frame->canvas = canvas_;
    WatchPart(canvas_);
    frame->resize(100, 100);
    canvas_->setGeometry(frame->contentsRect());
    // Changes made while inPaint_ is set, such as drawing from OnPaint, ask for no update;
    // otherwise each paint would schedule the next.
    surface_.SetChangeListener([this] {
        if (!inPaint_ && canvas_) canvas_->update();
    });
    ApplyFont();
}

PictureBox::~PictureBox() { surface_.SetChangeListener({}); }

QWidget* PictureBox::ClientWidget() const { return canvas_; }

// With a 100 x 100 frame and a 2-pixel border, canvas and surface become 96 x 96. An empty inside
// still gives a 1 x 1 surface. Const getters can resize the drawing here because surface_ is
// mutable.
const Picture& PictureBox::Synced() const {
    if (auto* frame = static_cast<QFrame*>(Widget()); frame && canvas_) {
        const QRect inside = frame->contentsRect();
        if (canvas_->geometry() != inside) canvas_->setGeometry(inside);
        const int w = std::max(canvas_->width(), 1);
        const int h = std::max(canvas_->height(), 1);
        if (surface_.PixelWidth() != w || surface_.PixelHeight() != h) surface_.Resize(w, h);
    }
    return surface_;
}

double PictureBox::UnitsPerPixelX() const { return Synced().FromPixelX(1) - surface_.FromPixelX(0); }
double PictureBox::UnitsPerPixelY() const { return Synced().FromPixelY(1) - surface_.FromPixelY(0); }

double PictureBox::MouseXUnits(double px) const { return Synced().FromPixelX(px - canvas_->x()); }
double PictureBox::MouseYUnits(double py) const { return Synced().FromPixelY(py - canvas_->y()); }

// The surface is fitted first, so that aligned children, and after them the OnResize handler, work
// with the new size.
void PictureBox::CanvasResized() {
    Synced();
    for (Control* c : HostForm() ? HostForm()->Controls() : std::vector<Control*>{}) {
        if (c->ContainerOf() == this && c->Align() != vbAlignNone) c->ApplyAlign();
    }
    Fire(OnResize);
}

void PictureBox::CanvasPaint(QWidget* canvas) {
    inPaint_ = true;
    if (!autoRedraw_ && OnPaint) {
        if (!Fire(OnPaint)) return;
    }
    QPainter p(canvas);
    p.drawImage(0, 0, Synced().Image());
    surface_.MarkPresented();
    inPaint_ = false;
}

void PictureBox::SetPicture(const QImage& picture) {
    // The outer size includes both borders: a 50 x 30 picture gives a 54 x 34 widget in style 1.
    // The widget is resized before Surface() fits the drawing to it; a null picture leaves the
    // size alone.
    if (autoSize_ && !picture.isNull()) {
        const int border = borderStyle_ == 1 ? 2 * kBorderPx : 0;
        Widget()->resize(picture.width() + border, picture.height() + border);
    }
    Surface().SetPicture(picture);
}

void PictureBox::SetAutoSize(bool v) {
    autoSize_ = v;
    if (v) SetPicture(surface_.PictureImage());
}

void PictureBox::SetBorderStyle(int v) {
    if (v < 0 || v > 1) rt::Raise(380, "Invalid property value");
    borderStyle_ = v;
    auto* frame = static_cast<PictureFrame*>(Widget());
    frame->setFrameStyle(v == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    frame->setLineWidth(v == 1 ? kBorderPx : 0);
    // A new border alters the inside while the outer size stays, so the canvas and surface are
    // refitted here.
    Synced();
}

void PictureBox::SetForeColor(Color c) {
    foreColor_ = c;
    Surface().SetForeColor(c);
}

void PictureBox::SetBackColor(Color c) {
    backColor_ = c;
    Surface().SetBackColor(c);
}

void PictureBox::Refresh() {
    if (canvas_) canvas_->repaint();
}

void PictureBox::ApplyFont() {
    Control::ApplyFont();
    surface_.SetFont(Font());
}

void PictureBox::CopyDesignFrom(const Control& other) {
    Control::CopyDesignFrom(other);
    if (auto* o = dynamic_cast<const PictureBox*>(&other)) {
        SetBorderStyle(o->borderStyle_);
        autoRedraw_ = o->autoRedraw_;
        autoSize_ = o->autoSize_;
        // The extents of a user scale are not copied, so that mode becomes twips.
        surface_.SetScaleMode(o->surface_.ScaleMode() == vbUser ? vbTwips : o->surface_.ScaleMode());
        SetBackColor(o->backColor_);
        SetForeColor(o->foreColor_);
        // Comes last, since SetPicture sizes the widget by the border and autoSize_ set above, and
        // SetBackColor erases the drawing.
        SetPicture(o->surface_.PictureImage());
    }
}

}  // namespace gui
