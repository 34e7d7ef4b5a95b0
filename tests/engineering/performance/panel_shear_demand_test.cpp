#include "engineering/performance/panel_shear_demand.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Worked by hand with Vg = −2 t, Vq = 1 t, Ve = 10 t: the plain demand is
// 2 + 1 + 10 = 13 t. A slender panel (λ = 3) with βv = 1.5 and D = 1.2 gets
// 13·1.5·1.2 = 23.4 t, in a basement 13 t. A squat panel under the squat
// factor: λ = 0.5 gives a = 3/1.5 = 2 and 2·10 + 3 = 23 t; λ = 0.2 gives
// 3/1.2 = 2.5, capped at 2: 23 t; λ = 1 gives 1.5: 18 t; without the factor
// a = 1: 13 t. λ = 2 is squat: not amplified. A nonlinear run takes 13 t.
TEST(PanelShearDemand, WorkedByHand) {
    struct Case {
        const char* name;
        bool linear;
        double lambda;
        bool basement, squat;
        double Ve;
    };
    const Case cases[] = {
        {"nonlinear", false, 3, false, true, 13},
        {"slender", true, 3, false, true, 23.4},
        {"slender in a basement", true, 3, true, true, 13},
        {"squat 0.5", true, 0.5, false, true, 23},
        {"squat 0.2 capped", true, 0.2, false, true, 23},
        {"squat 1", true, 1, false, true, 18},
        {"squat without the factor", true, 0.5, false, false, 13},
        {"lambda 2 is squat", true, 2, false, true, 13},
        {"squat in a basement", true, 0.5, true, true, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double Ve = PanelShearDemandOf({.Dead = -2,
                                              .Live = 1,
                                              .Seismic = 10,
                                              .Linear = c.linear,
                                              .Lambda = c.lambda,
                                              .BetaV = 1.5,
                                              .D = 1.2,
                                              .Basement = c.basement,
                                              .SquatFactor = c.squat});
        EXPECT_NEAR(Ve, c.Ve, 1e-9);
    }
}

}  // namespace
}  // namespace engineering
