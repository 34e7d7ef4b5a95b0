// The panel capacity terms of a panel with two end columns, the second one
// jacketed: the own capacities projected on the building axes and the end
// columns' squash loads and bar yield forces times their distances.

#include "virmon/risk/panel_capacity_terms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rt/errors.h"

namespace virmon {
namespace {

// End 1: a 40 × 40 column (1600 cm², 16 cm² of bars, fc 200, fy 4200) at
// (−2.5, 0.3) m from the centre: Ft = 67.2 t, Fc = (272000 + 67200)/1000 =
// 339.2 t. End 2: the same column at (2.5, −0.3) and its jacket (2000 cm²,
// 10 cm², fc 250) at (2.6, −0.3): Ft = 42 t, Fc = (425000 + 42000)/1000 = 467 t.
void TwoEnds(EndColumnSums& first, EndColumnSums& second) {
    AddEndColumn(first, -2.5, 0.3, 1600, 16, 200, 4200);
    AddEndColumn(second, 2.5, -0.3, 1600, 16, 200, 4200);
    AddEndColumn(second, 2.6, -0.3, 2000, 10, 250, 4200);
}

TEST(PanelCapacityTerms, EndColumnSums) {
    EndColumnSums first, second;
    TwoEnds(first, second);
    EXPECT_NEAR(first.Tx, 168, 1e-9);
    EXPECT_NEAR(first.Cx, 848, 1e-9);
    EXPECT_NEAR(first.Ty, 20.16, 1e-9);
    EXPECT_NEAR(first.Cy, 101.76, 1e-9);
    EXPECT_NEAR(second.Tx, 168 + 109.2, 1e-9);
    EXPECT_NEAR(second.Cx, 848 + 1214.2, 1e-9);
    EXPECT_NEAR(second.Ty, 20.16 + 12.6, 1e-9);
    EXPECT_NEAR(second.Cy, 101.76 + 140.1, 1e-9);
}

// A panel along X (θ = 0): Ox = M1 = 100, Oy = M3 = 10, factor 0.9:
// term 1 = (100 + 848 + 277.2)·0.9, term 2 = (100 + 168 + 2062.2)·0.9,
// term 3 = (101.76 + 10 + 32.76)·0.9, term 4 = (20.16 + 10 + 241.86)·0.9.
TEST(PanelCapacityTerms, TwoEndColumnsAlongX) {
    EndColumnSums first, second;
    TwoEnds(first, second);
    PanelCapacityEntry e;
    e.Reserved[2] = 5;
    e.Others[1] = 7;
    SetPanelTerms(e, 100, 10, 0, first, second, 0.9);
    EXPECT_NEAR(e.Term[0], 1102.68, 1e-3);
    EXPECT_NEAR(e.Term[1], 2097.18, 1e-3);
    EXPECT_NEAR(e.Term[2], 130.068, 1e-4);
    EXPECT_NEAR(e.Term[3], 244.818, 1e-4);
    EXPECT_FLOAT_EQ(e.AbsCos, 1);
    EXPECT_FLOAT_EQ(e.AbsSin, 0);
    EXPECT_EQ(e.Reserved[2], 0);
    EXPECT_EQ(e.Others[1], 7);  // other routines' values stay
}

// θ = 120°: |cos| = 0.5, |sin| = 0.866: Ox = 0.5·10 + 0.866·100, Oy =
// 0.866·10 + 0.5·100; no end columns, factor 1.
TEST(PanelCapacityTerms, OwnCapacityProjectedOnTheAxes) {
    PanelCapacityEntry e;
    const double t = 2 * M_PI / 3, s = std::sin(t);
    SetPanelTerms(e, 100, 10, t, EndColumnSums{}, EndColumnSums{}, 1);
    EXPECT_NEAR(e.Term[0], 5 + 100 * s, 1e-4);
    EXPECT_NEAR(e.Term[1], 5 + 100 * s, 1e-4);
    EXPECT_NEAR(e.Term[2], 10 * s + 50, 1e-4);
    EXPECT_NEAR(e.AbsCos, 0.5, 1e-6);
    EXPECT_NEAR(e.AbsSin, s, 1e-6);
}

// A panel beyond the table its caller dimensioned: error 9, before any
// record is read.
TEST(PanelCapacityTerms, APanelOutsideTheTableIsSubscriptOutOfRange) {
    PanelCapacityTable.assign(3, PanelCapacityEntry{});
    std::int32_t line = -1;
    try {
        PanelCapacityTerms(3, line, 0);
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_EQ(line, -1);
    PanelCapacityTable.clear();
}

}  // namespace
}  // namespace virmon
