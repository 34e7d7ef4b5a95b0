// Conversions between window, OpenGL and model co-ordinates, worked with the
// viewport's own matrices and their inverses.

#include <GL/gl.h>

#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"

namespace common {

namespace {
// Carries points between three spaces: M_ takes model to OpenGL co-ordinates, P_ takes those to
// NDC, and the viewport size takes NDC to window pixels with y running down. The way back uses
// Minv_ and Pinv_, so results are right only while these match M_ and P_. A pixel fixes only a
// line, so the screen-to-model methods cut that line with a plane.
Vec3 Normalised(Vec3 v) {
    Vec3Normalize(v);
    return v;
}
Vec3 Xyz(const Vec4& v) { return Vec3{v.x, v.y, v.z}; }
}  // namespace

// Takes a model point, unlike GLToWindow, which expects one that M_ has already moved.
Vec3 Ogl::ProjectToNdc(const Vec3& p) const {
    const Vec4 v = MatTransform(P_, MatTransform(M_, Vec4{p.x, p.y, p.z, 1}));
    return Vec3{v.x / v.w, v.y / v.w, v.z / v.w};
}

// In a window of 800 by 600, NDC (0.5, 0.5) becomes (600, 150), and depth is mapped to 0..1. A w
// of 0 gives all zeros, which also reads as the top-left corner.
Vec3 Ogl::GLToWindow(const OglMatrix& p, const Vec3& pt) const {
    const Vec4 v = MatTransform(p, Vec4{pt.x, pt.y, pt.z, 1});
    if (v.w == 0) return Vec3{};
    const double nx = v.x / v.w, ny = v.y / v.w, nz = v.z / v.w;
    return Vec3{static_cast<float>((nx + 1) * width_ / 2 + viewport_[0]),
                static_cast<float>((1 - ny) / 2 * height_ - viewport_[1]), static_cast<float>((nz + 1) / 2)};
}

Vec3 Ogl::WindowToGL(const OglMatrix& p, float x, float y, float depth) const {
    const Vec4 n{static_cast<float>((x - viewport_[0]) * 2.0 / width_ - 1),
                 static_cast<float>((height_ - y - viewport_[1]) * 2.0 / height_ - 1),
                 static_cast<float>(depth * 2.0 - 1), 1};
    // The stored inverse saves the work for the usual case; any other matrix is inverted on the
    // spot.
    const Vec4 v = MatTransform(p.m == P_.m ? Pinv_ : MatInverse(p), n);
    if (v.w == 0) return Vec3{};
    return Vec3{v.x / v.w, v.y / v.w, v.z / v.w};
}

void Ogl::EyeOnOgl(float& EyePosX, float& EyePosY, float& EyePosZ) const {
    EyePosX = eye_.x;
    EyePosY = eye_.y;
    EyePosZ = eye_.z;
}

void Ogl::Eye2Model(float& ModelX, float& ModelY, float& ModelZ) const {
    OpenGL2Model(eye_.x, eye_.y, eye_.z, ModelX, ModelY, ModelZ);
}

void Ogl::Eye2ModOnModel(float& X, float& Y, float& Z) const {
    const Vec3 d = Vec3Sub(target_, eye_);
    // A w of 0 keeps the translation in Minv_ out of a direction.
    const Vec3 v = Normalised(Xyz(MatTransform(Minv_, Vec4{d.x, d.y, d.z, 0})));
    X = v.x;
    Y = v.y;
    Z = v.z;
}

// No division by w is needed, because M_ consists of rotation and translation and leaves w at 1.
void Ogl::OpenGL2Model(float OglX, float OglY, float OglZ, float& ModelX, float& ModelY, float& ModelZ) const {
    const Vec4 v = MatTransform(Minv_, Vec4{OglX, OglY, OglZ, 1});
    ModelX = v.x;
    ModelY = v.y;
    ModelZ = v.z;
}

void Ogl::Model2OpenGL(float ModelX, float ModelY, float ModelZ, float& OglX, float& OglY, float& OglZ) const {
    const Vec4 v = MatTransform(M_, Vec4{ModelX, ModelY, ModelZ, 1});
    OglX = v.x;
    OglY = v.y;
    OglZ = v.z;
}

// Cuts the line of sight with a plane facing the viewer. In parallel projection the line starts at
// the pixel's near-plane point and follows the view direction; in perspective it runs from the eye
// through that point. A miss yields zeros.
void Ogl::GetOpenGLPointFromScreenPoint(float X, float Y, float& OglX, float& OglY, float& OglZ) const {
    const Vec3 p = WindowToGL(P_, X, Y, 0);
    const Vec3 d = Normalised(Vec3Sub(target_, eye_));
    const Plane plane = MakePlane(d, 0);
    Vec3 start = p, dir = d;
    if (Perspektive) {
        start = eye_;
        dir = Normalised(Vec3Sub(p, eye_));
    }
    Vec3 out{};
    if (!LinePlaneIntersect(plane, start, dir, out)) out = Vec3{};
    OglX = out.x;
    OglY = out.y;
    OglZ = out.z;
}

void Ogl::VB2Model(float Vbx, float Vby, float& ModelX, float& ModelY, float& ModelZ) const {
    float x, y, z;
    GetOpenGLPointFromScreenPoint(Vbx, Vby, x, y, z);
    OpenGL2Model(x, y, z, ModelX, ModelY, ModelZ);
}

void Ogl::Model2VB(float ModelX, float ModelY, float ModelZ, float& Vbx, float& Vby, float& Debth) const {
    float x, y, z;
    Model2OpenGL(ModelX, ModelY, ModelZ, x, y, z);
    const Vec3 w = GLToWindow(P_, Vec3{x, y, z});
    Vbx = w.x;
    Vby = w.y;
    Debth = w.z;
}

// The first point is the eye and the second lies under the mouse, both in model co-ordinates. In
// perspective they span the line of sight through that pixel.
void Ogl::Mouse2Model(float X, float Y, float& X1, float& Y1, float& Z1, float& X2, float& Y2, float& Z2) const {
    const Vec4 e = MatTransform(Minv_, Vec4{eye_.x, eye_.y, eye_.z, 1});
    X1 = e.x;
    Y1 = e.y;
    Z1 = e.z;
    VB2Model(X, Y, X2, Y2, Z2);
}

// The plane's point and normal are model co-ordinates, so the line of sight is brought there too.
// On a miss the outputs are zeros, which could also be a real point, so test the return value.
bool Ogl::MouseOnPlane(float MouseX, float MouseY, float PlaneX, float PlaneY, float PlaneZ, float PlaneNorX,
                       float PlaneNorY, float PlaneNorZ, float& KesimX, float& KesimY, float& KesimZ) const {
    Vec3 m, e, dir;
    VB2Model(MouseX, MouseY, m.x, m.y, m.z);
    Eye2Model(e.x, e.y, e.z);
    if (Perspektive)
        dir = Normalised(Vec3Sub(m, e));
    else
        Eye2ModOnModel(dir.x, dir.y, dir.z);
    const Plane plane = PlaneFromNormalPoint(Vec3{PlaneNorX, PlaneNorY, PlaneNorZ}, Vec3{PlaneX, PlaneY, PlaneZ});
    Vec3 out{};
    const bool hit = LinePlaneIntersect(plane, m, dir, out);
    if (!hit) out = Vec3{};
    KesimX = out.x;
    KesimY = out.y;
    KesimZ = out.z;
    return hit;
}

}  // namespace common
