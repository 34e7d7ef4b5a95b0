// The cracked section of both programs' deflection checks, worked by hand
// under both rule sets.

#include <gtest/gtest.h>

#include "engineering/design/cracked_section.h"

namespace engineering {
namespace {

CrackedSectionRules Viewer() { return CrackedSectionRules{}; }
CrackedSectionRules Printer() {
    CrackedSectionRules r;
    r.DistanceToSteel = false;
    return r;
}

// 30 × 50, fcd 200, fyd 3650, Ec 300000 (n = 6.667), cover 3:
// ρb = 0.7225 × 200/3650 × 6000/9650 = 0.024615.
// As 6: ρ = 0.004 yields, c = 6 × 3650 / (0.85 × 200 × 30) / 0.85 = 5.051903;
// d − c = 47 − 5.051903 = 41.948097, h − c = 44.948097;
// Icr = (30 × 5.051903³ / 3 + 6.667 × 6 × 41.948097²) / 10⁸ = 7.1675e-4.
// As 60: ρ = 0.04 stays elastic, c = 6000 × 60 × (√(1 + 30 × 50 × 200 /
// (2076 × 60)) − 1) / (1.7 × 200 × 30) / 0.85 = 35.136595; d − c = 11.863405,
// h − c = 14.863405; Icr = (10 × 35.136595³ + 400 × 11.863405²) / 10⁸ =
// 4.90086e-3.
TEST(CrackedSection, BothRuleSetsWorkedByHand) {
    const struct {
        const char* name;
        double As;
        bool viewer;
        double Below, Icr;
    } cases[] = {
        {"yielding, to the steel", 6, true, 41.948097, 7.167505e-4},
        {"yielding, below the axis", 6, false, 44.948097, 7.167505e-4},
        {"elastic, to the steel", 60, true, 11.863405, 4.900856e-3},
        {"elastic, below the axis", 60, false, 14.863405, 4.900856e-3},
        {"no steel: no compression zone", 0, true, 47, 0},
        {"no steel, below the axis: the whole depth", 0, false, 50, 0},
    };
    for (const auto& c : cases) {
        const CrackedSection s = CrackedSectionOf(c.As, 30, 50, 200, 3650, 300000, 3, c.viewer ? Viewer() : Printer());
        EXPECT_NEAR(s.Below, c.Below, 1e-6) << c.name;
        EXPECT_NEAR(s.Inertia, c.Icr, 1e-9) << c.name;
    }
}

// ρ exactly at the balanced ratio keeps the balanced depth h·6000/(6000 + fyd).
TEST(CrackedSection, TheBalancedRatioKeepsTheBalancedDepth) {
    const double fcd = 200, fyd = 3650, rhoB = 0.7225 * (fcd / fyd) * 6000 / (fyd + 6000);
    const CrackedSection s = CrackedSectionOf(rhoB * 30 * 50, 30, 50, fcd, fyd, 300000, 3, Printer());
    EXPECT_NEAR(s.Below, 50 - 50 * 6000 / 9650.0, 1e-9);
}

// Neither program takes a section without width, depth, strength or
// modulus: the steel term of a modulus 0 would be infinite.
TEST(CrackedSection, ASectionWithoutSizeStrengthOrModulusHasNone) {
    const double args[][5] = {{0, 50, 200, 3650, 300000}, {30, 0, 200, 3650, 300000}, {30, 50, 0, 3650, 300000},
                              {30, 50, 200, 0, 300000},   {30, 50, 200, 3650, 0}};
    for (const auto& a : args)
        for (const CrackedSectionRules& rules : {Viewer(), Printer()}) {
            const CrackedSection s = CrackedSectionOf(6, a[0], a[1], a[2], a[3], a[4], 3, rules);
            EXPECT_EQ(s.Inertia, 0);
            EXPECT_EQ(s.Below, 0);
        }
}

}  // namespace
}  // namespace engineering
