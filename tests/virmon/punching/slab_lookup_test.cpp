// The inside test of a slab outline as the punching checks use it.

#include <gtest/gtest.h>

#include "virmon/punching/slab_lookup.h"

namespace {

using virmon::SlabOutline;

// A 4 m by 3 m rectangle with its lower left corner at (1, 2), or a square
// turned by 45° (a diamond with corners on the axes through (0, 0)).
SlabOutline Rectangle() {
    SlabOutline o;
    o.X = {0, 1, 5, 5, 1, 1};
    o.Y = {0, 2, 2, 5, 5, 2};
    o.MinX = 0.8, o.MaxX = 5.2, o.MinY = 1.8, o.MaxY = 5.2;
    return o;
}
SlabOutline Diamond() {
    SlabOutline o;
    o.X = {0, -2, 0, 2, 0, -2};
    o.Y = {0, 0, -2, 0, 2, 0};
    o.MinX = -2.2, o.MaxX = 2.2, o.MinY = -2.2, o.MaxY = 2.2;
    return o;
}

TEST(PunchingSlabOutline, InsideTestByTheVerticalLineAndTheAreas) {
    const struct {
        const char* what;
        bool diamond;
        double x, y;
        bool snap, inside;
    } cases[] = {
        {"well inside", false, 3, 3.5, false, true},
        {"0.15 m beyond the top edge: in the widened box, not inside", false, 3, 5.15, false, false},
        {"0.04 m beyond the top edge: within the 0.1 m tolerance", false, 3, 5.04, false, true},
        {"outside the widened box", false, 3, 5.3, false, false},
        {"left of the rectangle: its vertical line meets no edge", false, 0.9, 3, false, false},
        {"on the left edge's line: the vertical edge gives no crossing", false, 1, 3, false, true},
        {"through the diamond's top corner: the area test", true, 0, 1.5, false, true},
        {"beyond the diamond's corner on that line", true, 0, 2.1, false, false},
        {"inside the diamond off the corner line", true, 0.5, -1, false, true},
        {"a coordinate below 0.0001 m taken as 0", true, 0.00005, 1.99, true, true},
    };
    for (const auto& c : cases) {
        const SlabOutline o = c.diamond ? Diamond() : Rectangle();
        EXPECT_EQ(virmon::PointInSlabOutline(o, c.x, c.y, c.snap), c.inside) << c.what;
    }
}

}  // namespace
