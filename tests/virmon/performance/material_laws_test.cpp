// The steel and confined-concrete laws and the closed-form cracking, yield
// and ultimate points of rectangular and T sections, against values worked
// by hand from the laws.

#include <gtest/gtest.h>

#include <cmath>

#include "performance_fixture.h"
#include "virmon/performance/material_laws.h"

namespace {

using namespace virmon;

class MaterialLawsTest : public perftest::PerformanceTest {};

struct SteelCase {
    double fy, strain, stress;
};

TEST_F(MaterialLawsTest, SteelLawOnEachBranch) {
    const double hardening2200 = 2750 - 0.04 * 0.04 * 550 / (0.149 * 0.149);
    // fy 3200: ey 0.0016, esh 0.0095, esu 0.13, fsu 4125.
    const double hardening3200 = 4125 - (0.13 - 0.05) * (0.13 - 0.05) * (4125 - 3200) / ((0.13 - 0.0095) * (0.13 - 0.0095));
    const SteelCase cases[] = {
        {4200, 0.0015, 3000},   {4200, 0.005, 4200},  {4200, 0.1, 5500},      {4200, -0.005, -4200},
        {4200, 0.0021, 4200},   {4200, 0.008, 4200},  {2200, 0.2, hardening2200},
        {3200, 0.001, 2000},    {3200, 0.0016, 3200}, {3200, 0.0095, 3200},   {3200, 0.13, 4125},
        {3200, 0.05, hardening3200}, {3200, -0.05, -hardening3200}, {4200, 0, 0},
    };
    for (const SteelCase& c : cases)
        EXPECT_NEAR(SteelStressStrainModel(c.strain, c.fy), c.stress, 1e-6) << c.fy << " " << c.strain;
    EXPECT_LT(hardening2200, 2750);
}

TEST_F(MaterialLawsTest, StressBlockFactorAndModulus) {
    EXPECT_DOUBLE_EQ(StressBlockFactor(250), 0.85);
    EXPECT_NEAR(StressBlockFactor(300), 0.82, 1e-12);
    EXPECT_DOUBLE_EQ(ReinforcementModulus(), 2000000);
    // The user reinforcement in class 5 takes 550000; not in another class.
    PerformanceInputs.UserSteelStrength = 3000;
    PerformanceInputs.UserSteelModulus = 1500000;
    common::Materials.CurrentSteelClass = 5;
    EXPECT_DOUBLE_EQ(ReinforcementModulus(), 550000);
    common::Materials.CurrentSteelClass = 4;
    EXPECT_DOUBLE_EQ(ReinforcementModulus(), 2000000);
}

// A tied square core 40 × 40: 8 restrained bars at 40/3, ties at 10 cm with
// four legs of 8 mm each way, 20 cm² of bars, fc 250, fyw 4200.
TEST_F(MaterialLawsTest, ConfinementOfATiedRectangle) {
    const double w = 40.0 / 3;
    const double ke = ConfinementEffectiveness(8, w, 40, 40, 10, 20);
    const double keHand = (1 - 8 * w * w / (6 * 1600.0)) * (1 - 10 / 80.0) * (1 - 10 / 80.0) / (1 - 20 / 1600.0);
    EXPECT_NEAR(ke, keHand, 1e-12);
    EXPECT_NEAR(ke, 0.66045476, 1e-7);
    double rx = 0, ry = 0;
    TransverseRatios(4 * 0.503, 4 * 0.503, 40, 40, 10, rx, ry);
    EXPECT_NEAR(rx, 2.012 / 400, 1e-12);
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(250, 4200, ke, rx, ry, false);
    EXPECT_NEAR(law.Fl, 13.9527672, 1e-6);
    EXPECT_NEAR(law.Lam, 1.34212513, 1e-7);
    EXPECT_NEAR(law.Fcc, 335.531283, 1e-5);
    EXPECT_NEAR(law.Ecc, 0.00542125134, 1e-10);
    EXPECT_NEAR(law.Ec, 250000, 1e-6);
    const double esec = law.Fcc / law.Ecc, r = 250000 / (250000 - esec);
    EXPECT_NEAR(law.R, r, 1e-9);
    // At the strain of the peak the stress is fcc.
    EXPECT_NEAR(ConfinedConcreteStress(law, law.Ecc), law.Fcc, 1e-9);
    EXPECT_EQ(ConfinedConcreteStress(law, 0), 0);
    EXPECT_EQ(ConfinedConcreteStress(law, -0.001), 0);
    // With the hooks closed at 90 degrees the ties count at 30 %.
    PerformanceInputs.StirrupHooks90 = 1;
    TransverseRatios(4 * 0.503, 4 * 0.503, 40, 40, 10, rx, ry);
    EXPECT_NEAR(rx, 0.3 * 2.012 / 400, 1e-12);
}

TEST_F(MaterialLawsTest, ACoreWithoutSizeOrStrengthGivesNoConfinement) {
    EXPECT_EQ(ConfinementEffectiveness(4, 10, 0, 40, 10, 5), 0);
    EXPECT_EQ(ConfinementEffectiveness(4, 10, 40, -2, 10, 5), 0);
    EXPECT_EQ(ConfinementEffectiveness(4, 10, 10, 10, 10, 100), 0);  // the bars fill the core
    double rx = 1, ry = 1;
    TransverseRatios(2, 2, -4, 0, 10, rx, ry);
    EXPECT_EQ(rx, 0);
    EXPECT_EQ(ry, 0);
    const ConfinedConcreteLaw none = ConfinedConcreteParameters(0, 4200, 0.5, 0.01, 0.01, false);
    EXPECT_EQ(ConfinedConcreteStress(none, 0.002), 0);
    EXPECT_FALSE(std::isnan(none.R));
}

struct SectionCase {
    const char* name;
    double bw, h, hf, bf, as, as2, d2;
    int concreteClass;
    double modulus;
    double mcr, my, mu, phiCr, phiY, phiU;
};

// Worked from the section formulas: a rectangle whose compression bars do
// not yield, a T beam whose neutral axis lies in the flange, and a T beam
// (fc 300) whose axis lies in the web.
TEST_F(MaterialLawsTest, CrackYieldAndUltimateOfRectangleAndTBeams) {
    const SectionCase cases[] = {
        {"rectangle", 30, 50, 0, 0, 10, 5, 4, 3, 250000, 1.6853094, 19.1817501, 19.7948303, 0.000181683403, 0.00569522056,
         0.0504909345},
        {"T, axis in the flange", 25, 50, 10, 80, 12, 0, 4, 3, 250000, 1.8448728, 23.5502430, 24.4528941, 0.000148943278,
         0.00522647848, 0.0860119048},
        {"T, axis in the web", 25, 60, 8, 60, 40, 4, 4, 4, 280000, 3.5186160, 89.0829903, 92.6139701, 0.00014306429,
         0.00543230004, 0.0247736475},
    };
    for (const SectionCase& c : cases) {
        common::Materials.BeamColumnConcreteClass = c.concreteClass;
        PerformanceInputs.ConcreteModulusBySet[0] = static_cast<float>(c.modulus);
        std::int32_t set = 0;
        double bw = c.bw, h = c.h, hf = c.hf, bf = c.bf, as = c.as, as2 = c.as2, d2 = c.d2;
        double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
        SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
        EXPECT_NEAR(mcr, c.mcr, 1e-6) << c.name;
        EXPECT_NEAR(my, c.my, 1e-6) << c.name;
        EXPECT_NEAR(mu, c.mu, 1e-6) << c.name;
        EXPECT_NEAR(phiCr, c.phiCr, 1e-11) << c.name;
        EXPECT_NEAR(phiY, c.phiY, 1e-10) << c.name;
        EXPECT_NEAR(phiU, c.phiU, 1e-9) << c.name;
        EXPECT_GE(bf, bw) << c.name;
    }
}

TEST_F(MaterialLawsTest, SectionEdgeCases) {
    std::int32_t set = 0;
    double bw = 30, h = 50, hf = 0, bf = 0, as = 0, as2 = -3, d2 = 4;
    double mcr = 9, my = 9, mu = 9, phiCr = 9, phiY = 9, phiU = 9;
    // No tension bars: all six 0; the negative area is written back as 0; bf raised... not reached.
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_EQ(as2, 0);
    for (double v : {mcr, my, mu, phiCr, phiY, phiU}) EXPECT_EQ(v, 0);

    // hf = bf = 0 is the rectangle of width bw; bf is written back.
    as = 10;
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_EQ(bf, 30);
    EXPECT_GT(my, 0);

    // Steel class 7: My = Mu = bw·h²/6·fc only; the others keep their values.
    common::Materials.MaterialTable[2].SteelClass = 7;
    common::Materials.ConcreteClassStrength[7] = 200;
    set = 2;
    mcr = phiCr = phiY = phiU = 5;
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_NEAR(my, 30 * 2500 / 6.0 * 200 / 100000, 1e-9);
    EXPECT_EQ(mu, my);
    EXPECT_EQ(mcr, 5);
    EXPECT_EQ(phiU, 5);

    // A set outside 0..10 is a subscript error.
    set = 11;
    EXPECT_THROW(SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU),
                 rt::VbError);
}

// A section without size, strength or modulus, or whose neutral axis falls
// on the tension bars, has no capacity: every output 0, never a NaN.
TEST_F(MaterialLawsTest, DegenerateSectionsHaveNoCapacity) {
    struct Degenerate {
        const char* name;
        double bw, h, modulus;
        float fc;
    };
    const Degenerate cases[] = {
        {"no width", 0, 50, 250000, 250}, {"no depth", 30, 0, 250000, 250},
        {"no modulus", 30, 50, 0, 250},   {"no strength", 30, 50, 250000, 0},
    };
    for (const Degenerate& c : cases) {
        common::Materials.ConcreteClassStrength[3] = c.fc;
        PerformanceInputs.ConcreteModulusBySet[0] = static_cast<float>(c.modulus);
        std::int32_t set = 0;
        double bw = c.bw, h = c.h, hf = 0, bf = 0, as = 10, as2 = 5, d2 = 4;
        double mcr = 1, my = 1, mu = 1, phiCr = 1, phiY = 1, phiU = 1;
        SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
        for (double v : {mcr, my, mu, phiCr, phiY, phiU}) EXPECT_EQ(v, 0) << c.name;
    }
    // Compression bars far outside the section make the discriminant of the
    // cracked section negative.
    common::Materials.ConcreteClassStrength[3] = 250;
    PerformanceInputs.ConcreteModulusBySet[0] = 250000;
    std::int32_t set = 0;
    double bw = 30, h = 50, hf = 0, bf = 0, as = 1, as2 = 10, d2 = -1000;
    double mcr = 1, my = 1, mu = 1, phiCr = 1, phiY = 1, phiU = 1;
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    for (double v : {mcr, my, mu, phiCr, phiY, phiU}) EXPECT_EQ(v, 0);
}

}  // namespace
