// The capacity-design factors of a wall stack under the viewer's and the
// printer's rules, worked by hand.

#include "engineering/walls/wall_stack_factors.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engineering {
namespace {

// A panel storey worked by hand: bottom moment 100 t·m and top moment 60 in
// the governing X case; at end I a support 2 m left of the middle pressed
// by 50 t and its tied member 1.5 m left pulled by 20 t, at end J a support
// 2 m right pulled by 30 t; tension capacities 40, 10 and 40 t; the section
// alone carries 500 t·m.
//   Demand, case sign +1. End I counts a force that presses (N ≤ 0): the
//   support adds (-50)(-2) = 100, the tied member nothing. End J: under the
//   viewer's rule a pull counts, 30 × 2 = 60; under the printer's only a
//   compression, so nothing. Md = 100 + 100 + 60 = 260 on screen, 200 in
//   print; the row above takes the top moment 60 in both.
//   Capacity: a member counts on its own side always (X1 for end I, X2 for
//   end J) and on the far side when its force counts; |dx| T = 80, 15, 80.
//   Viewer: X1 = 500 + 80 + 15 + 80 = 675, X2 = 500 + 80 + 80 = 660 → 675.
//   Printer: X1 = 500 + 80 + 15 = 595, X2 = 500 + 80 + 80 = 660 → 660.
//   Case sign -1 (the viewer's nonlinear case 9): end I's support
//   (N s = 50) and end J's support (N s = -30) drop out, the tied member
//   (N s = -20) adds (20)(-1.5)(-1) = 30: Md = 30 - 100 = -70; the
//   capacity X1 = 500 + 80 + 15 = 595, X2 = 500 + 15 + 80 = 595.
std::vector<PanelBoundaryMember> HandMembers() {
    return {{true, -2, 0, -50, 0, 40}, {true, -1.5, 0, 20, 0, 10}, {false, 2, 0, 30, 0, 40}};
}

TEST(WallStackFactors, APanelStoreysDemandAndCapacityUnderBothRules) {
    struct Row {
        const char* rules;
        const WallFactorRules* r;
        double s, Md, above, Mp;
    };
    const Row rows[] = {
        {"viewer panel", &ViewerPanelRules, 1, 260, 60, 675},
        {"printer panel", &PrinterPanelRules, 1, 200, 60, 660},
        {"viewer panel, case sign -1", &ViewerPanelRules, -1, -70, -60, 595},
    };
    const PanelStoreyMoments own{100, 0, 60, 0};
    for (const Row& row : rows) {
        double MdX = 0, MdY = 0, aboveX = 0, aboveY = 0;
        AddPanelStoreyDemand(own, HandMembers(), false, row.s, 1, *row.r, MdX, MdY, aboveX, aboveY);
        EXPECT_DOUBLE_EQ(MdX, row.Md) << row.rules;
        EXPECT_DOUBLE_EQ(aboveX, row.above) << row.rules;
        EXPECT_DOUBLE_EQ(MdY, 0) << row.rules;
        EXPECT_DOUBLE_EQ(PanelStoreyCapacityOf(500, 0, HandMembers(), row.s, 1, *row.r).X, row.Mp) << row.rules;
    }
    // A wall standing in the storey above takes the top moment itself.
    double MdX = 0, MdY = 0, aboveX = 0, aboveY = 0;
    AddPanelStoreyDemand(own, {}, true, 1, 1, PrinterPanelRules, MdX, MdY, aboveX, aboveY);
    EXPECT_DOUBLE_EQ(MdX, 100);
    EXPECT_DOUBLE_EQ(aboveX, 0);
}

// Storeys 1 to 3 hold the stack, storey 4 only the top wall's upper end.
TEST(WallStackFactors, TheGoverningStoreysAreStoreysOfTheStack) {
    const std::array<double, 5> X{0, -300, 200, 100, 900}, Y{0, 50, 250, 250, 0};
    const WallGoverning g = WallGoverningStoreys(
        1, 4, [](std::int32_t s) { return s <= 3; }, [&](std::int32_t s) { return X[static_cast<std::size_t>(s)]; },
        [&](std::int32_t s) { return Y[static_cast<std::size_t>(s)]; });
    EXPECT_EQ(g.X, 1);  // |-300|, not the 900 above the top
    EXPECT_EQ(g.Y, 2);  // a tie keeps the lower storey
    EXPECT_DOUBLE_EQ(g.MaxX, 300);
    EXPECT_TRUE(g.GovernX);
}

TEST(WallStackFactors, OverstrengthLimitShearAndHeightUnderBothRules) {
    struct Row {
        const char* rules;
        const WallFactorRules* r;
        double noMoment, Hw;
        bool panelFurther;
    };
    // Hw: the top storey at 12 m, basement levels 3 (X) and 6 (Y), Lw 4:
    // 12 - 6 = 6 from the upper level, 12 - 3 = 9 from the lower.
    const Row rows[] = {
        {"viewer wall column", &ViewerWallColumnRules, 1.925, 6, true},
        {"viewer panel", &ViewerPanelRules, 1.925, 6, true},
        {"printer wall column", &PrinterWallColumnRules, 1.4, 9, false},
        {"printer panel", &PrinterPanelRules, 1.4, 9, false},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(WallColumnOverstrength(300, 0, false, 0, *row.r), row.noMoment) << row.rules;
        EXPECT_DOUBLE_EQ(WallColumnOverstrength(300, 200, false, 1.2, *row.r), 1.5) << row.rules;
        EXPECT_DOUBLE_EQ(WallColumnOverstrength(300, 200, true, 1.2, *row.r), 1.2) << row.rules;
        EXPECT_DOUBLE_EQ(WallColumnOverstrength(300, 200, true, 0, *row.r), 1.5) << row.rules;
        EXPECT_DOUBLE_EQ(WallColumnOverstrength(300, 200, true, 1.8, *row.r), 1.5) << row.rules;
        EXPECT_DOUBLE_EQ(WallHeight(12, 3, 6, 4, *row.r), row.Hw) << row.rules;
        EXPECT_DOUBLE_EQ(WallHeight(12, 3, 6, 10, *row.r), 10) << row.rules;
        EXPECT_EQ(row.r->PanelFurtherCase, row.panelFurther) << row.rules;
    }
    // G 5, Q 3; the pair -10 and 12 (E = 12), the further case 20; the other
    // pair 4 and -6 (EO = 6); k 4, kOther 3, orth 0.3:
    // 4 × 12 + 8 + 3 × 0.3 × 6 = 61.4; with the further case 80 + 8 + 5.4.
    const WallDirectionShears v{5, 3, -10, 12, 20, 4, -6};
    EXPECT_NEAR(WallLimitShear(v, 4, 3, 0.3, false), 61.4, 1e-9);
    EXPECT_NEAR(WallLimitShear(v, 4, 3, 0.3, true), 93.4, 1e-9);
    EXPECT_NEAR(WallLimitShear(v, 4, 3, 0, false), 56, 1e-9);
    EXPECT_DOUBLE_EQ(LargerInMagnitude(-12, 12), 12);  // a tie gives the second
    EXPECT_DOUBLE_EQ(LargerInMagnitude(-13, 12), -13);
}

// Dynamic shears of storeys 0..5 with the stack on storeys 2..4, all
// negative there: over every row the first row with 0 wins (row 0), over
// the stack storey 3 (-2).
TEST(WallStackFactors, TheStoreyOfTheLargestShearUnderBothRules) {
    const std::array<double, 6> v{0, 0, -5, -2, -8, 0};
    SecondModeSeries s;
    s.Top = 4;
    s.Holds = [](std::int32_t k) { return k >= 2 && k <= 4; };
    s.Shear = [&](std::int32_t k) { return k >= 0 && k < 6 ? v[static_cast<std::size_t>(k)] : 0.0; };
    s.Level = [](std::int32_t k) { return 3.0 * k; };
    EXPECT_EQ(LargestShearStorey(s, 2, 6, ViewerPanelRules), 0);
    EXPECT_EQ(LargestShearStorey(s, 2, 6, ViewerWallColumnRules), 3);
    EXPECT_EQ(LargestShearStorey(s, 2, 6, PrinterPanelRules), 3);
    EXPECT_EQ(LargestShearStorey(s, 2, 6, PrinterWallColumnRules), 3);
    // No storey of the stack: storey 1.
    s.Holds = [](std::int32_t) { return false; };
    EXPECT_EQ(LargestShearStorey(s, 2, 6, PrinterWallColumnRules), 1);
}

// The factor after the second-mode step: first factor 1.5, ß 1.7, least
// factor 1.2.
TEST(WallStackFactors, TheFactorAfterTheSecondModeStepUnderBothRules) {
    struct Row {
        const char* why;
        const WallFactorRules* r;
        bool takes, assessment;
        std::int32_t system;
        double expected;
    };
    const Row rows[] = {
        {"ß taken", &ViewerWallColumnRules, true, false, 0, 1.7},
        {"ß not taken: the first factor", &ViewerWallColumnRules, false, false, 0, 1.5},
        {"an assessment takes the least factor", &PrinterPanelRules, true, true, 0, 1.2},
        {"system 2 in the printed wall-column rows: 1", &PrinterWallColumnRules, true, false, 2, 1},
        {"system 11 in the printed wall-column rows: 1", &PrinterWallColumnRules, true, true, 11, 1},
        {"system 2 in the printed panel rows: ß", &PrinterPanelRules, true, false, 2, 1.7},
        {"system 3 on screen: ß", &ViewerPanelRules, true, false, 3, 1.7},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(ShearFactorAfterSecondMode(1.5, 1.7, row.takes, row.assessment, row.system, 1.2, *row.r),
                         row.expected)
            << row.why;
    // Never below the least factor.
    EXPECT_DOUBLE_EQ(ShearFactorAfterSecondMode(1.5, 1.3, true, false, 0, 1.8, PrinterPanelRules), 1.8);
}

}  // namespace
}  // namespace engineering
