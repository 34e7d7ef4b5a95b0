#include "dralip/plan/slab_span.h"

#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "model/results/result_files.h"
#include "plan_fixture.h"

namespace dralip::test {
namespace {

class SlabSpanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        // A 6 x 4 m rectangle: a1 x = 0, a2 x = 6 (X axes), b1 y = 0, b2 y = 4 (Y axes).
        Slab(1, XAxis(1, 0), XAxis(2, 6), YAxis(1, 0), YAxis(2, 4));
    }
    void TearDown() override {
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        PlanTest::TearDown();
    }
    static void Slab(int s, std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2) {
        model::FloorEntry& f = model::Model.FloorTable[s];
        f.V9 = static_cast<std::int16_t>(a1);
        f.V10 = static_cast<std::int16_t>(a2);
        f.V11 = static_cast<std::int16_t>(b1);
        f.V12 = static_cast<std::int16_t>(b2);
    }
    // Supports of a1, a2, b1, b2.
    static void Supports(int s, std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2) {
        auto& r = model::ResultFiles.FloorResults[s];
        r.EdgeSupportMember[0] = a1, r.EdgeSupportMember[1] = a2, r.EdgeSupportMember[2] = b1, r.EdgeSupportMember[3] = b2;
    }
    static double Run(int s = 1) {
        double x[5], y[5];
        const std::int32_t a1 = floorfields::SideAxis(s, 1), a2 = floorfields::SideAxis(s, 2);
        const std::int32_t b1 = floorfields::SideAxis(s, 3), b2 = floorfields::SideAxis(s, 4);
        const std::int32_t pairs[5][2] = {{0, 0}, {a1, b1}, {a1, b2}, {a2, b2}, {a2, b1}};
        for (int k = 1; k <= 4; ++k) {
            x[k] = common::AxisCrossX(pairs[k][0], pairs[k][1]);
            y[k] = common::AxisCrossY(pairs[k][0], pairs[k][1]);
        }
        return SlabSpanDirection(s, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    }
};

TEST_F(SlabSpanTest, RectangleTakesItsFirstSupportedEdge) {
    // No supports: the first direction (b1 middle to b2 middle: +y is 270 drawn, reduced to 90), edge 0.
    EXPECT_NEAR(Run(), 90, 1e-4);
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 0);
    Supports(1, 5, 6, 7, 8);
    Run();
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 1);
    EXPECT_EQ(SlabSpan.SlabSpanSupport, 7);
    Supports(1, 5, 6, 0, 8);
    Run();
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 3);
    EXPECT_EQ(SlabSpan.SlabSpanSupport, 8);
}

TEST_F(SlabSpanTest, TrapezoidWithRightCornersOnB2) {
    // a1 turned so that only the corners on b2 are right: a2 x b2 and a1 x b2... a1 slanted, a2 vertical.
    Slab(1, XAxis(1, 0, 0.25f), XAxis(2, 6), YAxis(1, 0), YAxis(2, 4));
    Supports(1, 0, 0, 0, 3);
    Run();
    // One right corner on b2 (a2 x b2) and one on b1 (a2 x b1): mask 12 names a2.
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 0);
    Supports(1, 0, 9, 0, 3);
    Run();
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 2);
    EXPECT_EQ(SlabSpan.SlabSpanSupport, 9);
}

TEST_F(SlabSpanTest, RibSlabTakesItsMemberOrANeighboursLink) {
    model::Model.BeamTotal = 2;
    model::BeamEntry& b = model::Model.BeamTable[2];
    b.Number = 4711;
    b.LineAxis = static_cast<std::int16_t>(YAxis(3, 2));
    b.StartAxis = static_cast<std::int16_t>(XAxis(1, 0));
    b.EndAxis = static_cast<std::int16_t>(XAxis(2, 6));
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V7 = 10, f.V8 = 40;
    f.V14 = 4711;
    Supports(1, 5, 6, 7, 8);
    EXPECT_NEAR(Run(), 0, 1e-4);
    EXPECT_EQ(floorfields::LinkIndex(1), 2);
    EXPECT_EQ(SlabSpan.SlabSpanSupport, 2);
    // Not found: the link index becomes 0.
    f.V14 = 99;
    f.V35 = 0;
    Run();
    EXPECT_EQ(floorfields::LinkIndex(1), 0);

    // Slab 2 has no link of its own; its neighbour across the free b1 edge has.
    Slab(2, XAxis(1, 0), XAxis(2, 6), YAxis(1, 0), YAxis(2, 4));
    model::FloorEntry& g = model::Model.FloorTable[2];
    g.V7 = 10, g.V8 = 40;
    model::ResultFiles.FloorResults[2].EdgeNeighbourSlab[2] = 1;
    f.V14 = 4711;
    f.V35 = 2;
    Run(2);
    EXPECT_EQ(SlabSpan.SlabSpanSupport, 2);
}

TEST_F(SlabSpanTest, AnglesAreReducedToHalfATurn) {
    // A solid slab (no ribs) with span code 0 and no right corner keeps its first direction.
    Slab(1, XAxis(1, 0, 0.3f), XAxis(2, 6, -0.2f), YAxis(1, 0, 0.1f), YAxis(2, 4, -0.4f));
    const double a = Run();
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 180);
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 0);
}

}  // namespace
}  // namespace dralip::test
