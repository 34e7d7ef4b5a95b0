// The tie and stirrup values of the strain tables' member rows, worked from
// the rules of the two reports.

#include "engineering/performance/perform_member_ties.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

using X = model::VerticalRebarRecord;
using K = model::BeamRebarRecord;

// A column's tie spacing is its first spacing (".SMX" 166), the
// confinement-zone spacing (168) only when the first is 0.
TEST(PerformMemberTies, ColumnTieSpacingTakesTheFirstSpacingFirst) {
    struct Case {
        int first, confined;
        double s;
    };
    const Case cases[] = {{15, 10, 15}, {20, 0, 20}, {0, 10, 10}, {0, 0, 0}};
    for (const Case& c : cases) {
        X bars;
        bars.Set(X::TieSpacing, static_cast<std::int16_t>(c.first));
        bars.Set(X::TieSpacingConfined, static_cast<std::int16_t>(c.confined));
        EXPECT_EQ(PerformColumnTieSpacing(bars), c.s) << c.first << " " << c.confined;
    }
}

// A beam's stirrup spacing: the screen takes the confinement-zone spacing
// (".KMX" 150) first, the printed report the normal one (148); 25 cm when
// the record holds neither.
TEST(PerformMemberTies, BeamStirrupSpacingByEachReportsRule) {
    struct Case {
        int normal, confined;
        double viewer, printed;
    };
    const Case cases[] = {{20, 10, 10, 20}, {20, 0, 20, 20}, {0, 10, 10, 10}, {0, 0, 25, 25}};
    for (const Case& c : cases) {
        K bars;
        bars.Set(K::StirrupSpacing, static_cast<std::int16_t>(c.normal));
        bars.Set(K::StirrupSpacing2, static_cast<std::int16_t>(c.confined));
        EXPECT_EQ(PerformBeamStirrupSpacing(bars, ViewerPerformStirrupRules), c.viewer) << c.normal << " " << c.confined;
        EXPECT_EQ(PerformBeamStirrupSpacing(bars, PrintedPerformStirrupRules), c.printed) << c.normal << " " << c.confined;
    }
}

}  // namespace
}  // namespace engineering
