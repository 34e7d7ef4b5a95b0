// The terms of the balanced plastic column shear that the viewer's
// risky-building check and the printed balanced shear chapter share, worked
// by hand.

#include "engineering/joints/balanced_column_shear_terms.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(BalancedColumnShear, SharesAndEndMoments) {
    // t = |a| / (|a| + |b|): 3/4 against 1/4; 2/4; nothing gives 0.
    EXPECT_DOUBLE_EQ(BalancedEndShare(3, -1, 1, 3), 0.75);
    EXPECT_DOUBLE_EQ(BalancedEndShare(0, 0, -2, 2), 0.5);
    EXPECT_DOUBLE_EQ(BalancedEndShare(0, 0, 0, 0), 0);
    struct Case {
        const char* name;
        double beams, columns, share, own, k, moment;
    };
    // The viewer's own bound |Mc|.
    const Case plain[] = {
        {"strong joint: |C|·s", 10, 30, 0.4, 6, 1.2, 4},
        {"the own capacity bounds", 10, 30, 0.8, -5, 1.2, 5},
        {"weak joint: own", 30, 30, 0.1, 7, 1.2, 7},
        {"k = 1: 30 <= 30 is strong", 30, 30, 0.1, 7, 1.0, 3},
        {"no beams: own", 0, 30, 0.5, 7, 1.0, 7},
    };
    for (const Case& c : plain) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(BalancedEndMoment(c.beams, c.columns, c.share, c.own, c.k), c.moment, 1e-12);
    }
    // The printed wall-like column's bound |Mc| / 1.4 = 5 of Mc = 7.
    const BalancedShearRules wallLike{1.4};
    EXPECT_NEAR(BalancedEndMoment(10, 30, 0.8, 7, 1.2, wallLike), 5, 1e-12);
    EXPECT_NEAR(BalancedEndMoment(10, 30, 0.4, 7, 1.2, wallLike), 4, 1e-12);
    EXPECT_NEAR(BalancedEndMoment(30, 30, 0.1, 7, 1.2, wallLike), 5, 1e-12);
}

TEST(BalancedColumnShear, AnalysisShearCapOfBothDirections) {
    std::array<double, 23> vx{}, vy{};
    // X: V(1) 2, V(2) 1, V(3) −3: GQ = max(|2 + 1|, |2 − 3|, |2|) = 3;
    // Gf = max(|1.4·2 + 1.6·1|, |2.8 − 4.8|, 2.8) = 4.4. Earthquake
    // shears 4, −5 (X cases, Rx/2 = 4) and 6, 1 (Y cases, Ry/2 = 2):
    // 19, 23, 15, 5: Ve2x = 23.
    vx[1] = 2, vx[2] = 1, vx[3] = -3, vx[9] = 4, vx[10] = -5, vx[11] = 6, vx[12] = 1;
    // Y: V(1) 1, V(2) 1: GQ = 2, Gf = 3. Y cases 2, 0 (Ry/2 = 2): 6, 2; X
    // cases 3, 1 (Rx/2 = 4): 14, 6: Ve2y = 14 (the factors swapped would
    // give 10).
    vy[1] = 1, vy[2] = 1, vy[11] = 2, vy[9] = 3, vy[10] = 1;
    const BalancedShearCap cap = BalancedAnalysisShearCap(vx, vy, 8, 4, 1.4, 1.6);
    EXPECT_NEAR(cap.X, 23, 1e-12);
    EXPECT_NEAR(cap.Y, 14, 1e-12);
    // No earthquake shear: Gf governs X (4.4 > 3), GQ + 0 = 2 < 3 = Gf in Y.
    for (std::size_t k = 9; k <= 12; ++k) vx[k] = vy[k] = 0;
    const BalancedShearCap gravity = BalancedAnalysisShearCap(vx, vy, 8, 4, 1.4, 1.6);
    EXPECT_NEAR(gravity.X, 4.4, 1e-12);
    EXPECT_NEAR(gravity.Y, 3, 1e-12);
}

}  // namespace
}  // namespace engineering
