// The least confinement steel of a column by the code's two rules each for
// rectangles and circles, and the halving factor of limited ductility.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/confinement_requirement.h"

namespace {

constexpr double Pi = 3.14159265358979;

// 30 x 30, core 28 x 28 = 784, s = 10, fck 250, fywk 4200 (ratio 0.059524):
//   Asw1 = 10 x 0.3 x 28 x (900/784 - 1) x 0.059524 = 0.740,
//   Asw2 = 10 x 0.075 x 28 x 0.059524 = 1.250; halved 0.370 and 0.625.
// Core 24 x 24 = 576, bk 24: Asw1 = 10 x 0.3 x 24 x 0.5625 x 0.059524 =
// 2.411, Asw2 = 1.071.
TEST(ConfinementRequirement, TieAreasOfARectangle) {
    struct Row {
        double bk, Ack, factor, Asw1, Asw2;
    };
    for (const Row r : {Row{28, 784, 1, 0.7398, 1.2500}, Row{28, 784, 0.5, 0.3699, 0.6250},
                        Row{24, 576, 1, 2.4107, 1.0714}}) {
        const engineering::TieAreaRules a = engineering::ConfinementTieAreas(10, r.bk, 900, r.Ack, 250, 4200, r.factor);
        EXPECT_NEAR(a.Asw1, r.Asw1, 1e-4) << r.bk << " " << r.factor;
        EXPECT_NEAR(a.Asw2, r.Asw2, 1e-4) << r.bk << " " << r.factor;
    }
}

// A circle of 40, core 38: Ac = 1256.64, Ack = 1134.11;
//   rho1 = (1256.64 / 1134.11 - 1) x 0.45 x 0.059524 = 0.0028937,
//   rho2 = 0.12 x 0.059524 = 0.0071429.
TEST(ConfinementRequirement, SpiralRatiosOfACircle) {
    const engineering::SpiralRatioRules r =
        engineering::ConfinementSpiralRatios(40 * 40 * Pi / 4, 38 * 38 * Pi / 4, 250, 4200);
    EXPECT_NEAR(r.Rho1, 0.0028937, 1e-7);
    EXPECT_NEAR(r.Rho2, 0.0071429, 1e-7);
}

}  // namespace
