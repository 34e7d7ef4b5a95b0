// The choice of a polygon column curve's ten stored points under the
// viewer's and the printed rules.

#include "engineering/capacity/curve_point_selection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace engineering {
namespace {

using Curve = std::array<double, 42>;
using Points = std::array<std::int32_t, 10>;
constexpr CurvePointRules Both[] = {ViewerCurvePointRules, PrintedCurvePointRules};

// Forces falling evenly from 40 at point 1 to 0 at point 41.
Curve EvenForces() {
    Curve n{};
    for (int k = 1; k <= 41; ++k) n[static_cast<std::size_t>(k)] = 41 - k;
    return n;
}

// The largest moment at point 18: step = 40/9, up = 17, F = 17·9/40 =
// 3.825 → 4. Compression side a = 17/4 = 4.25: the targets 23 + 4.25,
// 23 + 8.5 and 23 + 12.75 are first passed by points 13 (28), 9 (32) and
// 5 (36). Tension side b = 23/5 = 4.6: 18.4, 13.8, 9.2 and 4.6 by points 23
// (18), 28 (13), 32 (9) and 37 (4).
TEST(CurvePointSelection, EvenForcesWorkedByHand) {
    const Curve n = EvenForces();
    Curve m{};
    for (int k = 1; k <= 41; ++k) m[static_cast<std::size_t>(k)] = 100 - (k - 18) * (k - 18);
    for (const CurvePointRules& rules : Both)
        EXPECT_EQ(SelectCurvePoints(n, m, rules), (Points{1, 5, 9, 13, 18, 23, 28, 32, 37, 41}));
}

TEST(CurvePointSelection, AFlatForceRangeKeepsTheFixedPoints) {
    Curve n{}, m{};
    n.fill(5);
    m[20] = 3;
    for (const CurvePointRules& rules : Both)
        EXPECT_EQ(SelectCurvePoints(n, m, rules), (Points{1, 5, 9, 13, 17, 21, 25, 29, 33, 41}));
}

// No positive moment: the peak is point 1 under both rules. up = 0 gives
// F = 3; nothing lies before the peak, and on the tension side every point
// from 2 is taken while the count is not below the point (slots 4 to 8 get
// points 2 to 6, the count runs on past slot 9). In print the slots stay as
// they are; on screen they come sorted.
TEST(CurvePointSelection, ACurveWithoutAPositiveMomentTakesPointOne) {
    const Curve n = EvenForces();
    Curve m{};
    for (int k = 1; k <= 41; ++k) m[static_cast<std::size_t>(k)] = -50 + (k - 30) * (k - 30) * 0.01;
    EXPECT_EQ(SelectCurvePoints(n, m, PrintedCurvePointRules), (Points{1, 5, 9, 1, 2, 3, 4, 5, 6, 41}));
    EXPECT_EQ(SelectCurvePoints(n, m, RatioTableCurvePointRules), (Points{1, 5, 9, 1, 2, 3, 4, 5, 6, 41}));
    EXPECT_EQ(SelectCurvePoints(n, m, ViewerCurvePointRules), (Points{1, 1, 2, 3, 4, 5, 5, 6, 9, 41}));
}

// The peak at point 5 of forces 400, 350, 300, 260, 222, then 200 up to
// point 39, 100 at point 40 and 0: step = 400/9 = 44.4, up = 178, F = 4.
// F = 4: points 4, 3, 2 fill slots 3, 2, 1; on the tension side b = 222/5 =
// 44.4 and only point 40 (100) lies below 222 − 44.4 = 177.6: slot 5, too
// few, so F = 5. F = 5: the peak in slot 5, points 4, 3, 2 in slots 4, 3, 2
// and slot 1 is left over: the slot would move back to 4, so the choice
// stands as it is (slots 6 to 8 keep 25, 29, 33), under both rules.
TEST(CurvePointSelection, ThePeakSlotMovesBetween4And5Once) {
    Curve n{}, m{};
    const double head[] = {0, 400, 350, 300, 260, 222};
    for (int k = 1; k <= 41; ++k) {
        n[static_cast<std::size_t>(k)] = k <= 5 ? head[k] : k <= 39 ? 200 : k == 40 ? 100 : 0;
        m[static_cast<std::size_t>(k)] = 100 - std::abs(k - 5);
    }
    for (const CurvePointRules& rules : {ViewerCurvePointRules, PrintedCurvePointRules, RatioTableCurvePointRules})
        EXPECT_EQ(SelectCurvePoints(n, m, rules), (Points{1, 2, 2, 3, 4, 5, 25, 29, 33, 41}));
}

// Even forces 40..0 with the peak at point 14: up = 13, F = 13·9/40 =
// 2.925 → 3, a = 13/3. The first compression target is 27 + 13/3 =
// 31.3333…, whose single-precision value 31.33333397 is point 10's force:
// in double the target lies below it and point 10 takes slot 2; in single
// precision it does not, and point 9 (32) does. Then 27 + 2·13/3 = 35.67 is
// first passed by point 5 (36). The tension side (b = 27/6 = 4.5, targets
// 22.5, 18, 13.5, 9, 4.5) takes points 19, 24, 28, 33 and 37 under both.
TEST(CurvePointSelection, TheSpacingTargetsInSingleOrDoublePrecision) {
    Curve n = EvenForces(), m{};
    n[10] = static_cast<float>(27 + 13.0 / 3);
    for (int k = 1; k <= 41; ++k) m[static_cast<std::size_t>(k)] = 100 - std::abs(k - 14);
    EXPECT_EQ(SelectCurvePoints(n, m, PrintedCurvePointRules), (Points{1, 5, 10, 14, 19, 24, 28, 33, 37, 41}));
    EXPECT_EQ(SelectCurvePoints(n, m, RatioTableCurvePointRules), (Points{1, 5, 10, 14, 19, 24, 28, 33, 37, 41}));
    EXPECT_EQ(SelectCurvePoints(n, m, ViewerCurvePointRules), (Points{1, 5, 9, 14, 19, 24, 28, 33, 37, 41}));
}

// A curve too short for the choice keeps the fixed points.
TEST(CurvePointSelection, AShortListKeepsTheFixedPoints) {
    const std::array<double, 10> n{}, m{};
    for (const CurvePointRules& rules : Both)
        EXPECT_EQ(SelectCurvePoints(n, m, rules), (Points{1, 5, 9, 13, 17, 21, 25, 29, 33, 41}));
}

// Even forces 40..0 and moments 10·(point): at force 27.5 the segment from
// point 13 (28) to 14 (27) holds it, 130 + (27.5 − 28)·(140 − 130)/(27 − 28)
// = 135; the compression end 40 is outside every segment (n < N(k) fails),
// the tension end 0 is in the last.
TEST(CurvePointSelection, TheMomentAtAForce) {
    const Curve n = EvenForces();
    Curve m{};
    for (int k = 1; k <= 41; ++k) m[static_cast<std::size_t>(k)] = 10.0 * k;
    double moment = -1;
    ASSERT_TRUE(CurveMomentAtForce(n, m, 27.5, moment));
    EXPECT_DOUBLE_EQ(moment, 135);
    moment = -1;
    EXPECT_FALSE(CurveMomentAtForce(n, m, 40, moment));
    EXPECT_FALSE(CurveMomentAtForce(n, m, 45, moment));
    EXPECT_EQ(moment, -1);
    ASSERT_TRUE(CurveMomentAtForce(n, m, 0, moment));
    EXPECT_DOUBLE_EQ(moment, 410);
}

}  // namespace
}  // namespace engineering
