#include "virmon/seismic/block_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/axis_state.h"

namespace virmon {
namespace {

using common::Axes;

// X axes (ids 1001..) are x = offset lines, Y axes (2001..) y = offset.
class OutlineTest : public ::testing::Test {
protected:
    void SetUp() override { Axes = common::AxisState{}; }
    void TearDown() override { Axes = common::AxisState{}; }
    static int X(int i, float x) {
        Axes.XAxisTable[i] = {0, x, ""};
        return 1000 + i;
    }
    static int Y(int i, float y) {
        Axes.YAxisTable[i] = {0, y, ""};
        return 2000 + i;
    }
    static OutlineSegment Seg(int member, int axis, int e1, int e2) {
        OutlineSegment s;
        EXPECT_TRUE(AxisSegment(member, axis, e1, e2, s));
        return s;
    }
};

TEST_F(OutlineTest, RectangleOfFourBeams) {
    const int x1 = X(1, 1), x2 = X(2, 11), y1 = Y(1, 1), y2 = Y(2, 9);
    const std::vector<OutlineSegment> beams{Seg(1, y1, x1, x2), Seg(2, x2, y1, y2), Seg(3, y2, x1, x2), Seg(4, x1, y1, y2)};
    std::vector<EdgeEntry> edges;
    ASSERT_TRUE(TraceBlockOutline(beams, edges));
    ASSERT_EQ(edges.size(), 4u);
    int sides[5] = {0, 0, 0, 0, 0};
    for (const EdgeEntry& e : edges) {
        ++sides[e.Side];
        if (e.Side == 1) { EXPECT_FLOAT_EQ(e.Y1, 9); }  // along y = 9, towards +X
        if (e.Side == 2) { EXPECT_FLOAT_EQ(e.X1, 11); }
        if (e.Side == 3) { EXPECT_FLOAT_EQ(e.Y1, 1); }
        if (e.Side == 4) { EXPECT_FLOAT_EQ(e.X1, 1); }
    }
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(sides[g], 1) << g;

    // A slab over the block changes nothing: its edges duplicate the beams.
    std::vector<OutlineSegment> withSlab = beams;
    for (const OutlineSegment& s : {Seg(30001, y1, x1, x2), Seg(30001, x2, y1, y2), Seg(30001, y2, x1, x2), Seg(30001, x1, y1, y2)})
        withSlab.push_back(s);
    std::vector<EdgeEntry> again;
    ASSERT_TRUE(TraceBlockOutline(withSlab, again));
    ASSERT_EQ(again.size(), 4u);
}

// The axes of the block cross at X = 0 and Y = 0: those crossings place the
// segment ends, but the overlap test takes them for no crossing.
TEST_F(OutlineTest, CrossingsOnTheZeroLinesAreNoneForTheOverlapTest) {
    const int x1 = X(1, 0), x2 = X(2, 10), y1 = Y(1, 0), y2 = Y(2, 8);
    double x = -1, y = -1;
    EXPECT_TRUE(AxisCrossing(x1, y1, x, y));
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_FALSE(AxisCrossing(x1, x2, x, y));  // parallel
    EXPECT_FALSE(AxisCrossing(0, y1, x, y));
    AxisCrossings crosses({Seg(1, y1, x1, x2), Seg(2, y2, x1, x2)});
    EXPECT_FALSE(crosses(x1, y1));  // (0, 0)
    EXPECT_FALSE(crosses(x2, y1));  // (10, 0)
    EXPECT_FALSE(crosses(x1, y2));  // (0, 8)
    EXPECT_TRUE(crosses(x2, y2));   // (10, 8)
    // Two overlapping beams on y = 0 still give the block's four edges.
    const int x3 = X(3, 6), x4 = X(4, 4);
    const std::vector<OutlineSegment> beams{Seg(1, y1, x1, x3), Seg(5, y1, x4, x2), Seg(2, x2, y1, y2), Seg(3, y2, x1, x2),
                                            Seg(4, x1, y1, y2)};
    std::vector<EdgeEntry> edges;
    ASSERT_TRUE(TraceBlockOutline(beams, edges));
    ASSERT_EQ(edges.size(), 4u);
}

// The left pass takes the slanted segment from (-1, 4) up to (4, 14) after
// the one on x = 0; one metre further up, the segment from (2.25, 2) to
// (-2.75, 7) lies nearer the left and continues it from y = 2, behind the
// scan line at 4.5. Scanning again from 2.5 would find the same two
// segments over and over, up to the 1000-vertex bound; the scan goes on
// ahead instead, and the block is traced once.
TEST_F(OutlineTest, AContinuationBehindTheScanLineDoesNotSendItBack) {
    Axes.XAxisTable[1] = {0, 0, ""};
    Axes.XAxisTable[2] = {0.5f, -3, ""};    // x = 0.5 y - 3
    Axes.XAxisTable[3] = {-1, 4.25f, ""};   // x = 4.25 - y
    Axes.XAxisTable[4] = {0, 10, ""};
    const int y0 = Y(1, 0), y4 = Y(2, 4), y14 = Y(3, 14), y2 = Y(4, 2), y7 = Y(5, 7);
    const std::vector<OutlineSegment> rows{Seg(1, 1001, y0, y4), Seg(2, 1002, y4, y14), Seg(3, 1003, y2, y7),
                                           Seg(4, y0, 1001, 1004), Seg(5, 1004, y0, y14), Seg(6, y14, 1002, 1004)};
    std::vector<EdgeEntry> edges;
    ASSERT_TRUE(TraceBlockOutline(rows, edges));
    EXPECT_LE(edges.size(), 8u);
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            EXPECT_FALSE(edges[i].X1 == edges[j].X1 && edges[i].Y1 == edges[j].Y1 && edges[i].X2 == edges[j].X2 &&
                         edges[i].Y2 == edges[j].Y2)
                << i << " " << j;
}

// A block 30 m x 20 m with a notch 10 m wide in its bottom (largest Y) face.
// The notch's floor is an edge of side 1 like the bottom face's: it keeps its
// side 6 m inside that face and loses it (side 0) 8 m inside, more than
// 6.5 m; the notch's walls, 20 m from the right and the left faces, lose
// theirs in both.
TEST_F(OutlineTest, TheSideFilterDropsEdgesFarInsideTheirFace) {
    for (const float depth : {8.0f, 6.0f}) {
        Axes = common::AxisState{};
        const int x1 = X(1, 1), x11 = X(2, 11), x21 = X(3, 21), x31 = X(4, 31);
        const int y1 = Y(1, 1), yn = Y(2, 21 - depth), y21 = Y(3, 21);
        const std::vector<OutlineSegment> beams{Seg(1, y1, x1, x31),  Seg(2, x31, y1, y21),  Seg(3, y21, x21, x31),
                                                Seg(4, x21, yn, y21), Seg(5, yn, x11, x21),  Seg(6, x11, yn, y21),
                                                Seg(7, y21, x1, x11), Seg(8, x1, y1, y21)};
        std::vector<EdgeEntry> edges;
        ASSERT_TRUE(TraceBlockOutline(beams, edges));
        int floor = -1, walls = 0, kept = 0;
        for (const EdgeEntry& e : edges) {
            const bool inNotch = e.X1 > 10.5f && e.X1 < 21.5f && e.X2 > 10.5f && e.X2 < 21.5f;
            if (inNotch && std::fabs(e.Y1 - (21 - depth)) < 0.01f && std::fabs(e.Y2 - (21 - depth)) < 0.01f) floor = e.Side;
            else if (inNotch && std::fabs(e.X1 - e.X2) < 0.01f) walls += e.Side;
            else kept += e.Side != 0 ? 1 : 0;
        }
        EXPECT_EQ(floor, depth > 6.5f ? 0 : 1) << depth;
        EXPECT_EQ(walls, 0) << depth;
        EXPECT_EQ(kept, 5) << depth;  // the top, both sides and the two bottom parts
    }
}

TEST_F(OutlineTest, ThreeCollinearBeamsGiveOneEdge) {
    const int xa = X(1, 0), xb = X(2, 5), xc = X(3, 10), xd = X(4, 15), y1 = Y(1, 2), y2 = Y(2, 8);
    const std::vector<OutlineSegment> beams{Seg(1, y2, xa, xb), Seg(2, y2, xb, xc), Seg(3, y2, xc, xd), Seg(4, xd, y1, y2),
                                            Seg(5, y1, xa, xd), Seg(6, xa, y1, y2)};
    std::vector<EdgeEntry> edges;
    ASSERT_TRUE(TraceBlockOutline(beams, edges));
    int bottom = 0;
    for (const EdgeEntry& e : edges)
        if (e.Side == 1) {
            ++bottom;
            EXPECT_FLOAT_EQ(std::fabs(e.X2 - e.X1), 15);
        }
    EXPECT_EQ(bottom, 1);
}

TEST_F(OutlineTest, ABlockOfOneShortBeamAndNone) {
    const int x1 = X(1, 2), x2 = X(2, 3), y1 = Y(1, 4);
    std::vector<EdgeEntry> edges;
    ASSERT_TRUE(TraceBlockOutline({Seg(1, y1, x1, x2)}, edges));
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].Side + edges[1].Side, 4);  // 1 and 3
    EXPECT_FALSE(TraceBlockOutline({}, edges));
}

// Collinear segments on y = 2 (away from the zero lines): the part of one
// that lies within the other stays once, and what sticks out becomes its
// own segment (a copy of the inner segment is appended). Three of the
// cases, worked along increasing X:
// - T inside U: U 1..7, T 3..5 -> U 1..3, T 5..7 and the copy 3..5;
// - T from inside U to 0.05 m past its end: U 1..5, T 3..5.05 -> U 1..3,
//   T 5..5.05 and the copy 3..5;
// - T from 0.05 m before U's start to inside it: U 3..7, T 2.95..5 ->
//   U 5..7, T 2.95..3 and the copy 3..5.
TEST_F(OutlineTest, OverlapsAreSplitAtTheEndsThatStickOut) {
    const int a1 = X(1, 1), a3 = X(2, 3), a5 = X(3, 5), a7 = X(4, 7), a505 = X(5, 5.05f), a295 = X(6, 2.95f);
    const int y = Y(1, 2);
    Y(2, 6);
    struct Span {
        int member;
        float x1, x2;
        int e1, e2;
    };
    struct Case {
        const char* name;
        OutlineSegment u, t;
        std::vector<Span> after;
    };
    const Case cases[] = {
        {"inside", Seg(1, y, a1, a7), Seg(2, y, a3, a5), {{1, 1, 3, a1, a3}, {2, 5, 7, a5, a7}, {2, 3, 5, a3, a5}}},
        {"on past the end", Seg(1, y, a1, a5), Seg(2, y, a3, a505),
         {{1, 1, 3, a1, a3}, {2, 5, 5.05f, a5, a505}, {2, 3, 5, a3, a5}}},
        {"from before the start", Seg(1, y, a3, a7), Seg(2, y, a295, a5),
         {{1, 5, 7, a5, a7}, {2, 2.95f, 3, a295, a3}, {2, 3, 5, a3, a5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OutlineSegment> rows{c.u, c.t};
        ResolveOverlaps(rows);
        ASSERT_EQ(rows.size(), c.after.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(rows[k].Member, c.after[k].member);
            EXPECT_EQ(rows[k].Axis, y);
            EXPECT_NEAR(rows[k].X1, c.after[k].x1, 1e-5);
            EXPECT_NEAR(rows[k].X2, c.after[k].x2, 1e-5);
            EXPECT_DOUBLE_EQ(rows[k].Y1, 2);
            EXPECT_DOUBLE_EQ(rows[k].Y2, 2);
            EXPECT_EQ(rows[k].End1, c.after[k].e1);
            EXPECT_EQ(rows[k].End2, c.after[k].e2);
        }
    }
    // Each reaching on past the other by more than 0.1 m: left as they are.
    std::vector<OutlineSegment> apart{Seg(1, y, a1, a5), Seg(2, y, a3, a7)};
    ResolveOverlaps(apart);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_DOUBLE_EQ(apart[0].X2, 5);
    EXPECT_DOUBLE_EQ(apart[1].X1, 3);
}

// A block on x = 1..11, y = 1..9 whose four sides are each made of one to
// three beams, split at the axes x = 5, 8 and y = 4, 6. Each beam is taken
// once by the scan and gives two vertices (its start is the end of the one
// before), so the first trace, 0.5 m apart, has 2 x (beams) vertices; the
// repeated and the straight-run corners clean away to the four corners and
// the closing one, 5. When 4 x 5 = 20 is below the traced count (more than
// ten beams) the block is traced again 1.0 m apart: the scan lines then
// meet the same beams, and the outline stays the same four edges.
TEST_F(OutlineTest, FewCornersFromManyVerticesAreTracedAgainAMetreApart) {
    const int xs[4] = {X(1, 1), X(2, 5), X(3, 8), X(4, 11)}, ys[4] = {Y(1, 1), Y(2, 4), Y(3, 6), Y(4, 9)};
    // The axes a side is split at, from its first to its last.
    const auto split = [](const int (&axes)[4], int beams) {
        if (beams == 1) return std::vector<int>{axes[0], axes[3]};
        if (beams == 2) return std::vector<int>{axes[0], axes[1], axes[3]};
        return std::vector<int>{axes[0], axes[1], axes[2], axes[3]};
    };
    struct Case {
        int left, bottom, right, top;
        std::size_t traced;
        double step;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 8, 0.5},
        {2, 2, 2, 2, 16, 0.5},
        {3, 3, 2, 2, 20, 0.5},  // 20 is not below 20
        {3, 3, 3, 2, 22, 1.0},
        {3, 3, 3, 3, 24, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traced);
        std::vector<OutlineSegment> beams;
        int member = 0;
        const auto side = [&](int axis, const std::vector<int>& ends) {
            for (std::size_t k = 0; k + 1 < ends.size(); ++k) beams.push_back(Seg(++member, axis, ends[k], ends[k + 1]));
        };
        side(xs[0], split(ys, c.left));
        side(ys[3], split(xs, c.bottom));
        side(xs[3], split(ys, c.right));
        side(ys[0], split(xs, c.top));
        std::vector<EdgeEntry> edges;
        OutlineTraceCounts counts;
        ASSERT_TRUE(TraceBlockOutline(beams, edges, &counts));
        EXPECT_EQ(counts.Traced, c.traced);
        EXPECT_EQ(counts.Cleaned, 5u);
        EXPECT_DOUBLE_EQ(counts.Step, c.step);
        ASSERT_EQ(edges.size(), 4u);
        int sides = 0;
        for (const EdgeEntry& e : edges) sides |= 1 << e.Side;
        EXPECT_EQ(sides, 0b11110);
    }
}

// A small loop back to a corner is cut out of the traced vertices. The
// outline (0, 0) -> (0, 8) -> (5, 8), then a notch 0.5 m deep out to
// y = 8.5 and back to y = 8 at x = 5 + w, then (10, 8) -> (10, 0) -> (0, 0).
// - w = 0.5: from (5, 8) the nearest corner two or more on is the notch's
//   return (5.5, 8), 0.5 m away and three on: the notch's three corners go,
//   and (5, 8) runs on to (10, 8);
// - w = 1.5: the return (6.5, 8) lies 1.5 m away, not below 1.1 m, and
//   nothing nearer comes back: all nine corners stay.
TEST_F(OutlineTest, ASmallLoopBackToACornerIsCutOut) {
    const int x0 = X(1, 0), x5 = X(2, 5), x55 = X(3, 5.5f), x10 = X(4, 10), x65 = X(5, 6.5f);
    const int y0 = Y(1, 0), y8 = Y(2, 8), y85 = Y(3, 8.5f);
    for (const int back : {x55, x65}) {
        SCOPED_TRACE(back);
        const std::vector<std::pair<int, int>> traced{{x0, y0},   {x0, y8},   {x5, y8},   {x5, y85}, {back, y85},
                                                      {back, y8}, {x10, y8}, {x10, y0}, {x0, y0}};
        std::vector<OutlineVertex> v;
        for (const auto& [a, b] : traced) v.push_back({true, b, a, 0, 0});  // slots the wrong way round
        CleanOutline(v);
        std::vector<std::pair<int, int>> left;
        for (const OutlineVertex& p : v) left.emplace_back(p.A, p.B);
        if (back == x55)
            EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{x0, y0}, {x0, y8}, {x5, y8}, {x10, y8}, {x10, y0}, {x0, y0}}));
        else
            EXPECT_EQ(left, traced);
        EXPECT_DOUBLE_EQ(v[2].X, 5);
        EXPECT_DOUBLE_EQ(v[2].Y, 8);
    }
}

}  // namespace
}  // namespace virmon
