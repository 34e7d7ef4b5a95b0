// The EUROCODE seismic force correction factor by the storey that ends the
// building height.

#include "engineering/seismic/force_correction_factor.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(ForceCorrectionFactor, BelowTheThirdStoreyItIsPointEightyFive) {
    // 0 and 2 are below 3; 3 and 5 are not.
    struct Case {
        int storey;
        double lambda;
    } cases[] = {{0, 0.85}, {2, 0.85}, {3, 1.0}, {5, 1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(engineering::EurocodeForceCorrection(c.storey), c.lambda) << c.storey;
}

}  // namespace
}  // namespace engineering
