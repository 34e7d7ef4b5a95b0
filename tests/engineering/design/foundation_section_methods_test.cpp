// The section design of the foundations by allowable stresses, the EUROCODE
// least ratio and a tee that passes the largest-ratio check of rule 3.

#include "engineering/design/foundation_section.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"

namespace {

using engineering::DesignFoundationSection;

// Classes 3 (200 kgf/cm²) and 2 (4200), gc 1.5, gs 1.15, foundation cover 5,
// foundation minimum ratio 0.002.
class FoundationSectionMethodTest : public ::testing::Test {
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
    };
    static Out Design(std::int32_t kind, double bw, double hw, double bf, double hf, double M, std::int32_t concrete = 3,
                      std::int32_t steel = 2) {
        Out o;
        DesignFoundationSection(kind, bw, hw, bf, hf, 0, 0, M, o.AsComp, o.As, o.concrete, concrete, steel);
        return o;
    }
};

TEST_F(FoundationSectionMethodTest, AllowableStresses) {
    // Allowable stresses from the class table: 160 -> 10 Int(160/25.6 + 0.8)
    // = 70, 110 -> 10 Int(110/25.1 + 0.8) = 50; steel 2200 -> 100 Int(2200/1.57
    // /100) = 1400. 30 x 60, d = 55, M = 10 t·m = 10^6 kgf·cm.
    auto& m = common::Materials;
    m.DesignMethod = 0;
    m.ConcreteClassStrength[4] = 160;
    m.ConcreteClassStrength[5] = 110;
    m.SteelClassStrength[3] = 2200;
    // As = 10^6/(0.9 x 55 x 1400) = 14.430; x = 15 As (sqrt(1 + 1650/(7.5 As))
    // - 1)/30 = 21.866; As = 10^6/((55 - 21.866/3) x 1400) = 14.971, ratio
    // 0.00907 >= 12/2200 kept; x again 22.170, stress 2 M/(x b (d - x/3)) = 63.16 < 70.
    const Out single = Design(0, 30, 60, 0, 0, 10, 4, 3);
    EXPECT_NEAR(single.As, 14.971, 1e-3);
    EXPECT_EQ(single.AsComp, 0);
    EXPECT_NEAR(single.concrete, 63.16, 1e-2);
    // sigma_c = 50 < 63.16: compression steel. x = 15 x 50 x 55/(750 + 1400)
    // = 19.186; As1 = 30 x^2/(30 (55 - x)) = 10.278; M1 = (55 - x/3) 1400 As1,
    // dM = 300 607; As2 = dM/(1400 x 50) = 4.294; sigma_s' = (x - 5) 1400/(55 - x)
    // = 554.5; As' = dM/(50 sigma_s') = 10.841; As = 14.573.
    const Out doubled = Design(0, 30, 60, 0, 0, 10, 5, 3);
    EXPECT_NEAR(doubled.As, 14.573, 1e-3);
    EXPECT_NEAR(doubled.AsComp, 10.841, 1e-3);
    EXPECT_NEAR(doubled.concrete, 50, 1e-9);
}

TEST_F(FoundationSectionMethodTest, EurocodeLeastRatio) {
    // rho_min = max(0.26 x 3 x (200/10)^0.667/4200, 0.0013) = 0.0013697 in
    // place of the option's 0.002: As = 0.0013697 x 100 x 45 = 6.1637.
    common::Materials.DesignCodeIndex = 2;
    EXPECT_NEAR(Design(1, 100, 50, 0, 0, 0).As, 6.1637, 1e-4);
    // A weaker concrete meets the floor 0.0013: 0.0013 x 100 x 45 = 5.85
    // (50 kgf/cm²: 0.78 x 5^0.667/4200 = 0.000543).
    common::Materials.ConcreteClassStrength[4] = 50;
    EXPECT_NEAR(Design(1, 100, 50, 0, 0, 0, 4).As, 5.85, 1e-9);
}

TEST_F(FoundationSectionMethodTest, TeePassingRuleThree) {
    // 30 x 60 web, flange 60 x 10, M = 40 t·m; fcd = 133.33, fyd = 3652.2.
    // Mf = 0.85 fcd 60 x 10 x 50 = 34 t·m < 40: the tee. Mo = 0.85 fcd 10 x 30
    // x 50 = 17 t·m, Asf = 9.3095; m = 23e5/(30 x 55^2 fcd) = 0.19008, w =
    // 0.21805, rho_w = 0.0079606, rho_f = 0.0056421, rho = 0.0136027.
    // rho_b = 0.7225 x 6000/9652.2 x fcd/fyd = 0.016396, rho_max = 0.85 rho_b
    // = 0.013937 >= rho - 0.85 rho_f = 0.008807; rho >= 12/fyd: As = rho x 30
    // x 55 = 22.4445.
    engineering::SectionDesign.MaxRatioRule = 3;
    const Out o = Design(0, 30, 60, 60, 10, 40);
    EXPECT_NEAR(o.As, 22.4445, 1e-3);
    EXPECT_EQ(o.AsComp, 0);
    EXPECT_NEAR(o.concrete, 200 / 1.5, 1e-4);
}

}  // namespace
