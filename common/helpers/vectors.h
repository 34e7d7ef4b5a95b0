#pragma once
// Vector and plane maths: 3D and 2D vectors, planes and lines, face normals
// and light, the quad table, point-segment and point-polygon tests, and the
// placing of a 2D section outline in space.
//
// Results are 32-bit floats unless said otherwise; each formula is worked in
// double precision and rounded once when stored. Angles are in radians.
// Point lists run from index 0; the operations that make a new list give it
// the same indexes as their input.

#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"
#include "common/helpers/vectors_state.h"

namespace common {

// ---- 3D vectors ----
Vec3 Vec3Make(double x, double y, double z);
Vec3 Vec3Add(const Vec3& a, const Vec3& b);
Vec3 Vec3Sub(const Vec3& a, const Vec3& b);
Vec3 Vec3Negate(const Vec3& a);
Vec3 Vec3Scale(const Vec3& v, double s);
// Each component divided by s; a caller's s of 0 is set to 1 first.
Vec3 Vec3DivScalar(const Vec3& v, float& s);
float Vec3Dot(const Vec3& a, const Vec3& b);
Vec3 Vec3Cross(const Vec3& a, const Vec3& b);
float Vec3Length(const Vec3& v);
float Vec3Distance(const Vec3& a, const Vec3& b);
// v made unit length in place; a zero vector stays zero.
void Vec3Normalize(Vec3& v);
// a x b, a - b, (-v.x, -v.y, v.z) made unit length (zero stays zero).
Vec3 Vec3UnitCross(const Vec3& a, const Vec3& b);
Vec3 Vec3UnitDirection(const Vec3& a, const Vec3& b);
Vec3 Vec3UnitNegXY(const Vec3& v);
Vec3 Vec3SwapYZ(const Vec3& v);
// p + t d.
Vec3 Vec3AddScaled(const Vec3& p, const Vec3& d, double t);
// (p.x + dir.x dist, p.y + dir.y dist, p.z + dz).
Vec3 OffsetXYZ(const Vec3& p, const Vec2& dir, double dist, double dz);
// p turned right-handed about the axis through the origin.
Vec3 Vec3RotateAboutAxis(const Vec3& p, const Vec3& axis, double angle);

// ---- Planes, lines and faces ----
Plane MakePlane(const Vec3& n, double d);
Plane PlaneFromNormalPoint(const Vec3& n, const Vec3& p);
// Parameter t of the crossing of the line q + t dir with the plane; false
// (and t = 1e30) when the line is parallel to it (|dir . n| < 0.0001).
bool LinePlaneParam(const Plane& plane, const Vec3& q, const Vec3& dir, float& t);
// The crossing point; out is left alone when the line is parallel.
bool LinePlaneIntersect(const Plane& plane, const Vec3& q, const Vec3& dir, Vec3& out);
// Each point moved along dir onto the plane; a point whose line is parallel
// to the plane gives (0, 0, 0).
std::vector<Vec3> ProjectPolygonOnPlane(const std::vector<Vec3>& pts, const Vec3& dir, const Plane& plane);
// |N . E| with N the unit normal of the face p1 p2 p3 and E the unit vector
// from p1 to Vectors.LightPoint.
float FaceLightFactor(double x1, double y1, double z1, double x2, double y2, double z2,
                      double x3, double y3, double z3);
// The unit normal (p2 - p1) x (p3 - p1).
void SetNormal3P(double x1, double y1, double z1, double x2, double y2, double z2,
                 double x3, double y3, double z3, float& nx, float& ny, float& nz);
// Appends a quad (four corners, x y z each) to Vectors.PolyQuadTable.
// Error 9, with nothing changed, when the table is full.
void AddPolyQuad(double c1, double c2, double c3, double c4, double c5, double c6,
                 double c7, double c8, double c9, double c10, double c11, double c12);
// Distance of p from the segment a-b; foot is the nearest point of the
// segment; flag is 1 when the foot lies between the ends.
double PointSegmentDistance3D(const Vec3& a, const Vec3& b, const Vec3& p, Vec3& foot,
                              std::int32_t& flag);
// Arc sine of x, clamped to -1..1 first (a dot product of unit vectors may
// pass 1 by a rounding step).
float ArcSin(double x);

// ---- A 2D section outline in space ----
// result[i] = (ax1 pts[i].x + ax2 pts[i].y) + origin.
std::vector<Vec3> Profile2DTo3D(const std::vector<Vec2>& pts, const Vec3& origin, const Vec3& ax1,
                                const Vec3& ax2);
// Profile2DTo3D(pts, origin, s, unit(r x s)).
std::vector<Vec3> ProfileToPlane(const std::vector<Vec2>& pts, const Vec3& origin, const Vec3& r,
                                 const Vec3& s);
// The outline set square to the member direction dir.
std::vector<Vec3> PlaceProfileAlong(const std::vector<Vec2>& pts, const Vec3& origin, const Vec3& dir);

// ---- 2D vectors and points ----
Vec2 Vec2Add(const Vec2& a, const Vec2& b);
Vec2 Vec2Sub(const Vec2& a, const Vec2& b);
Vec2 Vec2Negate(const Vec2& a);
Vec2 Vec2Perp(const Vec2& a);
float Vec2Dot(const Vec2& a, const Vec2& b);
float Vec2Length(const Vec2& a);
float Vec2Distance(const Vec2& a, const Vec2& b);
Vec2 Vec2Unit(const Vec2& a);
Vec2 Vec2UnitDirection(const Vec2& a, const Vec2& b);
Vec2 Vec2AddScaled(const Vec2& p, const Vec2& d, double t);
void Vec2Swap(Vec2& a, Vec2& b);
// Distance of p from the line a-b (mode 1: from the segment); foot and the
// unit normal from p towards the foot; flag 1 when the foot falls within
// the segment (0.001 of its length of tolerance at each end).
double PointLineFoot2D(const Vec2& a, const Vec2& b, const Vec2& p, Vec2& foot, Vec2& normal,
                       double mode, std::int32_t& flag);
// 0 off the segment a-b, 1 on it, 2 at a, 3 at b (0.01 of tolerance).
std::int32_t PointOnSegmentCode2D(const Vec2& p, const Vec2& a, const Vec2& b);
// p against the closed polygon of vertices poly[1..n]: 0 outside, 1 inside,
// 10 + k at vertex k, 100 + k on edge k (vertex k to k + 1); mask gets the
// bits of the vertex's edges or of the edge.
std::int32_t PointInPolygonCode(const Vec2& p, std::int32_t n, const std::vector<Vec2>& poly,
                                std::int32_t& mask);

}  // namespace common
