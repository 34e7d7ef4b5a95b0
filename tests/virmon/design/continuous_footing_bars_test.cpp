// The web bars, the montage bars and the limit-state hanger steel of a
// continuous footing span, through the span design with values worked by
// hand.

#include <gtest/gtest.h>

#include "model/settings/code_table.h"
#include "virmon/design/foundation_fixture.h"

namespace virmon::test {
namespace {

class ContinuousFootingBarsTest : public FoundationDesignTest {
protected:
    void SetUp() override {
        FoundationDesignTest::SetUp();
        kept = model::CodeTables;
        model::CodeTables.DesignDeadFactor = 1.4f;
        model::CodeTables.DesignLiveFactor = 1.6f;
        Section(80, 40, 120);
    }
    void TearDown() override {
        model::CodeTables = kept;
        FoundationDesignTest::TearDown();
    }
    // Web depth h and width bw on a base B (cm), without an upstand.
    static void Section(float h, float bw, float B) {
        model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
        e.Label = "S1   ";
        e.V2 = h;
        e.V3 = bw;
        e.V4 = B;
        e.V5 = 2001;
        e.V18 = 25;  // base slab 25 cm
    }
    // A 6 m span between two supported joints, offsets of 0.15 m, G shears
    // g / -g t and Q shears q / -q t at the nodes, no seismic shear.
    static FR Span(float g, float q) {
        FR r = Record(1, 1, 0);
        r.Set(FR::StartJoint, std::int16_t{1});
        r.Set(FR::EndJoint, std::int16_t{2});
        r.Set(FR::ColumnA, std::int16_t{1});
        r.Set(FR::ColumnB, std::int16_t{1});
        for (auto f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.15f);
        r.Set(FR::X1, 0.0f);
        r.Set(FR::X2, 6.0f);
        r.Set(FR::FoundationValue3, 1, g);
        r.Set(FR::FoundationValue3, 2, q);
        r.Set(FR::FoundationValue4, 1, -g);
        r.Set(FR::FoundationValue4, 2, -q);
        r.Set(FR::MaxSpanMoment, 8.0f);
        return r;
    }
    TD Run(float g = 10, float q = 5) {
        Write({Span(g, q)}, {TD{}});
        DesignContinuousFooting(1, 1, 0);
        return Read(1);
    }
    model::CodeTableState kept;
};

// Web bars at half of 59 cm plus a half: s = Int(60/2) = 30 cm, count =
// (Int(h/30) - 1)·2. With the minimum side steel 0.001·bw·(h - 5):
//   h 100, bw 40, 12 mm: 4 bars, 4·0.00785·144 = 4.52 >= 3.8, kept.
//   h 100, bw 150, 8 mm: 4 bars, 2.01 < 14.25, so the bars grow:
//     12 mm, a = 0.0157·144 = 2.2608: m = 2, 3, 4, 5 (11.30), then
//       100/6 = 16.7 < 20 stops it short of 14.25;
//     14 mm, a = 3.0772: m = 2 ... 5 gives 15.39 >= 14.25: 10 bars of 14.
//   h 50, bw 150, 8 mm: no larger bars below 59 cm: (Int(50/30) - 1)·2 = 0.
TEST_F(ContinuousFootingBarsTest, DeepWebsGetTheSideSteelTheyNeed) {
    struct Case {
        float h, bw;
        double optionBar;
        int count, diameter;
    };
    const Case cases[] = {{100, 40, 12, 4, 12}, {100, 150, 8, 10, 14}, {50, 150, 8, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bw + c.h);
        engineering::SectionDesign.Ts500Rules = 1;
        FoundationDesign.Options.WebBarSpacing = 59;
        FoundationDesign.Options.WebBarDiameter = c.optionBar;
        FoundationDesign.Options.MinWebBarDiameter = 12;
        Section(c.h, c.bw, 200);
        const TD r = Run();
        EXPECT_EQ(r.Get(TD::WebBarCount), c.count);
        EXPECT_EQ(r.Get(TD::WebBarDiameter), c.diameter);
    }
}

// Montage bars across a 40 cm web at 15 cm, one stirrup leg: k = Int(40/15)
// + 1 = 3 bars of the first size whose three carry Am, unless a count of
// Int(Am/a1) bars at more than 10 cm carries it first.
//   Am 3: 3·0.00785·144 = 3.39 > 3: 3 of 12.
//   Am 5: 12 gives 3.39 and 4·1.1304 = 4.52, 14 gives 4.62 (m = 3 too),
//         16 gives 3·2.0096 = 6.03 > 5: 3 of 16.
//   Am 7: 12 (m = 6 at 8 cm), 14 (4·1.5386 = 6.15), 16 (6.03) fall short,
//         20 gives 3·3.14 = 9.42: 3 of 20.
TEST_F(ContinuousFootingBarsTest, MontageBarsCarryTheirShareOfTheSpanSteel) {
    auto& o = FoundationDesign.Options;
    o.MontageSpacing = 15;
    o.MinMontageDiameter = 12;
    o.SeveralLegsWebWidth = 60;
    o.SupportMontageRatio = 0;
    o.SpanMontageRatio = 1;
    const double spanSteel = Run().Get(TD::TensionArea(5));
    ASSERT_GT(spanSteel, 0);
    struct Case {
        double Am;
        int count, diameter;
    };
    for (const Case& c : {Case{3, 3, 12}, Case{5, 3, 16}, Case{7, 3, 20}}) {
        SCOPED_TRACE(c.Am);
        o.SpanMontageRatio = c.Am / spanSteel;
        const TD r = Run();
        EXPECT_EQ(r.Get(TD::MontageCount), c.count);
        EXPECT_EQ(r.Get(TD::MontageDiameter), c.diameter);
    }
}

// Limit state, G 20 / -20 t and Q 10 / -10 t: face shears 20 - 0.15·40/6 =
// 19 and 9.5, Vd = 1.4·19 + 1.6·9.5 = 41.8 t, Vs = 28.5 t, so V = 41 800 kg
// over z = 285 cm at each end.
//   fctd = 1.106·√200/1.5 = 10.4275, fyd = 4200/1.15 = 3652.17;
//   Vcr = 1·0.65·10.4275·40·(80 - 5) = 20 333.6 kg;
//   Ah = (41 800 - 20 333.6)·285/3652.17/(80 - 5) = 22.335 cm²,
//   above a0·z = 0.15·10.4275·40/3652.17·285 = 4.88.
TEST_F(ContinuousFootingBarsTest, LimitStateHangerSteelCarriesTheShearBeyondTheConcrete) {
    common::Materials.DesignMethod = 1;
    const TD r = Run(20, 10);
    EXPECT_NEAR(r.Get(TD::DesignShear), 41.8, 1e-3);
    EXPECT_NEAR(r.Get(TD::HangerStart), 22.335, 0.005);
    EXPECT_NEAR(r.Get(TD::HangerEnd), 22.335, 0.005);
}

}  // namespace
}  // namespace virmon::test
