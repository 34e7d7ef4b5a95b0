#pragma once
// The 3D window host: an OpenGL widget that owns the context of a 3D view,
// sets up the camera and light 0 of each frame and hands every frame and
// every input event to its owner through event callbacks.
//
// Each frame the host sets the viewport to its size, loads a perspective
// projection from the camera (field of view, near and far planes, the
// view's aspect) and a model-view from the camera's eye and target (y up),
// places light 0, switches the depth test on, clears colour and depth and
// raises OnDraw with the context current. The owner adds its own transforms; nothing it leaves in
// the matrices carries over to the next frame.

#include <array>
#include <functional>
#include <string>

#include <QImage>
#include <QOpenGLWidget>

namespace gl {

// The camera of the frames.
class HostCamera {
public:
    void SetFarPlane(double d) { far_ = d; }
    void SetNearPlane(double d) { near_ = d; }
    void SetFieldOfView(double degrees) { fieldOfView_ = degrees; }
    void SetPosition(double x, double y, double z) { position_ = {x, y, z}; }
    void SetTarget(double x, double y, double z) { target_ = {x, y, z}; }
    double NearPlane() const { return near_; }
    double FarPlane() const { return far_; }
    double FieldOfView() const { return fieldOfView_; }
    void GetPosition(double& x, double& y, double& z) const;
    void GetTarget(double& x, double& y, double& z) const;

private:
    double near_ = 0.5;
    double far_ = 10000;
    double fieldOfView_ = 40;
    std::array<double, 3> position_{0, 0, 10};
    std::array<double, 3> target_{0, 0, 0};
};

// Light 0 of the frames: a positional light in the co-ordinates of the
// camera's model-view (fixed in the scene).
class HostLight {
public:
    void SetAmbient(float r, float g, float b, float a) { ambient_ = {r, g, b, a}; }
    void SetDiffuse(float r, float g, float b, float a) { diffuse_ = {r, g, b, a}; }
    void SetPosition(float x, float y, float z) { position_ = {x, y, z, 1}; }
    // Switching the light also takes effect at once when a frame is being
    // drawn (the owner switches it around parts of its scene).
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

private:
    friend class HostView;
    void Apply() const;   // with the camera's model-view loaded

    std::array<float, 4> ambient_{0, 0, 0, 1};
    std::array<float, 4> diffuse_{1, 1, 1, 1};
    std::array<float, 4> position_{0, 0, 1, 0};
    bool enabled_ = true;
    const QOpenGLWidget* view_ = nullptr;
};

// Whether the platform shows GL widgets. Qt's off-screen, minimal and frame
// buffer platforms have none, and there a window that holds one, shown or
// hidden, crashes as soon as it is drawn.
bool GlWidgetsAvailable();

class HostView : public QOpenGLWidget {
    Q_OBJECT
public:
    // Where the platform has no GL widgets, the view stays out of `parent`
    // and is never shown: it has no context, and its images are of its back
    // colour.
    explicit HostView(QWidget* parent = nullptr);
    ~HostView() override;
    void setVisible(bool visible) override;

    // A frame soon (OnDraw from the event loop).
    void RequestRedraw();
    // OnInit, then OnInitGL, with the context current: at once when the view
    // has its context, otherwise when it gets one (before its first frame).
    // The context stays current afterwards.
    void ResetContext();
    // Makes the view's context current, so that later GL calls go to it;
    // false when the view has no context yet.
    bool SelectContext();
    // Releases the view's context when it is current.
    void ReleaseContext();

    // A short description of the GL renderer (code-page text).
    std::string HostStatusText() const { return statusText_; }

    // Mouse pointer over the view: 0 default, 5 pan, 7 zoom, 14 member
    // selection, 203 rotate, 205 rotate about a member; other values show the
    // default pointer.
    int CursorShape() const { return cursorShape_; }
    void SetCursorShape(int shape);

    HostCamera& Camera() { return camera_; }
    HostLight& Light() { return light_; }

    // Drawing size in device pixels.
    int HostPixelWidth() const;
    int HostPixelHeight() const;
    // Background of the frames as 0xRRGGBB (red in the high byte); written,
    // it becomes the clear colour from the next frame on, over what the owner
    // set, until the owner sets another.
    unsigned HostBackColor() const { return backColour_; }
    void SetHostBackColor(unsigned rgb);
    // A fresh frame as an image (the pixels the view shows); OnFrameWanted
    // runs first.
    QImage HostImage();

    // Placement in pixels of the parent, and the keyboard focus.
    void Move(int left, int top, int width, int height);
    void SetFocus();

    // --- events (x, y in view pixels, y downward; buttons 1 left, 2 right,
    // 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt) ---------------------------------
    std::function<void()> OnInit;
    std::function<void()> OnInitGL;
    std::function<void()> OnDraw;
    // Asked before a frame, with the camera loaded, while the framebuffer
    // still holds the last frame: true when the owner would draw the very
    // same picture again, which then stays as it is (no OnDraw).
    std::function<bool()> OnSameFrame;
    // Before HostImage draws: the owner completes what the frame must show.
    std::function<void()> OnFrameWanted;
    std::function<bool(int width, int height)> OnReshape;
    std::function<void(int& keyCode, int& shift)> OnKeyDown;
    std::function<void(int& keyAscii)> OnKeyPress;
    std::function<void()> OnDblClick;
    // Down and up give the button that changed; move gives the buttons held.
    std::function<void(int button, int shift, int x, int y)> OnMouseDown;
    std::function<void(int button, int shift, int x, int y)> OnMouseMove;
    std::function<void(int button, int shift, int x, int y)> OnMouseUp;
    // The view was shown again after being hidden.
    std::function<void()> OnRepaint;
    std::function<void()> LostFocus;
    // Wheel: amount in 1/120 notches (positive away from the user) and the
    // key state (1 left, 2 right, 16 middle button, 4 Shift, 8 Ctrl held).
    std::function<void(int amount, int keyState, int x, int y)> OnWheel;

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void RaiseInitEvents();
    void LoadCamera();

    HostCamera camera_;
    HostLight light_;
    std::string statusText_;
    int cursorShape_ = 0;
    unsigned backColour_ = 0;
    bool backColourPending_ = false;
    bool initPending_ = false;
    bool shownBefore_ = false;
    bool framed_ = false;   // the framebuffer holds a frame the owner drew
};

}  // namespace gl
