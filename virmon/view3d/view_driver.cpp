// The view driver's state, GL set-up, frames, ground grid, animated zoom to
// the whole building and timer steps.

#include "virmon/view3d/view_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include <QOpenGLContext>
#include <QPointer>

#include <GL/gl.h>

#include "model/project/project_model.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"
#include "platform/rt/clock.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_slices.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_steps.h"

using namespace model;

namespace virmon {

namespace {
CXXX* Current = nullptr;
// What the last frame drawn depended on (empty: none yet).
std::vector<double> LastFrame;
// The matrices and viewport it was drawn with.
std::array<double, 16> LastModelView{}, LastProjection{};
std::array<std::int32_t, 4> LastViewport{};
// While the start-up holds the scene, the driver whose scene waits, and
// whether its build prepares the view's member tables and extents first.
bool Held = false, HeldPrepare = false;
CXXX* Waiting = nullptr;
CXXX* Building = nullptr;
bool InSlices = false;
// The view's window shown while the scene is held: it paints nothing until
// the scene is built (or the hold is dropped, or its driver goes).
QPointer<gui::Form> PaintHeld;

void EndPaintHold() {
    if (PaintHeld) PaintHeld->HoldPainting(false);
    PaintHeld = nullptr;
}
}  // namespace

bool View3DSceneHeld() { return Held; }

void HoldView3DPainting(gui::Form& window) {
    window.HoldPainting(true);
    PaintHeld = &window;
}

void SetView3DSceneInSlices(bool on) { InSlices = on; }

void HoldView3DScene(bool prepare) {
    Held = true;
    HeldPrepare = prepare;
}

void ReleaseView3DScene(bool inSlices) {
    Held = false;
    if (Waiting) Waiting->BuildWaitingScene(inSlices);
    HeldPrepare = false;
    // A scene being built shows itself when done; without one the window paints now.
    if (!Building) EndPaintHold();
}

void DropView3DSceneHold() {
    Held = false;
    HeldPrepare = false;
    EndPaintHold();
}

void FinishView3DScene() {
    if (Waiting) Waiting->BuildWaitingScene(false);
    if (Building) FinishSlicedBuild();
}

bool View3DSceneComplete() { return !Waiting && !Building; }

CXXX* CurrentDriver() { return Current; }

CXXX::CXXX(gl::HostView& host) : host_(host) {
    gridLevel_ = static_cast<float>(Scene.SceneOffset[1]);
    savedView_ = View3D.ViewState > 1;
    if (savedView_) {
        const SavedView& s = View3D.SavedView3D;
        zoom_ = static_cast<float>(s.Zoom);
        panX_ = static_cast<float>(s.PanX);
        panY_ = static_cast<float>(s.PanY);
        rotationY_ = static_cast<float>(s.RotationY);
        rotationX_ = static_cast<float>(s.RotationX);
        viewWidth_ = static_cast<std::int32_t>(s.ViewWidth);
        viewHeight_ = static_cast<std::int32_t>(s.ViewHeight);
        gridLevel_ = static_cast<float>(s.GridLevel);
    }
    // A driver made after the host's last reshape takes the host's size.
    if (viewWidth_ <= 0 || viewHeight_ <= 0) {
        viewWidth_ = host_.HostPixelWidth();
        viewHeight_ = host_.HostPixelHeight();
    }
    View3D.ViewState = 2;
    const double n = std::nearbyint(std::max(Scene.SceneXMax / 2, Scene.SceneYMax / 2));
    if (n + 2 > 40) gridHalfSize_ = static_cast<float>(n + 2);
    Current = this;
    ++View3D.DriverCount;
}

CXXX::~CXXX() {
    if (Waiting == this) Waiting = nullptr;
    if (Building == this) FinishSlicedBuild();
    if (Current == this) Current = nullptr;
    // No scene of this driver's will end the window's hold on its painting.
    EndPaintHold();
}

void CXXX::BuildWaitingScene(bool inSlices) {
    if (!waiting_) return;
    waiting_ = false;
    if (Waiting == this) Waiting = nullptr;
    building_ = true;
    Building = this;
    auto counter = std::make_shared<std::int32_t>(1);
    const bool prepare = prepareFirst_;
    // The builders read the drawing options of the moment the scene was
    // asked for; the window's thread keeps its own between the slices.
    std::function<void(bool)> turn;
    if (keepPicture_) {
        auto options = std::make_shared<std::array<std::int32_t, 2>>();
        (*options)[0] = Scene.View3DOptions;
        turn = [options](bool on) {
            std::array<std::int32_t, 2>& o = *options;
            if (on) {
                o[1] = Scene.View3DOptions;
                Scene.View3DOptions = o[0];
            } else {
                Scene.View3DOptions = o[1];
            }
        };
    }
    // The slices make the lists' copies and the batches' arrays; the
    // window's thread then makes what the builders did outside their lists
    // and the GL settings that follow the scene, as a build at once does.
    StartSlicedBuild(
        [this, counter, prepare] {
            if (prepare) {
                PrepareShellFrames();
                UpdateSceneExtents();
            }
            ++View3D.SceneBuilds;
            BuildScene(*counter);
            SceneBatches().Prepare(*counter, [this] { return host_.SelectContext(); });
        },
        [this, counter, prepare] {
            building_ = false;
            if (Building == this) Building = nullptr;
            host_.SelectContext();
            if (prepare) FollowSceneExtents();
            SceneBatches().MakeLooseCalls();
            listCount_ = *counter;
            listHighlight_.assign(static_cast<std::size_t>(std::max(*counter, 1)) + 1, 0);
            glPolygonOffset(1, 1);
            glEnable(GL_POLYGON_OFFSET_FILL);
            EndPaintHold();
            RequestRedraw();
        },
        inSlices, std::move(turn));
}

void CXXX::SetAlphaCulling(bool on) {
    alphaTest_ = on;
    RequestRedraw();
}

void CXXX::SetAntiAlias(bool on) {
    lineSmoothing_ = on;
    RequestRedraw();
}

void CXXX::RequestRedraw() {
    ++View3D.RedrawRequests;
    host_.RequestRedraw();
}

bool CXXX::Reshape(std::int32_t width, std::int32_t height) {
    viewWidth_ = width;
    viewHeight_ = height;
    return true;
}

void CXXX::EyeDistances(double& s, double& t) const {
    const double w = viewWidth_ > 0 ? viewWidth_ : std::max(1, host_.HostPixelWidth());
    const double h = viewHeight_ > 0 ? viewHeight_ : std::max(1, host_.HostPixelHeight());
    s = std::max(std::fabs(Scene.SceneXMax - Scene.SceneXMin), std::fabs(Scene.SceneYMax - Scene.SceneYMin)) * h / w;
    std::int32_t m = Model.CurrentStorey >= 1 ? Model.CurrentStorey : 1;
    if (View3D.StoreyLimitedView == 0) m = Model.StoreyCount;
    auto level = [](int i) -> double {
        if (i < 0 || i > 99) return 0.0;
        return static_cast<double>(ViewStoreyLevel(i));
    };
    double h0;
    if (View3D.StoreyLimitedView == 1 && (Scene.View3DOptions & OptOnlySelectedStorey)) {
        h0 = level(m) - level(m - 1);
        t = h0 + s;
    } else {
        h0 = level(m);
        t = level(m) + s;
        if (level(m) > s) s = level(m);
    }
    if (s < 20) {
        s = 20;
        t = h0 + 20;
    }
}

void CXXX::PlaceCamera() {
    double s = 0, t = 0;
    EyeDistances(s, t);
    nearDistance_ = t > 100 ? 1.0f : 0.5f;
    gl::HostCamera& cam = host_.Camera();
    cam.SetNearPlane(nearDistance_);
    cam.SetPosition(0, s, t);
}

void CXXX::FollowSceneExtents() {
    if (!savedView_) gridLevel_ = static_cast<float>(Scene.SceneOffset[1]);
    gridHalfSize_ = 40;
    const double n = std::nearbyint(std::max(Scene.SceneXMax / 2, Scene.SceneYMax / 2));
    if (n + 2 > 40) gridHalfSize_ = static_cast<float>(n + 2);
    PlaceCamera();
}

void CXXX::InitGL() {
    const GlColour& back = Scene.GlColourTable[GlBackGround];
    // Opaque: the host composes its frame with the window, and an alpha of 0
    // would let the window show through the background.
    glClearColor(back.Red, back.Green, back.Blue, 1);
    gl::HostLight& light = host_.Light();
    light.SetAmbient(0.1f, 0.1f, 0.1f, 1);
    light.SetDiffuse(1, 1, 1, 1);
    light.SetPosition(90, 90, 150);
    light.SetEnabled(true);
    glDisable(GL_LIGHTING);
    gl::HostCamera& cam = host_.Camera();
    cam.SetFarPlane(10000);
    cam.SetFieldOfView(40);
    cam.SetTarget(0, 0, 0);
    PlaceCamera();
    (void)host_.HostStatusText();
    std::int32_t counter = 1;
    // The scene's lists are kept for the batches from here on.
    SceneBatches().Reset(QOpenGLContext::currentContext());
    if (Building == this) FinishSlicedBuild();
    if (Held) {
        // The start-up builds the scene once, when it has ended.
        listCount_ = 0;
        listHighlight_.assign(1, 0);
        waiting_ = true;
        prepareFirst_ = HeldPrepare;
        Waiting = this;
        return;
    }
    if (InSlices) {
        // Built between the window's events; the picture shown stays meanwhile.
        listCount_ = 0;
        listHighlight_.assign(1, 0);
        waiting_ = true;
        prepareFirst_ = false;
        keepPicture_ = true;
        BuildWaitingScene(true);
        return;
    }
    ++View3D.SceneBuilds;
    BuildScene(counter);
    listCount_ = counter;
    listHighlight_.assign(static_cast<std::size_t>(std::max(counter, 1)) + 1, 0);
    glPolygonOffset(1, 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
}

std::vector<double> CXXX::FrameKey() const {
    std::vector<double> key;
    gl::HostCamera& cam = host_.Camera();
    double p[3], t[3];
    cam.GetPosition(p[0], p[1], p[2]);
    cam.GetTarget(t[0], t[1], t[2]);
    const ListBatches& batches = SceneBatches();
    const GlColour& grid = Scene.GlColourTable[GlGrid];
    const GlColour& back = Scene.GlColourTable[GlBackGround];
    key = {p[0], p[1], p[2], t[0], t[1], t[2], cam.FieldOfView(), cam.NearPlane(), cam.FarPlane(),
           double(host_.HostPixelWidth()), double(host_.HostPixelHeight()), zoom_, panX_, panY_, rotationX_,
           rotationY_, double(listCount_), double(batches.Changes()), double(dragState_ != 0 || wheeling_),
           double(batchedLists_), double(batches.LeaveOutUnreached()), double(alphaTest_), double(lineSmoothing_),
           gridHalfSize_, gridStep_, gridLevel_, grid.Red, grid.Green, grid.Blue, back.Red, back.Green, back.Blue,
           double(host_.Light().Enabled()), double(host_.HostBackColor())};
    // The highlighted lists.
    for (std::size_t i = 0; i < listHighlight_.size(); ++i)
        if (listHighlight_[i] != 0) key.push_back(-double(i));
    return key;
}

bool CXXX::SameFrame() {
    // A frame that picks, or one drawn through a recorder, is always drawn.
    if (pickPending_ || &Gl() != &RealGl() || LastFrame.empty()) return false;
    // A scene being built keeps the picture shown, while the view keeps its size.
    const bool kept = KeepsPicture() && LastFrame[9] == double(host_.HostPixelWidth()) &&
                      LastFrame[10] == double(host_.HostPixelHeight());
    if (!kept && FrameKey() != LastFrame) return false;
    // The matrices stay those of the frame shown (picking and the ray tests read them).
    modelView_ = LastModelView;
    projection_ = LastProjection;
    viewport_ = LastViewport;
    haveMatrices_ = true;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelView_.data());
    return true;
}

void CXXX::Draw() {
    if (!SceneWaiting()) ++View3D.ScenePaints;
    LastFrame = FrameKey();
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(0, 0, zoom_);
    glTranslatef(panX_, panY_, 0);
    glRotatef(rotationX_, 1, 0, 0);
    glRotatef(rotationY_, 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView_.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection_.data());
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    haveMatrices_ = true;
    LastModelView = modelView_;
    LastProjection = projection_;
    LastViewport = viewport_;
    if (pickPending_) {
        pickPending_ = false;
        if (interactionMode_ == 3) {
            std::int32_t noCull = 0, open = 1;
            PickScene_Select(noCull, open);
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawSceneLists();
    DrawGroundGrid();
    if (interactionMode_ == 0) {
        if (dragState_ == 2) host_.SetCursorShape(7);
        if (dragState_ == 3) host_.SetCursorShape(5);
    }
    (void)host_.HostStatusText();
    SaveView();
}

void CXXX::SaveView() {
    SavedView& s = View3D.SavedView3D;
    s.Zoom = zoom_;
    s.PanX = panX_;
    s.PanY = panY_;
    s.RotationY = rotationY_;
    s.RotationX = rotationX_;
    s.ViewWidth = viewWidth_;
    s.ViewHeight = viewHeight_;
    s.GridLevel = gridLevel_;
}

bool CXXX::ListHighlighted(std::int32_t id) const {
    return id >= 0 && static_cast<std::size_t>(id) < listHighlight_.size() && listHighlight_[static_cast<std::size_t>(id)] != 0;
}

void CXXX::SetListHighlight(std::int32_t id, bool on) {
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= listHighlight_.size()) listHighlight_.resize(static_cast<std::size_t>(id) + 1, 0);
    listHighlight_[static_cast<std::size_t>(id)] = on ? -1 : 0;
}

void CXXX::SetView(float zoom, float panX, float panY, float rotationY, float rotationX) {
    zoom_ = zoom;
    panX_ = panX;
    panY_ = panY;
    rotationY_ = rotationY;
    rotationX_ = rotationX;
}

void CXXX::DrawSceneLists() {
    GlCalls& gl = Gl();
    // Every frame's lists start from the same state (the batches count on it).
    gl.Disable(glc::Blend);
    gl.Disable(glc::CullFace);
    gl.PolygonMode(glc::FrontAndBack, glc::Fill);
    if (alphaTest_) {
        glAlphaFunc(GL_GREATER, 0.05f);
        gl.Enable(glc::AlphaTest);
    } else {
        glAlphaFunc(GL_ALWAYS, 0);
    }
    ListBatches& batches = SceneBatches();
    // While the mouse turns, zooms or pans the view, frames are lighter.
    batches.SetLighterFrames(dragState_ != 0 || wheeling_);
    if (batchedLists_ && &gl == &RealGl() && batches.Keeping()) {
        batches.Draw(listCount_, [this](std::int32_t i) { return ListHighlighted(i); });
    } else {
        for (std::int32_t i = 1; i <= listCount_; ++i)
            if (!ListHighlighted(i)) gl.CallList(static_cast<std::uint32_t>(i));
    }
    bool any = false;
    for (std::int32_t i = 1; i <= listCount_ && !any; ++i) any = ListHighlighted(i);
    if (!any) return;
    const GLfloat emission[4] = {0.5f, 1, 0.5f, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    glNormal3f(0.5f, 1, 0.5f);
    gl.Enable(glc::Lighting);
    host_.Light().SetEnabled(false);
    for (std::int32_t i = 1; i <= listCount_; ++i) {
        if (!ListHighlighted(i)) continue;
        gl.PushMatrix();
        gl.CallList(static_cast<std::uint32_t>(i));
        gl.PopMatrix();
    }
    host_.Light().SetEnabled(true);
    gl.Disable(glc::Lighting);
    const GLfloat none[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
}

void CXXX::DrawGroundGrid() {
    GlCalls& gl = Gl();
    const GlColour& c = Scene.GlColourTable[GlGrid];
    const float sum = c.Red + c.Green + c.Blue;
    float factor;
    if (sum > 2) {
        gl.BlendFunc(glc::SrcAlpha, glc::OneMinusSrcAlpha);
        factor = 0.9f;
    } else {
        gl.BlendFunc(glc::SrcAlpha, glc::One);
        factor = sum < 0.2f ? 3.0f : 2.0f;
    }
    gl.Enable(glc::Blend);
    if (lineSmoothing_) gl.Enable(glc::LineSmooth);
    // The grid's lines are as wide in every frame as in the first, whatever
    // width the members' lists left (GL starts a context with width 1).
    gl.LineWidth(1);
    const float h = gridHalfSize_, level = gridLevel_;
    gl.Begin(glc::Lines);
    int k = 0;
    for (float g = -h; g <= h + 1 - gridStep_ / 2; g += gridStep_, ++k) {
        const float f = k % 5 == 0 ? factor : 1.0f;
        gl.Color4f(c.Red * f, c.Green * f, c.Blue * f, 1);
        gl.Vertex3f(g, level, -h);
        gl.Vertex3f(g, level, h);
        gl.Vertex3f(-h, level, g);
        gl.Vertex3f(h, level, g);
    }
    gl.End();
    gl.Disable(glc::Blend);
    gl.Disable(glc::LineSmooth);
}

void CXXX::OpenGlZoomAll() {
    const float r0y = rotationY_, r0x = rotationX_, z0 = zoom_, px0 = panX_, py0 = panY_;
    double cx = 0, cy = 0, cz = 0;
    host_.Camera().GetPosition(cx, cy, cz);
    double s = 0, t = 0;
    EyeDistances(s, t);
    gui::DoEvents();
    double clock = rt::MonotonicSeconds();
    auto stepTo = [&](double f) {
        zoom_ = static_cast<float>(z0 + (-2 - z0) * f);
        panX_ = static_cast<float>(px0 - px0 * f);
        panY_ = static_cast<float>(py0 - py0 * f);
        rotationY_ = static_cast<float>(r0y - r0y * f);
        rotationX_ = static_cast<float>(r0x - r0x * f);
        host_.Camera().SetPosition(0, cy + (s - cy) * f, cz + (t - cz) * f);
        RequestRedraw();
    };
    stepTo(1.0 / 20);
    gui::DoEvents();
    const double e = rt::MonotonicSeconds() - clock;
    int n = 20;
    double delay = 0.03;
    ZoomAllSteps(e, n, delay);
    for (int i = 2; i <= n; ++i) {
        const double last = rt::MonotonicSeconds();
        while (rt::MonotonicSeconds() - last < delay) gui::DoEvents();
        stepTo(static_cast<double>(i) / n);
    }
}

void CXXX::Animation() {
    if (View3D.InsufficientMode) {
        blinkPhase_ = 1 - blinkPhase_;
        for (std::int32_t i = 1; i <= listCount_; ++i)
            SetListHighlight(i, blinkPhase_ == 1 && ListRecordOf(i).Insufficient);
    } else if (Scene.View3DOptions & OptAutoAnimation) {
        rotationY_ = startRotY_ + 0.25f;
        if (rotationY_ >= 360) rotationY_ -= 360;
        startRotY_ = rotationY_;
    }
    host_.SelectContext();
    RequestRedraw();
}

void CXXX::KeyDown(std::int32_t keyCode, std::int32_t) {
    if (keyCode == 27) CloseView3D();
}

}  // namespace virmon
