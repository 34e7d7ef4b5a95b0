// The plastic rotation capacity at collapse prevention and its check, with
// the viewer's rules (double) and the printed report's (single precision):
// both give the same capacity on the same end, and an end without a shear
// span has none.

#include <gtest/gtest.h>

#include "engineering/nonlinear/plastic_rotation_capacity.h"

namespace engineering {
namespace {

constexpr PlasticRotationRules Viewer{}, Printed{true};

TEST(PlasticRotationCapacity, BothProgramsGiveTheCapacityWorkedByHand) {
    const struct {
        double phiU, phiY, Lp, Ls, db, expected;
    } rows[] = {
        // 2/3·(0.09·0.25·(1 − 0.5·0.25/1.5) + 4.5·0.1·0.02) = 2/3·(0.020625 + 0.009) = 0.01975
        {0.1, 0.01, 0.25, 1.5, 0.02, 0.01975},
        // 2/3·(0.072·0.25·(1 − 0.05) + 4.5·0.08·0.016) = 2/3·(0.0171 + 0.00576) = 0.01524
        {0.08, 0.008, 0.25, 2.5, 0.016, 0.01524},
        // φy above φu: the hinge term takes |φu − φy| = 0.002:
        // 2/3·(0.002·0.3·(1 − 0.5·0.3/1.2) + 4.5·0.01·0.012) = 2/3·(0.000525 + 0.00054) = 0.00071
        {0.01, 0.012, 0.3, 1.2, 0.012, 0.00071},
        // The demo's column C101 about X (φu 0.0787, φy 0.004305, Lp 0.15, Ls 1.5, db 14 mm):
        // 2/3·(0.074395·0.15·0.95 + 4.5·0.0787·0.014) = 2/3·(0.010601 + 0.004958) = 0.010373
        {0.0787, 0.004305, 0.15, 1.5, 0.014, 0.010373},
        // No shear span: no capacity, whatever the curvatures.
        {0.1, 0.01, 0.25, 0, 0.02, 0},
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(PlasticRotationCapacity(r.phiU, r.phiY, r.Lp, r.Ls, r.db, Viewer), r.expected, 5e-7) << r.phiU << "/" << r.Ls;
        EXPECT_NEAR(PlasticRotationCapacity(r.phiU, r.phiY, r.Lp, r.Ls, r.db, Printed), r.expected, 5e-7) << r.phiU << "/" << r.Ls;
    }
    EXPECT_EQ(PlasticRotationCapacity(0.1, 0.01, 0.25, 0, 0.02, Printed), 0.0);
}

TEST(PlasticRotationCapacity, TheEndHoldsBelowThreeQuartersOfItsCapacity) {
    // Capacity 0.01524: the limit is 0.01143; equality fails.
    const struct {
        double capacity, demand;
        bool within;
    } rows[] = {
        {0.01524, 0.0114, true}, {0.01524, 0.0115, false}, {0.02, 0.015, false}, {0.001, -0.004, true}, {0, 0, false},
    };
    for (const auto& r : rows)
        for (const PlasticRotationRules& rules : {Viewer, Printed})
            EXPECT_EQ(WithinPlasticRotationLimit(r.capacity, r.demand, rules), r.within) << r.capacity << "/" << r.demand;
}

}  // namespace
}  // namespace engineering
