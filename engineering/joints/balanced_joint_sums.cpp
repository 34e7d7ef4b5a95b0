#include "engineering/joints/balanced_joint_sums.h"

#include <cmath>

#include "engineering/joints/strong_column_joint_core.h"

namespace engineering {

namespace {

// A beam that lies across a direction keeps a remainder of its moment there
// from the rounding of its stored angle (the printed table's 1.57 for a right
// angle leaves 0.0008); a share below this counts as none.
constexpr double AxisShareFloor = 0.001;

}  // namespace

std::array<double, 4> BalancedJointBeamSums(double columnAngleDegrees, double degreesPerRadian,
                                            std::span<const BalancedJointBeam> beams) {
    const double turn = columnAngleDegrees / degreesPerRadian;
    std::array<double, 4> sums{};
    for (const BalancedJointBeam& b : beams) {
        double c = 0, s = 0;
        StrongJointAxisShares(std::fabs(b.Angle + turn), c, s, false);
        if (c < AxisShareFloor) c = 0;
        if (s < AxisShareFloor) s = 0;
        sums[0] += b.Plus * c;
        sums[1] += b.Minus * c;
        sums[2] += b.Plus * s;
        sums[3] += b.Minus * s;
    }
    return sums;
}

}  // namespace engineering
