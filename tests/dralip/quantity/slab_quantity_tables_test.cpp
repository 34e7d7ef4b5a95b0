// The printed slab tables of the quantity take-off: the distribution widths
// of group slabs (the slab rows' quantities are
// tests/engineering/quantity/slab_quantities_test.cpp, the bar lengths
// tests/engineering/quantity/slab_bar_lengths_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

TEST(SlabDistributionWidths, CuttingTheCoveredStretches) {
    struct Case {
        const char* what;
        double p0, p1;
        std::vector<std::pair<double, double>> spans;
        double width;
    };
    const Case cases[] = {
        {"no neighbour", 0, 4, {}, 4},
        {"the same stretch beside it", 0, 4, {{0, 4}}, 0},            // the end is cut back to the start
        {"a longer slab beside a short one", 0, 5, {{0, 10}}, 0},
        {"a short slab beside a long one", 0, 10, {{0, 5}}, 5},       // the start moves to the span's end
        {"reaching beyond both ends", 2, 3, {{0, 5}}, 1},             // never removed while alone
        {"strictly inside: split", 0, 10, {{3, 5}}, 8},
        {"split, then one piece covered", 0, 10, {{3, 5}, {5, 10}}, 3},
        {"a span past the end", 0, 4, {{6, 8}}, 4},                   // not stretched to the span
        {"a span before the start", 5, 9, {{0, 2}}, 4},
        {"split, then both covered", 0, 10, {{3, 5}, {-1, 11}}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(engineering::CutPieces(c.p0, c.p1, c.spans), c.width, 1e-6) << c.what;
}

TEST(SlabDistributionWidths, MidLineFamilies) {
    common::LineValue l{true, 9, 9};
    EXPECT_FALSE(engineering::LineThroughPointsOfFamily(l, false, 1, 1, 1, 1));
    EXPECT_EQ(l.Slope, 9);  // coinciding points leave the line as it was
    ASSERT_TRUE(engineering::LineThroughPointsOfFamily(l, false, 2, 0, 3, 4));
    EXPECT_FALSE(l.YFamily);
    EXPECT_FLOAT_EQ(l.Slope, 0.25f);
    EXPECT_FLOAT_EQ(l.Offset, 2);
    ASSERT_TRUE(engineering::LineThroughPointsOfFamily(l, false, 0, 2, 5, 2));  // square to the family: the other
    EXPECT_TRUE(l.YFamily);
    EXPECT_FLOAT_EQ(l.Offset, 2);
    ASSERT_TRUE(engineering::LineThroughPointsOfFamily(l, true, 3, 0, 3, 5));
    EXPECT_FALSE(l.YFamily);
    EXPECT_FLOAT_EQ(l.Offset, 3);
}

}  // namespace
}  // namespace dralip::test
