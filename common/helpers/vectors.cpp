/*
 * Provides the vector, plane and polygon arithmetic for geometry kept in 32-bit floats. Most
 * functions are pure: they compute in double and round to float on return, and the larger ones are
 * built from the small vector operations. Shared state enters at two points, the light position
 * read for face shading and the quad table that collects shifted corners. Zero-length input is
 * mostly absorbed by dividing by 1, so degenerate directions come out as zero vectors and callers
 * have to expect them.
 */
#include "common/helpers/vectors.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "platform/rt/errors.h"

namespace common {

VectorState Vectors;

namespace {

float F(double v) { return static_cast<float>(v); }
// Widening one operand makes the whole expression run in double, so rounding to float happens
// once, at the end.
double D(float v) { return static_cast<double>(v); }

// Length of a float vector, kept in double.
double LengthD(double x, double y, double z = 0) { return std::sqrt(y * y + x * x + z * z); }

}  // namespace

// ---- 3D vectors ----

Vec3 Vec3Make(double x, double y, double z) { return {F(x), F(y), F(z)}; }

Vec3 Vec3Add(const Vec3& a, const Vec3& b) {
    return {F(D(a.x) + b.x), F(D(a.y) + b.y), F(D(a.z) + b.z)};
}

Vec3 Vec3Sub(const Vec3& a, const Vec3& b) {
    return {F(D(a.x) - b.x), F(D(a.y) - b.y), F(D(a.z) - b.z)};
}

Vec3 Vec3Negate(const Vec3& a) { return {-a.x, -a.y, -a.z}; }

Vec3 Vec3Scale(const Vec3& v, double s) { return {F(v.x * s), F(v.y * s), F(v.z * s)}; }

// A zero divisor is replaced by 1 in the caller's variable too, not just for this division.
Vec3 Vec3DivScalar(const Vec3& v, float& s) {
    if (s == 0) s = 1;
    return {F(v.x / D(s)), F(v.y / D(s)), F(v.z / D(s))};
}

float Vec3Dot(const Vec3& a, const Vec3& b) {
    return F(D(a.y) * b.y + D(a.x) * b.x + D(a.z) * b.z);
}

Vec3 Vec3Cross(const Vec3& a, const Vec3& b) {
    return {F(D(a.y) * b.z - D(a.z) * b.y), F(D(a.z) * b.x - D(a.x) * b.z), F(D(a.x) * b.y - D(a.y) * b.x)};
}

float Vec3Length(const Vec3& v) { return F(std::sqrt(D(v.x) * v.x + D(v.y) * v.y + D(v.z) * v.z)); }

float Vec3Distance(const Vec3& a, const Vec3& b) {
    return F(LengthD(D(a.x) - b.x, D(a.y) - b.y, D(a.z) - b.z));
}

void Vec3Normalize(Vec3& v) {
    float l = Vec3Length(v);
    // A zero vector stays zero instead of turning into NaN; Vec3UnitCross of parallel vectors
    // therefore returns (0, 0, 0).
    if (l == 0) l = 1;
    v.z = F(v.z / D(l));
    v.x = F(v.x / D(l));
    v.y = F(v.y / D(l));
}

Vec3 Vec3UnitCross(const Vec3& a, const Vec3& b) {
    Vec3 c = Vec3Cross(a, b);
    Vec3Normalize(c);
    return c;
}

Vec3 Vec3UnitDirection(const Vec3& a, const Vec3& b) {
    Vec3 c = Vec3Sub(a, b);
    Vec3Normalize(c);
    return c;
}

Vec3 Vec3UnitNegXY(const Vec3& v) {
    Vec3 w{-v.x, -v.y, v.z};
    Vec3Normalize(w);
    return w;
}

Vec3 Vec3SwapYZ(const Vec3& v) { return {v.x, v.z, v.y}; }

Vec3 Vec3AddScaled(const Vec3& p, const Vec3& d, double t) {
    return {F(p.x + t * d.x), F(p.y + t * d.y), F(p.z + t * d.z)};
}

Vec3 OffsetXYZ(const Vec3& p, const Vec2& dir, double dist, double dz) {
    return {F(p.x + dir.x * dist), F(p.y + dir.y * dist), F(p.z + dz)};
}

// Splits p into a part along the axis and a part across it, and turns only the latter,
// right-handed about an axis through the origin. For p = (1, 0, 5), the z axis and a quarter turn,
// c is (1, 0, 0) and b is (0, 1, 0), giving (0, 1, 5). A point on the axis has zero b and c and
// comes back unchanged.
Vec3 Vec3RotateAboutAxis(const Vec3& p, const Vec3& axis, double angle) {
    Vec3 a = axis;
    Vec3Normalize(a);
    Vec3 b = Vec3Cross(a, p);
    Vec3Normalize(b);
    const Vec3 c = Vec3Cross(b, a);
    const float s = Vec3Dot(p, c);
    const float c0 = Vec3Dot(a, p);
    return Vec3Add(Vec3Add(Vec3Scale(c, std::cos(angle) * s), Vec3Scale(b, std::sin(angle) * s)),
                   Vec3Scale(a, c0));
}

// ---- Planes, lines and faces ----

Plane MakePlane(const Vec3& n, double d) { return {n, F(d)}; }

Plane PlaneFromNormalPoint(const Vec3& n, const Vec3& p) { return {n, -Vec3Dot(n, p)}; }

bool LinePlaneParam(const Plane& plane, const Vec3& q, const Vec3& dir, float& t) {
    const float den = Vec3Dot(dir, plane.n);
    // The limit applies to the raw dot product, so the lengths of dir and of the plane normal
    // influence what counts as parallel.
    if (std::fabs(den) < 0.0001f) {
        t = 1e30f;
        return false;
    }
    // The parameter counts in lengths of dir: for the plane z = 5, a start at the origin and dir
    // (0, 0, 2), t is 2.5.
    t = F(-(D(Vec3Dot(plane.n, q)) + plane.d) / den);
    return true;
}

bool LinePlaneIntersect(const Plane& plane, const Vec3& q, const Vec3& dir, Vec3& out) {
    float t = 0;
    // When the line is parallel to the plane, out keeps its previous value.
    if (!LinePlaneParam(plane, q, dir, t)) return false;
    out = Vec3AddScaled(q, dir, t);
    return true;
}

std::vector<Vec3> ProjectPolygonOnPlane(const std::vector<Vec3>& pts, const Vec3& dir, const Plane& plane) {
    std::vector<Vec3> result(pts.size());
    // Whether dir is parallel depends on dir and the plane alone, so in that case all results stay
    // at (0, 0, 0).
    for (std::size_t i = pts.size(); i-- > 0;) LinePlaneIntersect(plane, pts[i], dir, result[i]);
    return result;
}

namespace {
// The normal points to the side from which the three points appear counter-clockwise; points on
// one line give a zero normal.
Vec3 FaceNormal(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                double z3) {
    const Vec3 p1 = Vec3Make(x1, y1, z1);
    Vec3 n = Vec3Cross(Vec3Sub(Vec3Make(x2, y2, z2), p1), Vec3Sub(Vec3Make(x3, y3, z3), p1));
    Vec3Normalize(n);
    return n;
}
}  // namespace

float FaceLightFactor(double x1, double y1, double z1, double x2, double y2, double z2,
                      double x3, double y3, double z3) {
    const Vec3 n = FaceNormal(x1, y1, z1, x2, y2, z2, x3, y3, z3);
    Vec3 e = Vec3Sub(Vectors.LightPoint, Vec3Make(x1, y1, z1));
    Vec3Normalize(e);
    // The absolute value lights both sides of a face alike, so corner order does not matter: 1
    // when the light stands square above the first corner, 0 when it lies in the face's plane.
    return std::fabs(Vec3Dot(n, e));
}

void SetNormal3P(double x1, double y1, double z1, double x2, double y2, double z2,
                 double x3, double y3, double z3, float& nx, float& ny, float& nz) {
    const Vec3 n = FaceNormal(x1, y1, z1, x2, y2, z2, x3, y3, z3);
    nx = n.x;
    ny = n.y;
    nz = n.z;
}

void AddPolyQuad(double c1, double c2, double c3, double c4, double c5, double c6,
                 double c7, double c8, double c9, double c10, double c11, double c12) {
    auto& table = Vectors.PolyQuadTable;
    // A full table is reported before anything changes, so the quads already
    // collected stay valid.
    if (Vectors.PolyQuadCount >= table.UBound()) rt::Raise(rt::ErrSubscript);
    const double c[12] = {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12};
    // Row 0 is not a quad; its first three elements hold the x, y, z shift added to the corners.
    const std::array<float, 15>& offset = table[0];
    Vectors.PolyQuadCount += 1;
    std::array<float, 15>& entry = table[Vectors.PolyQuadCount];
    // Coordinates fill elements 3 to 14, leaving 0 to 2 of the row untouched. For k = 5, the
    // second corner's y gets offset[1] and lands in element 7.
    for (int k = 1; k <= 12; ++k) entry[k + 2] = F(c[k - 1] + offset[(k - 1) % 3]);
}

double PointSegmentDistance3D(const Vec3& a, const Vec3& b, const Vec3& p, Vec3& foot,
                              std::int32_t& flag) {
    flag = 0;
    const Vec3 d = Vec3Sub(b, a);
    // Equal end points would make the division below 0 / 0.
    if (d == Vec3{}) {
        foot = a;
        const Vec3 v = Vec3Sub(p, a);
        return LengthD(v.x, v.y, v.z);
    }
    const Vec3 pa = Vec3Sub(p, a);
    const double num = D(pa.y) * d.y + D(pa.x) * d.x + D(pa.z) * d.z;
    const double den = D(d.y) * d.y + D(d.x) * d.x + D(d.z) * d.z;
    // From a = (0, 0, 0) to b = (10, 0, 0), the point (12, 3, 0) gives t = 1.2, so the foot
    // becomes b, the distance 3.61 and the flag stays 0.
    const float t = F(num / den);
    if (t < 0) {
        foot = a;
    } else if (t > 1) {
        foot = b;
    } else {
        flag = 1;
        foot = Vec3AddScaled(a, d, t);
    }
    const Vec3 v = Vec3Sub(p, foot);
    return LengthD(v.x, v.y, v.z);
}

float ArcSin(double x) {
    const double pi = 4 * std::atan(1.0);
    // A cosine that rounding pushed past +-1 is taken as +-1.
    if (x >= 1) return F(pi / 2);
    if (x <= -1) return F(-pi / 2);
    return F(std::atan(x / std::sqrt(1 - x * x)));
}

// ---- A 2D section outline in space ----

std::vector<Vec3> Profile2DTo3D(const std::vector<Vec2>& pts, const Vec3& origin, const Vec3& ax1,
                                const Vec3& ax2) {
    std::vector<Vec3> result(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        result[i] = Vec3Add(Vec3Add(Vec3Scale(ax1, pts[i].x), Vec3Scale(ax2, pts[i].y)), origin);
    }
    return result;
}

// Profile x runs along s and y along r x s. Only the second axis is normalized, so the length of s
// scales the profile's x.
std::vector<Vec3> ProfileToPlane(const std::vector<Vec2>& pts, const Vec3& origin, const Vec3& r,
                                 const Vec3& s) {
    Vec3 ax2 = Vec3Cross(r, s);
    Vec3Normalize(ax2);
    return Profile2DTo3D(pts, origin, s, ax2);
}

std::vector<Vec3> PlaceProfileAlong(const std::vector<Vec2>& pts, const Vec3& origin, const Vec3& dir) {
    Vec3 ax1{1, 0, 0};
    // Expects a unit direction. Close to vertical the cross product with z would vanish, so the x
    // axis stands in. For dir = (1, 0, 0), profile x runs along -y and profile y along -z.
    if (std::fabs(dir.z) <= 0.999) {
        ax1 = Vec3Cross(dir, Vec3{0, 0, 1});
        Vec3Normalize(ax1);
    }
    const Vec3 ax2 = Vec3Cross(dir, ax1);
    return Profile2DTo3D(pts, origin, ax1, ax2);
}

// ---- 2D vectors and points ----

Vec2 Vec2Add(const Vec2& a, const Vec2& b) { return {F(D(a.x) + b.x), F(D(a.y) + b.y)}; }
Vec2 Vec2Sub(const Vec2& a, const Vec2& b) { return {F(D(a.x) - b.x), F(D(a.y) - b.y)}; }
Vec2 Vec2Negate(const Vec2& a) { return {-a.x, -a.y}; }
Vec2 Vec2Perp(const Vec2& a) { return {-a.y, a.x}; }
float Vec2Dot(const Vec2& a, const Vec2& b) { return F(D(a.y) * b.y + D(a.x) * b.x); }
float Vec2Length(const Vec2& a) { return F(LengthD(a.x, a.y)); }
float Vec2Distance(const Vec2& a, const Vec2& b) { return F(LengthD(D(a.x) - b.x, D(a.y) - b.y)); }

Vec2 Vec2Unit(const Vec2& a) {
    float l = Vec2Length(a);
    if (l == 0) l = 1;
    return {F(a.x / D(l)), F(a.y / D(l))};
}

Vec2 Vec2UnitDirection(const Vec2& a, const Vec2& b) { return Vec2Unit(Vec2Sub(a, b)); }

Vec2 Vec2AddScaled(const Vec2& p, const Vec2& d, double t) { return {F(p.x + t * d.x), F(p.y + t * d.y)}; }

void Vec2Swap(Vec2& a, Vec2& b) { std::swap(a, b); }

double PointLineFoot2D(const Vec2& a, const Vec2& b, const Vec2& p, Vec2& foot, Vec2& normal,
                       double mode, std::int32_t& flag) {
    flag = 0;
    const Vec2 d = Vec2Sub(b, a);
    if (d == Vec2{}) {
        foot = a;
        return LengthD(D(p.x) - a.x, D(p.y) - a.y);
    }
    const Vec2 pa = Vec2Sub(p, a);
    const float t = F((D(pa.y) * d.y + D(pa.x) * d.x) / (D(d.y) * d.y + D(d.x) * d.x));
    foot = Vec2AddScaled(a, d, t);
    // The tolerance is a fraction of the segment's length. Beyond it, mode 1 pulls the foot back
    // to the end point; other modes leave it on the extended line, with the flag at 0 either way.
    if (t < -0.001) {
        if (mode == 1) foot = a;
    } else if (t > 1.001) {
        if (mode == 1) foot = b;
    } else {
        flag = 1;
    }
    // Points from p to the foot, so a point on the line gets a zero normal and distance 0.
    const Vec2 v = Vec2Sub(foot, p);
    normal = Vec2Unit(v);
    return Vec2Dot(v, normal);
}

std::int32_t PointOnSegmentCode2D(const Vec2& p, const Vec2& a, const Vec2& b) {
    const double ly = D(a.y) - b.y, lx = D(a.x) - b.x;
    const double l2 = ly * ly + lx * lx;
    if (l2 <= 0) return 0;
    const double l = std::sqrt(l2);
    // Twice the triangle's area divided by the base gives the distance from the line.
    const double h = std::fabs(ly * p.x + (D(b.y) - p.y) * a.x + (D(p.y) - a.y) * b.x) / l;
    const float da = Hypot(D(p.x) - a.x, D(p.y) - a.y);
    const float db = Hypot(D(p.x) - b.x, D(p.y) - b.y);
    // The ends are tested first, so a point near an end reports 2 or 3 and not 1.
    if (da < 0.01) return 2;
    if (db < 0.01) return 3;
    const double m = std::max(da, db);
    // By Pythagoras, s is how far the foot lies from the farther end. With ends at 0 and 10 and p
    // at 12 on the line, s is 12, so p is outside.
    double s = m * m - h * h;
    if (s > 0) s = std::sqrt(s);
    return (s < l && h < 0.01) ? 1 : 0;
}

// Returns 0 outside, 1 inside, 10 + k on vertex k and 100 + k on edge k, which runs from vertex k
// to the next. Otherwise it pairs the crossings of the horizontal line through p. Vertices count
// from 1, so poly needs n + 1 elements.
std::int32_t PointInPolygonCode(const Vec2& p, std::int32_t n, const std::vector<Vec2>& poly,
                                std::int32_t& mask) {
    mask = 0;
    if (n > 0 && static_cast<std::size_t>(n) >= poly.size()) rt::Raise(rt::ErrSubscript);
    auto bit = [](std::int32_t k) { return static_cast<std::int32_t>(1) << k; };
    // Crossings from index 1; at least 200 places, all 0 at the start. The
    // list grows past 200 when more edges cross the ray.
    std::vector<double> c(202, 0.0);
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const Vec2& i = poly[k];
        const Vec2& j = poly[k == n ? 1 : k + 1];
        // Near-level edges are left out because the crossing below divides by their height.
        if (std::fabs(D(i.y) - j.y) < 0.01) continue;
        if (p.y > i.y && p.y > j.y) continue;
        if (p.y < i.y && p.y < j.y) continue;
        const double l = LengthD(D(j.x) - i.x, D(j.y) - i.y);
        const double x = i.x + (D(j.x) - i.x) * (D(p.y) - i.y) / (D(j.y) - i.y);
        const double d1 = LengthD(x - i.x, D(p.y) - i.y);
        const double d2 = LengthD(x - j.x, D(p.y) - j.y);
        if (d1 + d2 - l > 0.001) continue;
        const double da = LengthD(D(p.x) - i.x, D(p.y) - i.y);
        const double db = LengthD(D(p.x) - j.x, D(p.y) - j.y);
        if (da < 0.00001) {
            const std::int32_t q = k == 1 ? n : k - 1;
            // The mask names the two edges meeting at the vertex: vertex 3 sets bits 2 and 3,
            // giving 12.
            if (k < 24 && q < 24) mask = bit(q) + bit(k);
            return 10 + k;
        }
        if (db < 0.00001) {
            const std::int32_t e = k == n ? 1 : k + 1;
            if (e < 24 && k < 24) mask = bit(e) + bit(k);
            return 10 + e;
        }
        if (da + db - l < 0.000001) {
            if (k < 24) mask = bit(k);
            return 100 + k;
        }
        ++m;
        // Keeps one spare place after the last crossing, since the pairing loop reads c[a + 1]
        // even when m is odd.
        if (static_cast<std::size_t>(m) + 1 >= c.size()) c.resize(m + 2, 0.0);
        c[m] = x;
    }
    if (m <= 1) return 0;
    std::int32_t removed = 0;
    for (std::int32_t a = 1; a <= m - 1; ++a) {
        for (std::int32_t b = a + 1; b <= m; ++b) {
            if (std::fabs(c[a] - c[b]) < 0.0000001) {
                // A line through a vertex meets both its edges at the same x. The large value
                // sorts the repeat to the end, where the shorter m cuts it off: 5, 2, 5 becomes 2,
                // 5.
                c[b] = 1000000;
                ++removed;
            } else if (c[a] > c[b]) {
                std::swap(c[a], c[b]);
            }
        }
    }
    m -= removed;
    std::int32_t inside = 0;
    for (std::int32_t a = 1; a <= m; a += 2) {
        if (c[a + 1] - c[a] > 0.001 && c[a] <= p.x && p.x <= c[a + 1]) inside = 1;
    }
    return inside;
}

}  // namespace common
