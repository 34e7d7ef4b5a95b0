// A slab's bent-up bar, worked by hand: a 4.75 m span, 15 cm thick, supports
// 0.125 m wide at both edges.

#include <gtest/gtest.h>

#include "engineering/quantity/slab_bent_bar.h"

namespace {

TEST(SlabBentBar, BentDownWhereItDoesNotRunOn) {
    // Running on 1.25 m past the second edge only: 4.75 + 1.25 + 0.8 x 0.15 +
    // (0.125 + 0.15) + 0.125 = 6.52 m.
    EXPECT_NEAR(engineering::SlabBentBarLength(4.75, 0, 1.25, 0.15, 0.125, 0.125), 6.52, 1e-9);
    // Past both edges: 4.75 + 2 x 1.25 + 0.12 + 2 x 0.125 = 7.62 m.
    EXPECT_NEAR(engineering::SlabBentBarLength(4.75, 1.25, 1.25, 0.15, 0.125, 0.125), 7.62, 1e-9);
    // Past neither: 4.75 + 0.12 + 2 x 0.275 = 5.42 m.
    EXPECT_NEAR(engineering::SlabBentBarLength(4.75, 0, 0, 0.15, 0.125, 0.125), 5.42, 1e-9);
}

}  // namespace
