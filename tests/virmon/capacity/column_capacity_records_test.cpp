// The choice of the stored points of a polygon column's curve, the
// confinement flags of columns and beams and the beams' reinforcement terms.

#include "virmon/capacity/column_capacity_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace virmon {
namespace {

// A curve of equal force steps from 400 down to 0 whose moment rises to its
// largest at index `peak` and falls after it.
void PeakedCurve(int peak, CurvePoints& U, CurvePoints& V) {
    for (int i = 1; i <= 41; ++i) {
        U[static_cast<std::size_t>(i)] = 400 - 10.0 * (i - 1);
        V[static_cast<std::size_t>(i)] = 1000 - std::abs(i - peak) * 10.0;
    }
}

TEST(SelectCurvePoints, TheLargestMomentTakesItsSlotByItsShareOfTheForceRange) {
    CurvePoints U{}, V{};
    PeakedCurve(17, U, V);
    const auto L = SelectCurvePoints(U, V);
    // 16 steps over a ninth of 40 steps is 3.6: the peak takes slot 4.
    EXPECT_EQ(L[4], 17);
    EXPECT_EQ(L[0], 1);
    EXPECT_EQ(L[9], 41);
    EXPECT_TRUE(std::is_sorted(L.begin() + 1, L.end()));
    // The compression side spreads over the slots before the peak, the
    // tension side over those after it, each point once.
    EXPECT_TRUE(std::adjacent_find(L.begin(), L.end()) == L.end());
    EXPECT_LT(L[3], 17);
    EXPECT_GT(L[5], 17);
}

TEST(SelectCurvePoints, AFlatForceRangeKeepsTheFixedPoints) {
    CurvePoints U{}, V{};
    PeakedCurve(17, U, V);
    for (int i = 1; i <= 41; ++i) U[static_cast<std::size_t>(i)] = 100;
    const auto L = SelectCurvePoints(U, V);
    EXPECT_EQ(L, (std::array<std::int32_t, 10>{1, 5, 9, 13, 17, 21, 25, 29, 33, 41}));
}

TEST(SelectCurvePoints, ACurveWithoutAPositiveMomentTakesItsLargestMagnitude) {
    CurvePoints U{}, V{};
    PeakedCurve(25, U, V);
    for (int i = 1; i <= 41; ++i) V[static_cast<std::size_t>(i)] = -V[static_cast<std::size_t>(i)];
    const auto L = SelectCurvePoints(U, V);
    // |V| is largest at index 25, which takes the peak's slot; the list
    // stays a sorted set of curve points.
    EXPECT_EQ(L[0], 1);
    EXPECT_EQ(L[9], 41);
    EXPECT_NE(std::find(L.begin(), L.end(), 25), L.end());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_GE(L[static_cast<std::size_t>(k)], 1);
        EXPECT_LE(L[static_cast<std::size_t>(k)], 41);
    }
    EXPECT_TRUE(std::is_sorted(L.begin() + 1, L.end()));
}

TEST(SelectCurvePoints, ACurveWhoseSidesCannotBeFilledEnds) {
    // All the force range lies between the two last points: neither side
    // can be filled, so the slot of the peak would swing between 4 and 5.
    CurvePoints U{}, V{};
    for (int i = 1; i <= 41; ++i) {
        U[static_cast<std::size_t>(i)] = i < 41 ? 100.0 : -100.0;
        V[static_cast<std::size_t>(i)] = i == 21 ? 50.0 : 10.0;
    }
    const auto L = SelectCurvePoints(U, V);
    EXPECT_EQ(L[9], 41);
    EXPECT_NE(std::find(L.begin(), L.end(), 21), L.end());
}

struct ColumnFlagCase {
    std::int32_t kind;
    bool wallLike, tieRule;
    std::int32_t s, s2;
    double d;
    std::uint8_t flag;
};

class ColumnFlags : public ::testing::TestWithParam<ColumnFlagCase> {};

TEST_P(ColumnFlags, ByTheTieRules) {
    const ColumnFlagCase& c = GetParam();
    EXPECT_EQ(ColumnConfinementFlag(c.kind, c.wallLike, c.tieRule, c.s, c.s2, c.d), c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnFlags,
    ::testing::Values(
        // A wall-like 30 x 50 column with the switch set and s = 15: d / 2 = 15 >= 15 but s > 12.
        ColumnFlagCase{1, true, true, 15, 20, 30, 0},
        // ... and with a middle spacing of 10 the second test confines it.
        ColumnFlagCase{1, true, true, 15, 10, 30, 1},
        // The switch off and s = 18: 18 <= 20 and 18 <= 30.
        ColumnFlagCase{1, true, false, 18, 20, 30, 1}, ColumnFlagCase{1, true, false, 25, 20, 30, 0},
        // A circular column with both spacings 0: the second test.
        ColumnFlagCase{2, false, false, 0, 0, 40, 1},
        // An ordinary column: 0 < s <= 12.
        ColumnFlagCase{1, false, false, 12, 20, 40, 1}, ColumnFlagCase{1, false, false, 13, 15, 40, 0}));

TEST(BeamConfinementFlag, FromTheEndZoneAndTheSpanSpacing) {
    EXPECT_EQ(BeamConfinementFlag(10, 20), 10);
    EXPECT_EQ(BeamConfinementFlag(0, 10), 1);
    EXPECT_EQ(BeamConfinementFlag(15, 20), 0);
    EXPECT_EQ(BeamConfinementFlag(15, 12), 1);
    EXPECT_EQ(BeamConfinementFlag(13, 13), 0);
}

TEST(BalancedRatio, TheWorkedBeam) {
    // fck = 200, fcd = 200, fyd = 4000: k1 = 0.85, rho_b = 0.021675.
    EXPECT_NEAR(BalancedRatio(12, 6, 30, 50, 200, 200, 4000), 0.004 / 0.021675, 1e-9);
    // Above 250 the block factor falls by 0.0006 a unit: 0.82 at 300.
    const double rb300 = 0.85 * 0.82 * 6000 / 10000 * 200 / 4000;
    EXPECT_NEAR(BalancedRatio(12, 6, 30, 50, 300, 200, 4000), 0.004 / rb300, 1e-9);
    const double rb350 = 0.85 * 0.79 * 6000 / 10000 * 200 / 4000;
    EXPECT_NEAR(BalancedRatio(12, 6, 30, 50, 350, 200, 4000), 0.004 / rb350, 1e-9);
}

TEST(BalancedRatio, ASectionWithoutSizeOrStrengthHasNone) {
    EXPECT_EQ(BalancedRatio(12, 6, 0, 50, 200, 200, 4000), 0);
    EXPECT_EQ(BalancedRatio(12, 6, 30, 0, 200, 200, 4000), 0);
    EXPECT_EQ(BalancedRatio(12, 6, 30, 50, 200, 200, 0), 0);
    EXPECT_EQ(BalancedRatio(12, 6, 30, 50, 200, 0, 4000), 0);
}

}  // namespace
}  // namespace virmon
