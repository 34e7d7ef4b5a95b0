#include "engineering/performance/beam_shear_demand.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

using B = model::BeamRecord;

// A span worked by hand: G and Q end moments 2 / 1 (start) and −2 / −1
// (far end), end shears 3 / 1 and −3 / −1; X earthquake cases 9 and 10:
// start moments 10 / −12 and shears 4 / −5, far-end moments −8 / 9 and
// shears −4 / 5. n = 0.3, k = 1, L = 5 m, face lengths 0.2 / 0.25 m, R = 4,
// capacity moments 60 / 50.
// Gravity: g_i = 0.3 + 3 = 3.3, g_j = −3.3; Mg_i = 2.3, Mg_j = −2.3; with the
// gravity moments at the faces (print) Mg_i = 2.3 − 0.2·3.3 = 1.64, Mg_j =
// −2.3 + 0.25·3.3 = −1.475. Earthquake: 12·4 = 48 and 9·4 = 36, at the faces
// V = 84/5 = 16.8: 44.64 and 31.8. +X: Md_i = 44.64 + 2.3 = 46.94 (print
// 46.28), Md_j = 31.8 − 2.3 = 29.5 (print 30.325); −X: 42.34 (43.0) and
// 34.1 (33.275). Shears: Veq = 110/5 = 22, 25.3 at both ends; analysis
// |3.3 ± 4·5| and |−3.3 ± 4·5|: +X 23.3 / 16.7, −X 16.7 / 23.3.
class BeamShearDemandTest : public ::testing::Test {
protected:
    void SetUp() override {
        S.Set(B::LeftMoment, 1, 2.0f);
        S.Set(B::LeftMoment, 2, 1.0f);
        S.Set(B::LeftShear, 1, 3.0f);
        S.Set(B::LeftShear, 2, 1.0f);
        S.Set(B::LeftMoment, 9, 10.0f);
        S.Set(B::LeftMoment, 10, -12.0f);
        S.Set(B::LeftShear, 9, 4.0f);
        S.Set(B::LeftShear, 10, -5.0f);
        F.Set(B::RightMoment, 1, -2.0f);
        F.Set(B::RightMoment, 2, -1.0f);
        F.Set(B::RightShear, 1, -3.0f);
        F.Set(B::RightShear, 2, -1.0f);
        F.Set(B::RightMoment, 9, -8.0f);
        F.Set(B::RightMoment, 10, 9.0f);
        F.Set(B::RightShear, 9, -4.0f);
        F.Set(B::RightShear, 10, 5.0f);
        in = {.Start = &S, .End = &F, .L = 5, .FaceI = 0.2, .FaceJ = 0.25, .Faces = true, .LiveFactor = 0.3, .GravityFactor = 1,
              .Nonlinear = false, .R = 4, .CapacityI = 60, .CapacityJ = 50};
    }
    B S, F;
    BeamShearDemandInput in;
};

TEST_F(BeamShearDemandTest, BothRuleSetsWorkedByHand) {
    struct Case {
        const BeamShearDemandRules* rules;
        int c;
        double mdi, mdj, vdi, vdj;
    } cases[] = {
        {&ScreenBeamShearDemandRules, 1, 46.94, 29.5, 23.3, 16.7},
        {&ScreenBeamShearDemandRules, 2, 42.34, 34.1, 16.7, 23.3},
        {&PrintedBeamShearDemandRules, 1, 46.28, 30.325, 23.3, 16.7},
        {&PrintedBeamShearDemandRules, 2, 43.0, 33.275, 16.7, 23.3},
    };
    for (const Case& k : cases) {
        const BeamShearDemand d = BeamShearDemandOf(in, k.c, *k.rules);
        EXPECT_NEAR(d.MdI, k.mdi, 1e-5) << k.c;
        EXPECT_NEAR(d.MdJ, k.mdj, 1e-5) << k.c;
        EXPECT_NEAR(d.VdI, k.vdi, 1e-5) << k.c;
        EXPECT_NEAR(d.VdJ, k.vdj, 1e-5) << k.c;
    }
    // Without faces both rule sets agree: 48 + 2.3 and 36 − 2.3.
    in.Faces = false;
    for (const BeamShearDemandRules* rules : {&ScreenBeamShearDemandRules, &PrintedBeamShearDemandRules}) {
        const BeamShearDemand d = BeamShearDemandOf(in, 1, *rules);
        EXPECT_NEAR(d.MdI, 50.3, 1e-5);
        EXPECT_NEAR(d.MdJ, 33.7, 1e-5);
    }
}

// The nonlinear demands: case 10 of the records for −X, no factor, the plus
// sign: Md_i = −12 + 2.3, Md_j = 9 − 2.3, Vd_i = 5 + 3.3 capped by
// |3.3 + 5| = 8.3, Vd_j = 5 + 3.3 capped by |−3.3 + 5| = 1.7.
TEST_F(BeamShearDemandTest, TheNonlinearCasesAsTheyAre) {
    in.Nonlinear = true;
    in.Faces = false;
    const BeamShearDemand d = BeamShearDemandOf(in, 2, ScreenBeamShearDemandRules);
    EXPECT_NEAR(d.MdI, -9.7, 1e-5);
    EXPECT_NEAR(d.MdJ, 6.7, 1e-5);
    EXPECT_NEAR(d.VdI, 8.3, 1e-5);
    EXPECT_NEAR(d.VdJ, 1.7, 1e-5);
}

// The printed chapter adds the capacity moments in single precision:
// 16777216 + 1 is 16777216 there, 16777217 on screen.
TEST_F(BeamShearDemandTest, TheCapacitySumInSinglePrecisionInPrint) {
    S.Set(B::LeftShear, 9, 1e8f);
    in.L = 1;
    in.Faces = false;
    in.CapacityI = 16777216.0f;
    in.CapacityJ = 1.0f;
    EXPECT_NEAR(BeamShearDemandOf(in, 1, ScreenBeamShearDemandRules).VdI, 16777217 + 3.3, 1e-6);
    EXPECT_NEAR(BeamShearDemandOf(in, 1, PrintedBeamShearDemandRules).VdI, 16777216 + 3.3, 1e-6);
}

}  // namespace
}  // namespace engineering
