// The quantities of the masonry wall assessment, from the worked numbers of
// its rules.

#include "engineering/masonry/masonry_wall_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engineering::masonry {
namespace {

// Ra by the seismic code and the risky-building rules; under TBDY2018 and
// IBC2015 without the rules the analysis's own factor (here 2.5 and 3). The
// printed wall assessment (last column) takes ASCE7 (9) as those two: 1 by
// the rules, else the factor; the viewer 2.5.
TEST(MasonryAssessmentValues, TheBehaviourFactorByCodeAndRules) {
    const struct {
        int code;
        bool rules;
        float rx, ra, printed;
    } cases[] = {
        {0, false, 3, 2, 2}, {0, true, 3, 2, 2}, {5, false, 3, 2, 2}, {5, true, 3, 2, 2},
        {6, false, 3, 3, 3}, {6, true, 3, 1, 1}, {8, false, 2.5f, 2.5f, 2.5f}, {8, true, 2.5f, 1, 1},
        {7, false, 3, 2.5f, 2.5f}, {7, true, 3, 1, 1}, {9, false, 3, 2.5f, 3}, {9, true, 3, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasonryBehaviourFactor(c.code, c.rules, c.rx, ViewerBehaviourFactorRules), c.ra) << c.code << " " << c.rules;
        EXPECT_EQ(MasonryBehaviourFactor(c.code, c.rules, c.rx, PrintedAssessmentBehaviourFactorRules), c.printed) << c.code << " " << c.rules;
    }
}

TEST(MasonryAssessmentValues, MinimumLengthsByTheGroundAcceleration) {
    EXPECT_EQ(MinimumSegmentLengthsOf(0.25).Corner, 100);
    EXPECT_EQ(MinimumSegmentLengthsOf(0.25).Pier, 80);
    EXPECT_EQ(MinimumSegmentLengthsOf(0.3).Corner, 150);
    EXPECT_EQ(MinimumSegmentLengthsOf(0.3).Pier, 100);
    EXPECT_EQ(MinimumSegmentLengthsOf(0.1).Corner, 100);
}

TEST(MasonryAssessmentValues, SegmentAreaCountsTheConcreteFiveTimes) {
    EXPECT_NEAR(SegmentArea(25, 0, 200, false), 0.5, 1e-12);
    EXPECT_NEAR(SegmentArea(25, 4, 200, false), 0.9, 1e-12);
    EXPECT_NEAR(SegmentArea(25, 4, 200, true), 1.08, 1e-12);
}

TEST(MasonryAssessmentValues, PierStiffnessOfBendingAndShear) {
    // H 2.5 m, E 30000 t/m2, 200 x 25 cm, A 0.5 m2: I = 2 m4, G = 12000.
    const double bending = 2.5 * 2.5 * 2.5 / (12 * 30000 * 2.0);
    EXPECT_NEAR(PierStiffness(2.5, 30000, 200, 25, 0.5, false), 1 / (bending + 2.5 / (1.2 * 12000 * 0.5)), 1e-9);
    EXPECT_NEAR(PierStiffness(2.5, 30000, 200, 25, 0.5, true), 1 / (bending + 1.2 * 2.5 / (12000 * 0.5)), 1e-9);
    // A modulus of 0 is taken as 100000 t/m2.
    EXPECT_NEAR(PierStiffness(2.5, 0, 200, 25, 0.5, true), PierStiffness(2.5, 100000, 200, 25, 0.5, true), 1e-9);
    EXPECT_NEAR(AreaOverHeight(0.5, 250), 0.2, 1e-12);
}

TEST(MasonryAssessmentValues, SlendernessFactors) {
    struct Case {
        double hdt, ca, lambda, eta;
    };
    const Case cases[] = {
        {5.9, 1, 1, 1},
        {6, 1, 1, 1},
        {6.5, 1 - 0.5 * 0.49 / 18, 0.8, 1 + 0.5 * (0.95 - 1) / 2},
        {7.5, 1 - 1.5 * 0.49 / 18, 0.8, 0.965},  // q = 2: (7 - 4) / 2 = 1.5 rounds to 2
        {10, 1 - 4 * 0.49 / 18, 0.8, 0.89},
        {12, 1 - 6 * 0.49 / 18, 0.7, 0.84},
        {15, 0.755, 0.7, 0.73 + (15 - 16) * (0.67 - 0.73) / 2},  // q = 6: 5.5 rounds to 6
        {15.1, 1 - 9.1 * 0.49 / 18, 0, 0.73 + (15.1 - 16) * (0.67 - 0.73) / 2},
        {23.5, 1 - 17.5 * 0.49 / 18, 0, 0.51},  // q = 10: 9.5 rounds to 10
        {24, 0.51, 0, 0.51},
        {30, 0.51, 0, 0.51},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SlendernessCa(c.hdt), c.ca, 1e-9) << c.hdt;
        EXPECT_NEAR(SlendernessLambda(c.hdt), c.lambda, 1e-9) << c.hdt;
        EXPECT_NEAR(SlendernessEta(c.hdt), c.eta, 1e-9) << c.hdt;
    }
}

TEST(MasonryAssessmentValues, TheFactorEachCodeKeeps) {
    constexpr SlendernessRules viewer = ViewerSlendernessRules, printed = PrintedSlendernessRules;
    // Codes 6 and 8: lambda, Hd/t 12 becoming 9 with slabs on both sides.
    for (const SlendernessRules rules : {viewer, printed}) {
        EXPECT_NEAR(SlenderFactor(6, false, 12, true, rules), 0.8, 1e-12);
        EXPECT_NEAR(SlenderFactor(6, false, 12, false, rules), 0.7, 1e-12);
        EXPECT_NEAR(SlenderFactor(8, false, 12, true, rules), 0.8, 1e-12);
        // The risky-building rules: eta of Hd/t itself.
        EXPECT_NEAR(SlenderFactor(6, true, 7.5, true, rules), 0.965, 1e-9);
        // Other codes: Ca.
        for (int code : {0, 5, 7}) EXPECT_NEAR(SlenderFactor(code, false, 12, true, rules), SlendernessCa(12), 1e-12) << code;
    }
    // Code 9: Ca on screen, lambda in print.
    EXPECT_NEAR(SlenderFactor(9, false, 12, true, viewer), SlendernessCa(12), 1e-12);
    EXPECT_NEAR(SlenderFactor(9, false, 12, true, printed), 0.8, 1e-12);
}

TEST(MasonryAssessmentValues, SlendernessLimitOfTheAxialCheck) {
    EXPECT_EQ(SlendernessLimit(true, 0.25, false), 25);
    EXPECT_EQ(SlendernessLimit(true, 0.3, false), 20);
    EXPECT_EQ(SlendernessLimit(true, 0.4, false), 16);
    EXPECT_EQ(SlendernessLimit(false, 0.25, false), 21);
    EXPECT_EQ(SlendernessLimit(false, 0.3, false), 15);
    EXPECT_EQ(SlendernessLimit(false, 0.5, false), 11);
    EXPECT_NEAR(SlendernessLimit(true, 0.3, true), 11, 1e-12);  // 20 x 0.55
}

TEST(MasonryAssessmentValues, RequiredConcreteThickness) {
    EXPECT_EQ(RequiredConcreteThickness(0, 6, 10, 300), 5);     // 3, raised to 5
    EXPECT_EQ(RequiredConcreteThickness(0, 30, 10, 300), 11);
    EXPECT_EQ(RequiredConcreteThickness(10, 1.5, 10, 100), 12);  // 12.5 to the even 12
    EXPECT_EQ(RequiredConcreteThickness(10, 2.5, 10, 100), 14);  // 13.5 to the even 14
}

TEST(MasonryAssessmentValues, RiskShearCapacities) {
    struct Case {
        const char* name;
        double tauEm, fdc, fm, sigma, t, ld, hd;
        double beta, vk, vdc, ve, vr;
        int limit;
    };
    const double root = std::sqrt(1 + 2.0 / 3);
    const Case cases[] = {
        // Ve = 5.6 is below 0.1 fm ld2 t / hd = 6.4, which it takes; Vk governs.
        {"sliding", 1.5, 3, 20, 2, 20, 200, 250, 0.8, 6, 0.8 * 3 * 4 * root, 6.4, 6, 2},
        {"slenderness", 1.5, 3, 20, 2, 20, 100, 250, 2.0 / 3, 3, 2.0 / 3 * 3 * 2 * root, 1.6, 1.6, 3},
        {"diagonal cracking", 1.5, 0.5, 20, 0, 20, 200, 250, 0.8, 6, 0.8 * 0.5 * 4, 6.4, 1.6, 1},
        {"too short: 1.0", 0, 3, 20, 2, 20, 200, 250, 0.8, 0, 0.8 * 3 * 4 * root, 6.4, 1.0, 2},
        {"a tension below -fdc is taken as none", 1.5, 3, 20, -4, 20, 200, 250, 0.8, 6, 0.8 * 3 * 4, 6.4, 6, 2},
    };
    for (const Case& c : cases) {
        const RiskShearCapacity r = RiskShearCapacityOf(c.tauEm, c.fdc, c.fm, c.sigma, c.t, c.ld, c.hd);
        EXPECT_NEAR(r.Beta, c.beta, 1e-9) << c.name;
        EXPECT_NEAR(r.Vk, c.vk, 1e-9) << c.name;
        EXPECT_NEAR(r.Vdc, c.vdc, 1e-9) << c.name;
        EXPECT_NEAR(r.Ve, c.ve, 1e-6) << c.name;
        EXPECT_NEAR(r.Vr, c.vr, 1e-6) << c.name;
        EXPECT_EQ(r.Limit, c.limit) << c.name;
    }
}

// The two reports' readings of one set of capacities, and the cases
// without fdc or height.
TEST(MasonryAssessmentValues, RiskShearCapacitiesByEachReportsRules) {
    // beta below 2/3: 2/3 for the viewer, 2/3 as a single value for the printer.
    EXPECT_EQ(CrackingBeta(0.5, ViewerRiskShearRules), 2.0 / 3);
    EXPECT_EQ(CrackingBeta(0.5, PrinterRiskShearRules), static_cast<double>(static_cast<float>(2.0 / 3)));
    EXPECT_EQ(CrackingBeta(0.8, PrinterRiskShearRules), 0.8);
    EXPECT_EQ(CrackingBeta(1.0, ViewerRiskShearRules), 1);
    // sigma 0: Ve = 0 takes the floor 0.1 x 20 x 200^2 x 20 / 300 / 1000 = 16/3,
    // as a single value in the viewer, as it is in the printer.
    EXPECT_EQ(RiskShearCapacityOf(1.5, 3, 20, 0, 20, 200, 300, ViewerRiskShearRules).Ve, static_cast<double>(static_cast<float>(16.0 / 3)));
    EXPECT_DOUBLE_EQ(RiskShearCapacityOf(1.5, 3, 20, 0, 20, 200, 300, PrinterRiskShearRules).Ve, 16.0 / 3);
    for (const RiskShearRules& rules : {ViewerRiskShearRules, PrinterRiskShearRules}) {
        // fdc 0: no Vdc; Vk = 1.5 x 20 x 200 / 1000 = 6 below Ve = 6.4 governs.
        const RiskShearCapacity none = RiskShearCapacityOf(1.5, 0, 20, 2, 20, 200, 250, rules);
        EXPECT_FALSE(none.HasVdc);
        EXPECT_EQ(none.Vdc, 0);
        EXPECT_NEAR(none.Vr, 6, 1e-9);
        EXPECT_EQ(none.Limit, 2);
        // No height: Ld/Hd taken as 0 (beta at its floor), Ve 0 governs, Vr 1.0.
        const RiskShearCapacity flat = RiskShearCapacityOf(1.5, 3, 20, 2, 20, 200, 0, rules);
        EXPECT_NEAR(flat.Beta, 2.0 / 3, 1e-7);
        EXPECT_EQ(flat.Ve, 0);
        EXPECT_EQ(flat.Vr, 1.0);
        EXPECT_EQ(flat.Limit, 3);
    }
}

// A wall of K = 2 in a storey of sum K = 8 under V = 100 t takes 25 t; the
// torsion term with M = 50 tm, d = -3 m and J = 400 is 50 x 2 x -3 / 400 =
// -0.75 t: the wall-based analysis adds its magnitude (25.75 t), the
// pier-based one its sign (24.25 t).
TEST(MasonryAssessmentValues, WallShareOfTheStoreyShearByEachAnalysis) {
    EXPECT_DOUBLE_EQ(WallShearShare(100, 2, 8, 50, -3, 400, WallBasedShareRules), 25.75);
    EXPECT_DOUBLE_EQ(WallShearShare(100, 2, 8, 50, -3, 400, PierBasedShareRules), 24.25);
    EXPECT_DOUBLE_EQ(WallShearShare(100, 2, 8, 50, 3, 400, PierBasedShareRules), 25.75);
}

TEST(MasonryAssessmentValues, StoreyRatiosAndTheVerdictLimits) {
    double failed = 12;
    EXPECT_FLOAT_EQ(StoreyShearRatio(failed, 10, RiskVerdictStoreyRatioRules), 1.0f);  // capped at the seismic shear
    EXPECT_EQ(failed, 10);
    failed = 3.5;
    EXPECT_FLOAT_EQ(StoreyShearRatio(failed, 10, RiskVerdictStoreyRatioRules), 0.35f);
    failed = 3;
    EXPECT_EQ(StoreyShearRatio(failed, 0, RiskVerdictStoreyRatioRules), 0.0f);
    // Exactly 35 %: a risky storey, not a risky building.
    EXPECT_TRUE(StoreyIsRisky(0.35f));
    EXPECT_FALSE(BuildingIsRisky(0.35f));
    EXPECT_FALSE(StoreyIsRisky(0.3499f));
    EXPECT_TRUE(BuildingIsRisky(0.3501f));
}

// Three rows of 100 t at 3, 6 and 9 m under Vt = 60 t: Ft = 0.0075 x 3 x 60
// = 1.35 t; sum Wi Hi = 1800 tm. The viewer's rows take 58.65 x 300 / 1800
// = 9.775, 58.65 x 600 / 1800 = 19.55 and 58.65 x 900 / 1800 + 1.35 =
// 30.675 t; the printed chapter's 60 x 300 / 1800 = 10, 60 x 600 / 1800 =
// 20 and 60 x 900 / 1800 = 30 t. Both add up to 60 t.
TEST(EquivalentStoreyForces, HandWorkedThreeStoreys) {
    const double ft = EquivalentTopForce(60, 3);
    EXPECT_NEAR(ft, 1.35, 1e-12);
    const struct {
        EquivalentLoadRules rules;
        double low, middle, top;
    } cases[] = {{ViewerEquivalentLoadRules, 9.775, 19.55, 30.675}, {PrinterEquivalentLoadRules, 10, 20, 30}};
    for (const auto& c : cases) {
        EXPECT_NEAR(EquivalentStoreyForce(60, ft, 300, 1800, false, c.rules), c.low, 1e-12);
        EXPECT_NEAR(EquivalentStoreyForce(60, ft, 600, 1800, false, c.rules), c.middle, 1e-12);
        EXPECT_NEAR(EquivalentStoreyForce(60, ft, 900, 1800, true, c.rules), c.top, 1e-12);
        EXPECT_EQ(EquivalentStoreyForce(60, ft, 900, 0, true, c.rules), 0);
    }
}

}  // namespace
}  // namespace engineering::masonry

namespace engineering::masonry {
namespace {

TEST(MasonryAssessmentValues, SegmentStrengthValues) {
    WallStrengthInputs in;
    in.Bw = 25, in.Lw = 200, in.Bc = 0, in.Ng = 10, in.Nq = 4, in.LiveLoadFactor = 0.5;
    in.Kappa = 1, in.ClassStrength = 20, in.ShearStrengthRatio = 0.25, in.Friction = 0.5, in.Fctd = 10;
    WallStrengthValues v = WallStrengthOf(in, ViewerWallStrengthRules);
    EXPECT_NEAR(v.Ab, 5000, 1e-9);
    EXPECT_NEAR(v.Fm, 20, 1e-9);
    EXPECT_NEAR(v.Sigma, 12 * 1000 / 5000.0, 1e-9);
    EXPECT_NEAR(v.TauO, 5, 1e-9);                 // the ratio form: 0.25 x 20
    EXPECT_NEAR(v.TauEm, 0.5 * 2.4 + 5, 1e-9);
    EXPECT_NEAR(v.Vcap, 6.2 * 5000 / 1000, 1e-9);
    EXPECT_NEAR(v.SumTauEm, 6.2, 1e-9);
    // With 10 cm of edge concrete and a knowledge factor of 0.75 and the
    // class's own masonry value.
    in.Bc = 10, in.Kappa = 0.75, in.RowTauO = 1.5;
    v = WallStrengthOf(in, ViewerWallStrengthRules);
    EXPECT_NEAR(v.Fm, 15, 1e-9);
    EXPECT_NEAR(v.TauO, 1.125, 1e-9);
    EXPECT_NEAR(v.Ac, 2000, 1e-9);
    EXPECT_NEAR(v.Vcap, ((0.5 * 2.4 + 1.125) * 5000 + 10 * 2000) / 1000, 1e-9);
    EXPECT_NEAR(v.SumTauEm, ((0.5 * 2.4 + 1.125) * 5000 + 10 * 2000) / 7000, 1e-9);
    // Without the class's masonry value the ratio form: the viewer takes the
    // knowledge factor once more (0.75 x 0.25 x 15 = 2.8125), the printed
    // chapter not (0.25 x 15 = 3.75).
    in.RowTauO = 0;
    EXPECT_NEAR(WallStrengthOf(in, ViewerWallStrengthRules).TauO, 2.8125, 1e-9);
    EXPECT_NEAR(WallStrengthOf(in, PrinterWallStrengthRules).TauO, 3.75, 1e-9);
    // An uplift with the absolute switch; a too-short segment has no capacity.
    in.Ng = -10, in.Nq = 0, in.AbsoluteAxial = true;
    EXPECT_NEAR(WallStrengthOf(in, ViewerWallStrengthRules).Sigma, 2, 1e-9);
    in.TooShort = true;
    EXPECT_EQ(WallStrengthOf(in, ViewerWallStrengthRules).Vcap, 0);
    EXPECT_EQ(WallStrengthOf(in, ViewerWallStrengthRules).SumTauEm, 0);
    EXPECT_NEAR(ConcreteTensileStrength(250, 1.5), 1.106 * std::sqrt(250.0) / 1.5, 1e-12);
}


// The friction shear capacity of a whole wall or column, by hand:
// - the jacketed brick wall of 43250 cm2 under 28.125 + 7.03125 t (n = 1),
//   its class's row value 1.2: sigma = 35156.25 / 43250 = 0.812861,
//   tau_em = 1.2 + 0.5 x 0.812861 = 1.606431, Vr = 1.606431 x 43.25 =
//   69.478 t, by both rules;
// - class 5 with a row value of 1.2, kappa 0.9, fem 15, 10000 cm2 under
//   20 + 0.3 x 10 t: sigma = 23000 / 10000 = 2.3; the viewer (a row value
//   only below class 5) tau_o = 0.25 x 0.9 x 15 = 3.375, tau_em = 1.15 +
//   3.375 = 4.525, Vr = 45.25; the printed analysis tau_o = 1.2, tau_em =
//   2.35, Vr = 23.5;
// - class 0 takes no row value: tau_o = 0.25 x 1 x 20 = 5;
// - no area: sigma 0, tau_em = tau_o, Vr 0.
TEST(MasonryAssessmentValues, WallFrictionShearByEachReportsRules) {
    const struct {
        double ab, ng, nq, n;
        std::int32_t cls;
        double row, kappa, fem;
        WallFrictionRules rules;
        double sigma, tauO, tauEm, vr;
    } cases[] = {
        {43250, 28.125, 7.03125, 1, 1, 1.2, 1, 10, ViewerWallFrictionRules, 0.812861, 1.2, 1.606431, 69.478},
        {43250, 28.125, 7.03125, 1, 1, 1.2, 1, 10, PrinterWallFrictionRules, 0.812861, 1.2, 1.606431, 69.478},
        {10000, 20, 10, 0.3, 5, 1.2, 0.9, 15, ViewerWallFrictionRules, 2.3, 3.375, 4.525, 45.25},
        {10000, 20, 10, 0.3, 5, 1.2, 0.9, 15, PrinterWallFrictionRules, 2.3, 1.2, 2.35, 23.5},
        {10000, 20, 10, 0.3, 0, 1.2, 1, 20, PrinterWallFrictionRules, 2.3, 5, 6.15, 61.5},
        {0, 20, 10, 1, 2, 1.5, 1, 20, ViewerWallFrictionRules, 0, 1.5, 1.5, 0},
    };
    for (const auto& c : cases) {
        WallFrictionInputs in;
        in.Ab = c.ab, in.Ng = c.ng, in.Nq = c.nq, in.LiveLoadFactor = c.n, in.MaterialClass = c.cls, in.RowTauO = c.row;
        in.Kappa = c.kappa, in.ClassStrength = c.fem, in.ShearStrengthRatio = 0.25, in.Friction = 0.5;
        const WallFrictionValues v = WallFrictionShearOf(in, c.rules);
        EXPECT_NEAR(v.Sigma, c.sigma, 1e-6) << c.cls << " " << c.rules.LastRowClass;
        EXPECT_NEAR(v.TauO, c.tauO, 1e-9) << c.cls << " " << c.rules.LastRowClass;
        EXPECT_NEAR(v.TauEm, c.tauEm, 1e-6) << c.cls << " " << c.rules.LastRowClass;
        EXPECT_NEAR(v.Vr, c.vr, 1e-3) << c.cls << " " << c.rules.LastRowClass;
    }
}

}  // namespace
}  // namespace engineering::masonry
