// The two section solvers that the viewer's hinge sheets and the printed
// hinge tables share, under both rule sets: the confinement effectiveness
// worked by hand, the beam spacing cap, the modulus of a user
// reinforcement and the outputs without a curvature.

#include "engineering/nonlinear/section_strain_solvers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering {
namespace {

StrainMaterial Concrete() {
    StrainMaterial m;
    m.Fc = 250;
    m.Fy = 4200;
    m.Fyw = 4200;
    m.Cover = 4;
    return m;
}

BeamStrainInputs Beam() {
    BeamStrainInputs in;
    in.B = 30;
    in.H = 50;
    in.As = 10;
    in.As2 = 4;
    in.A1 = in.A2 = 1;
    in.Spacing = 10;
    in.Legs = 2;
    in.Material = Concrete();
    return in;
}

// 30 × 50, cover 4: bo 26, ho 46; two legs: w = 13, n = 2 + round(42/13) = 5;
// ke = (1 − 5·169/(6·1196))·(1 − 10/52)·(1 − 10/92)/(1 − 14/1196) = 0.64266.
TEST(BeamSectionStrains, ConfinementByHandAndNothingElseWithoutCurvature) {
    for (const SectionStrainRules& rules : {ViewerSectionStrainRules, PrintedSectionStrainRules}) {
        const SectionStrains r = BeamSectionStrains(Beam(), rules);
        EXPECT_NEAR(r.Ke, 0.64266, 1e-4);
        EXPECT_EQ(r.C, 0);
        EXPECT_EQ(r.SteelStrain, 0);
        EXPECT_EQ(r.ConcreteStrain, 0);
        EXPECT_EQ(r.Spacing, 10);
    }
}

// A spacing above twice the core width is cut to it on screen (80 > 52:
// 26); the printed tables keep 80.
TEST(BeamSectionStrains, SpacingCapByRuleSet) {
    BeamStrainInputs in = Beam();
    in.Spacing = 80;
    const SectionStrains viewer = BeamSectionStrains(in, ViewerSectionStrainRules);
    const SectionStrains printed = BeamSectionStrains(in, PrintedSectionStrainRules);
    EXPECT_EQ(viewer.Spacing, 26);
    EXPECT_EQ(printed.Spacing, 80);
    const double n = 5, w = 13, bo = 26, ho = 46, filled = 1 - 14 / (bo * ho);
    EXPECT_NEAR(viewer.Ke, std::fabs((1 - n * w * w / (6 * bo * ho)) * (1 - 26 / (2 * bo)) * (1 - 26 / (2 * ho)) / filled), 1e-9);
    EXPECT_NEAR(printed.Ke, std::fabs((1 - n * w * w / (6 * bo * ho)) * (1 - 80 / (2 * bo)) * (1 - 80 / (2 * ho)) / filled), 1e-9);
}

TEST(BeamSectionStrains, BalancedAtACurvature) {
    BeamStrainInputs in = Beam();
    in.Curvature = -0.05;
    const SectionStrains r = BeamSectionStrains(in, PrintedSectionStrainRules);
    EXPECT_EQ(r.Curvature, 0.05);
    EXPECT_GT(r.C, 0);
    EXPECT_LT(r.C, 50);
    EXPECT_NEAR(r.ConcreteStrain, r.C * 0.05 / 100, 1e-12);
    EXPECT_NEAR(r.SteelStrain, (50 - r.C - 4) * 0.05 / 100, 1e-12);
}

struct Square {
    float X[5] = {0, 30, 30, 0, 0};
    float Y[5] = {0, 0, 30, 30, 0};
    ColumnStrainInputs In() const {
        ColumnStrainInputs in;
        in.N = 0;
        in.Direction = 1;
        in.B = in.H = 30;
        in.Ab = in.Ah = 1;
        in.Spacing = 10;
        in.Material = Concrete();
        in.Outline = {X, Y, 5, 30, 0, 30, 0, 15, 15};
        in.Bars = {{16, 4, 4}, {16, 26, 4}, {16, 26, 26}, {16, 4, 26}};
        return in;
    }
};

// 30 × 30, cover 4: bo = ho = 26; four ø16 bars: Ast = 4·256/127.38 =
// 8.0389, w = 2·(26 + 26)/4 = 26; ke = (1 − 4·676/(6·676))·(1 − 10/52)² /
// (1 − 8.0389/676) = 0.22007. Without an axial force only ke.
TEST(ColumnSectionStrains, ConfinementByHandWithoutAxialForce) {
    const Square sq;
    for (const SectionStrainRules& rules : {ViewerSectionStrainRules, PrintedSectionStrainRules}) {
        ColumnStrainInputs in = sq.In();
        in.Curvature = 0.05;
        const SectionStrains r = ColumnSectionStrains(in, rules);
        EXPECT_NEAR(r.Ke, 0.22007, 1e-5);
        EXPECT_EQ(r.C, 0);
        EXPECT_EQ(r.SteelStrain, 0);
        EXPECT_FALSE(r.MomentSet);
    }
}

// The bar stresses take 550000 for a user reinforcement on screen only.
TEST(ColumnSectionStrains, UserReinforcementModulusByRuleSet) {
    const Square sq;
    ColumnStrainInputs in = sq.In();
    in.N = 50;
    in.Curvature = 0.02;
    const SectionStrains plainViewer = ColumnSectionStrains(in, ViewerSectionStrainRules);
    const SectionStrains plainPrinted = ColumnSectionStrains(in, PrintedSectionStrainRules);
    EXPECT_EQ(plainViewer.C, plainPrinted.C);
    EXPECT_EQ(plainViewer.BarStress, plainPrinted.BarStress);
    in.Material.UserSteel = true;
    const SectionStrains userViewer = ColumnSectionStrains(in, ViewerSectionStrainRules);
    const SectionStrains userPrinted = ColumnSectionStrains(in, PrintedSectionStrainRules);
    EXPECT_EQ(userPrinted.BarStress, plainPrinted.BarStress);
    EXPECT_NE(userViewer.BarStress, plainViewer.BarStress);
    // Curvatures above 0.9 are taken as 0.9.
    in.Curvature = 2;
    EXPECT_EQ(ColumnSectionStrains(in, PrintedSectionStrainRules).Curvature, 0.9);
}

}  // namespace
}  // namespace engineering
