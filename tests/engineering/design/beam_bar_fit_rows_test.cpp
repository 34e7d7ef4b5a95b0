// The beam bar fit keeps each row's bar area for the diameter it was worked
// out for and looks for the narrowest row only where the least-excess row
// leaves the clear width tight: a row given another diameter gets its own
// area, and over many areas, widths, limits and bar tables the fit gives
// what the steps worked one after the other give.

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engineering/design/section_formulas.h"
#include "section_design_fixture.h"

namespace {

using namespace engineering;

TEST_F(SectionDesignTest, BarFitTakesTheAreaOfARowsNewDiameter) {
    std::int32_t n = 0;
    double d = 0;
    // 10 cm²: 5 Ø16 (10.06 cm², excess 0.28) is the least excess within 0.4 d.
    BeamBarFit(10, n, d, 500, 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 16);
    // Row 4 becomes 15 mm alone: a1 = 225 / 127.3 = 1.7675, 6 bars, which
    // the count limit 0.4 · 15 = 6 leaves out; 4 Ø18 (excess 0.72) is next.
    // (With the area of 16 mm kept, 5 Ø15 would be chosen.)
    model::BarLibraries.BarTable[2][4] = 15;
    BeamBarFit(10, n, d, 500, 0);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(d, 18);
    model::BarLibraries.BarTable[2][4] = 16;
    BeamBarFit(10, n, d, 500, 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 16);
}

// The fit's steps as they read, one row after the other; true where the
// narrowest row was taken for the least-excess one.
bool FitStepByStep(double As, std::int32_t& n, double& d, double clearWidth, double atLeastTwo) {
    n = 0;
    d = 0;
    if (As <= 0) return false;
    const auto& rules = model::BarLibraries;
    SectionDesignState& g = SectionDesign;
    g.AnchoredBarLimit = std::max(g.AnchoredBarLimit, rules.BarGroupFrom12[2]);
    std::int32_t s = static_cast<std::int32_t>(std::nearbyint(rules.BarGroupFrom12[2]));
    if (g.MinDiameterOptionA > 0 && g.MinDiameterOptionB > 0 && common::Materials.CurrentSteelClass == 5) {
        s = 0;
        for (std::int32_t r = 1; r <= std::min(static_cast<std::int32_t>(std::nearbyint(rules.BarGroupFrom12[2])), 13);
             ++r)
            if (rules.BarTable[2][r] >= g.MinBarDiameter) {
                s = r;
                break;
            }
    }
    const std::int32_t last = std::min(static_cast<std::int32_t>(std::nearbyint(g.AnchoredBarLimit)), 13);
    double q = 0.4, E = 1000;
    float W = 1000;
    std::int32_t bestN = 0, narrowN = 0;
    double bestD = 0, narrowD = 0;
    for (std::int32_t r = std::max(s, 1); r <= last; ++r) {
        const double dia = rules.BarTable[2][r];
        if (dia <= 0 || (dia < g.MinBarDiameter && r != last)) continue;
        if (r == last && bestD == 0) q = 100;
        const double a1 = dia * dia / 127.3;
        std::int32_t count = static_cast<std::int32_t>(std::floor(As / a1));
        if (count * a1 < As) ++count;
        if (count == 1 && atLeastTwo > 0) count = 2;
        n = count;
        d = dia;
        const double e = (count * a1 - As) * count;
        if (e < E && count < q * dia) {
            bestN = count;
            bestD = dia;
            E = e;
        }
        const float w = BarRowWidth(count, dia);
        if (w < W) {
            narrowN = count;
            narrowD = dia;
            W = w;
        }
    }
    if (bestN > 0 && bestD > 0) {
        n = bestN;
        d = bestD;
    }
    if (narrowD > 0 && (narrowN != n || narrowD != d) && clearWidth - BarRowWidth(n, d) < 20 && clearWidth - W > 0) {
        n = narrowN;
        d = narrowD;
        return true;
    }
    return false;
}

TEST_F(SectionDesignTest, BarFitGivesWhatItsStepsGive) {
    std::mt19937 random(44);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const float tables[3][13] = {{10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 0, 0, 0},
                                 {8, 10, 12, 14, 16, 20, 24, 26, 30, 34, 36, 40, 50},
                                 {12, 0, 16, 16, 19, 22, 0, 25, 29, 32, 36, 43, 57}};
    int tight = 0, narrowTaken = 0;
    for (int i = 0; i < 20000; ++i) {
        auto& rules = model::BarLibraries;
        const float(&table)[13] = tables[i % 3];
        for (int r = 0; r < 13; ++r) rules.BarTable[2][r + 1] = table[r];
        rules.BarGroupFrom12[2] = static_cast<float>(whole(1, 4));
        SectionDesign.MinBarDiameter = static_cast<float>(whole(0, 3) == 0 ? 16 : 10);
        SectionDesign.MinDiameterOptionA = static_cast<float>(whole(0, 1));
        SectionDesign.MinDiameterOptionB = static_cast<float>(whole(0, 1));
        common::Materials.CurrentSteelClass = whole(4, 5);
        const float limit = static_cast<float>(whole(0, 14));
        const double As = whole(0, 20) == 0 ? -real(0, 2) : real(0, 60);
        const double width = real(50, 600);
        const double two = whole(0, 1);
        std::int32_t n = -1, nStep = -1;
        double d = -1, dStep = -1;
        SectionDesign.AnchoredBarLimit = limit;
        narrowTaken += FitStepByStep(As, nStep, dStep, width, two);
        const float limitStep = SectionDesign.AnchoredBarLimit;
        SectionDesign.AnchoredBarLimit = limit;
        BeamBarFit(As, n, d, width, two);
        ASSERT_EQ(n, nStep) << "case " << i << " As " << As << " width " << width;
        ASSERT_EQ(d, dStep) << "case " << i << " As " << As << " width " << width;
        ASSERT_EQ(SectionDesign.AnchoredBarLimit, limitStep) << "case " << i;
        if (n > 0 && width - BarRowWidth(n, d) < 20) ++tight;
    }
    // Rows left tight, and the narrowest row taken for some of them.
    EXPECT_GT(tight, 1000);
    EXPECT_GT(narrowTaken, 200);
    EXPECT_LT(narrowTaken, tight);
}

}  // namespace
