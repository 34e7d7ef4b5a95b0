// The joint moment-capacity ratios as the design run stores them.

#include <gtest/gtest.h>

#include "virmon/design/design_services.h"

namespace virmon {
namespace {

// Hundredths, Y x 10000 + X, each ratio at most 99:
//   X 1.4, Y 1.55     -> 155 x 10000 + 140          = 1550140
//   X 120, Y 1.55     -> X held at 99: 1550000 + 9900 = 1559900
//   X 1.4, Y 120      -> 9900 x 10000 + 140          = 99000140
//   X 1.625, Y 0.875  -> 162.5 to 162, 87.5 to 88     = 880162
TEST(JointCapacityPacking, HundredthsYThenXEachAtMost99) {
    struct Case {
        double x, y;
        std::int32_t packed;
    };
    for (const Case c : {Case{1.4, 1.55, 1550140}, Case{120, 1.55, 1559900}, Case{1.4, 120, 99000140},
                         Case{1.625, 0.875, 880162}})
        EXPECT_EQ(PackedJointCapacityRatios(c.x, c.y), c.packed) << c.x << " " << c.y;
}

}  // namespace
}  // namespace virmon
