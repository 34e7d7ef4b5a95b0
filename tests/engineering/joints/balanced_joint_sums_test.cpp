// The beams' plastic moments at a joint turned onto the column's axes for
// the balanced plastic shear, worked by hand.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engineering/joints/balanced_joint_sums.h"

namespace engineering {
namespace {

// A beam along X (θ = 0, moments 12 and −9) and one along Y as the printed
// table stores a right angle (θ = 1.57, moments 10 and −8): |cos 1.57| =
// 0.000796 is below the floor, so X takes only the X beam and Y only the Y
// beam with |sin 1.57| = 0.9999997. A beam at 2° (θ = 0.0349066) gives both
// directions their shares: cos = 0.999391, sin = 0.034900.
TEST(BalancedJointBeamSums, ABeamAcrossADirectionAddsNothingThereAnObliqueOneItsShares) {
    const std::vector<BalancedJointBeam> square = {{0.0, 12, -9}, {1.57, 10, -8}};
    const std::array<double, 4> s = BalancedJointBeamSums(0, 57.295, square);
    EXPECT_DOUBLE_EQ(s[0], 12);
    EXPECT_DOUBLE_EQ(s[1], -9);
    EXPECT_NEAR(s[2], 9.999997, 1e-6);
    EXPECT_NEAR(s[3], -7.999997, 1e-6);

    const std::vector<BalancedJointBeam> oblique = {{0.0349066, 10, -10}};
    const std::array<double, 4> o = BalancedJointBeamSums(0, 57.295, oblique);
    EXPECT_NEAR(o[0], 9.99391, 1e-5);
    EXPECT_NEAR(o[1], -9.99391, 1e-5);
    EXPECT_NEAR(o[2], 0.34900, 1e-5);
    EXPECT_NEAR(o[3], -0.34900, 1e-5);
}

// The column's own angle turns every beam: a column at 90° by 57.295 degrees
// per radian (1.5708 rad) puts the X beam on the column's Y axis.
TEST(BalancedJointBeamSums, TheColumnAngleTurnsTheBeams) {
    const std::vector<BalancedJointBeam> beams = {{0.0, 12, -9}};
    const std::array<double, 4> s = BalancedJointBeamSums(90, 57.295, beams);
    EXPECT_DOUBLE_EQ(s[0], 0);
    EXPECT_DOUBLE_EQ(s[1], 0);
    EXPECT_NEAR(s[2], 12, 1e-6);
    EXPECT_NEAR(s[3], -9, 1e-6);
}

}  // namespace
}  // namespace engineering
