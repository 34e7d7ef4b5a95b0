// The limit shear's input of a column record, worked by hand: the gravity
// factors under the two design methods and the scales of the earthquake.

#include "engineering/design/capacity_shear_limit.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;

TEST(CapacityShearLimit, GravityFactorsByDesignMethodAndEarthquakeScales) {
    // VX(1) = 2 t, VX(2) = 1 t, VX(9) = 0.2 t; R = 8 each way.
    VM col;
    col.Set(VM::ShearX, 1, 2.0f);
    col.Set(VM::ShearX, 2, 1.0f);
    col.Set(VM::ShearX, 9, 0.2f);
    col.Set(VM::ShearY, 11, 1.0f);
    struct Case {
        const char* what;
        bool ultimate, overstrength;
        double g, q, scaleX, limitX, limitY;
    };
    // Gravity shear |2 + 1| = 3; earthquake 0.2 x 4 + 3 = 3.8 in X and 1 x 4 = 4
    // in Y. Ultimate strength: the factored gravity |1.4 x 2 + 1.6 x 1| = 4.4
    // governs X; under working stresses it is 3 and the 3.8 stands. Under the
    // 2018 codes D = 2.5 scales both directions: 0.2 x 2.5 + 3 = 3.5 in X.
    const Case cases[] = {
        {"ultimate", true, false, 1.4, 1.6, 4, 4.4, 4},
        {"working stress", false, false, 1, 1, 4, 3.8, 4},
        {"2018 codes, working stress", false, true, 1, 1, 2.5, 3.5, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapacityShearLimitValues v;
        v.UltimateStrength = c.ultimate;
        v.DeadFactor = 1.4;
        v.LiveFactor = 1.6;
        v.ScaleByOverstrength = c.overstrength;
        v.Overstrength = 2.5;
        v.BehaviourX = v.BehaviourY = 8;
        const LimitShearInput l = CapacityShearLimitInput(col, v);
        EXPECT_DOUBLE_EQ(l.GravityFactorG, c.g);
        EXPECT_DOUBLE_EQ(l.GravityFactorQ, c.q);
        EXPECT_DOUBLE_EQ(l.ScaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(l.ScaleY, c.scaleX);
        EXPECT_FLOAT_EQ(static_cast<float>(l.ShearX[9]), 0.2f);
        double x = 0, y = 0;
        LimitShears(l, x, y);
        EXPECT_NEAR(x, c.limitX, 1e-6);
        EXPECT_NEAR(y, c.limitY, 1e-6);
    }
}

}  // namespace
}  // namespace engineering
