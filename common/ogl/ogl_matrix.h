#pragma once
// The 4x4 matrices of the OpenGL viewport, in double precision and in
// OpenGL's column-major order: element 4c + r holds row r, column c, so
// elements 12, 13 and 14 hold a translation and the array goes to
// glLoadMatrixd and glMultMatrixd as it is.
//
// MatMultiply(A, B) is the transform that applies A first and B second.

#include <array>

#include "common/helpers/vec_types.h"

namespace common {

struct OglMatrix {
    std::array<double, 16> m{};
    double& operator[](int i) { return m[static_cast<std::size_t>(i)]; }
    double operator[](int i) const { return m[static_cast<std::size_t>(i)]; }
    const double* data() const { return m.data(); }
};

// A homogeneous point or direction (x, y, z, w).
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Point2D {
    float x = 0, y = 0;
};

OglMatrix MatIdentity();
// Element 4i + j = sum over k of A[4i + k] B[4k + j]: A first, then B.
OglMatrix MatMultiply(const OglMatrix& a, const OglMatrix& b);
OglMatrix MatTimesScalar(const OglMatrix& a, double s);
OglMatrix MatAdd(const OglMatrix& a, const OglMatrix& b);
// A v, each component summed in long double and stored as a float.
Vec4 MatTransform(const OglMatrix& a, const Vec4& v);
// The general inverse (adjugate over determinant). A singular matrix gives
// non-finite elements; the viewport never builds one.
OglMatrix MatInverse(const OglMatrix& a);
std::array<double, 16> MatToArray(const OglMatrix& a);
// The matrices that gluLookAt, glOrtho, glFrustum, glTranslated, glRotated
// (angle in degrees, anticlockwise looking down the axis towards the origin)
// and glScaled define.
OglMatrix MatLookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
OglMatrix MatOrtho(double left, double right, double bottom, double top, double nearZ, double farZ);
OglMatrix MatFrustum(double left, double right, double bottom, double top, double nearZ, double farZ);
OglMatrix MatTranslate(double x, double y, double z);
OglMatrix MatRotate(double angleDeg, double ax, double ay, double az);
OglMatrix MatScaling(double sx, double sy, double sz);

// Direction angle of (x, y) in radians: pi/2 for x = 0 and y > 0, -pi/2 for
// x = 0 otherwise; 0 or pi on the x axis; else 0 to 2 pi.
double Angle2D(float x, float y);
Point2D MakePoint2D(float x, float y);
// (cos a, sin a) as floats.
Point2D CosSinPair(float angleRad);

}  // namespace common
