#include "engineering/seismic/torsional_radii.h"

#include <gtest/gtest.h>

namespace {

// rx = sqrt(Kr / Ky), ry = sqrt(Kr / Kx); a zero lateral stiffness is 1 and a
// negative ratio gives no radius.
TEST(TorsionalRadii, StiffnessOfZeroIsTakenAsOne) {
    struct Case {
        double kx, ky, kr, rx, ry;
    };
    const Case cases[] = {{100, 25, 2500, 10, 5}, {0, 4, 16, 2, 4}, {4, 0, 16, 4, 2}, {1, 1, 0, 0, 0}, {1, 1, -4, 0, 0}};
    for (const Case& c : cases) {
        const auto r = engineering::RadiiOf(c.kx, c.ky, c.kr);
        EXPECT_DOUBLE_EQ(r.Rx, c.rx);
        EXPECT_DOUBLE_EQ(r.Ry, c.ry);
    }
}

}  // namespace
