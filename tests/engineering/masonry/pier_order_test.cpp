#include "engineering/masonry/pier_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering::masonry {
namespace {

PierOrderRow Pier(std::int32_t line, std::int32_t place, double length, std::int32_t storey = 1, int dir = 1) {
    PierOrderRow p;
    p.Line = line, p.Place = p.Number = place, p.Length = length, p.Storey = storey, p.Direction = dir;
    p.Height = 250, p.WallHeight = 250;
    return p;
}

PierOrderRow Continuing(PierOrderRow p, std::int32_t previous, bool joined) {
    p.PreviousLine = previous, p.StartJoined = joined;
    return p;
}

// Cut rows, worked by hand:
//   1 line 3, pier 1, no length (an opening at the wall's start)
//   2 line 5, pier 1
//   3 line 5, pier 2
//   4 line 7, pier 1, continues line 5, its start free
//   5 line 9, pier 1, continues line 7, other members at its start
// Row 3 is a later pier (1), then row 4 links with the last pier of line 5
// (row 3, the larger number of rows 2 and 3): 4 -> 3 and 3 -> 4. Row 5 links
// with line 7's only pier (row 4) under code 6 alone, overwriting 4's link.
// Row 1 leaves; the links keep the rows of the cut table.
TEST(PierOrder, ContinuedWallsHoldEachOthersRowsOfTheCutTable) {
    const std::vector<PierOrderRow> cut{Pier(3, 1, 0), Pier(5, 1, 200), Pier(5, 2, 300),
                                        Continuing(Pier(7, 1, 400), 5, false), Continuing(Pier(9, 1, 150), 7, true)};
    struct Case {
        int code;
        std::vector<std::int32_t> rows, links;
    };
    for (const Case& c : {Case{6, {2, 3, 4, 5}, {0, 4, 5, 4}}, Case{7, {2, 3, 4, 5}, {0, 4, 3, 0}}}) {
        SCOPED_TRACE(c.code);
        const std::vector<PierOrderRow> t = OrderPiers(cut, c.code, 1, false);
        ASSERT_EQ(t.size(), 4u);
        for (std::size_t k = 0; k < t.size(); ++k) {
            EXPECT_EQ(t[k].Row, c.rows[k]) << k;
            EXPECT_EQ(t[k].Link, c.links[k]) << k;
            EXPECT_EQ(t[k].Number, 101 + static_cast<std::int32_t>(k)) << k;
        }
    }
}

// Storey row 2 along X, row 1 along Y, row 1 along X, row 1 along Y again,
// a pier of storey row 3 beyond the two rows: 201, 102, 101, 103 (row 1:
// first along X, then along Y, each in table order), and the pier of row 3
// keeps its place in its wall (1), so the order is 1, 101, 102, 103, 201.
TEST(PierOrder, NumbersByStoreyRowAndDirectionThenOrdersByNumber) {
    const std::vector<PierOrderRow> cut{Pier(5, 1, 100, 2, 1), Pier(6, 1, 100, 1, 2), Pier(7, 1, 100, 1, 1),
                                        Pier(6, 2, 100, 1, 2), Pier(8, 1, 100, 3, 1)};
    const std::vector<PierOrderRow> t = OrderPiers(cut, 7, 2, false);
    ASSERT_EQ(t.size(), 5u);
    const std::vector<std::int32_t> numbers{1, 101, 102, 103, 201}, rows{5, 3, 2, 4, 1};
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k].Number, numbers[k]) << k;
        EXPECT_EQ(t[k].Row, rows[k]) << k;
    }
}

// 99 piers in storey row 1 keep the base 100 (101 ... 199, row 2: 201);
// 100 piers make it 1000 for every row (1001 ... 1100, row 2: 2001).
TEST(PierOrder, AStoreyRowOfAHundredPiersNumbersEveryRowByThousands) {
    for (const int n : {99, 100}) {
        SCOPED_TRACE(n);
        std::vector<PierOrderRow> cut;
        for (int k = 1; k <= n; ++k) cut.push_back(Pier(10 + k, 1, 100, 1, k % 2 == 0 ? 2 : 1));
        cut.push_back(Pier(500, 1, 100, 2, 2));
        const std::vector<PierOrderRow> t = OrderPiers(cut, 7, 2, false);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(n) + 1);
        const std::int32_t base = n == 99 ? 100 : 1000;
        for (std::size_t k = 0; k < t.size() - 1; ++k) EXPECT_EQ(t[k].Number, base + 1 + static_cast<std::int32_t>(k)) << k;
        EXPECT_EQ(t.back().Number, 2 * base + 1);
        // The piers along X (odd rows) come first in row 1.
        EXPECT_EQ(t[0].Row, 1);
        EXPECT_EQ(t[1].Row, 3);
        EXPECT_EQ(t[static_cast<std::size_t>((n + 1) / 2)].Row, 2);
    }
}

// A pier 80 cm long between openings 100 and 140 cm wide: w = 120 + 80 =
// 200 cm. In a 280 cm wall h' = 280·80/200 = 112, at most 100; in a 200 cm
// wall 80. A pier already higher than h' or 100 cm high stays; without the
// option nothing is raised.
TEST(PierOrder, LowPiersRiseToTheirWallsShareOfOneMetre) {
    struct Case {
        bool raise;
        std::int32_t height;
        double wall;
        std::int32_t want;
    };
    for (const Case& c : {Case{true, 60, 280, 100}, Case{true, 60, 200, 80}, Case{true, 90, 200, 90}, Case{true, 100, 280, 100},
                          Case{false, 60, 280, 60}}) {
        SCOPED_TRACE(c.height);
        PierOrderRow p = Pier(5, 2, 80);
        p.GapBefore = 100, p.GapAfter = 140, p.Height = c.height, p.WallHeight = c.wall;
        const std::vector<PierOrderRow> t = OrderPiers({p}, 7, 1, c.raise);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].Height, c.want);
    }
}

}  // namespace
}  // namespace engineering::masonry
