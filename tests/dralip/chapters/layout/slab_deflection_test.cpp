// The slab deflection estimate: its steps as table cases, and on the demo
// project a slab whose result record holds no deflection, estimated from its
// record and printed by the slab analysis chapter.

#include <gtest/gtest.h>

#include <algorithm>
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

// Slab 1 of the demo as a solid 15 cm slab under q = 0.50 + 0.25 = 0.75,
// with fck = 250 under code index 1: E = 302500 (10270 x 15.811 + 140000
// = 302383, to 500), I = 0.15³ / 12 = 0.00028125, EI = E I 10 = 850.78125.
// Spans lx = 4 and ly = 5 m: δx = 4⁴ / 384 / EI = 7.835820e-4 and δy =
// 5⁴ / 384 / EI = 1.913043e-3. Its record set by hand per case (edges 1, 2
// bound lx, edges 3, 4 ly; a beam of number 1 on an edge, slab 2 or 3
// across it), the neighbours' records written to the result file: slab 2
// free on every edge, slab 3 free or with beams on every edge.
//   x strip alone (share 1): d = f(cx) δx 0.75, limit 4 / 0.36 = 11.111:
//   beams on all four edges, cx 5: 5 δx 0.75 = 2.938476 mm; slab 2 across
//   edge 1 (free on its edge 1) and slab 3 with beams across edge 2: cx 0
//   becomes 1, factor 2: 1.175390; slab 3 free on its edge 2 as well: 1
//   becomes 5: 2.938476; span mode 1 takes both steps off: cx 0, factor 1:
//   0.587695; span mode 2 leaves them: 2.938476; edge 1 with neither a
//   neighbour nor a beam: cx 3, factor 11.16: 6.558678; edge 2 so, slab 2
//   across edge 1 free: cx 4 stays 4: 6.558678.
//   y strip alone (share 0): slabs 2 and 3, both free, across edges 3 and
//   4: cy 0, 1, 5: 5 δy 0.75 = 7.174013, limit 5 / 0.36 = 13.889; span
//   mode 2 takes the steps off (factor 1): 1.434803; mode 1 leaves them.
//   The load split on beams all round (cases 5): share 0.5, dx / 4 =
//   5 δx 0.375 / 4 below dy / 5 = 5 δy 0.375 / 5: y governs, 3.587006 mm,
//   13.889; share 0.75, dx = 5 δx 0.5625 = 2.203857 over 4 against dy =
//   5 δy 0.1875 = 1.793503 over 5: x governs, 11.111.
//   No load: both ratios 0, the tie goes to y: 0 mm, 13.889.
//   lx = 0 is 0.1: share 0.5, y governs (7.174013 / 2 = 3.587006, 13.889);
//   share 1, dx = 5 x 0.1⁴ / 384 / EI x 0.75 = 1.147842e-6 mm governs with
//   the limit 0.1 / 0.36 = 0.277778.
TEST_F(SlabDeflectionDemoTest, TheEstimateFromRecordsSetByHand) {
    model::ProjectModel& m = model::Model;
    common::MaterialState& mat = common::Materials;
    struct Restore {
        common::MaterialState kept = common::Materials;
        ~Restore() { common::Materials = kept; }
    } restore;
    mat.ConcreteClassStrength[m.BeamColumnConcreteClass] = 250;
    mat.DesignCodeIndex = 1;
    model::FloorEntry& e = m.FloorTable[1];
    e.V2 = 15;
    e.V7 = e.V8 = 0;
    struct Case {
        const char* what;
        int N[5];
        int B[5];
        bool thirdFree;
        int mode;
        float share, load, lx;
        double deflection, limit;
    };
    const Case cases[] = {
        {"beams all round", {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, true, 0, 1, 0.75f, 4, 2.938476, 11.111111},
        {"a free neighbour on edge 1", {0, 2, 3, 0, 0}, {0, 0, 0, 1, 1}, false, 0, 1, 0.75f, 4, 1.175390, 11.111111},
        {"free neighbours on edges 1 and 2", {0, 2, 3, 0, 0}, {0, 0, 0, 1, 1}, true, 0, 1, 0.75f, 4, 2.938476, 11.111111},
        {"span mode 1", {0, 2, 3, 0, 0}, {0, 0, 0, 1, 1}, true, 1, 1, 0.75f, 4, 0.587695, 11.111111},
        {"span mode 2", {0, 2, 3, 0, 0}, {0, 0, 0, 1, 1}, true, 2, 1, 0.75f, 4, 2.938476, 11.111111},
        {"edge 1 free", {0, 0, 3, 0, 0}, {0, 0, 0, 1, 1}, false, 0, 1, 0.75f, 4, 6.558678, 11.111111},
        {"edge 2 free", {0, 2, 0, 0, 0}, {0, 1, 0, 1, 1}, false, 0, 1, 0.75f, 4, 6.558678, 11.111111},
        {"free neighbours on edges 3 and 4", {0, 0, 0, 2, 3}, {0, 1, 1, 0, 0}, true, 0, 0, 0.75f, 4, 7.174013, 13.888889},
        {"y steps, span mode 2", {0, 0, 0, 2, 3}, {0, 1, 1, 0, 0}, true, 2, 0, 0.75f, 4, 1.434803, 13.888889},
        {"y steps, span mode 1", {0, 0, 0, 2, 3}, {0, 1, 1, 0, 0}, true, 1, 0, 0.75f, 4, 7.174013, 13.888889},
        {"half the load each way", {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, true, 0, 0.5f, 0.75f, 4, 3.587006, 13.888889},
        {"three quarters in x", {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, true, 0, 0.75f, 0.75f, 4, 2.203857, 11.111111},
        {"no load", {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, true, 0, 0.5f, 0, 4, 0, 13.888889},
        {"lx 0, half each way", {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, true, 0, 0.5f, 0.75f, 0, 3.587006, 13.888889},
        {"lx 0, all in x", {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, true, 0, 1, 0.75f, 0, 1.147842e-6, 0.277778},
    };
    F free, held;
    for (int k = 1; k <= 4; ++k) held.Set(F::EdgeSupportMember(k), 1);
    rt::Put(model::SlabResultFileNo, 2, free);
    for (const Case& c : cases) {
        rt::Put(model::SlabResultFileNo, 3, c.thirdFree ? free : held);
        e.V5 = static_cast<std::int16_t>(c.mode);
        e.V3 = c.load == 0 ? 0 : 0.5f;
        e.V4 = c.load == 0 ? 0 : 0.25f;
        F own;
        for (int k = 1; k <= 4; ++k) {
            own.Set(F::EdgeNeighbourSlab(k), static_cast<std::int16_t>(c.N[k]));
            own.Set(F::EdgeSupportMember(k), c.B[k]);
        }
        own.Set(F::LoadShareX, c.share);
        own.Set(F::SpanX, c.lx);
        own.Set(F::SpanY, 5.0f);
        own.Set(F::Deflection, 0.0f);
        double d = -1, limit = -1;
        ASSERT_TRUE(layout::SlabDeflectionEstimate(1, own, d, limit)) << c.what;
        EXPECT_NEAR(d, c.deflection, std::max(1e-6, c.deflection * 1e-5)) << c.what;
        EXPECT_NEAR(limit, c.limit, 1e-5) << c.what;
    }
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
