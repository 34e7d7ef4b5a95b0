// The shear factor of the concrete strain limits in the plastic-hinge
// tables: 1 up to a shear stress ratio of 0.65, falling linearly to 0.5 at
// 1.3 and 0.5 above, both limits compared in single precision.

#include <gtest/gtest.h>

#include "virmon/performance/hinge_performance_beams.h"

namespace virmon {
namespace {

TEST(HingeShearFactor, OneUpTo065LinearTo13HalfAbove) {
    struct Case {
        double r, factor;
    };
    const Case cases[] = {
        {0.0, 1.0},  {0.5, 1.0},          {0.65, 1.0},  {0.975, 0.75},
        {1.3, 0.5},  {1.3000001, 0.5},    {2.0, 0.5},   {0.8, 1 - 0.15 * 0.5 / 0.65},
        // Just above 0.65 in double precision but 0.65 in single precision.
        {0.650000001, 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(HingeShearFactor(c.r), c.factor, 1e-12) << c.r;
    EXPECT_EQ(HingeShearFactor(0.650000001), 1.0);
}

}  // namespace
}  // namespace virmon
