#include "engineering/design/flexural_section.h"

#include <cmath>

#include <gtest/gtest.h>

#include "section_design_fixture.h"

namespace {

using engineering::DesignFlexuralSection;
using engineering::SectionDesign;

struct Result {
    double AsComp = -1, As = -1, strength = -1, hf = 0;
};

Result Design(std::int32_t kind, double bw, double h, double bf, double hf, double M,
              std::int32_t concrete = 1, std::int32_t steel = 4, std::int32_t slab = 0) {
    Result r;
    r.hf = hf;
    DesignFlexuralSection(slab, kind, bw, h, bf, r.hf, M, r.AsComp, r.As, r.strength, concrete, steel);
    return r;
}

// Worked by hand: fcd = 166.67, fyd = 3652.2, b = 30, h = 50, d = 47.
struct UltimateCase {
    const char* name;
    std::int32_t kind;
    double bf, hf, M;
    double As, AsComp, strength;
};

class UltimateDesign : public SectionDesignTest, public ::testing::WithParamInterface<UltimateCase> {};

TEST_P(UltimateDesign, GivesTheWorkedSteel) {
    const UltimateCase& c = GetParam();
    const Result r = Design(c.kind, 30, 50, c.bf, c.hf, c.M);
    EXPECT_NEAR(r.As, c.As, 2e-3) << c.name;
    EXPECT_NEAR(r.AsComp, c.AsComp, 2e-3) << c.name;
    EXPECT_NEAR(r.strength, c.strength, 2e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UltimateDesign,
    ::testing::Values(
        // ρ = 0.004379 above 12/fyd: As = ρ b d.
        UltimateCase{"rectangle", 1, 0, 0, 10, 6.17423, 0, 166.6667},
        // ρ = 0.001517; 1.3 ρ = 0.001972 below 12/fyd: As = 1.3 ρ b d.
        UltimateCase{"raised by 1.3", 1, 0, 0, 3.6, 2.78082, 0, 166.6667},
        // ρ = 0.002786; 1.3 ρ reaches 12/fyd: As = 12 b d / fyd.
        UltimateCase{"raised to 12/fyd", 1, 0, 0, 6.5, 4.63286, 0, 166.6667},
        // 1.3 ρ = 0.001362 below the beam minimum 0.0015: ρmin b d.
        UltimateCase{"raised to the minimum", 1, 0, 0, 2.5, 2.115, 0, 166.6667},
        // Slab rules never take the 12/fyd raise: ρ b d = 0.001517 x 1410, then the slab minimum 0.002.
        UltimateCase{"slab rule", 2, 0, 0, 3.6, 2.82, 0, 166.6667},
        // K below Klim: compression steel, σs' = 4822 above fyd so As' = As2.
        UltimateCase{"compression steel", 1, 0, 0, 40, 26.09161, 10.97915, 166.6667},
        // The flange takes the whole zone: a rectangle of width bf, no 12/fyd rule.
        UltimateCase{"flange only", 0, 100, 12, 20, 12.05091, 0, 166.6667},
        // The web ratio 0.01633 exceeds ρdef 0.01072: insufficient with the mark.
        UltimateCase{"T web over the limit", 0, 100, 12, 80, 0, 0, 251},
        // No moment: kind 0 nothing, kind 1 the minimum area.
        UltimateCase{"no moment, no minimum", 0, 0, 0, 0, 0, 0, 0},
        UltimateCase{"negative moment, beam minimum", 1, 0, 0, -5, 2.115, 0, 0}));

TEST_F(SectionDesignTest, CoverAndEffectiveDepthFollowTheDepthAndThePass) {
    // Steel class 6 gives the plain-section stress M' / (b d² / 6), which shows d.
    struct Case {
        double h;
        std::int32_t pass;
        double d;
    } cases[] = {{85, 0, 80}, {50, 0, 47}, {18, 0, 16}, {35, 1, 33}, {35, 2, 32}, {45, 1, 42}};
    for (const Case& c : cases) {
        SectionDesign.DesignPassKind = c.pass;
        const Result r = Design(1, 30, c.h, 0, 0, 1, 1, 6);
        EXPECT_NEAR(r.strength, 100000.0 * 6 / (30 * c.d * c.d), 1e-9) << c.h << " " << c.pass;
        EXPECT_EQ(r.As, 0);
        EXPECT_EQ(r.AsComp, 0);
    }
}

TEST_F(SectionDesignTest, ShallowSectionCannotBeDesigned) {
    const Result r = Design(1, 30, 5.5, 0, 0, 1);
    EXPECT_EQ(r.As, 0);
    EXPECT_EQ(r.strength, 250);
    EXPECT_TRUE(engineering::SectionInsufficient(r.strength, 250));
}

TEST_F(SectionDesignTest, UnknownRatioRuleIsInsufficientNotADivision) {
    for (std::int32_t rule : {0, 4, -1}) {
        SectionDesign.MaxRatioRule = rule;
        const Result rect = Design(1, 30, 50, 0, 0, 10);
        EXPECT_EQ(rect.As, 0) << rule;
        EXPECT_EQ(rect.strength, 250) << rule;
        const Result tee = Design(0, 30, 50, 60, 10, 40);
        EXPECT_EQ(tee.As, 0) << rule;
        EXPECT_EQ(tee.strength, 250) << rule;
    }
}

TEST_F(SectionDesignTest, CompressionSteelThatIsNotCompressedIsInsufficient) {
    // Cover 7 on a 25 cm beam: a = 0.2765 d = 4.98 < k1 c = 5.95, so σs' < 0.
    SectionDesign.BeamCover = 7;
    const Result r = Design(1, 30, 25, 0, 0, 15);
    EXPECT_EQ(r.As, 0);
    EXPECT_EQ(r.AsComp, 0);
    EXPECT_EQ(r.strength, 250);
}

TEST_F(SectionDesignTest, RelativeMomentAboveLimitIsMarked) {
    // Flange 40 thick takes the moment, but m = M'/(fcd bf d²) = 0.407.
    const Result r = Design(0, 30, 50, 100, 40, 150);
    EXPECT_EQ(r.As, 0);
    EXPECT_EQ(r.strength, 251);
}

TEST_F(SectionDesignTest, SteelAboveTheWorkingCapIsCutAndReported) {
    SectionDesign.WorkingMaxSteelRatio = 0.004;
    const Result r = Design(1, 30, 50, 0, 0, 10);
    EXPECT_NEAR(r.As, 0.004 * 30 * 47, 1e-9);
    EXPECT_EQ(r.strength, 250);
}

TEST_F(SectionDesignTest, MinimumRatiosByCodeAndRules) {
    // Ts500 rules: 0.8 fctd / fyd with fctd = 1.106 √fc / 1.5.
    SectionDesign.Ts500Rules = 1;
    EXPECT_NEAR(Design(1, 30, 50, 0, 0, 0).As, 3.60074, 1e-4);
    EXPECT_NEAR(SectionDesign.DesignSteelStrength, 3652.17, 0.01);
    SectionDesign.Ts500Rules = 0;
    // Eurocode: 0.26 x 3 x (fc/10)^0.667 / fy = 0.001589.
    common::Materials.DesignCodeIndex = 2;
    EXPECT_NEAR(Design(1, 30, 50, 0, 0, 0).As, 0.26 * 3 * std::pow(25.0, 0.667) / 4200 * 1410, 1e-6);
    // Plain steel (2200): 0.0025.
    common::Materials.DesignCodeIndex = 0;
    EXPECT_NEAR(Design(1, 30, 50, 0, 0, 0, 1, 1).As, 0.0025 * 1410, 1e-9);
}

TEST_F(SectionDesignTest, SlabRulesReadTheSlab) {
    // One-way slab with plain steel: the plain minimum ratio.
    model::Model.FloorTable[7].V5 = 1;
    EXPECT_NEAR(Design(2, 100, 15, 0, 0, 0, 1, 1, 7).As, 0.003 * 100 * 13, 1e-9);
    // Two-way: the slab minimum.
    EXPECT_NEAR(Design(2, 100, 15, 0, 0, 0, 1, 1, 8).As, 0.002 * 100 * 13, 1e-9);
    // A ribbed slab takes the beam rule (0.0025 for plain steel).
    model::Model.FloorTable[9].V7 = 10;
    model::Model.FloorTable[9].V8 = 50;
    EXPECT_NEAR(Design(2, 100, 15, 0, 0, 0, 1, 1, 9).As, 0.0025 * 100 * 13, 1e-9);
}

TEST_F(SectionDesignTest, AciDesignsAgainWithThePhiFactor) {
    common::Materials.DesignCodeIndex = 3;
    // a = 3.8675, As = Mu / (φ fy (d - a/2)) = 5.8702; minimum 14/fy b d = 4.70.
    const Result r = Design(1, 30, 50, 0, 0, 10);
    EXPECT_NEAR(r.As, 5.87025, 1e-3);
    EXPECT_EQ(r.AsComp, 0);
    // No moment: the minimum of 14 / fy.
    EXPECT_NEAR(Design(1, 30, 50, 0, 0, 0).As, 14.0 / 4200 * 1410, 1e-6);
}

// A shallow section whose cover reaches past the compression zone at the
// limit: b = 100, h = 6.2, slab cover 2, d = 4.2, fc 250, fy 4200, phi 0.9,
// beta1 0.85. cb = 6000 x 4.2 / 10200 = 2.4706, amax = 0.75 x 0.85 x cb =
// 1.575; sigma_s' = 6300 (1 - 0.85 x 2 / 1.575) = -500, so no compression bar
// takes stress: As' = max(0, dM / (sigma_s' (d - c) phi)) = 0. Mu = 110000,
// Mmax = 0.9 x 0.85 x 250 x 100 x 1.575 x (4.2 - 0.7875) = 102790.9,
// a = 4.2 - sqrt(17.64 - 2 Mu / 19125) = 1.7227 > amax, dM = 7209.1;
// As = 0.85 x 250 x 100 x 1.575 / 4200 + 7209.1 / (4200 x 2.2 x 0.9)
//    = 7.96875 + 0.86690 = 8.83565 (above 14/fy b d = 1.4).
// The largest ratio 0.85 rho_b lets the first design through with
// compression steel: omega = 0.3817, a = 4.2 x 0.3817 / 0.85 = 1.886 above
// 0.85 x 2, so its own sigma is 6000 (1 - 1.7 / 1.886) = 591 > 0.
TEST_F(SectionDesignTest, AciCompressionBarsBeyondTheZoneTakeNoArea) {
    common::Materials.DesignCodeIndex = 3;
    SectionDesign.MaxRatioRule = 3;
    const Result r = Design(1, 100, 6.2, 0, 0, 1.1);
    EXPECT_NEAR(r.As, 8.83565, 1e-3);
    EXPECT_EQ(r.AsComp, 0);
}

// A flange section under the ACI redesign: bw = 30, bf = 100 (the width
// passed holds the web), hf = 5, d = 47, Mu = 4.5e6 kgf·cm. The first
// design passes under the largest ratio 0.85 rho_b. a' on the full width
// = 47 - sqrt(2209 - 2 Mu / (0.85 x 250 x 0.9 x 100)) = 5.306 >= hf: a T.
// The overhangs carry Cf = 0.85 x 250 x (100 - 30) x 5 = 74375, Asf =
// 17.708; Mw = Mu - 0.9 Cf (47 - 2.5) = 1521281; aw = 47 - sqrt(2209 -
// 2 Mw / (0.85 x 250 x 0.9 x 30)) = 6.028 below amax = 17.625; As = Asf +
// Mw / (0.9 x 4200 x (47 - aw / 2)) = 26.858, no compression steel.
TEST_F(SectionDesignTest, AciFlangeSectionTakesTheOverhangsOutsideTheWeb) {
    common::Materials.DesignCodeIndex = 3;
    SectionDesign.MaxRatioRule = 3;
    const Result r = Design(1, 30, 50, 100, 5, 45);
    EXPECT_NEAR(r.As, 26.858, 2e-3);
    EXPECT_EQ(r.AsComp, 0);
}

TEST_F(SectionDesignTest, WorkingStressDesign) {
    common::Materials.DesignMethod = 0;
    // Allowables 100 and 2200: As = 11.0625, concrete stress 90.63.
    const Result r = Design(1, 30, 50, 0, 0, 10);
    EXPECT_NEAR(r.As, 11.06253, 1e-3);
    EXPECT_NEAR(r.strength, 90.6259, 1e-3);
    EXPECT_EQ(r.AsComp, 0);
    // A large moment needs compression steel and reports fc.
    const Result big = Design(1, 30, 50, 0, 0, 30);
    EXPECT_GT(big.AsComp, 0);
    EXPECT_EQ(big.strength, 100);
}

TEST_F(SectionDesignTest, WorkFactorBelowOneIsRaised) {
    SectionDesign.MemberWorkFactor = 0.5;
    const Result r = Design(1, 30, 50, 0, 0, 10);
    EXPECT_EQ(SectionDesign.MemberWorkFactor, 1);
    EXPECT_NEAR(r.As, 6.17423, 2e-3);
    EXPECT_EQ(SectionDesign.WorkConcreteStrength, 250);
    EXPECT_EQ(SectionDesign.WorkSteelStrength, 4200);
}

}  // namespace
