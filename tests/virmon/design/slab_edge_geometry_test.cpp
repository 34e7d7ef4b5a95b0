#include "virmon/design/slab_edge_geometry.h"

#include <gtest/gtest.h>

#include "slab_extras_fixture.h"
#include "virmon/design/connected_slab_area.h"

namespace virmon::test {
namespace {

using SlabEdgeGeometryTest = SlabGridTest;

TEST_F(SlabEdgeGeometryTest, CommonEdgeIsSharedInFullFromEitherSide) {
    AddSlab(1, 1, 1, 1);
    AddSlab(2, 1, 2, 1);
    Join(1, EdgeX2, 2, EdgeX1);
    RefreshSlabNamers();
    // The edge on AxisX2 of slab 1 and on AxisX1 of slab 2: 4 m.
    EXPECT_FLOAT_EQ(SharedEdgeLength(1, 4), 4.0f);
    EXPECT_FLOAT_EQ(SharedEdgeLength(2, 3), 4.0f);
    // Edges nobody shares, and edge numbers outside 1..4.
    EXPECT_EQ(SharedEdgeLength(1, 3), 0.0f);
    EXPECT_EQ(SharedEdgeLength(1, 1), 0.0f);
    EXPECT_EQ(SharedEdgeLength(1, 0), 0.0f);
    EXPECT_EQ(SharedEdgeLength(1, 5), 0.0f);
}

TEST_F(SlabEdgeGeometryTest, OnlyCollinearOverlapsOfACentimetreCount) {
    struct Case {
        float offset;   // of the neighbour's facing edge from the measured line, m
        float shiftY;   // of the neighbour along the edge, m
        float expected;
    };
    const Case cases[] = {
        {0.25f, 0, 4.0f},      // within 0.3: counts
        {0.35f, 0, 0.0f},      // beyond 0.3: another line
        {0, 1.5f, 2.5f},       // partial overlap, clipped to the measured edge
        {0, 3.995f, 0.0f},     // an overlap of 5 mm does not count
    };
    for (const Case& c : cases) {
        SetUp();
        // The neighbour on its own axes: X axes 100 and 101 at x = 5 + offset
        // and 10; Y axes 100 and 101 at y = shift and shift + 4.
        common::Axes.XAxisTable[100].Coefficient2 = 5 + c.offset;
        common::Axes.XAxisTable[101].Coefficient2 = 10;
        common::Axes.YAxisTable[100].Coefficient2 = c.shiftY;
        common::Axes.YAxisTable[101].Coefficient2 = c.shiftY + 4;
        AddSlab(1, 1, 1, 1);
        AddSlab(2, 1, 100, 100);
        Join(1, EdgeX2, 2, EdgeX1);
        RefreshSlabNamers();
        EXPECT_NEAR(SharedEdgeLength(1, 4), c.expected, 1e-4) << c.offset << ' ' << c.shiftY;
    }
}

TEST_F(SlabEdgeGeometryTest, NeighbourNamingThroughAnyLinkIsTestedByItsLineOnly) {
    // Slab 1 spans x 5..10. Slab 2 (x 10..15) names it through NeighbourX2,
    // so its facing edge is its own P2-P3 at x = 15: off slab 1's edge.
    AddSlab(1, 1, 2, 1);
    AddSlab(2, 1, 3, 1);
    SlabLinks.Slabs[2].Neighbour[EdgeX2] = 1;
    RefreshSlabNamers();
    EXPECT_EQ(SharedEdgeLength(1, 4), 0.0f);
    // Slab 3 (x 0..5) names it the same way: its P2-P3 at x = 5 lies on
    // slab 1's edge on AxisX1.
    AddSlab(3, 1, 1, 1);
    SlabLinks.Slabs[3].Neighbour[EdgeX2] = 1;
    RefreshSlabNamers();
    EXPECT_FLOAT_EQ(SharedEdgeLength(1, 3), 4.0f);
}

TEST_F(SlabEdgeGeometryTest, StepAcrossSideAddsTheCrossSidesAndReturnsTheNeighbour) {
    AddSlab(1, 1, 1, 1);
    SlabLinks.Slabs[1].Neighbour[EdgeY1] = 7;
    SlabLinks.Slabs[1].Support[EdgeY1] = 33;
    for (int k = 1; k <= 4; ++k) SideLengthSums[k] = 0;
    std::int32_t slab = 1, support = -1;
    StepAcrossSide(slab, support, 1, 0);
    EXPECT_EQ(slab, 7);
    EXPECT_EQ(support, 33);
    // accumulate 0: T1 unchanged, T2 and T4 grow by the X sides (4 m).
    EXPECT_FLOAT_EQ(SideLengthSums[1], 0.0f);
    EXPECT_FLOAT_EQ(SideLengthSums[2], 4.0f);
    EXPECT_FLOAT_EQ(SideLengthSums[4], 4.0f);
    // accumulate 1 on side 1: T1 = LB1 + T1 - min(LB2, T1) with T1 = 3.
    slab = 1;
    SideLengthSums[1] = 3;
    StepAcrossSide(slab, support, 1, 1);
    EXPECT_FLOAT_EQ(SideLengthSums[1], 5.0f);
    // Another side number changes nothing.
    slab = 1;
    support = -1;
    StepAcrossSide(slab, support, 5, 1);
    EXPECT_EQ(slab, 1);
    EXPECT_EQ(support, -1);
}

TEST(SlabSpans, RectangleFiveByFourLessTheSupports) {
    const float x[5] = {0, 0, 5, 5, 0};
    const float y[5] = {0, 0, 0, 4, 4};
    double s1 = -1, s2 = -1;
    SlabSpansBetweenSides(0, s1, s2, 0.3, 0.2, x, y);
    EXPECT_NEAR(s1, 4.7, 1e-9);
    EXPECT_NEAR(s2, 3.8, 1e-9);
    // A degenerate outline measures nothing: the spans stay as they were.
    const float z[5] = {0, 0, 0, 0, 0};
    s1 = 9;
    s2 = 8;
    SlabSpansBetweenSides(0, s1, s2, 0.3, 0.2, z, z);
    EXPECT_EQ(s1, 9);
    EXPECT_EQ(s2, 8);
}

TEST_F(SlabEdgeGeometryTest, NeighbourEdgeValuesAcrossOpenEdgesWithinTheirLimits) {
    AddSlab(1, 1, 1, 1);
    AddSlab(2, 1, 1, 0);  // across AxisY1
    AddSlab(3, 1, 2, 1);  // across AxisX2, supported
    SlabLinks.Slabs[1].Neighbour[EdgeY1] = 2;
    SlabLinks.Slabs[1].Neighbour[EdgeX2] = 3;
    SlabLinks.Slabs[1].Support[EdgeX2] = 5;
    auto& n2 = SlabLinks.Slabs[2];
    n2.Neighbour[EdgeX1] = 0;  // no NeighbourX1: value 3 unchanged
    n2.Neighbour[EdgeX2] = 9;
    n2.EdgeValue[EdgeX1] = 1.5f;
    n2.EdgeValue[EdgeX2] = 2.5f;
    SlabLinks.Slabs[3].Neighbour[EdgeY1] = 9;
    SlabLinks.Slabs[3].EdgeValue[EdgeY1] = 7.0f;
    double v1 = 1, v2 = 1, v3 = 1, v4 = 1;
    AddNeighbourEdgeValues(1, 10, 10, 10, 3, v1, v2, v3, v4);
    EXPECT_EQ(v1, 1);  // slab 3 lies across a supported edge
    EXPECT_EQ(v3, 1);
    EXPECT_EQ(v4, 3);  // 1 + 2.5 capped at 3
}

TEST_F(SlabEdgeGeometryTest, ConnectedAreaByTotalAndByCount) {
    struct Case {
        int slabs;          // joined in a row, 5 x 4 m each unless small
        float storeyArea;   // the storey's floor area (threshold a tenth of it)
        int startKind;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 0, 1},      // threshold 20: one slab of 20 m2 reaches it
        {1, 300, 0, 0},    // threshold 30
        {4, 1000, 0, 0},   // 80 m2 of 100, four slabs
        {5, 1000, 0, 1},   // five slabs expanded
        {5, 1100, 0, 1},   // 100 m2 of 110: five slabs reach it by their count alone
        {3, 500, 0, 1},    // 60 m2 above 50
        {1, 0, 2, 0},      // a start slab of kind 2 is never taken in
    };
    for (const Case& c : cases) {
        SetUp();
        for (int i = 1; i <= c.slabs; ++i) AddSlab(i, 1, i, 1, i == 1 ? c.startKind : 0);
        for (int i = 1; i < c.slabs; ++i) Join(i, EdgeX2, i + 1, EdgeX1);
        model::SeismicResults.StoreyArea[1] = c.storeyArea;
        EXPECT_EQ(ConnectedSlabAreaReached(1, 1), c.expected) << c.slabs << ' ' << c.storeyArea;
    }
}

TEST_F(SlabEdgeGeometryTest, SmallSteppedFlaggedSlabIsNotCountedAndNoSlabTwice) {
    // Slab 2 is 10 m2 with a level step of 120 and its flag set.
    common::Axes.XAxisTable[50].Coefficient2 = 10;
    common::Axes.XAxisTable[51].Coefficient2 = 12.5f;
    AddSlab(1, 1, 1, 1);
    AddSlab(2, 1, 50, 1);
    auto& f = model::Model.FloorTable[2];
    f.V6 = 0;
    f.V16 = 120;
    f.V15 = 1;
    Join(1, EdgeX2, 2, EdgeX1);
    // Slab 1 names slab 2 twice more; threshold 25: 20 + 10 would reach it.
    SlabLinks.Slabs[1].Neighbour[EdgeY1] = 2;
    SlabLinks.Slabs[1].Neighbour[EdgeY2] = 1;
    model::SeismicResults.StoreyArea[1] = 250;
    EXPECT_EQ(ConnectedSlabAreaReached(1, 1), 0);
    f.V15 = 0;
    EXPECT_EQ(ConnectedSlabAreaReached(1, 1), 1);
    // Threshold 35: 30 m2 with slab 2 counted once.
    model::SeismicResults.StoreyArea[1] = 350;
    EXPECT_EQ(ConnectedSlabAreaReached(1, 1), 0);
    // Storeys outside 0..1111 use the threshold 20.
    EXPECT_EQ(ConnectedSlabAreaReached(1, 5000), 1);
}

}  // namespace
}  // namespace virmon::test
