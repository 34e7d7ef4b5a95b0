// Distances of a beam's faces from its axis by width and offset code.

#include "model/geometry/beam_faces.h"

#include <gtest/gtest.h>

namespace {

// Checks both face distances. A positive code gives the second as code / 1000, a negative one the
// first, and the other takes the rest: width 30 with 500 gives 0.5 and 0.3 - 0.5 = -0.2.
TEST(BeamFaces, OffsetCodeTable) {
    struct Case {
        int width, code;
        double first, second;
    };
    for (const Case c : {Case{30, 0, 0.15, 0.15}, Case{30, 100, 0.2, 0.1}, Case{30, -100, 0.1, 0.2},
                         Case{30, 300, 0.0, 0.3}, Case{30, 500, -0.2, 0.5}, Case{30, -450, 0.45, -0.15},
                         Case{25, 0, 0.125, 0.125}}) {
        // No case expects -1, so an output left unset fails.
        double a = -1, b = -1;
        model::FaceOffsets(c.width, c.code, a, b);
        EXPECT_DOUBLE_EQ(a, c.first) << c.width << " " << c.code;
        EXPECT_DOUBLE_EQ(b, c.second) << c.width << " " << c.code;
        EXPECT_DOUBLE_EQ(a + b, c.width / 100.0);
    }
}

}  // namespace
