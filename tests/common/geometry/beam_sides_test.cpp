// The faces of a beam or panel beside its axis by width and eccentricity.

#include "common/geometry/beam_sides.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(BeamSides, ByWidthAndEccentricity) {
    struct Case {
        double width, eccentricity, first, second;
    };
    const Case cases[] = {
        {30, 0, -0.15, 0.15},     // centred
        {25, 250, 0.00, 0.25},    // e 250 mm: the faces at +0.25 and 0
        {25, -250, -0.25, 0.00},  // and mirrored
        {40, 100, -0.30, 0.10},
    };
    for (const Case& c : cases) {
        const BeamSideOffsets s = BeamSideOffsetsOf(c.width, c.eccentricity);
        EXPECT_NEAR(s.First, c.first, 1e-12) << c.width << " " << c.eccentricity;
        EXPECT_NEAR(s.Second, c.second, 1e-12) << c.width << " " << c.eccentricity;
    }
}

}  // namespace
}  // namespace common
