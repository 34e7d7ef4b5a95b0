// The joint widths a beam allows at a printed joint and the moments of its
// bars, worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "dralip/chapters/joints/joint_shear_state.h"

namespace dralip::test {
namespace {

// A 40 x 60 cm rectangular column, a 30 cm beam along X: hc = 40, bc = 60.
TEST(JointBeamWidths, TheTwoRulesOnARectangularColumn) {
    struct Case {
        bool polygon;
        int code;
        double angle, face, first, second;
    };
    const Case cases[] = {
        // At 0°, faces 0.30 m: W1 = 200 x 0.30 = 60, neither w' + hc = 70
        // nor bc = 60 lowers it; W2 = min(bc = 60, 30 + 40/2) = 50.
        {false, 5, 0, 0.30, 60, 50},
        // At 30° (k = cos 30° = 0.866, w' = 34.64): W1 = 69.28 is cut to
        // bc = 60; W2 = min(60, 30 + 20) = 50 (the narrow width not divided).
        {false, 5, 30, 0.30, 60, 50},
        // Faces 0.10 m: W1 = 20 stays under the later codes, TDY97 raises
        // it to the beam's width 30, and so does a polygon column.
        {false, 5, 0, 0.10, 20, 50},
        {false, 1, 0, 0.10, 30, 50},
        {true, 5, 0, 0.10, 30, 50},
    };
    for (const Case& k : cases) {
        const double cosA = std::fabs(std::cos(k.angle * 3.14159265358979 / 180));
        const joints::JointWidths w = joints::BeamJointWidths(k.polygon, k.code, cosA, 30, 40, 60, k.face, k.face);
        EXPECT_NEAR(w.first, k.first, 1e-9) << k.angle << " " << k.face << " " << k.code;
        EXPECT_NEAR(w.second, k.second, 1e-9) << k.angle << " " << k.face << " " << k.code;
    }
    // A beam wider than the column is across (w' = 70 >= bc = 60): W2 =
    // min(70, 60 + 40/2) = 70; W1 = 200 x 0.35 = 70 is cut to bc = 60.
    const joints::JointWidths wide = joints::BeamJointWidths(false, 5, 1, 70, 40, 60, 0.35, 0.35);
    EXPECT_NEAR(wide.first, 60, 1e-9);
    EXPECT_NEAR(wide.second, 70, 1e-9);
}

// V1 = -5, V2 = -2 t·m, the largest earthquake value 3 t·m, R = 4,
// S_DS = 0.75, h = 50 cm: Me = 12, Mv = 2/3 x 0.75 x 5 + 12 = 14.5,
// Mt = 7 + 14.5 = 21.5, Mb = 14.5 - 5 = 9.5, z = 0.4 m, so the bar forces
// are 53.75 t on top and 23.75 t at the bottom.
TEST(JointBeamBarMoments, WorkedByHand) {
    const joints::BeamBarMoments b = joints::BeamBarMomentsOf(-5, -2, 3, 4, 0.75, 50);
    EXPECT_NEAR(b.Me, 12, 1e-12);
    EXPECT_NEAR(b.top, 21.5, 1e-12);
    EXPECT_NEAR(b.bottom, 9.5, 1e-12);
    EXPECT_NEAR(b.leverArm, 0.4, 1e-12);
    EXPECT_NEAR(b.top / b.leverArm, 53.75, 1e-9);
    EXPECT_NEAR(b.bottom / b.leverArm, 23.75, 1e-9);
    // A bottom moment below 0 is held at 0.
    EXPECT_EQ(joints::BeamBarMomentsOf(-10, 0, 0, 4, 0.75, 50).bottom, 0);
}

}  // namespace
}  // namespace dralip::test
