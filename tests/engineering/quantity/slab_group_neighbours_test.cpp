// The slabs of a group that the two take-offs' bar widths join, under both
// rule sets.

#include "engineering/quantity/slab_group_neighbours.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
// The length test of a direction takes the edges along its bars, the bars'
// run through the slab (direction 1: C and D, 1.5 + 1.5 = 3 < 4; direction
// 2: A and B, 3 + 3 = 6 >= 4).
TEST(SlabGroupNeighbours, WhetherTheBarsRunOn) {
    SlabEdgeLinks j;
    j.Index = 4;
    j.Length[0] = j.Length[1] = 3;
    j.Length[2] = j.Length[3] = 1.5;
    EXPECT_FALSE(SlabBarsRunOn(j, 1));
    EXPECT_TRUE(SlabBarsRunOn(j, 2));
    // A support at the direction's edges, or neighbours across both, and the
    // bars run on whatever the lengths.
    SlabEdgeLinks supported = j, between = j, one = j;
    supported.Support[1] = 12;
    between.Neighbour[0] = 5, between.Neighbour[1] = 6;
    one.Neighbour[0] = 5;
    EXPECT_TRUE(SlabBarsRunOn(supported, 1));
    EXPECT_TRUE(SlabBarsRunOn(between, 1));
    // A support of the other direction's edges leaves the length test.
    supported.Support[1] = 0, supported.Support[3] = 12;
    EXPECT_FALSE(SlabBarsRunOn(supported, 1));
    // One neighbour is not both.
    EXPECT_FALSE(SlabBarsRunOn(one, 1));
}

// A slab's width from its stretch and its joined neighbours' under both
// rule sets: on screen the length covered together, in print its own
// stretch less theirs.
TEST(SlabGroupNeighbours, TheWidthUnderBothRules) {
    using Span = std::pair<double, double>;
    struct Row {
        const char* why;
        Span own;
        std::vector<Span> joined;
        double onScreen, inPrint;
    };
    const Row rows[] = {
        {"alone", {0, 4}, {}, 4, 4},
        // Two slabs of 4 m in a row: together 8 m; in print the neighbour's
        // stretch starts where the slab's ends, whose end then stays at 4.
        {"two in a row", {0, 4}, {{4, 8}}, 8, 4},
        // Side by side on the same lines: 5 m together; in print the end is cut
        // back to the start, 0.
        {"side by side", {0, 5}, {{0, 5}}, 5, 0},
        // A short neighbour (0 to 5) beside a long slab (0 to 10): in print
        // the start moves to 5.
        {"a short one beside", {0, 10}, {{0, 5}}, 10, 5},
        {"a span inside", {0, 10}, {{3, 5}}, 10, 8},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(SlabGroupWidth(r.own, r.joined, ViewerSlabGroupRules), r.onScreen, 1e-6) << r.why;
        EXPECT_NEAR(SlabGroupWidth(r.own, r.joined, PrinterSlabGroupRules), r.inPrint, 1e-6) << r.why;
    }
}

}  // namespace
}  // namespace engineering
