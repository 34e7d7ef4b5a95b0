#include "engineering/capacity/building_stress_check.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// Rows at 3, 6 and 9 m. Basement tops at 3 m: row 1 (2.5 below both) is a
// basement row, the base row is 2. A row at 3.5 m: 3.0 is not below 3.0.
// Below every level: row 1. One top at 3 and the other at 0: no row lies
// below both, row 1.
TEST(BuildingStressCheck, BaseRow) {
    const std::vector<double> levels{0, 3, 6, 9};
    EXPECT_EQ(AverageStressBaseRow(levels, 3, 3.0f, 3.0f), 2);
    EXPECT_EQ(AverageStressBaseRow({0, 3.5, 6, 9}, 3, 3.0f, 3.0f), 1);
    EXPECT_EQ(AverageStressBaseRow(levels, 3, -10.0f, -10.0f), 1);
    EXPECT_EQ(AverageStressBaseRow(levels, 3, 3.0f, 0.0f), 1);
    EXPECT_EQ(AverageStressBaseRow(levels, 3, 6.0f, 6.0f), 3);
}

// A wall of 4 m net length and 0.25 m thickness with one 1 m opening:
// 25·400 − 100·25 = 7500 cm², 0.75 m² of its direction's wall area; with 1
// m² of X walls on 100 m² of floor the ratio cell is 0.0100.
TEST(BuildingStressCheck, WallAreasAndTheSums) {
    EXPECT_DOUBLE_EQ(WallPanelSectionArea(25, 400, 100), 7500);
    BuildingStressSums s = StartBuildingStress(2, 0.6, 3);
    // An existing X wall on the base row: N1 10, N2 5, fc 200.
    AddBuildingStressMember(s, 2, 1, true, true, 7500, 200, 10, 5);
    EXPECT_DOUBLE_EQ(s.AreaX[2], 0.75);
    EXPECT_EQ(s.WallsX[2], 1);
    // A 30×30 column of the base row: 10 + 0.6·5 = 13 t, 900·200/1000 = 180 t.
    AddBuildingStressMember(s, 2, 1, false, false, 900, 200, 10, 5);
    // A column flagged as an X wall member with material 0 counts in the
    // sums of the base row, not in the wall counts or areas.
    AddBuildingStressMember(s, 2, 0, true, true, 900, 200, 10, 5);
    // A member above the base row adds no weight; an existing Y wall there
    // counts: 2500 cm² = 0.25 m².
    AddBuildingStressMember(s, 3, 1, true, false, 2500, 200, 50, 50);
    // ΣW = 13 + 13 + 13 = 39, ΣAf = 7500·200/1000 + 180 + 180 = 1860.
    EXPECT_DOUBLE_EQ(s.W, 39);
    EXPECT_DOUBLE_EQ(s.Af, 1860);
    EXPECT_EQ(s.WallsX[2], 1);
    EXPECT_DOUBLE_EQ(s.AreaX[2], 0.75);
    EXPECT_EQ(s.WallsY[3], 1);
    EXPECT_DOUBLE_EQ(s.AreaY[3], 0.25);
    BuildingStressSums one = StartBuildingStress(1, 1, 1);
    AddBuildingStressMember(one, 1, 1, true, true, 10000, 200, 0, 0);
    EXPECT_NEAR(one.AreaX[1] / 100, 0.0100, 1e-12);
}

// Columns 1 to 4 on row 1, all existing, column 3 a wall member, column 4
// of the project's own material.
//   beams 1 and 2 (second family, axis 2001) both end at column 1: it counts
//   once in row [1]; beam 3 (first family, axis 1001) ends at columns 1 and
//   2: [2] gets 2; beam 4 ends at wall member 3 and at 10000: no mark;
//   beam 5 ends at 0 and at column 4.
TEST(BuildingStressCheck, ColumnJointCounts) {
    const std::vector<JointBeam> beams{{2001, 1, 0}, {2001, 0, 1}, {1001, 1, 2}, {2002, 3, 10000}, {1002, 0, 4}};
    const std::vector<JointColumn> columns{{}, {1, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 0}};
    const auto viewer = ColumnJointCounts(beams, columns, 2, {.ExistingOnly = true});
    ASSERT_EQ(viewer.size(), 3u);
    EXPECT_EQ(viewer[1][0], 2);  // columns 1 and 2; the wall member and the new column left out
    EXPECT_EQ(viewer[1][1], 1);
    EXPECT_EQ(viewer[1][2], 2);
    const auto printed = ColumnJointCounts(beams, columns, 2, {.ExistingOnly = false});
    EXPECT_EQ(printed[1][0], 3);  // column 4 counts as well
    EXPECT_EQ(printed[1][1], 1);
    EXPECT_EQ(printed[1][2], 3);
}

}  // namespace
}  // namespace engineering
