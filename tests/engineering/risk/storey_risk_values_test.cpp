// The storey values both programs gather for the storey shear check, worked
// by hand: the largest drift ratio of a storey's columns, the members' sums
// and the storey shears from the top down.

#include "engineering/risk/storey_risk_values.h"

#include <gtest/gtest.h>

#include <array>

namespace engineering::risk {
namespace {

// Two columns of storey 2, 3 m high, R = 8 in both directions: motions of
// 0.0015 and 0.00225 m along X give 0.0015 x 8 / 3 = 0.004 and 0.00225 x 8
// / 3 = 0.006, so 0.006 is kept; along Y 0.0012 x 8 / 3 = 0.0032 against
// 0.0006 x 8 / 3 = 0.0016. A column without height adds nothing.
TEST(StoreyRiskValues, EachStoreyKeepsItsLargestDriftRatio) {
    StoreyValues v;
    AddColumnDrift(v, 2, 3, {0.0015, 0.0, 0.0012, 0.0006}, 8, 8);
    AddColumnDrift(v, 2, 3, {0.0, 0.00225, 0.0, 0.0}, 8, 8);
    AddColumnDrift(v, 2, 0, {1, 1, 1, 1}, 8, 8);
    AddColumnDrift(v, 100, 3, {1, 1, 1, 1}, 8, 8);  // beyond the table
    EXPECT_NEAR(v.Drift[2][0], 0.006, 1e-12);
    EXPECT_NEAR(v.Drift[2][1], 0.0032, 1e-12);
    EXPECT_EQ(v.Drift[1][0], 0.0);
}

// Members of storey 1: N = 30 t on 900 cm² gives 30 x 1000 / 900 =
// 33.333 kgf/cm², N = 120 t on 25 x 400 = 10000 cm² gives 12; with fc 160
// and 200. A member without section area counts and adds its fc (250),
// not a stress: count 3, stress sum 45.333, fc sum 610.
TEST(StoreyRiskValues, MembersCountWithTheirStressesAndStrengths) {
    StoreyValues v;
    AddStoreyMember(v, 1, 30, 900, 160);
    AddStoreyMember(v, 1, 120, 10000, 200);
    AddStoreyMember(v, 1, 50, 0, 250);
    EXPECT_EQ(v.Members[1][0], 3);
    EXPECT_NEAR(v.Members[1][1], 30000.0 / 900 + 12, 1e-9);
    EXPECT_EQ(v.Members[1][2], 610);
}

// Storey forces 5, 10 and 20 t in X (1, 2 and 4 in Y) of a three-storey
// building, the top row's force given in two rows: the storey shears are 20,
// 30 and 35 (4, 6 and 7).
TEST(StoreyRiskValues, StoreyShearsAddUpFromTheTop) {
    StoreyValues v;
    AddRowForce(v, 1, 5, 1);
    AddRowForce(v, 2, 10, 2);
    AddRowForce(v, 3, 12, 3);
    AddRowForce(v, 3, 8, 1);
    SumStoreyShearsFromTop(v, 3);
    const std::array<std::array<double, 2>, 4> shears = {{{0, 0}, {35, 7}, {30, 6}, {20, 4}}};
    for (std::size_t s = 1; s <= 3; ++s) EXPECT_EQ(v.Shear[s], shears[s]) << s;
}

}  // namespace
}  // namespace engineering::risk
