#include "engineering/performance/column_analysis_shear.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Worked by hand with Vg = 3 t, Vq = 2 t, n = 0.3, R = 2, VE = 10 t: the
// gravity shear 3 + 0.3·2 = 3.6 t; Va = |3.6 − 20| = 16.4 t for +X (s = −1)
// and |3.6 + 20| = 23.6 t for −X. A wall column takes |3.6 ∓ 10| = 6.4 t and
// 13.6 t, whatever its capacity shear.
TEST(ColumnAnalysisShear, WorkedByHand) {
    struct Case {
        const char* name;
        double capacity, sign;
        bool wall;
        double Ve;
    };
    const Case cases[] = {
        {"capacity governs", 12, -1, false, 12},
        {"analysis governs", 20, -1, false, 16.4},
        {"analysis governs, other sign", 30, 1, false, 23.6},
        {"wall", 20, -1, true, 6.4},
        {"wall with a small capacity", 1, -1, true, 6.4},
        {"wall, other sign", 20, 1, true, 13.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double Ve = ColumnAnalysisShearOf(
            {.CapacityShear = c.capacity, .Dead = 3, .Live = 2, .LiveFactor = 0.3, .R = 2, .Sign = c.sign, .Seismic = 10, .Wall = c.wall});
        EXPECT_NEAR(Ve, c.Ve, 1e-9);
    }
}

}  // namespace
}  // namespace engineering
