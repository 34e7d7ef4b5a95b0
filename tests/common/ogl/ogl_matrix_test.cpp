/*
 * Checks the matrix helpers by sending known points through the matrices they build and comparing
 * the results within small tolerances. Most cases go through Apply; the inverse, translation
 * layout and Angle2D cases check matrix elements or angles directly. No state is shared, so the
 * tests can run in any order.
 */
#include "common/ogl/ogl_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace common;

// With w = 1 the translation part of the matrix acts on the point; w = 0 would drop it.
Vec4 Apply(const OglMatrix& m, float x, float y, float z) { return MatTransform(m, Vec4{x, y, z, 1}); }

TEST(OglMatrix, MultiplyAppliesTheFirstMatrixFirst) {
    // Translate by (1, 0, 0), then turn 90 degrees about z: (1, 0, 0) -> (2, 0, 0) -> (0, 2, 0).
    const OglMatrix m = MatMultiply(MatTranslate(1, 0, 0), MatRotate(90, 0, 0, 1));
    const Vec4 v = Apply(m, 1, 0, 0);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 2, 1e-6);
    EXPECT_NEAR(v.z, 0, 1e-6);
}

TEST(OglMatrix, RotationsTurnAnticlockwiseLookingDownTheAxis) {
    Vec4 v = Apply(MatRotate(90, 0, 1, 0), 0, 0, 1);
    EXPECT_NEAR(v.x, 1, 1e-6);
    EXPECT_NEAR(v.z, 0, 1e-6);
    v = Apply(MatRotate(90, 0, 0, 1), 1, 0, 0);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    // The axis need not be unit length.
    v = Apply(MatRotate(90, 0, 0, 5), 1, 0, 0);
    EXPECT_NEAR(v.y, 1, 1e-6);
}

TEST(OglMatrix, TranslationLivesInElementsTwelveToFourteen) {
    const OglMatrix m = MatTranslate(3, 4, 5);
    EXPECT_EQ(m[12], 3);
    EXPECT_EQ(m[13], 4);
    EXPECT_EQ(m[14], 5);
}

TEST(OglMatrix, InverseUndoesAPerspectiveCamera) {
    const OglMatrix p = MatMultiply(MatLookAt(Vec3{3, 4, 5}, Vec3{0, 0, 0}, Vec3{0, 0, 1}),
                                    MatFrustum(-1, 1, -0.75, 0.75, 2, 20));
    // The frustum makes w depend on z, so the inverse has to handle a full 4x4 matrix, not just a
    // rotation and a shift.
    const OglMatrix id = MatMultiply(p, MatInverse(p));
    // Indices 0, 5, 10 and 15 are the diagonal.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id[i], (i % 5 == 0) ? 1 : 0, 1e-9) << i;
}

TEST(OglMatrix, LookAtPutsTheTargetOnTheNegativeZAxis) {
    const OglMatrix m = MatLookAt(Vec3{0, 0, 10}, Vec3{0, 0, 0}, Vec3{0, 1, 0});
    // The eye stands 10 above the target, so the target lands at z = -10.
    const Vec4 v = Apply(m, 0, 0, 0);
    EXPECT_NEAR(v.z, -10, 1e-6);
    const Vec4 up = Apply(m, 0, 1, 0);
    EXPECT_NEAR(up.y, 1, 1e-6);
}

// On the y axis a negative y gives -pi/2, and so does the origin; off it, angles run from 0 up to
// 2 pi, so (1, -1) gives 7 pi/4, not -pi/4.
TEST(OglMatrix, Angle2DQuadrants) {
    constexpr double pi = std::numbers::pi;
    const struct {
        float x, y;
        double angle;
    } cases[] = {{0, 5, pi / 2},  {0, -5, -pi / 2},     {0, 0, -pi / 2},     {3, 0, 0},
                 {-3, 0, pi},     {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4},
                 {1, 1, pi / 4}};
    for (const auto& c : cases) EXPECT_NEAR(Angle2D(c.x, c.y), c.angle, 1e-12) << c.x << "," << c.y;
}

TEST(OglMatrix, OrthoMapsTheBoxOntoTheUnitCube) {
    const OglMatrix m = MatOrtho(-2, 2, -1, 1, 1, 11);
    // Near 1 and far 11 are distances along -z: z = -1 maps to 0.2 - 1.2 = -1, and z = -11 to 2.2
    // - 1.2 = 1.
    Vec4 v = Apply(m, 2, 1, -1);
    EXPECT_NEAR(v.x, 1, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    EXPECT_NEAR(v.z, -1, 1e-6);
    v = Apply(m, -2, -1, -11);
    EXPECT_NEAR(v.z, 1, 1e-6);
}

}  // namespace
