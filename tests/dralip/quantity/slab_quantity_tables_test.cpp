// The printed slab tables of the quantity take-off: the distribution widths
// of group slabs (the slab rows' quantities are
// tests/engineering/quantity/slab_quantities_test.cpp, the bar lengths
// tests/engineering/quantity/slab_bar_lengths_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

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


// A ribbed slab of the first storey whose edge 3 rests on the demo's first
// slab beam (the strip 100 cm wide and as deep as the slab, d cm, along its
// own axis from one Y axis to the next, 4.00 m, no deductions at its ends;
// d = 15 cm): the row's concrete adds L_b x w x d / 100 with w the edge's
// inner value a3 = 0.125 m where a slab lies across the edge (0.075 m³),
// else bw / 100 = 1.00 m (0.60 m³). So the row with no neighbour there holds
// 4.00 x (1.00 - 0.125) x 0.15 = 0.525 m³ more.
class SlabBeamConcreteTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabBeams = true;
        return s;
    }
    // The concrete (the row's seventh cell) of slab entry `slab` in the
    // first storey's slab formwork table.
    double RowConcrete(std::int32_t slab) {
        const auto& m = model::Model;
        quantity::Quantity = quantity::QuantityChapterState{};
        const std::string text = PrintText([] { quantity::PrintSlabFormworkConcrete(1); });
        const std::string label = "\xA1" "D" + column_wall::MemberLabel(m.FloorTable[slab].Number, m.SlabDivisor);
        const std::size_t at = text.find(label);
        EXPECT_NE(at, std::string::npos) << text;
        std::size_t cell = at;
        for (int i = 0; i < 7 && cell != std::string::npos; ++i) cell = text.find("\xA1", cell + 1);
        return std::stod(text.substr(cell + 1, 9));
    }
};

TEST_F(SlabBeamConcreteTest, TheSlabBeamBesideARibbedSlabTakesItsWidth) {
    auto& m = model::Model;
    const std::int32_t n = m.BeamCount + 1;
    ASSERT_GT(m.BeamTotal, m.BeamCount);
    ASSERT_EQ(m.BeamTable[n].Width, 100);
    std::int32_t slab = 0;
    for (std::int32_t e = 1; e <= m.FloorCount && slab == 0; ++e)
        if (m.FloorTable[e].Number / m.SlabDivisor == 1) slab = e;
    ASSERT_GT(slab, 0);
    model::FloorEntry& f = m.FloorTable[slab];
    f.V5 = 1, f.V7 = 10, f.V8 = 50, f.V30 = 107;
    const double d = m.BeamTable[n].Depth;
    using R = model::SlabResultRecord;
    R r;
    rt::Get(model::SlabResultFileNo, slab, r);
    ASSERT_EQ(d, 15);
    r.Set(R::EdgeValue(3), 0.125f);
    r.Set(R::EdgeSupportMember(3), n);
    const auto rowConcrete = [&](std::int32_t neighbour) {
        R k = r;
        k.Set(R::EdgeNeighbourSlab(3), neighbour);
        rt::Put(model::SlabResultFileNo, slab, k);
        return RowConcrete(slab);
    };
    const double beside = rowConcrete(slab + 1), alone = rowConcrete(0);
    EXPECT_NEAR(alone - beside, 4.0 * (1.0 - 0.125) * 15 / 100, 0.011);
}

// zovdemo's --ribbed-slab-on-slab-beam: the first storey's first slab is
// ribbed, and its ".FLO" record rests edge 3 on the first slab beam (the strip
// 100 cm wide, 15 cm deep, 4.00 m along its axis) with no slab across it, so
// the slab-beam concrete takes w = bw / 100 = 1.00 m, where a slab across the
// edge would give the edge's inner value 0.125 m: the demo's row holds
// 4.00 x (1.00 - 0.125) x 0.15 = 0.525 m³ more than with a neighbour there.
class RibbedSlabOnSlabBeamTest : public SlabBeamConcreteTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = SlabBeamConcreteTest::Spec();
        s.ribbedSlabOnSlabBeam = true;
        return s;
    }
};

TEST_F(RibbedSlabOnSlabBeamTest, TheDemosRibbedSlabTakesTheSlabBeamsConcrete) {
    const auto& m = model::Model;
    const std::int32_t n = m.BeamCount + 1;
    ASSERT_EQ(m.BeamTable[n].Width, 100);
    ASSERT_EQ(m.BeamTable[n].Depth, 15);
    std::int32_t slab = 0;
    for (std::int32_t e = 1; e <= m.FloorCount && slab == 0; ++e)
        if (m.FloorTable[e].Number / m.SlabDivisor == 1) slab = e;
    ASSERT_GT(slab, 0);
    ASSERT_EQ(m.FloorTable[slab].V7, 10);
    ASSERT_EQ(m.FloorTable[slab].V8, 50);
    using R = model::SlabResultRecord;
    R r;
    rt::Get(model::SlabResultFileNo, slab, r);
    ASSERT_EQ(r.Get(R::EdgeSupportMember(3)), n);
    ASSERT_EQ(r.Get(R::EdgeNeighbourSlab(3)), 0);
    const double alone = RowConcrete(slab);
    r.Set(R::EdgeNeighbourSlab(3), static_cast<std::int16_t>(slab + 1));
    rt::Put(model::SlabResultFileNo, slab, r);
    EXPECT_NEAR(alone - RowConcrete(slab), 4.0 * (1.0 - 0.125) * 0.15, 0.011);
}

}  // namespace
}  // namespace dralip::test
