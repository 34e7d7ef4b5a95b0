// The behaviour factors the structural-system rules propose from the walls'
// moment shares, under the viewer's rules and the printer's.

#include "engineering/seismic/behaviour_factor_proposals.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Hand values (moments 100 tm in both directions unless 0):
//  - αx 0.99, αy 0.5: high 10 - 4·0.99 = 6.04 (above 6.01, kept by both);
//    nominal: X candidate 6 (≥ 0.67), Y 4 + 3·0.5 = 5.5 → the formula of Y, 5.5;
//  - αx 1.0, αy 0.9: high 10 - 4·1.0 = 6.0, the viewer raises it to 6.01;
//    nominal both ≥ 0.67: 6, share min = 0.9;
//  - αx 0.76, αy 0.8 (Y larger): 10 - 3.2 = 6.8 from Y;
//  - αx 0.7, αy 0.5: no share above 0.75, walls present → 7;
//  - αx 0.3, αy 0: 7 and 4 (X below 0.4); αx = αy = 0: 8 and 4;
//  - αx 0.8 without a base moment in X, αy 0.2: the X formula gives 0.
TEST(BehaviourFactorProposals, HighAndNominalDuctilityUnderEachProgramsRules) {
    const struct {
        double ax, ay, mx, my;
        bool fromShare;
        double share, highScreen, highPrinted;
        int nominalCase;
        double nominalShare, nominal;
    } cases[] = {
        {0.99, 0.5, 100, 100, true, 0.99, 6.04, 6.04, 1, 0.5, 5.5},
        {1.0, 0.9, 100, 100, true, 1.0, 6.01, 6.0, 2, 0.9, 6},
        {0.76, 0.8, 100, 100, true, 0.8, 6.8, 6.8, 2, 0.76, 6},
        {0.7, 0.5, 100, 100, false, 0, 7, 7, 1, 0.5, 5.5},
        {0.3, 0, 100, 100, false, 0, 7, 7, 0, 0, 4},
        {0, 0, 100, 100, false, 0, 8, 8, 0, 0, 4},
        {0.8, 0.2, 0, 100, true, 0.8, 6.01, 0, 0, 0, 4},
    };
    for (const auto& c : cases) {
        for (const bool screen : {true, false}) {
            const BehaviourFactorProposal p =
                BehaviourFactorsOf(c.ax, c.ay, c.mx, c.my, screen ? ScreenBehaviourFactorRules : PrintedBehaviourFactorRules);
            EXPECT_EQ(p.HighFromShare, c.fromShare) << c.ax << " " << c.ay;
            EXPECT_DOUBLE_EQ(p.HighShare, c.share) << c.ax << " " << c.ay;
            EXPECT_NEAR(p.High, screen ? c.highScreen : c.highPrinted, 1e-12) << c.ax << " " << c.ay << " " << screen;
            EXPECT_EQ(p.NominalCase, c.nominalCase) << c.ax << " " << c.ay;
            EXPECT_DOUBLE_EQ(p.NominalShare, c.nominalShare) << c.ax << " " << c.ay;
            EXPECT_NEAR(p.Nominal, c.nominal, 1e-12) << c.ax << " " << c.ay;
        }
    }
}

}  // namespace
}  // namespace engineering
