#include "engineering/capacity/column_line_capacity.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace engineering {
namespace {

// One case's sums at the joints of the cases below: joint 1 ΣMc 12, ΣMb 4;
// joint 2 ΣMc 3, ΣMb 5; joint 0 (no joint) zeros.
JointCapacitySums SumsAt(std::int32_t joint) {
    static const std::map<std::int32_t, JointCapacitySums> sums = {{0, {0, 0}}, {1, {12, 4}}, {2, {3, 5}}};
    return sums.at(joint);
}

// The base column's second-end capacity 7.5, its linked column's 0.5 (0
// without one). Worked by hand:
// - one column, no link, at joint 1: 7.5 + min(12, 4) = 11.5; 15 ≥ 11.5, flag 1;
// - a jacket sharing joint 1 with its column: the joint counts once,
//   7.5 + 0.5 + min(12, 4) = 12; 15 ≥ 12, flag 1 (counted twice it would
//   be 8 + min(24, 8) = 16 and the flag 0);
// - a linked pair at joints 1 and 2: 8 + min(12 + 3, 4 + 5) = 17; 15 < 17,
//   flag 0 (each joint's own smaller sum would give 8 + 4 + 3 = 15, flag 1);
// - the same pair the other way round: 17 again;
// - a line of two storeys, the unlinked column at joint 1 and the one above
//   it at joint 2: 7.5 + 4 + 3 = 14.5, flag 1;
// - a linked column at joint 0 (no joint of its own): 8 + min(12, 4) = 12.
TEST(ColumnLineCapacity, TheLinkedColumnsDistinctFirstJoints) {
    struct Case {
        const char* name;
        bool linked;
        std::vector<LineJoints> walk;
        double capacity;
        float flag;
    } cases[] = {
        {"no link", false, {{1, -1}}, 11.5, 1},
        {"a shared joint", true, {{1, 1}}, 12, 1},
        {"two joints", true, {{1, 2}}, 17, 0},
        {"two joints the other way round", true, {{2, 1}}, 17, 0},
        {"two storeys", false, {{1, -1}, {2, -1}}, 14.5, 1},
        {"a linked column on joint 0", true, {{1, 0}}, 12, 1},
    };
    for (const Case& c : cases) {
        const ColumnLineCapacity line = ColumnLineCapacityOf(7.5, c.linked ? 0.5 : 0.0, c.walk, SumsAt);
        EXPECT_DOUBLE_EQ(line.Capacity, c.capacity) << c.name;
        EXPECT_EQ(line.BaseFlag, c.flag) << c.name;
    }
    // A base column carrying exactly half the line is at the bound: flag 1.
    EXPECT_EQ(ColumnLineCapacityOf(4, 0, std::vector<LineJoints>{{1, -1}}, SumsAt).BaseFlag, 1.0f);
    EXPECT_EQ(ColumnLineCapacityOf(3.99, 0, std::vector<LineJoints>{{1, -1}}, SumsAt).BaseFlag, 0.0f);
}

// ratio = capacity / moments; 0 when the moments are not above 0.
TEST(ColumnLineCapacity, TheShareRatio) {
    EXPECT_DOUBLE_EQ(LineShareRatio(12, 4), 3);
    EXPECT_DOUBLE_EQ(LineShareRatio(12, 0), 0);
    EXPECT_DOUBLE_EQ(LineShareRatio(12, -2), 0);
}

// Storey moments by row: row 1 48, row 2 18, row 3 27, row 4 6, row 5 9
// (row 0, none, 0). Storey shares go to a table by storey.
double MomentAtRow(std::int32_t row) {
    static const double m[] = {0, 48, 18, 27, 6, 9};
    return row >= 0 && row <= 5 ? m[row] : 0;
}

// Worked by hand, each column at its own row:
// - storeys 1, 2, 3 at rows 1, 2, 4, range 1..3: 48 + 18 + 6 = 72; at ratio
//   0.5 the shares 24, 9, 3;
// - the same at rows 1, 3, 5: 48 + 27 + 9 = 84; shares 24, 13.5, 4.5;
// - range 2..3 of the first: 18 + 6 = 24, the shares of all three storeys
//   still given (24, 9, 3);
// - storey 2 met twice (rows 2 then 3): the first counts, 48 + 18 = 66;
//   shares 24, 9;
// - a column without a row: 0 for it, 48 + 0 = 48; shares 24, 0;
// - a storey beyond the building's 3 storeys: 48, no share for storey 4.
TEST(ColumnLineCapacity, TheStoreyMomentsOfEachColumnsOwnRow) {
    struct Case {
        const char* name;
        std::vector<LineStorey> walk;
        LineStoreyRange range;
        double sum;
        std::vector<double> shares;  // storeys 1.. at ratio 0.5
    } cases[] = {
        {"block 1 rows", {{1, 1}, {2, 2}, {3, 4}}, {1, 3, 3}, 72, {24, 9, 3}},
        {"block 2 rows", {{1, 1}, {2, 3}, {3, 5}}, {1, 3, 3}, 84, {24, 13.5, 4.5}},
        {"a range from storey 2", {{1, 1}, {2, 2}, {3, 4}}, {2, 3, 3}, 24, {24, 9, 3}},
        {"a storey met twice", {{1, 1}, {2, 2}, {2, 3}}, {1, 3, 3}, 66, {24, 9, 0}},
        {"a column without a row", {{1, 1}, {2, 0}}, {1, 3, 3}, 48, {24, 0, 0}},
        {"a storey beyond the building", {{1, 1}, {4, 5}}, {1, 4, 3}, 48, {24, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LineStoreyMomentSum(c.walk, c.range, MomentAtRow), c.sum) << c.name;
        std::vector<double> shares(c.shares.size(), 0);
        std::vector<std::int32_t> given;
        LineStoreyShares(c.walk, c.range, 0.5, MomentAtRow, [&](std::int32_t s, double v) {
            given.push_back(s);
            ASSERT_GE(s, 1);
            ASSERT_LE(static_cast<std::size_t>(s), shares.size());
            shares[static_cast<std::size_t>(s) - 1] = v;
        });
        for (std::size_t s = 0; s < shares.size(); ++s) EXPECT_DOUBLE_EQ(shares[s], c.shares[s]) << c.name << " storey " << s + 1;
        for (std::size_t i = 1; i < given.size(); ++i) EXPECT_NE(given[i], given[i - 1]) << c.name;
    }
}

}  // namespace
}  // namespace engineering
