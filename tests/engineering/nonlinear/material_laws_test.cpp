// The steel and confined-concrete laws of the hinge analyses, at the values
// the performance reports quote.

#include "engineering/nonlinear/material_laws.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

struct SteelCase {
    double fy, strain, stress;
};

TEST(HingeMaterialLaws, SteelStressTable) {
    const SteelCase cases[] = {
        {4200, 0.001, 2000},   {4200, 0.0021, 4200}, {4200, 0.005, 4200},
        {4200, 0.1, 5500},     {4200, -0.005, -4200}, {2200, 0.0011, 2200},
        {2200, 0.16, 2750},
    };
    for (const SteelCase& c : cases) EXPECT_NEAR(SteelStressStrainModel(c.strain, c.fy), c.stress, 1e-6) << c.fy << " " << c.strain;
    // Past the ultimate strain the parabola falls again.
    EXPECT_LT(SteelStressStrainModel(0.2, 2200), 2750);
}

TEST(HingeMaterialLaws, SteelParametersBetweenTheRows) {
    const SteelLaw law = SteelLawParameters(3200);
    EXPECT_NEAR(law.YieldStrain, 0.0016, 1e-12);
    EXPECT_NEAR(law.HardeningStrain, 0.0095, 1e-12);
    EXPECT_NEAR(law.UltimateStrain, 0.13, 1e-12);
    EXPECT_NEAR(law.UltimateStress, 4125, 1e-9);
}

TEST(HingeMaterialLaws, UnconfinedConcreteAndBlockFactor) {
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(250, 2200, 0.5, 0, 0, false);
    EXPECT_DOUBLE_EQ(law.Fl, 0);
    EXPECT_NEAR(law.Lam, 1, 1e-12);
    EXPECT_NEAR(law.Fcc, 250, 1e-9);
    EXPECT_NEAR(law.Ecc, 0.002, 1e-12);
    EXPECT_NEAR(law.Ec, 50000 * 5, 1e-9);
    // At the peak strain the stress is the confined strength.
    EXPECT_NEAR(ConfinedConcreteStress(law, 0.002), 250, 1e-9);
    EXPECT_DOUBLE_EQ(StressBlockFactor(250), 0.85);
    EXPECT_NEAR(StressBlockFactor(400), 0.76, 1e-12);
}

// Hoops raise the strength: fl = ke·(ρ1 + ρ2)·fyw / 2 = 0.5·0.02·4200/2 = 21,
// λ = 2.254·√(1 + 7.94·0.084) − 0.168 − 1.254 = 1.4882.
TEST(HingeMaterialLaws, ConfinedStrength) {
    const ConfinedConcreteLaw law = ConfinedConcreteParameters(250, 4200, 0.5, 0.01, 0.01, false);
    EXPECT_NEAR(law.Fl, 21, 1e-9);
    EXPECT_NEAR(law.Lam, 1.4882, 1e-4);
    EXPECT_NEAR(law.Fcc, 372.0, 0.1);
    EXPECT_NEAR(law.Ecc, 0.002 * (1 + 5 * (law.Lam - 1)), 1e-12);
}

}  // namespace
}  // namespace engineering
