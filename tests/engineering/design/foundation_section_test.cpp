#include "engineering/design/foundation_section.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"

namespace {

using engineering::DesignFoundationSection;

// C20 (200 kgf/cm², gc 1.5) and S420 (4200, gs 1.15), ultimate design,
// TS500 code without its minimum rules; foundation cover 5, slab cover 2,
// foundation minimum ratio 0.002, largest ratio rule 1 (0.235 fcd/fyd).
class FoundationSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        auto& m = common::Materials;
        m.ConcreteClassStrength[3] = 200;
        m.SteelClassStrength[2] = 4200;
        m.DesignMethod = 1;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
        auto& s = engineering::SectionDesign;
        s.FoundationCover = 5;
        s.SlabCover = 2;
        s.FoundationMinRatio = 0.002;
        s.MaxRatioRule = 1;
    }

    struct Out {
        double AsComp = -1, As = -1, concrete = -1;
        double hw = 0;
    };
    static Out Design(std::int32_t kind, double bw, double hw, double bf, double hf, double bB, double hB, double M) {
        Out o;
        o.hw = hw;
        DesignFoundationSection(kind, bw, o.hw, bf, hf, bB, hB, M, o.AsComp, o.As, o.concrete, 3, 2);
        return o;
    }
};

TEST_F(FoundationSectionTest, ZeroMomentGivesNothingOrTheMinimum) {
    const Out none = Design(0, 100, 50, 0, 0, 0, 0, 0);
    EXPECT_EQ(none.As, 0);
    EXPECT_EQ(none.AsComp, 0);
    EXPECT_EQ(none.concrete, 0);
    // kind 1: 0.002 x 100 x (50 - 5).
    EXPECT_NEAR(Design(1, 100, 50, 0, 0, 0, 0, 0).As, 9.0, 1e-9);
    // The slab cover up to a total depth of 20 cm, the foundation cover above.
    EXPECT_NEAR(Design(1, 100, 20, 0, 0, 0, 0, 0).As, 0.002 * 100 * 18, 1e-9);
    EXPECT_NEAR(Design(1, 100, 20.01, 0, 0, 0, 0, 0).As, 0.002 * 100 * 15.01, 1e-9);
}

TEST_F(FoundationSectionTest, WebHeightZeroBecomesThirtyButTheDepthIsTakenBefore) {
    // Base 100 x 40 under a web of height 0: the depth is 40 - 5 = 35.
    const Out o = Design(0, 30, 0, 0, 0, 100, 40, 5);
    EXPECT_EQ(o.hw, 30);
    EXPECT_GT(o.As, 0);
    // The same base with the web of 30 given gives the depth 65: less steel.
    EXPECT_LT(Design(0, 30, 30, 0, 0, 100, 40, 5).As, o.As);
}

TEST_F(FoundationSectionTest, FlangeCarryingTheMomentIsARectangleOfTheWebWidth) {
    // 30 x 60, d = 55, M = 10 t·m: m = 0.0826, w = 0.0871,
    // As = M / (d (1 - 0.59 w) fyd) = 5.248.
    EXPECT_NEAR(Design(0, 30, 60, 100, 15, 0, 0, 10).As, 5.248, 2e-3);
    // The plain section takes the 12 / fyd rule instead: 12 x 30 x 55 / fyd.
    EXPECT_NEAR(Design(0, 30, 60, 0, 0, 0, 0, 10).As, 12 * 30 * 55 / (4200 / 1.15), 1e-6);
}

TEST_F(FoundationSectionTest, LargestRatioRuleOneRefusesTheTeeButPlainGetsCompressionSteel) {
    // 60 t·m: the tee's web ratio 0.0185 exceeds 0.235 fcd / fyd = 0.0086.
    const Out tee = Design(0, 30, 60, 60, 10, 0, 0, 60);
    EXPECT_EQ(tee.As, 0);
    EXPECT_EQ(tee.AsComp, 0);
    EXPECT_EQ(tee.concrete, 200);
    const Out plain = Design(0, 30, 60, 0, 0, 0, 0, 60);
    EXPECT_NEAR(plain.As, 33.59, 0.02);
    EXPECT_NEAR(plain.AsComp, 19.445, 0.01);  // fs' above fyd: As' = As2
    EXPECT_NEAR(plain.concrete, 200 / 1.5, 1e-4);
}

TEST_F(FoundationSectionTest, CompressionSteelFromTheBalancedRatioOfC30) {
    // C30: k1 = 0.85 - 0.0006 x 50 = 0.82. Under rule 3 (0.85 of the
    // balanced ratio) a 30 x 60 section takes compression bars from
    // M1 = b d^2 / Kmax on; with k1 0.85 the limit would be 3 % higher.
    common::Materials.ConcreteClassStrength[3] = 300;
    engineering::SectionDesign.MaxRatioRule = 3;
    const double fcd = 300 / 1.5, fyd = 4200 / 1.15, k1 = 0.82;
    const double rhoMax = 0.85 * 0.85 * k1 * 6000 / (6000 + fyd) * fcd / fyd;
    const double Kmax = 1 / ((1 - 0.59 * rhoMax * fyd / fcd) * rhoMax * fyd);
    const double M1 = 30 * 55.0 * 55.0 / Kmax / 1e5;  // t.m
    EXPECT_EQ(Design(0, 30, 60, 0, 0, 0, 0, 0.99 * M1).AsComp, 0);
    EXPECT_GT(Design(0, 30, 60, 0, 0, 0, 0, 1.01 * M1).AsComp, 0);
}

TEST_F(FoundationSectionTest, FourPercentCapSetsTheConcreteFigureToFc) {
    const Out o = Design(0, 30, 60, 0, 0, 0, 0, 130);
    EXPECT_NEAR(o.As, 0.04 * 30 * 55, 1e-9);
    EXPECT_EQ(o.concrete, 200);
    EXPECT_GT(o.AsComp, 50);
}

TEST_F(FoundationSectionTest, UnguardedCasesAreInsufficientSections) {
    struct Case {
        const char* what;
        int rule;
        double cover, bw, hw, M;
    };
    const Case cases[] = {
        {"unknown largest-ratio rule", 0, 5, 30, 60, 10},
        {"rule 4", 4, 5, 30, 60, 10},
        // d = 13 with cover 8: the stress block (3.6 cm) ends above the
        // compression bars (k1 c = 6.8), fs' < 0.
        {"compression bars in tension", 1, 8, 100, 21, 10},
        {"no effective depth", 1, 5, 30, 4, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        engineering::SectionDesign.MaxRatioRule = c.rule;
        engineering::SectionDesign.FoundationCover = c.cover;
        engineering::SectionDesign.SlabCover = c.cover;
        const Out o = Design(0, c.bw, c.hw, 0, 0, 0, 0, c.M);
        EXPECT_EQ(o.As, 0) << c.what;
        EXPECT_EQ(o.AsComp, 0) << c.what;
        EXPECT_EQ(o.concrete, 200) << c.what;
    }
}

TEST_F(FoundationSectionTest, MinimumRatioByCode) {
    auto& m = common::Materials;
    // TS500 rule: 0.8 fctd / fyd with fctd = 1.106 sqrt(200) / 1.5.
    engineering::SectionDesign.Ts500Rules = 1;
    const double fctd = 1.106 * std::sqrt(200.0) / 1.5, fyd = 4200 / 1.15;
    EXPECT_NEAR(Design(1, 100, 50, 0, 0, 0, 0, 0).As, 0.8 * fctd / fyd * 100 * 45, 1e-4);
    // Negative kind under TDY97: fctd / fyd.
    m.SeismicCodeIndex = 1;
    EXPECT_NEAR(Design(-1, 100, 50, 0, 0, 0, 0, 0).As, fctd / fyd * 100 * 45, 1e-4);
    // ACI 318: the larger of 0.8 sqrt(fc) / fy and 14 / fy.
    m.DesignCodeIndex = 3;
    EXPECT_NEAR(Design(1, 100, 50, 0, 0, 0, 0, 0).As, 14.0 / 4200 * 100 * 45, 1e-6);
}

// The shear resistance of a continuous footing, worked by hand: a 40 cm web
// 100 cm deep under 5 cm cover, Ac = 40 x 95 = 3800 cm²; C25 (250), gc 1.5;
// one two-legged stirrup set of 10 mm (2 x 100 / 127.3 = 1.5711 cm²) at 20 cm
// of 4200: Vw = 1.5711 x 100 x 4200 / 20 / 1000 = 32.993 t over the whole
// height. TS500: fctd = 1.106 sqrt(250) / 1.5 = 11.6583, Vc = 0.65 x fctd x
// 3800 / 1000 = 28.796 t, Vr = 61.789 t; working stresses take the material
// factor 1: Vc = 43.194 t, Vr = 76.187 t. ACI 318: Vc = 0.5376 sqrt(250) x
// 3800 / 1000 = 32.301 t and Vr = 0.85 (Vc + Vw) = 55.500 t. No spacing: no
// stirrup share.
TEST_F(FoundationSectionTest, ContinuousFootingShearResistanceByCode) {
    struct Case {
        const char* what;
        bool aci;
        std::int32_t method;
        double spacing, vr;
    } cases[] = {
        {"TS500, ultimate strength", false, 1, 20, 61.7888},
        {"TS500, working stresses", false, 0, 20, 76.1868},
        {"ACI 318 with its shear factor", true, 1, 20, 55.4996},
        {"no spacing", false, 1, 0, 28.7959},
    };
    for (const Case& c : cases) {
        common::Materials.DesignMethod = c.method;
        engineering::FoundationShearInputs in;
        in.ConcreteArea = 3800;
        in.Aci = c.aci;
        in.TsStrength = 250;
        in.AciStrength = 250;
        in.StirrupArea = 2 * 100 / 127.3;
        in.Depth = 100;
        in.StirrupStrength = 4200;
        in.Spacing = c.spacing;
        in.AciFactor = 0.85;
        EXPECT_NEAR(engineering::FoundationShearResistance(in), c.vr, 1e-3) << c.what;
    }
}

}  // namespace
