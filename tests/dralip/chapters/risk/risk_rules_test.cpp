// The critical storey of the risky-building check by hand.

#include <gtest/gtest.h>

#include "dralip/chapters/risk/risk_sections.h"
#include "engineering/risk/risk_limits.h"

namespace {

TEST(RiskCriticalStorey, TheLowerOfTheTwoOrTheSelectedOne) {
    using engineering::risk::CriticalStorey;
    using engineering::risk::PrintedCriticalStoreyRules;
    struct Case {
        int x, y, selected, expected;
    } cases[] = {{3, 1, 0, 2}, {1, 3, 0, 2}, {0, 0, 0, 1}, {3, 1, 4, 4}, {8, 8, 0, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(CriticalStorey(c.x, c.y, c.selected, PrintedCriticalStoreyRules), c.expected) << c.x << " " << c.y;
    // Ten storeys with the analysis critical storeys 3 and 1: N = 7 and 9.
    EXPECT_FLOAT_EQ(engineering::risk::EtaFactor(10 - 3, false), 0.85f);
    EXPECT_FLOAT_EQ(engineering::risk::EtaFactor(10 - 1, true), 1.0f);
}

}  // namespace
