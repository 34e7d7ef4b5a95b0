// The governing case of a panel's moment check, worked by hand, under the
// viewer's and the printed row's rules.

#include <gtest/gtest.h>

#include "engineering/walls/panel_moment_check.h"

namespace engineering {
namespace {

// Own capacity 100 and end couples 20 + 0 on both sides: Mr = 120 in every
// case. Demands (+E / −E): case 1 30 / −40 (0.25 / 0.333), case 2 50 / −90
// (0.417 / 0.75), case 3 10 / 10, case 4 60 / 60 (0.5, a tie).
PanelMomentCases Cases(double own) {
    PanelMomentCases c;
    const double demand[3][5] = {{}, {0, 30, 50, 10, 60}, {0, -40, -90, 10, 60}};
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 4; ++k) {
            c.Own[s][k] = own;
            c.End1[s][k] = 15, c.End2[s][k] = 5;
            c.Demand[s][k] = demand[s][k] - 2, c.EndDemand1[s][k] = 1, c.EndDemand2[s][k] = 1;
        }
    return c;
}

TEST(PanelMomentCheck, TheGoverningCaseAndSideOfBothRuleSets) {
    const struct {
        const char* name;
        double own;
        int first;
        bool oneSided;
        double phi;
        int Case, side;
        double Mr, Md;
        bool passes;
        int viewerSide;  // where the viewer's rule differs
        double viewerMr;
        bool viewerPasses;
    } cases[] = {
        // Case 2, −E governs (0.75): 90 ≤ 120.
        {"two-sided", 100, 1, false, 1, 2, 2, 120, -90, true, 2, 120, true},
        // φ 0.5 on the resisting sum: 90 > 60.
        {"under a strength reduction", 100, 1, false, 0.5, 2, 2, 60, -90, false, 2, 60, false},
        // One-sided: each −E sum is the +E one; case 4 (0.5) on +E.
        {"one-sided", 100, 1, true, 1, 4, 1, 120, 60, true, 1, 120, true},
        // Capacity −20 + 20 = 0 nowhere positive: no case governs, the
        // first case (3 for Y) stands with no side, both sums print 0 and
        // the check passes (0 ≤ 0), in print as on screen.
        {"no resisting sums", -20, 3, false, 1, 3, 0, 0, 0, true, 0, 0, true},
        // One-sided without a governing case: the viewer keeps the +E side
        // of the first case (Mr = 0, Md = 10 − 2 + 2 = 10 > 0: fails), the
        // printer no side (both sums 0: passes).
        {"one-sided, no resisting sums", -20, 3, true, 1, 3, 0, 0, 0, true, 1, 0, false},
    };
    for (const auto& c : cases) {
        const PanelMomentVerdict p = GoverningPanelMoment(Cases(c.own), c.first, c.oneSided, c.phi, PrintedPanelMomentRules);
        EXPECT_EQ(p.Case, c.Case) << c.name;
        EXPECT_EQ(p.Side, c.side) << c.name;
        EXPECT_EQ(p.Governed, c.side != 0) << c.name;
        EXPECT_NEAR(p.Mr, c.Mr, 1e-12) << c.name;
        EXPECT_NEAR(p.Md, c.Md, 1e-12) << c.name;
        EXPECT_EQ(p.Passes, c.passes) << c.name;
        const PanelMomentVerdict v = GoverningPanelMoment(Cases(c.own), c.first, c.oneSided, c.phi, ViewerPanelMomentRules);
        EXPECT_EQ(v.Case, c.Case) << c.name;
        EXPECT_EQ(v.Side, c.viewerSide) << c.name;
        EXPECT_NEAR(v.Mr, c.viewerMr, 1e-12) << c.name;
        EXPECT_EQ(v.Passes, c.viewerPasses) << c.name;
    }
}

}  // namespace
}  // namespace engineering
