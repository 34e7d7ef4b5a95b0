// The basement storeys' overstrength factor.

#include <gtest/gtest.h>

#include "engineering/seismic/basement_overstrength.h"

namespace engineering {
namespace {

TEST(BasementOverstrength, WeightedByTheShearShares) {
    // No X share: 1.5 whatever Y.
    EXPECT_FLOAT_EQ(BasementOverstrength(0, 1, 2, 1, 8, 8, 3), 1.5f);
    // r = u = 1: Dx = Dy = 0.6·D; D = 3 gives 1.8.
    EXPECT_NEAR(BasementOverstrength(2, 2, 4, 4, 8, 8, 3), 1.8f, 1e-6);
    // D = 2: 0.6·D = 1.2 is raised to 1.5.
    EXPECT_FLOAT_EQ(BasementOverstrength(2, 2, 4, 4, 8, 8, 2), 1.5f);
    // r = 0.5, Rx = 3: t = 0.5·3/1.5 = 1, Dx = (0.5·0.6·3 + 1.5) / 1.5 = 1.6;
    // u = 0.25, Ry = 6: w = 0.75·6/1.5 = 3, Dy = (0.25·1.8 + 4.5) / 3.25 = 1.5231.
    EXPECT_NEAR(BasementOverstrength(2, 1, 4, 1, 3, 6, 3), 1.6f, 1e-6);
    // r + t = 0 (r = 1.5, R = 4.5): X has no value, Y decides.
    EXPECT_NEAR(BasementOverstrength(2, 3, 4, 1, 4.5f, 6, 3), (0.25 * 1.8 + 4.5) / 3.25, 1e-5);
}

}  // namespace
}  // namespace engineering
