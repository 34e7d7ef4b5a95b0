// The oblique view of the displaced-shape drawings: the projection of
// points and vectors by the three turns and the perspective division.

#include <gtest/gtest.h>

#include <cmath>

#include "virmon/displacements/displacement_services.h"
#include "virmon/displacements/view_projection.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;

TEST(ViewProjection, TheViewsSettingsAreSet) {
    virmon::Displacements = virmon::DisplacementState{};
    virmon::SetDisplacedView();
    EXPECT_NEAR(virmon::Displacements.DisplacedViewAngles[1], -114.3 * Deg, 1e-12);
    EXPECT_NEAR(virmon::Displacements.DisplacedViewAngles[2], 18.19 * Deg, 1e-12);
    EXPECT_NEAR(virmon::Displacements.DisplacedViewAngles[3], -8.4 * Deg, 1e-12);
    EXPECT_EQ(virmon::DisplacedView.ViewDistance, 1000.0);
}

TEST(ViewProjection, PointsAndVectorsMapByTheThreeTurns) {
    virmon::SetDisplacedView();
    const double A = -114.3 * Deg, B = 18.19 * Deg, C = -8.4 * Deg, D = 1000;
    struct Case {
        const char* name;
        double x, y, z, sx, sy;
    };
    const double fx = D / (D - std::sin(B));
    // (0, 0, 1): z1 = cA, y1 = -sA, x2 = cA sB, z2 = cA cB.
    const double fz = D / (D + std::cos(A) * std::cos(B));
    const double x2 = std::cos(A) * std::sin(B), y1 = -std::sin(A);
    // (0, 1, 0): y1 = cA, z1 = sA, x2 = sA sB, z2 = sA cB.
    const double fy = D / (D + std::sin(A) * std::cos(B));
    const Case cases[] = {
        {"origin", 0, 0, 0, 0, 0},
        {"unit X", 1, 0, 0, fx * std::cos(B) * std::cos(C), -fx * std::cos(B) * std::sin(C)},
        {"unit Z", 0, 0, 1, fz * (x2 * std::cos(C) - y1 * std::sin(C)), -fz * (x2 * std::sin(C) + y1 * std::cos(C))},
        {"unit Y", 0, 1, 0, fy * (std::sin(A) * std::sin(B) * std::cos(C) - std::cos(A) * std::sin(C)),
         -fy * (std::sin(A) * std::sin(B) * std::sin(C) + std::cos(A) * std::cos(C))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double sx = 99, sy = 99;
        virmon::ProjectPoint(c.x, c.y, c.z, sx, sy);
        EXPECT_NEAR(sx, c.sx, 1e-12);
        EXPECT_NEAR(sy, c.sy, 1e-12);
    }
    // A rise moves the image mainly along the drawing's vertical.
    double sx, sy;
    virmon::ProjectPoint(0, 0, 1, sx, sy);
    EXPECT_GT(std::fabs(sy), 2 * std::fabs(sx));
    // A point 30 m away: the perspective shrinks it by D / (D + z2).
    double fx30, fy30;
    virmon::ProjectPoint(30, 0, 0, fx30, fy30);
    EXPECT_NEAR(fx30, 30 * D / (D - 30 * std::sin(B)) * std::cos(B) * std::cos(C), 1e-9);
}

TEST(ViewProjection, TheStartUpsAnglesAreTakenWhenTheyChange) {
    virmon::SetDisplacedView();
    double a, b;
    virmon::ProjectPoint(1, 0, 0, a, b);
    virmon::Displacements.DisplacedViewAngles[2] = 0;
    virmon::Displacements.DisplacedViewAngles[3] = 0;
    virmon::ProjectPoint(1, 0, 0, a, b);
    EXPECT_NEAR(a, 1.0, 1e-12);
    EXPECT_NEAR(b, 0.0, 1e-12);
}

}  // namespace
