#include "common/ogl/ogl_matrix.h"

#include <cmath>
#include <numbers>

#include "common/helpers/vectors.h"

namespace common {

namespace {
inline double& At(OglMatrix& a, int row, int col) { return a[4 * col + row]; }
}  // namespace

OglMatrix MatIdentity() {
    OglMatrix r;
    r[0] = r[5] = r[10] = r[15] = 1;
    return r;
}

OglMatrix MatMultiply(const OglMatrix& a, const OglMatrix& b) {
    OglMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[4 * i + k] * b[4 * k + j];
            r[4 * i + j] = s;
        }
    return r;
}

OglMatrix MatTimesScalar(const OglMatrix& a, double s) {
    OglMatrix r;
    for (int i = 0; i < 16; ++i) r[i] = a[i] * s;
    return r;
}

OglMatrix MatAdd(const OglMatrix& a, const OglMatrix& b) {
    OglMatrix r;
    for (int i = 0; i < 16; ++i) r[i] = a[i] + b[i];
    return r;
}

Vec4 MatTransform(const OglMatrix& a, const Vec4& v) {
    const long double in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        long double s = 0;
        for (int c = 0; c < 4; ++c) s += static_cast<long double>(a[4 * c + row]) * in[c];
        out[row] = static_cast<float>(s);
    }
    return Vec4{out[0], out[1], out[2], out[3]};
}

OglMatrix MatInverse(const OglMatrix& a) {
    const auto& m = a.m;
    OglMatrix inv;
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    for (int i = 0; i < 16; ++i) inv[i] /= det;
    return inv;
}

std::array<double, 16> MatToArray(const OglMatrix& a) { return a.m; }

OglMatrix MatLookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    Vec3 z = Vec3Sub(eye, target);
    Vec3Normalize(z);
    Vec3 x = Vec3Cross(up, z);
    Vec3Normalize(x);
    const Vec3 y = Vec3Cross(z, x);
    OglMatrix r = MatIdentity();
    const Vec3* rows[3] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        const Vec3& v = *rows[i];
        At(r, i, 0) = v.x;
        At(r, i, 1) = v.y;
        At(r, i, 2) = v.z;
        At(r, i, 3) = -(static_cast<double>(v.x) * eye.x + static_cast<double>(v.y) * eye.y +
                        static_cast<double>(v.z) * eye.z);
    }
    return r;
}

OglMatrix MatOrtho(double l, double r, double b, double t, double n, double f) {
    OglMatrix m = MatIdentity();
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    return m;
}

OglMatrix MatFrustum(double l, double r, double b, double t, double n, double f) {
    OglMatrix m;
    m[0] = 2 * n / (r - l);
    m[5] = 2 * n / (t - b);
    m[8] = (r + l) / (r - l);
    m[9] = (t + b) / (t - b);
    m[10] = -(f + n) / (f - n);
    m[11] = -1;
    m[14] = -2 * f * n / (f - n);
    return m;
}

OglMatrix MatTranslate(double x, double y, double z) {
    OglMatrix m = MatIdentity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

OglMatrix MatRotate(double angleDeg, double ax, double ay, double az) {
    const double a = angleDeg * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    Vec3 u = Vec3Make(ax, ay, az);
    Vec3Normalize(u);
    const double x = u.x, y = u.y, z = u.z;
    OglMatrix m = MatIdentity();
    At(m, 0, 0) = x * x * (1 - c) + c;
    At(m, 0, 1) = x * y * (1 - c) - z * s;
    At(m, 0, 2) = x * z * (1 - c) + y * s;
    At(m, 1, 0) = y * x * (1 - c) + z * s;
    At(m, 1, 1) = y * y * (1 - c) + c;
    At(m, 1, 2) = y * z * (1 - c) - x * s;
    At(m, 2, 0) = x * z * (1 - c) - y * s;
    At(m, 2, 1) = y * z * (1 - c) + x * s;
    At(m, 2, 2) = z * z * (1 - c) + c;
    return m;
}

OglMatrix MatScaling(double sx, double sy, double sz) {
    OglMatrix m = MatIdentity();
    m[0] = sx;
    m[5] = sy;
    m[10] = sz;
    return m;
}

double Angle2D(float x, float y) {
    constexpr double pi = std::numbers::pi;
    if (x == 0) return y > 0 ? pi / 2 : -pi / 2;
    if (y == 0) return x > 0 ? 0.0 : pi;
    const double a = std::atan(static_cast<double>(y) / x);
    if (x < 0) return a + pi;
    if (y < 0) return a + 2 * pi;
    return a;
}

Point2D MakePoint2D(float x, float y) { return Point2D{x, y}; }

Point2D CosSinPair(float angleRad) {
    return Point2D{static_cast<float>(std::cos(angleRad)), static_cast<float>(std::sin(angleRad))};
}

}  // namespace common
