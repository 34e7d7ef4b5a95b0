/*
 * Checks the 2D and 3D vector helpers: plain arithmetic, rotation, planes, distances, profile
 * placement and the point-in-polygon test. Most calls get their input as arguments and hand back
 * results by value or through reference arguments. The light point and the quad table live in the
 * global Vectors instead, so the fixture resets it around the tests. Whole numbers and halves are
 * exact in float and are compared with EXPECT_EQ, while rounded results get a tolerance.
 */
#include "common/helpers/vectors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rt/errors.h"

namespace common {
namespace {

const double kPi = 4 * std::atan(1.0);

void ExpectNear(const Vec3& v, float x, float y, float z, float tol = 1e-6f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

class VectorsTest : public ::testing::Test {
protected:
    void SetUp() override { Vectors = VectorState{}; }
    void TearDown() override { Vectors = VectorState{}; }
};

TEST_F(VectorsTest, BasicThreeDOperations) {
    const Vec3 a{1, 2, 3}, b{4, 5, 6};
    EXPECT_EQ(Vec3Add(a, b), (Vec3{5, 7, 9}));
    EXPECT_EQ(Vec3Sub(a, b), (Vec3{-3, -3, -3}));
    EXPECT_EQ(Vec3Negate(a), (Vec3{-1, -2, -3}));
    EXPECT_EQ(Vec3Scale(a, 2), (Vec3{2, 4, 6}));
    EXPECT_EQ(Vec3Dot(a, b), 32.0f);
    EXPECT_EQ(Vec3Cross(a, b), (Vec3{-3, 6, -3}));
    EXPECT_FLOAT_EQ(Vec3Length(Vec3{2, 3, 6}), 7);
    EXPECT_FLOAT_EQ(Vec3Distance(a, b), std::sqrt(27.0f));
    EXPECT_EQ(Vec3SwapYZ(a), (Vec3{1, 3, 2}));
    EXPECT_EQ(Vec3AddScaled(a, b, 0.5), (Vec3{3, 4.5f, 6}));
    // The 2D direction is scaled by 2 and the last argument raises z: (1 + 2, 2 - 2, 3 + 5) = (3,
    // 0, 8).
    EXPECT_EQ(OffsetXYZ(a, Vec2{1, -1}, 2, 5), (Vec3{3, 0, 8}));
    // The direction runs from the second argument to the first; Vec2UnitDirection keeps the same
    // order.
    ExpectNear(Vec3UnitDirection(Vec3{3, 4, 0}, Vec3{0, 0, 0}), 0.6f, 0.8f, 0);
    // x and y change sign and z does not: (-3, 0, 4) / 5.
    ExpectNear(Vec3UnitNegXY(Vec3{3, 0, 4}), -0.6f, 0, 0.8f);
}

TEST_F(VectorsTest, ZeroLengthCasesStayZero) {
    Vec3 zero{};
    Vec3Normalize(zero);
    EXPECT_EQ(zero, Vec3{});
    // The second vector is twice the first, so the cross product is zero and there is no length to
    // divide by.
    EXPECT_EQ(Vec3UnitCross(Vec3{1, 2, 3}, Vec3{2, 4, 6}), Vec3{});
    EXPECT_EQ(Vec3UnitDirection(Vec3{1, 1, 1}, Vec3{1, 1, 1}), Vec3{});
    EXPECT_EQ(Vec3UnitNegXY(Vec3{}), Vec3{});
    // The divisor is passed by reference: a zero is replaced by 1 in the caller's variable too,
    // and the vector comes back unchanged.
    float s = 0;
    EXPECT_EQ(Vec3DivScalar(Vec3{1, 2, 3}, s), (Vec3{1, 2, 3}));
    EXPECT_EQ(s, 1.0f);
    s = 2;
    EXPECT_EQ(Vec3DivScalar(Vec3{1, 2, 3}, s), (Vec3{0.5f, 1, 1.5f}));
    EXPECT_EQ(Vec2Unit(Vec2{}), Vec2{});
}

TEST_F(VectorsTest, RotationAboutAnAxis) {
    ExpectNear(Vec3RotateAboutAxis(Vec3{1, 0, 0}, Vec3{0, 0, 1}, kPi / 2), 0, 1, 0);
    // The axis need not have length 1: with (0, 0, 5) a half turn still gives a vector of length
    // 1.
    ExpectNear(Vec3RotateAboutAxis(Vec3{1, 0, 0}, Vec3{0, 0, 5}, kPi), -1, 0, 0);
    ExpectNear(Vec3RotateAboutAxis(Vec3{0, 0, 2}, Vec3{0, 0, 1}, 1.0), 0, 0, 2);   // on the axis
    ExpectNear(Vec3RotateAboutAxis(Vec3{1, 0, 3}, Vec3{0, 0, 1}, kPi / 2), 0, 1, 3);
}

TEST_F(VectorsTest, LinesAndPlanes) {
    // A plane holds the points with n . p + d = 0, so the normal (0, 0, 1) through z = 2 gives d =
    // -2.
    const Plane ground = PlaneFromNormalPoint(Vec3{0, 0, 1}, Vec3{0, 0, 2});   // z = 2
    EXPECT_EQ(ground.d, -2.0f);
    float t = 0;
    // The height along the line is 10 - 2t, which reaches 2 at t = 4.
    EXPECT_TRUE(LinePlaneParam(ground, Vec3{1, 1, 10}, Vec3{0, 0, -2}, t));
    EXPECT_FLOAT_EQ(t, 4);
    // The parallel test is |dir . n| < 0.0001.
    EXPECT_FALSE(LinePlaneParam(ground, Vec3{}, Vec3{1, 0, 0.00009f}, t));
    EXPECT_EQ(t, 1e30f);
    // The limit itself counts as not parallel. As a double, 0.0001f lies slightly below 0.0001, so
    // this holds only if the limit is a float as well.
    EXPECT_TRUE(LinePlaneParam(ground, Vec3{}, Vec3{1, 0, 0.0001f}, t));

    Vec3 out{7, 7, 7};
    EXPECT_FALSE(LinePlaneIntersect(ground, Vec3{}, Vec3{1, 0, 0}, out));
    EXPECT_EQ(out, (Vec3{7, 7, 7}));   // left alone
    EXPECT_TRUE(LinePlaneIntersect(ground, Vec3{1, 1, 10}, Vec3{0, 0, -1}, out));
    EXPECT_EQ(out, (Vec3{1, 1, 2}));

    const std::vector<Vec3> pts = {{0, 0, 5}, {1, 0, 5}, {1, 1, 7}};
    const std::vector<Vec3> onPlane = ProjectPolygonOnPlane(pts, Vec3{0, 0, -1}, ground);
    ASSERT_EQ(onPlane.size(), 3u);
    EXPECT_EQ(onPlane[2], (Vec3{1, 1, 2}));
    // With a direction that lies in the plane there is no intersection, and the first point
    // becomes the zero vector, not its input (0, 0, 5).
    const std::vector<Vec3> parallel = ProjectPolygonOnPlane(pts, Vec3{1, 0, 0}, ground);
    EXPECT_EQ(parallel[0], Vec3{});
    EXPECT_EQ(MakePlane(Vec3{0, 1, 0}, 3).d, 3.0f);
}

TEST_F(VectorsTest, FaceNormalsAndLight) {
    float nx = 9, ny = 9, nz = 9;
    // The normal is (p2 - p1) x (p3 - p1) = (1, 0, 0) x (0, 0, 1) = (0, -1, 0), so swapping two
    // corners would flip it.
    SetNormal3P(0, 0, 0, 1, 0, 0, 0, 0, 1, nx, ny, nz);
    EXPECT_EQ(nx, 0.0f);
    EXPECT_EQ(ny, -1.0f);
    EXPECT_EQ(nz, 0.0f);
    Vectors.LightPoint = Vec3{0, 600, 0};
    // The factor is positive although the normal of these corners points to -y and the light
    // stands at +y.
    EXPECT_FLOAT_EQ(FaceLightFactor(0, 0, 0, 1, 0, 0, 0, 0, 1), 1);
    Vectors.LightPoint = Vec3{300, 600, 0};
    // The cosine between the face's normal line and the light direction (300, 600, 0): 600 /
    // 670.82 = 0.894.
    EXPECT_NEAR(FaceLightFactor(0, 0, 0, 1, 0, 0, 0, 0, 1), 600 / std::sqrt(450000.0), 1e-6);
}

TEST_F(VectorsTest, PolyQuadTable) {
    Vectors.PolyQuadTable[0][0] = 100;   // the offset point
    Vectors.PolyQuadTable[0][1] = 200;
    Vectors.PolyQuadTable[0][2] = 300;
    // Row 0 is an offset added to the corners, and quads start at row 1. Corners fill floats 3 to
    // 14, three per corner, so the last z is 12 + 300 = 312 in q[14].
    AddPolyQuad(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_EQ(Vectors.PolyQuadCount, 1);
    const auto& q = Vectors.PolyQuadTable[1];
    EXPECT_EQ(q[3], 101.0f);
    EXPECT_EQ(q[4], 202.0f);
    EXPECT_EQ(q[5], 303.0f);
    EXPECT_EQ(q[14], 312.0f);
    EXPECT_EQ(q[0], 0.0f);   // the first three floats are not written
    // A full table reports error 9 and keeps its count and quads.
    Vectors.PolyQuadCount = 5000;
    EXPECT_THROW(AddPolyQuad(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), rt::VbError);
    EXPECT_EQ(Vectors.PolyQuadCount, 5000);
    Vectors.PolyQuadCount = 0;   // a new collection
    AddPolyQuad(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Vectors.PolyQuadCount, 1);
}

// The flag is 1 when the foot of the perpendicular falls inside the segment. Beyond an end, or on
// a segment of zero length, the foot is an end point and the flag is 0.
TEST_F(VectorsTest, PointSegmentDistance3D) {
    Vec3 foot;
    std::int32_t flag = -1;
    EXPECT_DOUBLE_EQ(PointSegmentDistance3D(Vec3{}, Vec3{10, 0, 0}, Vec3{5, 3, 4}, foot, flag), 5);
    EXPECT_EQ(foot, (Vec3{5, 0, 0}));
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(PointSegmentDistance3D(Vec3{}, Vec3{10, 0, 0}, Vec3{-3, 4, 0}, foot, flag), 5);
    EXPECT_EQ(foot, Vec3{});
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(PointSegmentDistance3D(Vec3{}, Vec3{10, 0, 0}, Vec3{13, 0, 4}, foot, flag), 5);
    EXPECT_EQ(foot, (Vec3{10, 0, 0}));
    EXPECT_DOUBLE_EQ(PointSegmentDistance3D(Vec3{1, 1, 1}, Vec3{1, 1, 1}, Vec3{1, 4, 5}, foot, flag), 5);
    EXPECT_EQ(foot, (Vec3{1, 1, 1}));
    EXPECT_EQ(flag, 0);
}

TEST_F(VectorsTest, ArcSin) {
    EXPECT_EQ(ArcSin(1), static_cast<float>(kPi / 2));
    EXPECT_EQ(ArcSin(-1), static_cast<float>(-kPi / 2));
    EXPECT_FLOAT_EQ(ArcSin(0.5), static_cast<float>(kPi / 6));
    EXPECT_EQ(ArcSin(0), 0.0f);
    // A cosine a rounding step past +-1 is clamped, never NaN.
    EXPECT_EQ(ArcSin(1.0000001), static_cast<float>(kPi / 2));
    EXPECT_EQ(ArcSin(-1.0000002), static_cast<float>(-kPi / 2));
    const Vec3 u{0.6f, 0.8f, 0};
    // A unit vector's product with itself is 1 only up to rounding, and the arcsine of a value
    // above 1 would be NaN.
    EXPECT_FALSE(std::isnan(ArcSin(Vec3Dot(u, u))));
}

TEST_F(VectorsTest, OutlinesInSpace) {
    const std::vector<Vec2> pts = {{1, 0}, {0, 1}, {2, 3}};
    const Vec3 origin{10, 20, 30};
    const std::vector<Vec3> placed = Profile2DTo3D(pts, origin, Vec3{0, 1, 0}, Vec3{0, 0, 1});
    ASSERT_EQ(placed.size(), 3u);
    // Point (2, 3) goes to origin + 2 * axis 1 + 3 * axis 2 = (10, 20 + 2, 30 + 3).
    EXPECT_EQ(placed[2], (Vec3{10, 22, 33}));
    const std::vector<Vec3> onPlane = ProfileToPlane(pts, Vec3{}, Vec3{1, 0, 0}, Vec3{0, 1, 0});
    EXPECT_EQ(onPlane[2], (Vec3{0, 2, 3}));   // s = y, unit(r x s) = z

    struct Case {
        Vec3 dir;
        Vec3 ax1, ax2;
    };
    // Away from the vertical, ax1 is the unit vector of dir x z; near it that product almost
    // vanishes, so the x axis is taken. The change lies between a sideways part of 0.03 and 0.05.
    // ax2 is dir x ax1 and is not scaled to length 1, hence 0.9995 in the third case.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {{0.03f, 0, 0.9995f}, {1, 0, 0}, {0, 0.9995f, 0}},   // near vertical: ax1 (1, 0, 0) as it is
        {{0.05f, 0, 0.9987f}, {0, -1, 0}, {0.9987f, 0, -0.05f}},
    };
    for (const auto& c : cases) {
        // Outline points (1, 0) and (0, 1) placed at the zero origin return the two axes
        // themselves.
        const std::vector<Vec3> r = PlaceProfileAlong({{1, 0}, {0, 1}}, Vec3{}, c.dir);
        ExpectNear(r[0], c.ax1.x, c.ax1.y, c.ax1.z);
        ExpectNear(r[1], c.ax2.x, c.ax2.y, c.ax2.z);
    }
}

TEST_F(VectorsTest, TwoDOperations) {
    const Vec2 a{1, 2}, b{4, 6};
    EXPECT_EQ(Vec2Add(a, b), (Vec2{5, 8}));
    EXPECT_EQ(Vec2Sub(b, a), (Vec2{3, 4}));
    EXPECT_EQ(Vec2Negate(a), (Vec2{-1, -2}));
    EXPECT_EQ(Vec2Perp(a), (Vec2{-2, 1}));
    EXPECT_EQ(Vec2Dot(a, b), 16.0f);
    EXPECT_EQ(Vec2Length(Vec2{3, 4}), 5.0f);
    EXPECT_EQ(Vec2Distance(a, b), 5.0f);
    EXPECT_EQ(Vec2UnitDirection(b, a), (Vec2{0.6f, 0.8f}));
    EXPECT_EQ(Vec2AddScaled(a, b, 0.5), (Vec2{3, 5}));
    Vec2 p = a, q = b;
    Vec2Swap(p, q);
    EXPECT_EQ(p, b);
    EXPECT_EQ(q, a);
}

// The position along the line is t = 0 at a and 1 at b. With a length of 10, x = -0.1 gives t =
// -0.01, which is past the tolerance and clears the flag.
TEST_F(VectorsTest, PointLineFoot2D) {
    const Vec2 a{0, 0}, b{10, 0};
    Vec2 foot, normal;
    std::int32_t flag = -1;
    // t = -0.0005 is within the tolerance: on the segment, foot on the line.
    EXPECT_NEAR(PointLineFoot2D(a, b, Vec2{-0.005f, 3}, foot, normal, 1, flag), 3, 1e-6);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(foot.x, -0.005f, 1e-7);
    EXPECT_EQ(normal, (Vec2{0, -1}));
    // Past the start: mode 1 measures to the end point, other modes to the line.
    EXPECT_NEAR(PointLineFoot2D(a, b, Vec2{-0.1f, 3}, foot, normal, 1, flag), std::hypot(0.1, 3), 1e-6);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(foot, a);
    EXPECT_NEAR(PointLineFoot2D(a, b, Vec2{-0.1f, 3}, foot, normal, 0, flag), 3, 1e-6);
    EXPECT_NEAR(PointLineFoot2D(a, b, Vec2{12, -4}, foot, normal, 1, flag), std::hypot(2.0, 4.0), 1e-6);
    EXPECT_EQ(foot, b);
    // A zero-length line: the distance to a; normal is not written.
    normal = Vec2{7, 7};
    EXPECT_DOUBLE_EQ(PointLineFoot2D(a, a, Vec2{3, 4}, foot, normal, 1, flag), 5);
    EXPECT_EQ(foot, a);
    EXPECT_EQ(normal, (Vec2{7, 7}));
}

// The codes are 0 for off the segment, 1 for on it between the ends, 2 for at a and 3 for at b.
TEST_F(VectorsTest, PointOnSegmentCode2D) {
    const Vec2 a{0, 0}, b{10, 0};
    EXPECT_EQ(PointOnSegmentCode2D(Vec2{5, 0.005f}, a, b), 1);
    EXPECT_EQ(PointOnSegmentCode2D(Vec2{5, 0.5f}, a, b), 0);
    EXPECT_EQ(PointOnSegmentCode2D(Vec2{11, 0}, a, b), 0);
    EXPECT_EQ(PointOnSegmentCode2D(Vec2{10, 0.001f}, a, b), 3);
    // The point is 0.005 from a and only 0.003 from b, so a wins by being tested first, not by
    // being nearer.
    EXPECT_EQ(PointOnSegmentCode2D(Vec2{0.005f, 0}, a, Vec2{0.008f, 0}), 2);   // near both: a wins
    EXPECT_EQ(PointOnSegmentCode2D(Vec2{1, 1}, a, a), 0);
}

TEST_F(VectorsTest, PointInPolygonSquare) {
    // Vertices count from 1, so slot 0 is a filler and the count passed is 4, not the vector's
    // size.
    const std::vector<Vec2> square = {{}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::int32_t mask = -1;
    EXPECT_EQ(PointInPolygonCode(Vec2{5, 5}, 4, square, mask), 1);
    EXPECT_EQ(mask, 0);
    EXPECT_EQ(PointInPolygonCode(Vec2{15, 5}, 4, square, mask), 0);
    // A vertex gives 10 + its number, and the mask gets one bit per edge touched: vertex 3 ends
    // edge 2 and starts edge 3, so 4 + 8 = 12.
    EXPECT_EQ(PointInPolygonCode(Vec2{10, 10}, 4, square, mask), 13);
    EXPECT_EQ(mask, 12);
    // A point inside an edge gives 100 + the edge's number; edge 2 runs from vertex 2 to vertex 3
    // and sets bit 2, value 4.
    EXPECT_EQ(PointInPolygonCode(Vec2{10, 5}, 4, square, mask), 102);
    EXPECT_EQ(mask, 4);
    EXPECT_EQ(PointInPolygonCode(Vec2{0, 0}, 4, square, mask), 11);   // vertex 1, the end of edge 4
    EXPECT_EQ(mask, 2 + 16);
    EXPECT_EQ(PointInPolygonCode(Vec2{5, 10}, 4, square, mask), 1);   // on a horizontal edge
    EXPECT_EQ(PointInPolygonCode(Vec2{-5, 5}, 4, square, mask), 0);
    // Five vertices would need slot 5, but the vector ends at slot 4.
    EXPECT_THROW(PointInPolygonCode(Vec2{5, 5}, 5, square, mask), rt::VbError);
}

TEST_F(VectorsTest, PointInPolygonWithManyCrossings) {
    // A comb whose 600 slanted edges all cross the ray at y = 5.
    std::vector<Vec2> comb = {{}};
    for (int i = 0; i < 300; ++i) {
        comb.push_back({static_cast<float>(i), 0});
        comb.push_back({i + 0.5f, 10});
    }
    // These points close the comb at or below y = 0, so they add no crossing at y = 5.
    comb.push_back({300, 0});
    comb.push_back({300, -5});
    comb.push_back({0, -5});
    const auto n = static_cast<std::int32_t>(comb.size() - 1);
    std::int32_t mask = 0;
    // At y = 5 tooth i covers x from i + 0.25 to i + 0.75. From x = 0.5 the ray to the right meets
    // 599 edges, an odd number, so the point is inside; from x = 1.0, in a gap, it meets 598.
    EXPECT_EQ(PointInPolygonCode(Vec2{0.5f, 5}, n, comb, mask), 1);
    EXPECT_EQ(PointInPolygonCode(Vec2{150.5f, 5}, n, comb, mask), 1);
    EXPECT_EQ(PointInPolygonCode(Vec2{1.0f, 5}, n, comb, mask), 0);
}

}  // namespace
}  // namespace common
