// The impact/capacity ratio routine that the viewer's ratio tables and the
// printed ratio chapter share: the demand rule, a frame beam's ratio and the
// ten-point capacity curves, worked by hand.

#include "engineering/performance/eko_ratios.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace engineering {
namespace {

// End 1 at 0.5 m from the joint: G 10 t·m with 2 t of shear, Q 4 with 1,
// case 9 10 with 2, case 11 10.4375 with none. End 2 at the joint: only
// case 10, −12. Axial forces G 100, Q 20, cases 9..12: 40, −30, 500, 0.
struct TwoEnds {
    std::array<EkoEnd, 2> ends{};
    std::array<double, 23> N{};
    TwoEnds() {
        EkoEnd& e1 = ends[0];
        e1.a = 0.5;
        e1.M[1] = 10, e1.V[1] = 2, e1.M[2] = 4, e1.V[2] = 1, e1.M[9] = 10, e1.V[9] = 2, e1.M[11] = 10.4375;
        ends[1].M[10] = -12;
        N[1] = 100, N[2] = 20, N[9] = 40, N[10] = -30, N[11] = 500;
    }
};

TEST(EkoDemand, CasesInTurnEndsInTurnStrictlyLargerReplaces) {
    const TwoEnds t;
    struct Case {
        const char* name;
        int endCount;
        double md, nd;
    };
    // End 1: Mgq = (10 − 2·0.5) + (4 − 1·0.5) = 12.5; case 9: Me = 10 − 2·0.5
    // = 9, R = 8: |12.5 + 72| = 84.5 with Nd = 100 + 20 + 2·40 = 200; case 11:
    // Me = 10.4375, |12.5 + 83.5| = 96, Nd = 120 + 2·500 = 1120.
    // End 2: Mgq = 0; case 10: |0 ± 8·(−12)| = 96 with Nd = 120 + 2·(−30) =
    // 60, before case 11 of end 1, whose equal 96 then does not replace it.
    const Case cases[] = {{"end 1 alone", 1, 96, 1120}, {"both ends", 2, 96, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EkoDemand d = EkoEndsDemand({t.ends.data(), static_cast<std::size_t>(c.endCount)}, &t.N, 8, 2, ViewerEkoRules);
        EXPECT_DOUBLE_EQ(d.Md, c.md);
        EXPECT_DOUBLE_EQ(d.Nd, c.nd);
    }
    // Without axial forces (a beam end) the force stays 0.
    const EkoDemand beam = EkoEndsDemand({t.ends.data(), 1}, nullptr, 8, 2, ViewerEkoRules);
    EXPECT_DOUBLE_EQ(beam.Md, 96);
    EXPECT_DOUBLE_EQ(beam.Nd, 0);
}

TEST(EkoDemand, BothProgramsWorkInSinglePrecision) {
    // Mgq = 0.1 + 0.2, no earthquake moment: the candidates are Mgq itself,
    // summed in single precision (0.1f + 0.2f = 0.3000000119, where the
    // double sum is 0.30000000000000004).
    EkoEnd e;
    e.M[1] = 0.1, e.M[2] = 0.2;
    EXPECT_EQ(EkoEndsDemand({&e, 1}, nullptr, 1, 0, ViewerEkoRules).Md, static_cast<double>(0.1f + 0.2f));
    EXPECT_EQ(EkoEndsDemand({&e, 1}, nullptr, 1, 0, PrintedEkoRules).Md, static_cast<double>(0.1f + 0.2f));
    EXPECT_NE(EkoEndsDemand({&e, 1}, nullptr, 1, 0, ViewerEkoRules).Md, 0.1 + 0.2);
    // One case's candidates added to a running demand.
    EkoDemand d{84.5, 200};
    EkoEnd small;
    small.M[1] = 1, small.M[2] = 1, small.M[9] = 1;
    AddEkoCandidates(small, 9, 8, 7, PrintedEkoRules, d);  // |2 ± 8| = 10, 6
    EXPECT_DOUBLE_EQ(d.Md, 84.5);
    EXPECT_DOUBLE_EQ(d.Nd, 200);
    EXPECT_FALSE(ViewerEkoRules.LastBeamAtSecondEnd);
    EXPECT_TRUE(PrintedEkoRules.LastBeamAtSecondEnd);
}

TEST(EkoRatios, BeamRatioOverTheEndsWithACapacity) {
    EXPECT_DOUBLE_EQ(EkoRatio(3, 4), 0.75);
    EXPECT_DOUBLE_EQ(EkoRatio(3, 0), 0);
    EXPECT_DOUBLE_EQ(EkoBeamRatio(0.6, 0.4, 2, 3), 0.5);
    EXPECT_DOUBLE_EQ(EkoBeamRatio(0, 0.4, 0, 3), 0.4);
    EXPECT_DOUBLE_EQ(EkoBeamRatio(0, 0, 0, 0), 0);
}

// A table of 41 points: N(t) = 400 − 10(t − 1) t, M(t) = 100 − |t − 21| t·m
// (in kg and kg·cm).
std::vector<double> Forces() {
    std::vector<double> n(42, 0);
    for (int t = 1; t <= 41; ++t) n[static_cast<std::size_t>(t)] = 1000.0 * (400 - 10 * (t - 1));
    return n;
}
std::vector<double> Moments(double constant = -1) {
    std::vector<double> m(42, 0);
    for (int t = 1; t <= 41; ++t) m[static_cast<std::size_t>(t)] = 100000.0 * (constant >= 0 ? constant : 100 - std::abs(t - 21));
    return m;
}

TEST(EkoCurves, FixedAndChosenPointsAndTheOtherSensesMinimum) {
    const std::vector<double> N = Forces(), M = Moments();
    // Fixed: points 1, 5, ..., 33, 41; with kc = 0.9 point 1 is (400, 0.9·80).
    const EkoCurve fixed = FixedEkoCurve(N, M, 0.9);
    const int fixedPoints[10] = {1, 5, 9, 13, 17, 21, 25, 29, 33, 41};
    for (std::size_t p = 0; p < 10; ++p) {
        EXPECT_DOUBLE_EQ(fixed.N[p], 400 - 10 * (fixedPoints[p] - 1)) << p;
        EXPECT_NEAR(fixed.M[p], 0.9 * (100 - std::abs(fixedPoints[p] - 21)), 1e-12) << p;
    }
    // Chosen: the peak at point 21 (N 200); the force step (400 − 0)/9 puts
    // it 200/44.4 = 4.5 steps down, to the even slot 4: the points 1, 5, 10,
    // 15, 21, 26, 30, 34, 38, 41.
    EkoCurve chosen = ChosenEkoCurve(N, M, 1);
    const int chosenPoints[10] = {1, 5, 10, 15, 21, 26, 30, 34, 38, 41};
    for (std::size_t p = 0; p < 10; ++p) {
        EXPECT_DOUBLE_EQ(chosen.N[p], 400 - 10 * (chosenPoints[p] - 1)) << p;
        EXPECT_DOUBLE_EQ(chosen.M[p], 100 - std::abs(chosenPoints[p] - 21)) << p;
    }
    // The other sense at 90 t·m everywhere: points 1..8 above 90 come down
    // (15: 94, 21: 100, 26: 95, 30: 91); points 0 and 9 stay.
    LowerEkoCurve(chosen, N, Moments(90), 1);
    const double lowered[10] = {80, 84, 89, 90, 90, 90, 90, 87, 83, 80};
    for (std::size_t p = 0; p < 10; ++p) EXPECT_NEAR(chosen.M[p], lowered[p], 1e-9) << p;
    // A weaker other sense does not lower the two end points.
    EkoCurve ends = FixedEkoCurve(N, M, 1);
    LowerEkoCurve(ends, N, Moments(0), 1);
    EXPECT_DOUBLE_EQ(ends.M[0], 80);
    EXPECT_DOUBLE_EQ(ends.M[9], 80);
    EXPECT_DOUBLE_EQ(ends.M[4], 0);
}

}  // namespace
}  // namespace engineering
