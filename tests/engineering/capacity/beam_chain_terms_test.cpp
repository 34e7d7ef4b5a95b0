#include "engineering/capacity/beam_chain_terms.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// fck = 300 and fy = 4200 kgf/cm² with both factors 1: k1 = 0.85 - 0.0006 x
// 50 = 0.82, rho_b = 0.85 x 0.82 x (300 / 4200) x 6000 / 10200 = 0.029286;
// 30 x 55 with top bars 12.06 and bottom bars 6.03 cm²: (6.03 / 1650) /
// 0.029286 = 0.1248. Below 250 k1 stays 0.85.
TEST(BeamBalanceRatio, WorkedSections) {
    EXPECT_NEAR(BalancedRatio(12.06, 6.03, 30, 55, 300, 300, 4200), 0.1248, 5e-5);
    EXPECT_NEAR(BalancedRatio(12.06, 6.03, 30, 55, 200, 200, 4200), (6.03 / 1650) / (0.85 * 0.85 * 200 / 4200 * 6000 / 10200), 1e-9);
    // More bottom than top bars give a negative ratio.
    EXPECT_LT(BalancedRatio(6.03, 12.06, 30, 55, 300, 300, 4200), 0);
}

// A chain whose first end stands on no column (its capacities passed as
// 0), 5 m clear, 0.3 m to the far face, cosines 0.6 and 0.8, Mn,j = 8 and
// Mp,j = 10 t·m: case 1 takes V = 10 / 5 = 2, the far end (0.3 x 2 + 10) x
// 0.6 = 6.36 and the shear 1.2; case 4 V = 8 / 5 = 1.6, (0.3 x 1.6 + 8) x
// 0.8 = 6.784 and 1.28; the first end's moments stay 0.
TEST(BeamChainEndTerms, AChainOnOneColumn) {
    const BeamChainCaseTerms t = BeamChainEndTerms(0, 0, 8, 10, 0, 0.3, 5, 0.6, 0.8);
    EXPECT_NEAR(t.End2[1], 6.36, 1e-12);
    EXPECT_NEAR(t.Shear[1], 1.2, 1e-12);
    EXPECT_NEAR(t.End2[4], 6.784, 1e-12);
    EXPECT_NEAR(t.Shear[4], 1.28, 1e-12);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(t.End1[c], 0) << c;
}

}  // namespace
}  // namespace engineering
