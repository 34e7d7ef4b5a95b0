/*
 * Runs a 3D view's frames and passes Qt's input events on to the owner's callbacks. paintGL raises
 * pending init events, applies a pending back colour, loads the camera and then the light, and
 * either keeps the previous picture or clears and raises OnDraw. Work that needs a current context
 * is put off through initPending_ and backColourPending_, while framed_ tells whether the
 * framebuffer still holds a picture worth keeping. Where the platform has no GL widgets, the view
 * stays hidden and HostImage fills a plain image.
 */
#include "platform/gl/host_view.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QShowEvent>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/gl/display_close.h"
#include "platform/gui/controls_base.h"
#include "platform/rt/codepage.h"

namespace gl {

namespace {

// The host's pointer numbers.
Qt::CursorShape CursorFor(int shape) {
    switch (shape) {
        case 5: return Qt::SizeAllCursor;          // pan
        case 7: return Qt::SizeVerCursor;          // zoom
        case 14: return Qt::PointingHandCursor;    // member selection
        case 203: return Qt::ClosedHandCursor;     // rotate
        case 205: return Qt::CrossCursor;          // rotate about a member
        default: return Qt::ArrowCursor;
    }
}

// The key state of a wheel message: buttons and Shift / Ctrl.
int WheelKeyState(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
    // Left button with Ctrl held gives 1 | 8 = 9. Ctrl is 8 here but 2 in the shift argument of
    // the other events, so the two masks cannot be exchanged.
    int state = 0;
    if (b & Qt::LeftButton) state |= 1;
    if (b & Qt::RightButton) state |= 2;
    if (m & Qt::ShiftModifier) state |= 4;
    if (m & Qt::ControlModifier) state |= 8;
    if (b & Qt::MiddleButton) state |= 16;
    return state;
}

}  // namespace

bool GlWidgetsAvailable() {
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal" && platform != u"linuxfb" && platform != u"vnc";
}

void HostCamera::GetPosition(double& x, double& y, double& z) const {
    x = position_[0];
    y = position_[1];
    z = position_[2];
}

void HostCamera::GetTarget(double& x, double& y, double& z) const {
    x = target_[0];
    y = target_[1];
    z = target_[2];
}

void HostLight::SetEnabled(bool on) {
    enabled_ = on;
    // The GL switch is thrown only when this view's context is the current one, because otherwise
    // it would change another context's light. In the other cases enabled_ keeps the choice and
    // Apply carries it out in the next frame.
    if (view_ && view_->context() && QOpenGLContext::currentContext() == view_->context()) {
        if (on) {
            glEnable(GL_LIGHT0);
        } else {
            glDisable(GL_LIGHT0);
        }
    }
}

void HostLight::Apply() const {
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient_.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse_.data());
    // GL transforms the position by the model-view matrix loaded at this moment, so LoadCamera
    // must have run first for the light to stay fixed in the scene.
    glLightfv(GL_LIGHT0, GL_POSITION, position_.data());
    if (enabled_) {
        glEnable(GL_LIGHT0);
    } else {
        glDisable(GL_LIGHT0);
    }
}

HostView::HostView(QWidget* parent) : QOpenGLWidget(GlWidgetsAvailable() ? parent : nullptr) {
    if (parent && !parentWidget()) {
        // Kept out of its parent, it still goes with it.
        QPointer<HostView> self(this);
        // The view may be deleted before the parent; the QPointer is then null and the delete does
        // nothing.
        connect(parent, &QObject::destroyed, [self] { delete self.data(); });
    }
    light_.view_ = this;
    FinishRenderingBeforeDisplayCloses();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The framebuffer keeps its frame until the next one is drawn.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

HostView::~HostView() = default;

void HostView::setVisible(bool visible) {
    // Hiding still goes through; only showing is refused, and show() ends up here too.
    if (visible && !GlWidgetsAvailable()) return;
    QOpenGLWidget::setVisible(visible);
}

void HostView::RequestRedraw() { update(); }

void HostView::ResetContext() {
    if (context() && isValid()) {
        makeCurrent();
        RaiseInitEvents();
        update();
    } else {
        // Without a context the request waits. If initializeGL comes first, it raises the events
        // itself and clears the flag, so paintGL does not raise them twice.
        initPending_ = true;
    }
}

bool HostView::SelectContext() {
    if (!context() || !isValid()) return false;
    makeCurrent();
    return true;
}

void HostView::ReleaseContext() {
    if (context() && QOpenGLContext::currentContext() == context()) doneCurrent();
}

void HostView::SetCursorShape(int shape) {
    cursorShape_ = shape;
    setCursor(CursorFor(shape));
}

int HostView::HostPixelWidth() const {
    // A width of 333 at a ratio of 1.5 is 499.5 and rounds to 500. The minimum of 1 keeps an empty
    // view from giving LoadCamera a zero height to divide by.
    return std::max(1, static_cast<int>(std::lround(width() * devicePixelRatioF())));
}

int HostView::HostPixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(height() * devicePixelRatioF())));
}

void HostView::SetHostBackColor(unsigned rgb) {
    // Only the low 24 bits are kept. No redraw is requested, so the colour waits in the pending
    // flag until something else causes a frame.
    backColour_ = rgb & 0xFFFFFFu;
    backColourPending_ = true;
}

QImage HostView::HostImage() {
    if (OnFrameWanted) OnFrameWanted();
    if (!GlWidgetsAvailable()) {
        QImage blank(HostPixelWidth(), HostPixelHeight(), QImage::Format_RGB32);
        blank.fill(QColor::fromRgb(backColour_));
        return blank;
    }
    // grabFramebuffer renders through paintGL, so OnSameFrame may keep the last picture here as
    // well.
    return grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void HostView::Move(int left, int top, int width, int height) {
    setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void HostView::SetFocus() { setFocus(Qt::OtherFocusReason); }

void HostView::RaiseInitEvents() {
    // Cleared before the callbacks run, so that a request one of them leaves pending is not lost.
    initPending_ = false;
    if (OnInit) OnInit();
    if (OnInitGL) OnInitGL();
}

void HostView::initializeGL() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    statusText_ = rt::FromUtf8(std::string(renderer ? renderer : "") + " / OpenGL " + (version ? version : ""),
                               rt::SystemCodePage());
    // A new context (the first, or one Qt made again) has none of the
    // owner's display lists: the owner builds them again.
    framed_ = false;
    RaiseInitEvents();
}

void HostView::resizeGL(int width, int height) {
    framed_ = false;  // a new framebuffer
    if (OnReshape) OnReshape(width, height);
}

void HostView::LoadCamera() {
    const int w = HostPixelWidth();
    const int h = HostPixelHeight();
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // gluPerspective multiplies the current matrix, hence the identity before it. The cast keeps
    // the aspect fractional: 800 x 600 gives 1.333, where integer division would give 1.
    gluPerspective(camera_.FieldOfView(), static_cast<double>(w) / h, camera_.NearPlane(), camera_.FarPlane());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    double ex, ey, ez, tx, ty, tz;
    camera_.GetPosition(ex, ey, ez);
    camera_.GetTarget(tx, ty, tz);
    // Up is the y axis, so the eye must not lie straight above or below the target.
    gluLookAt(ex, ey, ez, tx, ty, tz, 0, 1, 0);
}

void HostView::paintGL() {
    // Init events come before the back colour, so a clear colour set in OnInit or OnInitGL gives
    // way to a pending one.
    if (initPending_) RaiseInitEvents();
    if (backColourPending_) {
        backColourPending_ = false;
        // Without this OnSameFrame could keep a picture that has the old background. As an example
        // of the scaling below, 0x336699 becomes 0.2, 0.4, 0.6.
        framed_ = false;
        glClearColor(((backColour_ >> 16) & 0xFF) / 255.0f, ((backColour_ >> 8) & 0xFF) / 255.0f,
                     (backColour_ & 0xFF) / 255.0f, 0.0f);
    }
    LoadCamera();
    light_.Apply();
    // Nearer faces hide farther ones, whatever order the owner draws them in.
    glEnable(GL_DEPTH_TEST);
    // The owner is asked only when a drawn frame is still there; after a new context, a resize or
    // a new back colour it must draw. Returning before glClear leaves the old picture in place.
    if (framed_ && OnSameFrame && OnSameFrame()) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (OnDraw) OnDraw();
    framed_ = true;
}

void HostView::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (OnMouseDown) OnMouseDown(gui::MouseButtonOf(e->button()), gui::ShiftStateOf(e->modifiers()), p.x(), p.y());
}

void HostView::mouseMoveEvent(QMouseEvent* e) {
    // Qt reports no single changed button for a move, so the held buttons are passed instead.
    const QPoint p = e->position().toPoint();
    if (OnMouseMove) OnMouseMove(gui::MouseButtonsOf(e->buttons()), gui::ShiftStateOf(e->modifiers()), p.x(), p.y());
}

void HostView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (OnMouseUp) OnMouseUp(gui::MouseButtonOf(e->button()), gui::ShiftStateOf(e->modifiers()), p.x(), p.y());
}

// Qt still sends a release after this event, so the owner gets a second OnMouseUp with no
// OnMouseDown before it.
void HostView::mouseDoubleClickEvent(QMouseEvent* /*e*/) {
    // The second press of a double click raises DblClick instead of MouseDown.
    if (OnDblClick) OnDblClick();
}

void HostView::wheelEvent(QWheelEvent* e) {
    const QPoint p = e->position().toPoint();
    const int amount = e->angleDelta().y();
    // A purely horizontal scroll has a y delta of 0 and raises nothing, yet it is accepted below
    // and does not go on to the parent.
    if (amount != 0 && OnWheel) OnWheel(amount, WheelKeyState(e->buttons(), e->modifiers()), p.x(), p.y());
    e->accept();
}

void HostView::keyPressEvent(QKeyEvent* e) {
    int keyCode = gui::KeyCodeOf(*e);
    int shift = gui::ShiftStateOf(e->modifiers());
    if (keyCode != 0 && OnKeyDown) OnKeyDown(keyCode, shift);
    const QString text = e->text();
    // A letter key can raise OnKeyDown and then OnKeyPress; a key without text, such as an arrow,
    // raises at most the first. Characters whose code-page byte is not above 0 are dropped.
    if (text.size() == 1 && OnKeyPress) {
        const int byte = rt::UnicodeToByte(text.at(0).unicode(), rt::SystemCodePage());
        int keyAscii = byte;
        if (byte > 0) OnKeyPress(keyAscii);
    }
}

void HostView::focusOutEvent(QFocusEvent* e) {
    QOpenGLWidget::focusOutEvent(e);
    if (LostFocus) LostFocus();
}

void HostView::showEvent(QShowEvent* e) {
    QOpenGLWidget::showEvent(e);
    // The first show is not a repaint, so it only sets the flag.
    if (shownBefore_ && OnRepaint) OnRepaint();
    shownBefore_ = true;
}

}  // namespace gl
