// The effective moment of inertia of a span's three sections by Branson's
// cube rule and the end conditions' rules, worked by hand.

#include <gtest/gtest.h>

#include "engineering/design/beam_effective_inertia.h"

namespace engineering {
namespace {

// 30 × 60 sections: Ig = 0.3 × 0.6³ / 12 = 0.0054 m⁴; fct 20: Mcr = 25 × 20
// × 0.0054 / 0.3 = 9 t·m; Icr 0.002 m⁴ everywhere. Left −9: r = 1, Ie = Ig;
// span 18: r = 0.125, Ie = 0.000675 + 0.875 × 0.002 = 0.002425; right −12:
// r = 0.421875, Ie = 0.002278125 + 0.578125 × 0.002 = 0.003434375.
TEST(BeamEffectiveInertia, EachEndConditionTakesItsSections) {
    const struct {
        const char* name;
        int C;
        double left;  // moment at the left support
        double Ie[3];
        int cracked;  // sections whose cracked inertia is asked for
    } cases[] = {
        {"both continuous", 0, -9, {0.0054, 0.002425, 0.003434375}, 3},
        {"left on a beam: the left takes the span's", 1, -9, {0.002425, 0.002425, 0.003434375}, 2},
        {"right on a beam: the right takes the span's", 2, -9, {0.0054, 0.002425, 0.002425}, 2},
        {"free at the left: all the right support's", 3, -9, {0.003434375, 0.003434375, 0.003434375}, 1},
        {"free at the right: all the left support's", 4, -9, {0.0054, 0.0054, 0.0054}, 1},
        {"simply supported: all the span's", 5, -9, {0.002425, 0.002425, 0.002425}, 1},
        {"no moment at the left: the span's", 0, 0, {0.002425, 0.002425, 0.003434375}, 2},
    };
    for (const auto& c : cases) {
        const BransonSection s[3] = {{60, 10, c.left}, {60, 8, 18}, {60, 10, -12}};
        int asked = 0;
        const SpanEffectiveInertia e = SpanEffectiveInertiaOf(s, 30, 20, c.C, [&](int) {
            ++asked;
            return 0.002;
        });
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(e.Ig[j], 0.0054, 1e-15) << c.name;
            EXPECT_NEAR(e.Ie[j], c.Ie[j], 1e-12) << c.name << " section " << j;
        }
        EXPECT_EQ(asked, c.cracked) << c.name;
    }
}

// fyd = fyk / γs: 4200 / 1.15 = 3652.17; an options file without a steel
// factor (γs 0) leaves fyk, 4200, as a factor of 1 does.
TEST(BeamEffectiveInertia, TheSteelStrengthOfTheCrackedSections) {
    const struct {
        double factor, fyd;
    } cases[] = {{1.15, 3652.173913043478}, {1, 4200}, {0, 4200}};
    for (const auto& c : cases) EXPECT_NEAR(CrackedSectionSteelStrength(4200, c.factor), c.fyd, 1e-9) << c.factor;
}

// C25 under ultimate design, fck = fc = 250: fcd = 250 / 1.5 = 166.667 and
// fct = 1.106 x √250 / 1.5 = 1.106 x 15.8114 / 1.5 = 11.6582; an options
// file without a concrete factor (0) leaves 250 and 17.4874, as 1 does.
TEST(BeamEffectiveInertia, TheConcreteStrengthsOfTheCrackedSections) {
    const struct {
        double factor, fcd, fct;
    } cases[] = {{1.5, 166.6666667, 11.6582}, {1, 250, 17.4874}, {0, 250, 17.4874}};
    for (const auto& c : cases) {
        const CrackedSectionConcrete s = CrackedSectionConcreteOf(250, 250, c.factor, c.factor);
        EXPECT_NEAR(s.fcd, c.fcd, 1e-6) << c.factor;
        EXPECT_NEAR(s.fct, c.fct, 1e-4) << c.factor;
    }
}

}  // namespace
}  // namespace engineering
