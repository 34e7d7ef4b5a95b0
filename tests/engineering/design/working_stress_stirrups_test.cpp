// The stirrup area of a shear zone under the allowable-stress method.

#include <gtest/gtest.h>

#include "engineering/design/working_stress_stirrups.h"

namespace {

using engineering::WorkingStressStirrupArea;
using engineering::WorkingStressStirrupRules;

// fc 250, fyw 2200, h 50, b 30: h 0.000008 fyw = 0.88; the least area per
// cm 0.15 x 1.106 x sqrt(250) x 30 / 2200 = 0.0357697.
//   Mt -20, M 5, R +1:  (20 + 5 - 1) / 0.88 = 27.27273
//   Mt -20, M 5, R -1:  (20 + 5 + 1) / 0.88 = 29.54545 (a negative deduction adds)
//   R -2, factor 1.5:   (20 + 5 + 2) x 1.5 / 0.88 = 46.02273
//   no moment, M 0.01:  the least over 250 cm, 8.94242
TEST(WorkingStressStirrups, TheDeductionIsTakenWithItsSign) {
    struct Case {
        double z, Mt, R, M, factor, expected;
    };
    for (const Case c : {Case{250, -20, 1, 5, 1, 27.27273}, Case{250, -20, -1, 5, 1, 29.54545},
                         Case{250, 20, -2, 5, 1.5, 46.02273}, Case{250, 0, 0, 0.01, 1, 8.94242}}) {
        const WorkingStressStirrupRules rules{c.factor, false};
        EXPECT_NEAR(WorkingStressStirrupArea(c.z, c.Mt, c.R, c.M, 50, 30, 250, 2200, rules), c.expected, 1e-4)
            << c.R << " " << c.factor;
    }
}

// Below 0.2 cm no zone takes stirrups; at exactly 0.2 cm the design run's
// rule gives none where the other readers take the moment rule's
// 24 / 0.88 = 27.27273.
TEST(WorkingStressStirrups, AShortZoneTakesNone) {
    EXPECT_EQ(WorkingStressStirrupArea(0.1, -20, 1, 5, 50, 30, 250, 2200), 0);
    EXPECT_NEAR(WorkingStressStirrupArea(0.2, -20, 1, 5, 50, 30, 250, 2200), 27.27273, 1e-4);
    EXPECT_EQ(WorkingStressStirrupArea(0.2, -20, 1, 5, 50, 30, 250, 2200, {1, true}), 0);
}

}  // namespace
