// The viewport's camera: eye, target and model sphere, the projection and
// model-view matrices, and the turning, moving and zooming that the owner's
// mouse and wheel input drive.

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"

namespace common {

namespace {
// Keeps the camera state and turns it into the matrices that drawing and co-ordinate conversion
// share. SetProjectEye places the eye, SetupProjection makes P0_ from size and radius, and
// BuildViewMatrices combines these with R_, zoom_ and pan_ into M_, P_ and their inverses. Input
// methods change one of those parts, rebuild, then call Display. A drag needs AsgnMsDwnPnts first,
// because rotation and panning are worked from the state it records.
Vec3 Normalised(Vec3 v) {
    Vec3Normalize(v);
    return v;
}
}  // namespace

// X, Y, Z is a direction from the target, and its length is ignored. With radius 10 and eyeFactor_
// 4.5 the eye stands 45 from the target.
void Ogl::SetProjectEye(float X, float Y, float Z, float XOrta, float YOrta, float ZOrta, double ModelYaricap) {
    radius_ = ModelYaricap;
    target_ = Vec3{XOrta, YOrta, ZOrta};
    const Vec3 d = Normalised(Vec3{X, Y, Z});
    eye_ = Vec3AddScaled(target_, d, eyeFactor_ * radius_);
    Vec3 up;
    if (m_ViewZdirops != 0)
        up = std::fabs(d.z) > 0.999f ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    else
        up = std::fabs(d.y) > 0.999f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    // The double cross product leaves the part of up that is perpendicular to d. It would be zero
    // for an up parallel to d, which is why another axis is picked above 0.999.
    up_ = Normalised(Vec3Cross(Vec3Cross(d, up), d));
    SetCamera(width_, height_);
}

void Ogl::SetCamera(std::int32_t w, std::int32_t h) {
    R_ = MatIdentity();
    SetupProjection(w, h);
    rotationCentre_ = target_;
    BuildViewMatrices();
}

// h is a divisor and must not be 0. Only P0_ changes here, so BuildViewMatrices has to follow
// before the new size shows in P_.
void Ogl::SetupProjection(std::int32_t w, std::int32_t h) {
    if (bound_) {
        MakeCurrent();
        glViewport(0, 0, w, h);
    }
    viewport_ = {0, 0, w, h};
    width_ = w;
    height_ = h;
    const double aspect = static_cast<double>(w) / h;
    const double n = nearFactor_ * radius_, f = farFactor_ * radius_;
    // In perspective the half-height is given at the near plane, scaled so that it equals radius_
    // at the target: for radius 10, 7.56 at distance 34 grows to 10 at 45. Both projections
    // therefore show the target at the same size.
    const double h0 = Perspektive ? (static_cast<double>(nearFactor_) / eyeFactor_) * radius_ : radius_;
    double l, r, b, t;
    if (aspect >= 1) {
        l = -h0 * aspect, r = h0 * aspect, b = -h0, t = h0;
    } else {
        l = -h0, r = h0, b = -h0 / aspect, t = h0 / aspect;
    }
    P0_ = Perspektive ? MatFrustum(l, r, b, t, n, f) : MatOrtho(l, r, b, t, n, f);
}

// MatMultiply applies its left operand first. M_ turns the model about target_; in P_ the pan
// comes after projection and zoom, so pan_ is in NDC units and zooming does not scale it. Call
// this after any change to the parts, or the inverses go stale.
void Ogl::BuildViewMatrices() {
    M_ = MatMultiply(MatMultiply(MatTranslate(-target_.x, -target_.y, -target_.z), R_),
                     MatTranslate(target_.x, target_.y, target_.z));
    P_ = MatMultiply(MatMultiply(MatMultiply(MatLookAt(eye_, target_, up_), P0_), MatScaling(zoom_, zoom_, 1)),
                     MatTranslate(pan_.x, pan_.y, pan_.z));
    Pinv_ = MatInverse(P_);
    Minv_ = MatInverse(M_);
}

void Ogl::SetTranslate(float X, float Y, float Z) { translation_ = Vec3{X, Y, Z}; }

void Ogl::GetTranslate(float& X, float& Y, float& Z) const {
    X = translation_.x;
    Y = translation_.y;
    Z = translation_.z;
}

void Ogl::GetDonmeMerkez(float& X, float& Y, float& Z) const {
    X = rotationCentre_.x;
    Y = rotationCentre_.y;
    Z = rotationCentre_.z;
}

void Ogl::DonmeMerkAyar(float MerkX, float MerkY, float MerkZ) {
    rotationCentre_ = Vec3{MerkX, MerkY, MerkZ};
    BuildViewMatrices();
    Display(0);
}

void Ogl::MatrixToGL(std::int16_t Flag) {
    if (!bound_) return;
    glMatrixMode(GL_PROJECTION);
    // With Flag 1 the matrix already loaded stays in front of P_. Both ways leave GL_MODELVIEW as
    // the current mode.
    if (Flag == 1) {
        glMultMatrixd(P_.data());
    } else {
        glLoadIdentity();
        glLoadMatrixd(P_.data());
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(M_.data());
}

void Ogl::AsgnMsDwnPnts(float X, float Y) {
    downX_ = X;
    downY_ = Y;
    panAtDown_ = pan_;
    a1AtDown_ = a1_;
    a2AtDown_ = a2_;
    horizontalAxis_ = Vec3Cross(Normalised(Vec3Sub(target_, eye_)), up_);
}

void Ogl::MouseMove(float X, float Y) {
    mouseX_ = X;
    mouseY_ = Y;
}

// One pixel is one degree, measured from the press and not from the last move: 50 pixels right
// from a1AtDown_ = 30 gives 80.
void Ogl::DisplayRotate(float X, float Y) {
    const float a1 = (X - downX_) + a1AtDown_;
    const float a2 = (Y - downY_) + a2AtDown_;
    ApplyRotation(a1, a2, horizontalAxis_);
    Display(0);
}

// Turns the model about target_, then shifts the pan so that rotationCentre_ keeps its place on
// screen. If the turn takes the centre from NDC x 0.2 to 0.5, pan_.x drops by 0.3. The first
// rebuild is needed to measure the new place, the second to apply the shift.
void Ogl::ApplyRotation(float a1, float a2, const Vec3& axis) {
    const Vec3 c0 = ProjectToNdc(rotationCentre_);
    a1_ = a1;
    a2_ = a2;
    if (m_ViewZdirops != 0)
        R_ = MatMultiply(MatRotate(a1, 0, 0, 1), MatRotate(a2, axis.x, axis.y, 0));
    else
        R_ = MatMultiply(MatRotate(a1, 0, 1, 0), MatRotate(a2, axis.x, 0, axis.z));
    BuildViewMatrices();
    const Vec3 c1 = ProjectToNdc(rotationCentre_);
    pan_.x += c0.x - c1.x;
    pan_.y += c0.y - c1.y;
    BuildViewMatrices();
}

// NDC is 2 wide, so 100 pixels in a window of 800 move the pan by 0.25. Window y runs down, hence
// the minus.
void Ogl::PanFromPoints(float downX, float downY, float x, float y) {
    pan_.x = static_cast<float>(panAtDown_.x + (x - downX) * 2.0 / width_);
    pan_.y = static_cast<float>(panAtDown_.y - (y - downY) * 2.0 / height_);
}

void Ogl::DisplayMove(float X, float Y, bool CallDisplay) {
    PanFromPoints(downX_, downY_, X, Y);
    BuildViewMatrices();
    if (CallDisplay) Display(0);
}

// A positive Direction zooms out: 120 gives the factor 1.12, which divides zoom_.
void Ogl::WheelZoom(float Direction) { ZoomAtPoint(1 + Direction * 0.001, mouseX_, mouseY_, true); }

// Keeps the point under (sx, sy) in place. The point is found with the old matrices, its new
// window position becomes the start of a drag, and the drag ends at (sx, sy). With width 800 and
// no pan, factor 0.5 sends x 600 to 800, and the drag brings it back. The recorded press point is
// overwritten.
void Ogl::ZoomAtPoint(double factor, float sx, float sy, bool show) {
    float gx, gy, gz;
    GetOpenGLPointFromScreenPoint(sx, sy, gx, gy, gz);
    zoom_ = zoom_ / factor;
    BuildViewMatrices();
    const Vec3 s2 = GLToWindow(P_, Vec3{gx, gy, gz});
    AsgnMsDwnPnts(s2.x, s2.y);
    DisplayMove(sx, sy, show);
}

// Brings the box's middle to the window's centre, then zooms by the larger ratio so that the whole
// box fits: 200 by 50 in 800 by 400 gives 0.25, four times larger. The corners must differ, since
// the factor is a divisor.
void Ogl::ZoomWin(float VbX1, float VbY1, float VbX2, float VbY2) {
    const float cx = (VbX1 + VbX2) / 2, cy = (VbY1 + VbY2) / 2;
    panAtDown_ = pan_;
    PanFromPoints(cx, cy, width_ / 2.0f, height_ / 2.0f);
    BuildViewMatrices();
    const double rx = std::fabs(VbX1 - VbX2) / static_cast<double>(width_);
    const double ry = std::fabs(VbY1 - VbY2) / static_cast<double>(height_);
    ZoomAtPoint(std::max(rx, ry), width_ / 2.0f, height_ / 2.0f, true);
}

void Ogl::ZoomAll(bool ResetRotate) {
    const double z0 = zoom_;
    const Vec3 p0 = pan_;
    double s1 = a1_, s2 = a2_;
    double e1 = 0, e2 = 0;
    while (s1 < 0) s1 += 360;
    while (s1 > 360) s1 -= 360;
    while (s2 < 0) s2 += 360;
    while (s2 > 360) s2 -= 360;
    auto shortWay = [](double& s, double& e) {
        // Adds 360 to the smaller angle when the two lie over 180 apart: from 300 to 0 becomes 300
        // to 360, a turn of 60.
        if (std::fabs(s - e) > 180) (s < e ? s : e) += 360;
    };
    shortWay(s1, e1);
    shortWay(s2, e2);
    // Copied because a handler run by PumpEvents may record a new press during the animation.
    const Vec3 axis = horizontalAxis_;
    const double start = Clock();
    double s = 0;
    do {
        s = std::clamp((Clock() - start) / 0.6, 0.0, 1.0);
        zoom_ = s * 1.0 + (1 - s) * z0;
        pan_ = Vec3{static_cast<float>((1 - s) * p0.x), static_cast<float>((1 - s) * p0.y),
                    static_cast<float>((1 - s) * p0.z)};
        BuildViewMatrices();
        if (ResetRotate)
            ApplyRotation(static_cast<float>(s * e1 + (1 - s) * s1), static_cast<float>(s * e2 + (1 - s) * s2), axis);
        Display(0);
        if (PumpEvents) PumpEvents();
    } while (s != 1.0);
}

void Ogl::SetPerspective(bool Persp) {
    const OglMatrix p1 = P_, m1 = M_;
    Perspektive = Persp;
    SetupProjection(width_, height_);
    BuildViewMatrices();
    const OglMatrix p2 = P_, m2 = M_;
    const double start = Clock();
    double s = 0;
    do {
        const double t = std::clamp(Clock() - start, 0.0, 1.0);
        s = Persp ? t * t : std::sqrt(std::sqrt(t));
        P_ = MatAdd(MatTimesScalar(p1, 1 - s), MatTimesScalar(p2, s));
        M_ = MatAdd(MatTimesScalar(m1, 1 - s), MatTimesScalar(m2, s));
        Pinv_ = MatInverse(P_);
        Minv_ = MatInverse(M_);
        Display(0);
        if (PumpEvents) PumpEvents();
    } while (s != 1.0);
}

}  // namespace common
