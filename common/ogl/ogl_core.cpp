// The viewport's binding, rendering context, frame cycle, painting, resizing,
// unloading, lights and material.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QWidget>

#include <GL/gl.h>

#include "common/ogl/ogl.h"
#include "platform/gl/offscreen_target.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture_box.h"
#include "platform/rt/clock.h"

namespace common {

// Owns the off-screen target and runs the frame cycle. Init binds a picture box and sets the
// defaults; Display loads the matrices and marks the buffer as old; Paint renders if needed
// through RenderFrame and copies the image to the picture box. RenderFrame calls the owner's hooks
// in between. When bound_ is false the drawing and light methods return early. Clock and
// PumpEvents get defaults here, which the camera animations rely on.
Ogl::Ogl() {
    Clock = [] { return rt::MonotonicSeconds(); };
    PumpEvents = [] { gui::DoEvents(); };
}

Ogl::~Ogl() { Unload(); }

bool Ogl::BitmapDraw() const { return bitmapMode_ && target_gl_ && target_gl_->IsValid(); }

// An existing context is only resized. A failed creation drops the target again, so a later call
// starts afresh. Sizes are rounded and kept at 1 or more.
bool Ogl::CreateBitmapTarget() {
    if (!picture_) return false;
    const int w = std::max(1, static_cast<int>(std::lround(picture_->ScaleWidth())));
    const int h = std::max(1, static_cast<int>(std::lround(picture_->ScaleHeight())));
    if (target_gl_ && target_gl_->Context()) return target_gl_->Resize(w, h);
    target_gl_ = std::make_unique<gl::OffscreenTarget>();
    if (!target_gl_->Create(w, h)) {
        target_gl_.reset();
        gui::MsgBox("OpenGL Context Error");
        return false;
    }
    return true;
}

// Keeps a plain pointer to Object, so the box must outlive its use here. The fields are set even
// when no context could be made; only the OpenGL calls at the end depend on bound_.
void Ogl::Init(gui::PictureBox& Object, bool ToBitmap) {
    picture_ = &Object;
    bitmapMode_ = ToBitmap;
    if (ToBitmap && !Object.AutoRedraw()) gui::MsgBox("Picturebox'in Autoredraw ozelligini ayarlayiniz");
    bound_ = CreateBitmapTarget();
    fonts_.assign(11, FontEntry{});
    width_ = std::max(1, static_cast<int>(std::lround(Object.ScaleWidth())));
    height_ = std::max(1, static_cast<int>(std::lround(Object.ScaleHeight())));
    viewport_ = {0, 0, width_, height_};
    highestLight_ = 0;
    m_OGLListSA = 0;
    frameCounter_ = 0;
    framesRendered_ = 0;

    // Camera constants and defaults.
    radius_ = 0;
    target_ = eye_ = up_ = Vec3{};
    // In multiples of the radius: the eye is 4.5 from the target and a sphere of radius 1 reaches
    // from 3.5 to 5.5, so near 3.4 and far 5.6 leave 0.1 on each side.
    nearFactor_ = 3.4f;
    eyeFactor_ = 4.5f;
    farFactor_ = 5.6f;
    zoom_ = 1.0;
    pan_ = Vec3{};
    a1_ = a2_ = 0;
    R_ = P0_ = P_ = M_ = Pinv_ = Minv_ = OglMatrix{};
    rotationCentre_ = translation_ = Vec3{};

    // Axis icon: two lights and the cone circle.
    iconLights_ = {};
    // Each entry is x, y, z and then red, green, blue. Entry 0 stays empty, as SetupIconLights
    // starts at 1.
    iconLights_[1] = {5, 5, 5, 0.7f, 0.7f, 0.7f};
    iconLights_[2] = {-5, -5, -5, 0.7f, 0.7f, 0.7f};
    // Sixteen points 22.5 degrees apart; k = 4 gives (0, 0.15). The end point is not repeated, so
    // the icon closes the circle itself.
    for (int k = 0; k < 16; ++k)
        iconCircle_[static_cast<std::size_t>(k)] =
            Point2D{static_cast<float>(0.15 * std::cos(k * std::numbers::pi / 8)), static_cast<float>(0.15 * std::sin(k * std::numbers::pi / 8))};

    // Watch points count from 1, so 11 entries hold numbers 1 to 10.
    watch_.assign(11, WatchPoint{});
    DepthWatchPntsNum = 0;

    if (!bound_) return;
    MakeCurrent();
    glClearColor(0.8f, 0.95f, 1.0f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat specular[4] = {0.2f, 0.2f, 0.2f, 0.8f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 8);
    glViewport(0, 0, width_, height_);
}

void Ogl::MakeCurrent() {
    if (target_gl_) target_gl_->MakeCurrent();
}

// Changes the buffer only; width_, height_ and the projection stay as they are.
bool Ogl::ReCreateDIB(std::int32_t W, std::int32_t H) {
    if (!target_gl_ || !target_gl_->Context()) return false;
    return target_gl_->Resize(W, H);
}

// W and H are raised to 1 in the caller's variables as well, because SetupProjection divides by
// the height.
void Ogl::Resize(std::int32_t& W, std::int32_t& H) {
    if (H == 0) H = 1;
    if (W == 0) W = 1;
    if (!bound_) return;
    MakeCurrent();
    // The frame buffer takes the picture box's current size; the context,
    // and so the display lists, stays.
    CreateBitmapTarget();
    MakeCurrent();
    SetupProjection(W, H);
    // A radius of 0 means that no camera has been set yet, so there is no view to build.
    if (radius_ > 0) BuildViewMatrices();
    Display(0);
}

// May be called repeatedly; the destructor does so too.
void Ogl::Unload() {
    if (target_gl_) {
        target_gl_->Release();
        target_gl_.reset();
    }
    bound_ = false;
}

// Mode 0 draws everything, mode 1 the scene alone, mode 2 only the decorations over what the
// buffer holds. busy_ stops a hook that calls Display from starting a second frame inside this
// one, so each way out must clear it.
void Ogl::RenderFrame(int mode) {
    if (busy_ || !bound_) return;
    busy_ = true;
    MakeCurrent();
    if (mode != 2) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        depthValid_ = true;
        if (DrawWorld) DrawWorld();
        // Must come after DrawWorld, which fills the depths, and before DrawUcsIcon, which clears
        // them.
        for (int i = 1; i <= DepthWatchPntsNum; ++i) {
            WatchPoint& w = watch_[static_cast<std::size_t>(i)];
            std::int16_t re = 0;
            w.Visible = CheckVisible(w.Point.x, w.Point.y, w.Point.z, w.ScreenX, w.ScreenY, re);
        }
        if (mode == 1) {
            glFinish();
            busy_ = false;
            return;
        }
    }
    if (DrawUCS) DrawUcsIcon();
    if (UsingOglOrtho2D) RenderOrtho2D();
    // Whole frames and the decorations after a scene-only pass count a
    // buffer that holds the picture.
    if (frameCounter_ < 2) ++frameCounter_;
    if (mode == 0) ++framesRendered_;
    glFinish();
    busy_ = false;
}

// Gives the OglOrtho2D hook a space of one unit per pixel with the origin at the bottom left and y
// up. The fields are swapped along with OpenGL's matrices, so conversions called by the hook use
// the 2D space as well.
void Ogl::RenderOrtho2D() {
    glPushAttrib(0xFFFFF);
    const OglMatrix p = P_, m = M_, pi = Pinv_, mi = Minv_;
    M_ = MatIdentity();
    const double w = width_;
    P_ = MatMultiply(MatLookAt(Vec3{0, 0, static_cast<float>(w)}, Vec3{}, Vec3{0, 1, 0}),
                     MatOrtho(0, w, 0, height_, -w, w));
    Pinv_ = MatInverse(P_);
    Minv_ = MatInverse(M_);
    MatrixToGL(0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    if (OglOrtho2D) OglOrtho2D();
    glPopAttrib();
    P_ = p;
    M_ = m;
    Pinv_ = pi;
    Minv_ = mi;
    MatrixToGL(0);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

void Ogl::Paint() {
    if (!bound_) return;
    // After Display the counter is 0. Bitmap mode renders once and then only copies; the other
    // mode renders on two paints before it reuses the buffer.
    const bool render = bitmapMode_ ? frameCounter_ < 1 : frameCounter_ < 2;
    if (render) RenderFrame(0);
    if (!picture_ || !target_gl_) return;
    const QImage image = target_gl_->ToImage();
    picture_->Surface().BitBlt(0, 0, width_, height_, image, 0, 0, gui::SRCCOPY);
    if (picture_->AutoRedraw()) picture_->Refresh();
    if (bitmapMode_ && Paint2D) Paint2D();
}

// Flag 1 keeps the matrices already loaded in OpenGL. Resetting the counter is what forces a new
// render.
void Ogl::Display(std::int16_t Flag) {
    if (Flag != 1) MatrixToGL(0);
    frameCounter_ = 0;
    Paint();
}

// OpenGL transforms the position by the model-view matrix current at the call. Light 0 is only
// moved, while a higher one is also switched on and reset to white, so SetLightColor has to come
// afterwards.
void Ogl::SetLightPos(std::int32_t LightNo, float X, float Y, float Z) {
    if (!bound_) return;
    MakeCurrent();
    const GLenum light = static_cast<GLenum>(GL_LIGHT0 + LightNo);
    const GLfloat pos[4] = {X, Y, Z, 1};
    glLightfv(light, GL_POSITION, pos);
    if (LightNo > 0) {
        // SetupIconLights uses this to know how many scene lights to switch off.
        highestLight_ = std::max(highestLight_, LightNo);
        const GLfloat diffuse[4] = {1, 1, 1, 1};
        glLightfv(light, GL_DIFFUSE, diffuse);
        glEnable(light);
    }
}

void Ogl::SetLightColor(std::int32_t LightNo, float Red, float Green, float Blue) {
    if (!bound_) return;
    MakeCurrent();
    const GLfloat diffuse[4] = {Red, Green, Blue, 1};
    glLightfv(static_cast<GLenum>(GL_LIGHT0 + LightNo), GL_DIFFUSE, diffuse);
}

void Ogl::SetSpotLightPos(std::int32_t LightNo, float X, float Y, float Z, float Xhedef, float Yhedef,
                          float Zhedef) {
    if (!bound_) return;
    MakeCurrent();
    const GLenum light = static_cast<GLenum>(GL_LIGHT0 + LightNo);
    const GLfloat pos[4] = {X, Y, Z, 1};
    glLightfv(light, GL_POSITION, pos);
    if (LightNo > 0) {
        highestLight_ = std::max(highestLight_, LightNo);
        const GLfloat diffuse[4] = {1, 1, 1, 1};
        glLightfv(light, GL_DIFFUSE, diffuse);
        // Passed on as a direction, not as a point to aim at.
        const GLfloat dir[3] = {Xhedef, Yhedef, Zhedef};
        glLightfv(light, GL_SPOT_DIRECTION, dir);
        // OpenGL refuses both values (exponent above 128, cut-off neither up
        // to 90 nor 180): the light stays an ordinary positional light.
        glLightf(light, GL_SPOT_EXPONENT, 255);
        glLightf(light, GL_SPOT_CUTOFF, 140);
        glEnable(light);
    }
}

void Ogl::SetLight_Model_Two_Side(std::int16_t m_LIGHT_MODEL_TWO_SIDE) {
    if (!bound_) return;
    MakeCurrent();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, m_LIGHT_MODEL_TWO_SIDE);
}

}  // namespace common
