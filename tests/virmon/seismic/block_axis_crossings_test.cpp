// The overlap test's crossings, worked out once for each pair of a block's
// axes: every answer is the crossing's own, whichever pair was asked first,
// for the axes of the block and for others; a crossing on X = 0 or Y = 0
// counts as none there.

#include "virmon/seismic/block_outline.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/helpers/axis_state.h"

namespace virmon {
namespace {

using common::Axes;

class AxisCrossingsTest : public ::testing::Test {
protected:
    void SetUp() override { Axes = common::AxisState{}; }
    void TearDown() override { Axes = common::AxisState{}; }
};

TEST_F(AxisCrossingsTest, EachPairIsAnsweredAsTheCrossingAnswersIt) {
    // X axes x = 0, 5, 10 and one skewed (x = 0.5 y + 2); Y axes y = 0, 8
    // and one skewed (y = 0.25 x + 1); 1003 and 1001 are parallel.
    Axes.XAxisTable[1] = {0, 0, ""};
    Axes.XAxisTable[2] = {0.5f, 2, ""};
    Axes.XAxisTable[3] = {0, 10, ""};
    Axes.XAxisTable[4] = {0, 5, ""};
    Axes.YAxisTable[1] = {0, 0, ""};
    Axes.YAxisTable[2] = {0, 8, ""};
    Axes.YAxisTable[3] = {0.25f, 1, ""};
    const int x1 = 1001, xs = 1002, x3 = 1003, ys = 2003, y1 = 2001, y2 = 2002;
    // Segments of the block: on y1 and y2 between x1 and x3, on x1 and the
    // skewed x axis between y1 and y2, one on the skewed y axis; an
    // anonymous end of 0 and one beyond the axis ids.
    std::vector<OutlineSegment> rows;
    for (const auto& [axis, e1, e2] : std::vector<std::array<int, 3>>{
             {y1, x1, x3}, {y2, x1, x3}, {x1, y1, y2}, {xs, y1, y2}, {ys, x1, x3}, {y1, 0, x3}, {y2, x1, 3001}}) {
        OutlineSegment s;
        s.Member = static_cast<int32_t>(rows.size()) + 1;
        s.Axis = axis, s.End1 = e1, s.End2 = e2;
        rows.push_back(s);
    }
    // The block's axes, an axis that none of its segments takes (1004) and
    // ids that are no axis.
    const std::vector<int> ids{x1, xs, x3, ys, y1, y2, 1004, 0, -3, 3001};
    // Asked in turn with every other id first, so that each id's first
    // answer is once true and once false before the others are asked.
    for (const bool reverse : {false, true}) {
        AxisCrossings crosses(rows);
        for (std::size_t p = 0; p < ids.size(); ++p) {
            for (std::size_t q = 0; q < ids.size(); ++q) {
                const int a = ids[reverse ? ids.size() - 1 - p : p], b = ids[reverse ? ids.size() - 1 - q : q];
                double x = 0, y = 0;
                const bool crossing = AxisCrossing(a, b, x, y) && x != 0 && y != 0;
                EXPECT_EQ(crosses(a, b), crossing) << a << " x " << b;
                EXPECT_EQ(crosses(a, b), crossing) << a << " x " << b << " again";
            }
        }
    }
    // By hand: two axes of one family cross unless parallel; every pair of
    // the two families crosses; no id outside 1..3000 crosses anything.
    // x = 0 and y = 0 are the zero lines: their crossings, at (0, -4) with
    // the skewed x axis, (-4, 0) with the skewed y axis and (0, 0), count as
    // none; the skewed axes cross at (20/7, 12/7), x = 10 and y = 8 at (10, 8).
    AxisCrossings crosses(rows);
    EXPECT_FALSE(crosses(x1, x3));
    EXPECT_FALSE(crosses(x1, xs));
    EXPECT_FALSE(crosses(y1, ys));
    EXPECT_FALSE(crosses(y1, y2));
    EXPECT_FALSE(crosses(x1, y1));
    EXPECT_TRUE(crosses(ys, xs));
    EXPECT_TRUE(crosses(x3, y2));
    EXPECT_TRUE(crosses(xs, y2));
    EXPECT_FALSE(crosses(0, x1));
    EXPECT_FALSE(crosses(x1, 3001));
}

}  // namespace
}  // namespace virmon
