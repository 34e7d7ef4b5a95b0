// The long-time deflection factor and the allowed deflection of a beam,
// worked by hand, under the viewer's and the printed chapter's rules.

#include <gtest/gtest.h>

#include "engineering/design/beam_deflection_limits.h"

namespace engineering {
namespace {

TEST(BeamDeflectionLimits, TheLongTimeFactorOfBothRuleSets) {
    const struct {
        const char* name;
        double G, Q, As, b, d;
        double viewer, printed;
    } cases[] = {
        // No compression steel: λ = 2; G 3, Q 1: 1 + 2 x 3 / 4 = 2.5.
        {"no compression steel", 3, 1, 0, 30, 50, 2.5, 2.5},
        // ρ′ = 30 / (30 x 50) = 0.02: λ = 1; 1 + 3 / 4 = 1.75.
        {"two percent", 3, 1, 30, 30, 50, 1.75, 1.75},
        // No width: ρ′ 0.
        {"no width", 3, 1, 30, 0, 50, 2.5, 2.5},
        // No dead load: the viewer leaves the factor out; in print 1 + 0 = 1.
        {"live load only", 0, 2, 0, 30, 50, 1, 1},
        // A dead-load sum below 0 (an uplift): only the printed rule forms
        // the factor, 1 + 2 x (-1) / (-1 + 3) = 0.
        {"negative dead load", -1, 3, 0, 30, 50, 1, 0},
    };
    for (const auto& c : cases) {
        const double printed = LongTimeDeflectionFactor(c.G, c.Q, c.As, c.b, c.d, PrintedLongTimeDeflectionRules);
        EXPECT_NEAR(printed, c.printed, 1e-12) << c.name;
        EXPECT_NEAR(LongTimeDeflectionFactor(c.G, c.Q, c.As, c.b, c.d), c.viewer, 1e-12) << c.name;
    }
}

TEST(BeamDeflectionLimits, TheAllowedDeflection) {
    // 6 m under L / 240: 25 mm; 0.3 m counts as 0.5 m: 500 / 360 mm; no divisor: 0.
    EXPECT_NEAR(AllowedDeflection(6, 240), 25, 1e-12);
    EXPECT_NEAR(AllowedDeflection(0.3, 360), 500.0 / 360, 1e-12);
    EXPECT_NEAR(AllowedDeflection(0.5, 480), 500.0 / 480, 1e-12);
    EXPECT_EQ(AllowedDeflection(6, 0), 0);
}

}  // namespace
}  // namespace engineering
