// The slabs of a group that the two take-offs' bar widths join, under both
// rule sets.

#include "engineering/quantity/slab_group_neighbours.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Slab 7 names slab 8 across its edge B; slab 9 names 7 across its edge C.
TEST(SlabGroupNeighbours, TheSlabsNextToASlab) {
    SlabEdgeLinks s;
    s.Index = 7;
    s.Neighbour[1] = 8;
    SlabEdgeLinks j8, j9, j5;
    j8.Index = 8, j9.Index = 9, j5.Index = 5;
    j9.Neighbour[2] = 7;
    const std::int32_t open[4] = {0, 0, 0, 0}, markedB[4] = {0, 1, 0, 0};
    EXPECT_TRUE(SlabNextInGroup(s, open, j8));
    EXPECT_FALSE(SlabNextInGroup(s, markedB, j8));  // across a marked edge
    EXPECT_TRUE(SlabNextInGroup(s, markedB, j9));   // it names the slab itself
    EXPECT_FALSE(SlabNextInGroup(s, open, j5));
}

// A free slab 3 m across (edges A and B 3 m long) and 1.5 m along (edges C
// and D): direction 1 runs between A and B, direction 2 between C and D.
// On screen the length test of a direction takes the edges it runs between
// (direction 1: 3 + 3 = 6 ≥ 4, direction 2: 1.5 + 1.5 = 3 < 4); in print
// the other two (direction 1: 3 < 4, direction 2: 6 ≥ 4).
TEST(SlabGroupNeighbours, WhetherTheBarsRunOnUnderBothRules) {
    SlabEdgeLinks j;
    j.Index = 4;
    j.Length[0] = j.Length[1] = 3;
    j.Length[2] = j.Length[3] = 1.5;
    struct Row {
        const char* why;
        const SlabGroupRules* r;
        int direction;
        bool runs;
    };
    const Row rows[] = {
        {"screen, direction 1", &ViewerSlabGroupRules, 1, true},
        {"screen, direction 2", &ViewerSlabGroupRules, 2, false},
        {"print, direction 1", &PrinterSlabGroupRules, 1, false},
        {"print, direction 2", &PrinterSlabGroupRules, 2, true},
    };
    for (const Row& row : rows) EXPECT_EQ(SlabBarsRunOn(j, row.direction, *row.r), row.runs) << row.why;
    // A support across the direction's edges, or neighbours across both, and
    // the bars run on under either rules.
    SlabEdgeLinks supported = j, between = j, one = j;
    supported.Support[3] = 12;
    between.Neighbour[2] = 5, between.Neighbour[3] = 6;
    one.Neighbour[2] = 5;
    for (const SlabGroupRules* r : {&ViewerSlabGroupRules, &PrinterSlabGroupRules}) {
        EXPECT_TRUE(SlabBarsRunOn(supported, 2, *r));
        EXPECT_TRUE(SlabBarsRunOn(between, 2, *r));
    }
    // A support of the other direction's edges leaves the length test.
    EXPECT_TRUE(SlabBarsRunOn(supported, 1, ViewerSlabGroupRules));
    EXPECT_FALSE(SlabBarsRunOn(supported, 1, PrinterSlabGroupRules));
    // One neighbour is not both.
    EXPECT_FALSE(SlabBarsRunOn(one, 2, ViewerSlabGroupRules));
}

}  // namespace
}  // namespace engineering
