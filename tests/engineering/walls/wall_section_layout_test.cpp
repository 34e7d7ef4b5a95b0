// The bar layout of a rectangular wall section under the assessments' and
// the printer's rules: a wall whose length rule governs its end zone (the
// same bars under both), a short wall whose end zone the assessments drop,
// and a crowded web that the assessments spread 4 cm apart.

#include "engineering/walls/wall_section_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engineering::AssessmentWallSection;
using engineering::PrintedWallSection;
using engineering::WallSectionBars;
using engineering::WallSectionLayout;
using R = model::VerticalRebarRecord;

model::VerticalRebarRecord Bars(int nEnd, int dEnd, int nWeb, int dWeb) {
    model::VerticalRebarRecord r;
    r.Set(R::MainBarCount, nEnd);
    r.Set(R::MainBarDiameter, dEnd);
    r.Set(R::WebBarCount, nWeb);
    r.Set(R::WebBarCode, dWeb);
    return r;
}

// Cover 3 cm; end zone at least 20 cm, 2 × the thickness, 0.2 × the length.
const engineering::WallSectionOptions Options{3, 20, 2, 0.2};

void ExpectBars(const WallSectionLayout& l, const std::vector<engineering::WallSectionBar>& want, const char* name) {
    ASSERT_EQ(l.Bars.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(l.Bars[i].X, want[i].X, 1e-9) << name << " bar " << i;
        EXPECT_NEAR(l.Bars[i].Y, want[i].Y, 1e-9) << name << " bar " << i;
        EXPECT_NEAR(l.Bars[i].Diameter, want[i].Diameter, 1e-9) << name << " bar " << i;
    }
}

// 300 × 25 along X, 4ø16 at each end, 3ø10 on each face. z = max(20, 50)
// = 50, then 0.2·300 = 60 governs: z = 60 under both rules. hx = 147, hy =
// 9.5; two rows r = 60 apart, t = 19 across; web spacing (294 − 120)/4 =
// 43.5 from x = −147 + 60.
TEST(WallSectionLayout, TheLengthRuleGivesTheSameBarsUnderBothRules) {
    const std::vector<engineering::WallSectionBar> want{
        {-147, -9.5, 16}, {147, -9.5, 16}, {-147, 9.5, 16}, {147, 9.5, 16},
        {-87, -9.5, 16},  {87, -9.5, 16},  {-87, 9.5, 16},  {87, 9.5, 16},
        {-43.5, -9.5, 10}, {-43.5, 9.5, 10}, {0, -9.5, 10}, {0, 9.5, 10}, {43.5, -9.5, 10}, {43.5, 9.5, 10}};
    for (const auto& [rules, name] : {std::pair{AssessmentWallSection, "assessment"}, std::pair{PrintedWallSection, "printed"}}) {
        const WallSectionLayout l = WallSectionBars(300, 25, Bars(4, 16, 3, 10), Options, rules);
        EXPECT_DOUBLE_EQ(l.EndZoneLength, 60) << name;
        EXPECT_DOUBLE_EQ(l.WebLength, 180) << name;
        ExpectBars(l, want, name);
    }
}

// 150 × 25 along X, 4ø16, no web: z = max(20, 50) = 50 (0.2·150 = 30 does
// not govern). 4·50 = 200 > 150: the assessments drop the zone (one row of
// 4 bars at each end, (25 − 6)/3 apart across); the printer keeps it (two
// rows 50 apart). hx = 72, hy = 9.5.
TEST(WallSectionLayout, AShortWallsEndZoneIsDroppedOnlyByTheAssessments) {
    const double t = 19.0 / 3;
    const WallSectionLayout a = WallSectionBars(150, 25, Bars(4, 16, 0, 0), Options, AssessmentWallSection);
    EXPECT_DOUBLE_EQ(a.WebLength, 150);
    ExpectBars(a,
               {{-72, -9.5, 16}, {72, -9.5, 16}, {-72, -9.5 + t, 16}, {72, -9.5 + t, 16},
                {-72, -9.5 + 2 * t, 16}, {72, -9.5 + 2 * t, 16}, {-72, 9.5, 16}, {72, 9.5, 16}},
               "assessment");
    const WallSectionLayout p = WallSectionBars(150, 25, Bars(4, 16, 0, 0), Options, PrintedWallSection);
    EXPECT_DOUBLE_EQ(p.WebLength, 50);
    ExpectBars(p,
               {{-72, -9.5, 16}, {72, -9.5, 16}, {-72, 9.5, 16}, {72, 9.5, 16},
                {-22, -9.5, 16}, {22, -9.5, 16}, {-22, 9.5, 16}, {22, 9.5, 16}},
               "printed");
}

// 25 × 300 along Y, no end bars (z = 0: one row of 2 bars of diameter 0 at
// each end), 99 web bars a face: 300/100 = 3 < 4 cm. The assessments take
// 300/4 = 75 bars at (294 − 0)/76 = 3.868421; the printer 99 at 294/100 =
// 2.94. hx = 9.5, hy = 147; the first web bar at y = w − 147.
TEST(WallSectionLayout, ACrowdedWebIsSpreadOnlyByTheAssessments) {
    const WallSectionLayout a = WallSectionBars(25, 300, Bars(0, 0, 99, 8), Options, AssessmentWallSection);
    const WallSectionLayout p = WallSectionBars(25, 300, Bars(0, 0, 99, 8), Options, PrintedWallSection);
    ASSERT_EQ(a.Bars.size(), 4u + 2 * 75);
    ASSERT_EQ(p.Bars.size(), 4u + 2 * 99);
    EXPECT_NEAR(a.Bars[4].Y, 294.0 / 76 - 147, 1e-9);
    EXPECT_NEAR(a.Bars[5].X, 9.5, 1e-9);
    EXPECT_NEAR(a.Bars.back().Y, 75 * 294.0 / 76 - 147, 1e-9);
    EXPECT_NEAR(p.Bars[4].Y, 2.94 - 147, 1e-9);
    EXPECT_NEAR(p.Bars.back().Y, 99 * 2.94 - 147, 1e-9);
    EXPECT_EQ(a.Bars[0].Diameter, 0);
    EXPECT_EQ(a.Bars[4].Diameter, 8);
}

// A square section: no bar under either rule.
TEST(WallSectionLayout, ASquareGetsNoBar) {
    EXPECT_TRUE(WallSectionBars(40, 40, Bars(4, 16, 3, 10), Options, AssessmentWallSection).Bars.empty());
    EXPECT_TRUE(WallSectionBars(40, 40, Bars(4, 16, 3, 10), Options, PrintedWallSection).Bars.empty());
}

}  // namespace
