// The slab deflection estimate: its steps as table cases, and on the demo
// project a slab whose result record holds no deflection, estimated from its
// record and printed by the slab analysis chapter.

#include <gtest/gtest.h>

#include <cmath>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/layout/slab_deflection.h"
#include "dralip/chapters/slab_beam/slab_analysis.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using layout::FreeNeighbourCase;
using layout::SlabInertia;
using layout::SlabModulus;
using layout::StripCaseFactor;
using layout::StripSupportCase;
using F = model::SlabResultRecord;

TEST(SlabDeflectionSteps, ModulusByConcreteCode) {
    struct Case {
        double fck;
        int code;
        double E;
    } cases[] = {
        {250, 0, 302500},  // 10270 x 15.811 + 140000 = 302383
        {250, 5, 302500},
        {250, 3, 239000},  // 15104 x 15.811 = 238818
        {250, 2, 315000},  // 220000.1 x 3.3^0.3 = 314759
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SlabModulus(c.fck, c.code), c.E) << c.code;
}

TEST(SlabDeflectionSteps, SupportCasesOfAStrip) {
    struct Case {
        int n1, b1, n2, b2, expected;
    } cases[] = {
        {0, 7, 0, 8, 5},  // beams on both edges, no neighbours
        {0, 0, 3, 8, 3},  // edge 1 free whatever edge 2 holds
        {0, 0, 0, 0, 3},
        {4, 7, 0, 0, 4},  // edge 2 free
        {0, 7, 3, 8, 1},
        {4, 7, 0, 8, 2},
        {4, 7, 3, 8, 0},  // neighbours on both edges
    };
    for (const Case& c : cases) EXPECT_EQ(StripSupportCase(c.n1, c.b1, c.n2, c.b2), c.expected) << c.n1 << c.b1 << c.n2 << c.b2;
    // A free neighbour: 0 becomes 1 (first edge) or 2, 1 and 2 become 5;
    // both neighbours free turn 0 into 5 in two steps.
    EXPECT_EQ(FreeNeighbourCase(0, true), 1);
    EXPECT_EQ(FreeNeighbourCase(0, false), 2);
    EXPECT_EQ(FreeNeighbourCase(2, true), 5);
    EXPECT_EQ(FreeNeighbourCase(FreeNeighbourCase(0, true), false), 5);
    EXPECT_EQ(FreeNeighbourCase(3, true), 3);
    const double factors[] = {1, 2, 2, 11.16, 11.16, 5, 1};
    for (int c = 0; c <= 6; ++c) EXPECT_DOUBLE_EQ(StripCaseFactor(c), factors[c]) << c;
}

TEST(SlabDeflectionSteps, SolidAndRibbedInertia) {
    EXPECT_NEAR(SlabInertia(15, 0, 0, 0), 0.15 * 0.15 * 0.15 / 12, 1e-12);
    EXPECT_NEAR(SlabInertia(15, 0, 0, 0), 0.000281, 5e-7);
    // Topping 3 cm is raised to 5; 1208 gives 8 cm; a spacing above six
    // toppings takes six toppings as the flange.
    const auto ribbed = [](double t, double bw, double s, double hf) {
        const double tm = t / 100, b = std::min(s / 100, 6 * hf), w = bw / 100;
        const double A1 = w * tm, A2 = hf * b, y1 = -tm / 2, y2 = -hf / 2;
        const double yc = static_cast<float>((A1 * y1 + A2 * y2) / (A1 + A2));
        return 100 / s * (w * tm * tm * tm / 12 + b * hf * hf * hf / 12 + (y1 - yc) * (y1 - yc) * A1 + (y2 - yc) * (y2 - yc) * A2);
    };
    EXPECT_NEAR(SlabInertia(32, 12, 50, 3), ribbed(32, 12, 50, 0.05), 1e-12);
    EXPECT_NEAR(SlabInertia(32, 12, 40, 1208), ribbed(32, 12, 40, 0.08), 1e-12);
    EXPECT_NEAR(SlabInertia(32, 12, 70, 105), ribbed(32, 12, 70, 0.05), 1e-12);  // flange 30 cm, not 70
    EXPECT_NE(SlabInertia(32, 12, 70, 105), ribbed(32, 12, 70, 0.117));
}

class SlabDeflectionDemoTest : public SlabBeamFixture {
protected:
    // Slab 1's record with its stored deflection and limit taken away.
    F ClearStoredDeflection() {
        F r;
        rt::Get(model::SlabResultFileNo, 1, r);
        r.Set(F::Deflection, -1.0f);
        r.Set(F::DeflectionLimit, 0.0f);
        rt::Put(model::SlabResultFileNo, 1, r);
        return r;
    }
};

TEST_F(SlabDeflectionDemoTest, EstimatesFromTheSlabRecordAndTheProjectConcrete) {
    const F r = ClearStoredDeflection();
    double d = 0, limit = 0;
    ASSERT_TRUE(layout::SlabDeflectionEstimate(1, r, d, limit));
    // By hand from the demo's own values: the governing strip and its span.
    const model::FloorEntry& e = model::Model.FloorTable[1];
    const double fck = common::Materials.ConcreteClassStrength[model::Model.BeamColumnConcreteClass];
    ASSERT_GT(fck, 0);
    const double E = SlabModulus(fck, common::Materials.DesignCodeIndex);
    const double EI = E * SlabInertia(e.V2, e.V7, e.V8, e.V13) * 10;
    const double lx = r.Get(F::SpanX), ly = r.Get(F::SpanY);
    EXPECT_GT(d, 0);
    EXPECT_TRUE(std::fabs(limit - lx * 10 / 3.6) < 1e-9 || std::fabs(limit - ly * 10 / 3.6) < 1e-9) << limit;
    const double q = static_cast<double>(e.V3) + e.V4;
    EXPECT_LE(d, 11.16 * std::pow(std::max(lx, ly), 4) / 384 / EI * q * 1000 + 1e-9);
    // A stored positive deflection replaces the estimate.
    F stored = r;
    stored.Set(F::Deflection, 0.004f);
    double d2 = 0, limit2 = 0;
    layout::SlabDeflectionEstimate(1, stored, d2, limit2);
    EXPECT_NEAR(d2, 4.0, 1e-4);
    EXPECT_DOUBLE_EQ(limit2, limit);
}

TEST_F(SlabDeflectionDemoTest, TheSlabAnalysisChapterPrintsTheEstimate) {
    const F r = ClearStoredDeflection();
    double d = 0, limit = 0;
    layout::SlabDeflectionEstimate(1, r, d, limit);
    const std::string text = PrintText([] { slab_beam::PrintSlabAnalysis(); });
    const std::string cell = FieldNum(d, 7, 2) + (d > limit ? " >" : " <") + FieldNum(limit, 6, 2);
    EXPECT_NE(text.find(cell), std::string::npos) << cell;
}

TEST_F(SlabDeflectionDemoTest, AZeroThicknessGivesNoEstimate) {
    F r = ClearStoredDeflection();
    model::Model.FloorTable[1].V2 = 0;
    double d = 1, limit = 1;
    EXPECT_FALSE(layout::SlabDeflectionEstimate(1, r, d, limit));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(limit, 0);
}

}  // namespace
}  // namespace dralip::test
