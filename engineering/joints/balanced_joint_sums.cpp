#include "engineering/joints/balanced_joint_sums.h"

#include <cmath>

#include "engineering/joints/strong_column_joint_core.h"

namespace engineering {

std::array<double, 4> BalancedJointBeamSums(double columnAngleDegrees, double degreesPerRadian,
                                            std::span<const BalancedJointBeam> beams) {
    const double turn = columnAngleDegrees / degreesPerRadian;
    std::array<double, 4> sums{};
    for (const BalancedJointBeam& b : beams) {
        double c = 0, s = 0;
        StrongJointAxisShares(std::fabs(b.Angle + turn), c, s, false);
        sums[0] += b.Plus * c;
        sums[1] += b.Minus * c;
        sums[2] += b.Plus * s;
        sums[3] += b.Minus * s;
    }
    return sums;
}

}  // namespace engineering
