// The slab span direction under the viewer's and the printer's rules: one
// table of slabs, each with the result of both.

#include "engineering/geometry/slab_span_core.h"

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"

namespace engineering {
namespace {

struct Expect {
    double angle;
    std::int32_t beam, edge;
};

struct Row {
    const char* name;
    float b2Slope;              // slope of side b2 (y = slope * x + 4)
    std::int16_t mode, code1, code2;
    std::int32_t edgeBeams[5];  // by edge
    std::int32_t directionBeam;
    std::int16_t cached;
    Expect viewer, printer;
};

class SlabSpanCoreTest : public testing::TestWithParam<Row> {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        model::ResetProjectModel();
        common::Axes = common::AxisState{};
    }
};

// A 6 x 4 slab: a1 x = 0, a2 x = 6, b1 y = 0, b2 y = slope * x + 4 (drawing
// frame, y down). One beam, member 4711, runs along a1 from b1 to b2.
TEST_P(SlabSpanCoreTest, BothRuleSets) {
    const Row& row = GetParam();
    common::Axes.XAxisTable[1] = {0, 0, {}};
    common::Axes.XAxisTable[2] = {0, 6, {}};
    common::Axes.YAxisTable[1] = {0, 0, {}};
    common::Axes.YAxisTable[2] = {row.b2Slope, 4, {}};
    model::Model.BeamTotal = 1;
    model::BeamEntry& beam = model::Model.BeamTable[1];
    beam.Number = 4711;
    beam.LineAxis = 1001;
    beam.StartAxis = 2001;
    beam.EndAxis = 2002;
    BeamNumberIndex index;
    index.Build(model::Model);

    SlabSpanSlab s;
    s.SpanMode = row.mode;
    s.Code1 = row.code1;
    s.Code2 = row.code2;
    s.Axis[1] = 1001, s.Axis[2] = 1002, s.Axis[3] = 2001, s.Axis[4] = 2002;
    for (int e = 1; e <= 4; ++e) s.EdgeBeam[e] = row.edgeBeams[e];
    s.DirectionBeam = row.directionBeam;
    s.CachedBeam = row.cached;
    const SlabSpanSlab neighbours[5] = {};
    // A = a1 x b1, B = a2 x b1, C = a2 x b2, D = a1 x b2, as the viewer passes them.
    const SlabSpanPoint corners[4] = {{0, 0}, {6, 0}, {6, 6 * row.b2Slope + 4}, {0, 4}};
    const struct {
        const char* who;
        SlabSpanRules rules;
        Expect want;
    } runs[] = {{"viewer", ViewerSlabSpanRules(), row.viewer}, {"printer", PrinterSlabSpanRules(), row.printer}};
    for (const auto& run : runs) {
        const SlabSpanResult r = SlabSpanCore(s, neighbours, corners, model::Model, index, run.rules);
        EXPECT_NEAR(r.Angle, run.want.angle, 1e-3) << run.who;
        EXPECT_EQ(r.Beam, run.want.beam) << run.who;
        EXPECT_EQ(r.Edge, run.want.edge) << run.who;
    }
}

// Worked by hand:
// - square, coded, beams on all edges, mode 0: four square corners, the first
//   of edges 1, 3, 4, 2 with a beam is edge 1 (A-B, screen angle 0);
// - without edge codes the viewer keeps the default line (middle of D-A to the
//   middle of B-C, 0) while the printer still takes edge 1;
// - the direction beam runs A to D: screen angle 270, folded 90; 90 off the
//   default 0, so the viewer turns it by 90 (360, folded 0);
// - b2 sloped 0.05 (atan = 2.8624 degrees), span mode 2: two square corners
//   on b1 without a beam on edge 1; c34 = 2.8624 < 10, so the angle is the mean
//   of e1 = 0 and D->C = 360 - 2.8624: 178.5688, the printer adding 90
//   (88.5688); L_CD + L_AB = 12.0075 > 1.2 x 8.3 stops the edge search.
INSTANTIATE_TEST_SUITE_P(
    Slabs, SlabSpanCoreTest,
    testing::Values(Row{"square_all_beams", 0, 0, 20, 50, {0, 11, 12, 13, 14}, 0, 0, {0, 11, 1}, {0, 11, 1}},
                    Row{"uncoded_all_beams", 0, 0, 0, 0, {0, 11, 12, 13, 14}, 0, 0, {0, 0, 0}, {0, 11, 1}},
                    Row{"direction_beam", 0, 0, 20, 50, {0, 11, 12, 13, 14}, 4711, 0, {0, 1, 0}, {90, 1, 0}},
                    Row{"cached_outside_table", 0, 0, 20, 50, {0, 0, 0, 0, 0}, 4711, 5, {0, 0, 0}, {0, 0, 0}},
                    Row{"sloped_mode2", 0.05f, 2, 20, 50, {0, 0, 12, 13, 14}, 0, 0, {178.5688, 0, 0},
                        {88.5688, 0, 0}}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Span mode 2 with the b axes 11.3° apart (b2 sloped 0.2), no beam on any
// edge: the edge is 2 when 0.95 · L_BC reaches L_AD, else 4. Corners A (0, 0),
// B (6, 0), C (6, 4.210525035858154), D (0, 3.9999988079071045), both lengths
// singles as the length routine gives them. In double (the viewer) 0.95 ×
// 4.210525035858154 = 3.9999987841 falls short of 3.9999988079: edge 4. In
// single precision (the printer) 0.95 is 0.949999988 and the product rounds
// to the single 3.9999988079 itself: edge 2. With D at (0, 4) and C at
// (6, 4.4), 4.18 ≥ 4 under both: edge 2.
TEST(SlabSpanCore, TheEdgeLengthsInEachProgramsPrecision) {
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    common::Axes.XAxisTable[1] = {0, 0, {}};
    common::Axes.XAxisTable[2] = {0, 6, {}};
    common::Axes.YAxisTable[1] = {0, 0, {}};
    common::Axes.YAxisTable[2] = {0.2f, 4, {}};
    BeamNumberIndex index;
    index.Build(model::Model);
    SlabSpanSlab s;
    s.SpanMode = 2;
    s.Code1 = 20, s.Code2 = 50;
    s.Axis[1] = 1001, s.Axis[2] = 1002, s.Axis[3] = 2001, s.Axis[4] = 2002;
    const SlabSpanSlab neighbours[5] = {};
    const struct {
        double cy, dy;
        std::int32_t viewer, printer;
    } cases[] = {{4.210525035858154, 3.9999988079071045, 4, 2}, {4.4, 4, 2, 2}};
    for (const auto& c : cases) {
        const SlabSpanPoint corners[4] = {{0, 0}, {6, 0}, {6, c.cy}, {0, c.dy}};
        EXPECT_EQ(SlabSpanCore(s, neighbours, corners, model::Model, index, ViewerSlabSpanRules()).Edge, c.viewer) << c.cy;
        EXPECT_EQ(SlabSpanCore(s, neighbours, corners, model::Model, index, PrinterSlabSpanRules()).Edge, c.printer) << c.cy;
    }
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
}

// The index follows the table: a beam renumbered in place, and a number
// written in place that the index never held, are both found again at the
// next refresh without the table's size changing.
TEST(BeamNumberIndexTest, RefreshFollowsNumbersWrittenInPlace) {
    model::ResetProjectModel();
    model::Model.BeamTotal = 3;
    model::Model.BeamTable[1].Number = 101;
    model::Model.BeamTable[2].Number = 102;
    model::Model.BeamTable[3].Number = 103;
    BeamNumberIndex index;
    index.Refresh(model::Model, 102);
    EXPECT_EQ(index.Find(102), 2);
    EXPECT_EQ(index.Find(999), 0);

    model::Model.BeamTable[2].Number = 999;  // renumbered in place
    index.Refresh(model::Model, 999);
    EXPECT_EQ(index.Find(999), 2);
    EXPECT_EQ(index.Find(102), 0);

    model::Model.BeamTable[3].Number = 555;  // another, asked for by the new number
    index.Refresh(model::Model, 555);
    EXPECT_EQ(index.Find(555), 3);
    index.Refresh(model::Model, 777);        // a number no beam has
    EXPECT_EQ(index.Find(777), 0);
    model::ResetProjectModel();
}

}  // namespace
}  // namespace engineering
