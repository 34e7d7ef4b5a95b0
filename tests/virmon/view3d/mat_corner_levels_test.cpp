// Corner levels of stepped mat panels.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "virmon/view3d/mat_corner_levels.h"

namespace {

using namespace virmon;
using model::Model;

class MatCornerTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        MatCorners = MatCornerLevelTable{};
        for (int i = 0; i < 3; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = 5.0f * i;
        for (int j = 0; j < 2; ++j) common::Axes.YAxisTable[j + 1].Coefficient2 = 5.0f * j;
    }
    // Panel between X axes x1, x2 and the two Y axes.
    void Panel(int m, int x1, int x2, float level, int thickness) {
        model::SlabFoundationEntry& e = Model.SlabFoundationTable[m];
        e.V1 = static_cast<std::int16_t>(thickness);
        e.V2 = static_cast<std::int16_t>(1000 + x1);
        e.V3 = static_cast<std::int16_t>(1000 + x2);
        e.V4 = 2001;
        e.V5 = 2002;
        e.V6 = level;
    }
};

TEST_F(MatCornerTest, PanelsOfOneLevelKeepIt) {
    Panel(1, 1, 2, 0.5f, 50);
    Panel(2, 2, 3, 0.5f, 50);
    ResolveMatCornerLevels();
    for (int m = 1; m <= 2; ++m)
        for (float v : MatCorners.Levels[static_cast<std::size_t>(m)]) EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(MatCornerTest, ASmallStepLeavesBothAlone) {
    Panel(1, 1, 2, 0.3f, 50);
    Panel(2, 2, 3, 0.0f, 50);
    ResolveMatCornerLevels();
    EXPECT_FLOAT_EQ(MatCorners.Levels[2][0], 0.0f);
    EXPECT_FLOAT_EQ(MatCorners.Levels[1][2], 0.3f);
}

TEST_F(MatCornerTest, TheLowerPanelTakesTheHigherLevelWhereItsSharedEdgeStarts) {
    Panel(1, 1, 2, 1.0f, 50);
    Panel(2, 2, 3, 0.0f, 50);
    ResolveMatCornerLevels();
    for (float v : MatCorners.Levels[1]) EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FLOAT_EQ(MatCorners.Levels[2][0], 1.0f);  // corner 1: (5, 0), where its edge 1 starts
    EXPECT_FLOAT_EQ(MatCorners.Levels[2][1], 0.0f);
    EXPECT_FLOAT_EQ(MatCorners.Levels[2][2], 0.0f);
    EXPECT_FLOAT_EQ(MatCorners.Levels[2][3], 0.0f);
    // The mat table itself keeps its values.
    EXPECT_FLOAT_EQ(Model.SlabFoundationTable[2].V12, 0.0f);
}

TEST_F(MatCornerTest, NoPanelsNoWork) {
    ResolveMatCornerLevels();
    EXPECT_EQ(MatCorners.Levels.size(), 1u);
}

}  // namespace

namespace {

using namespace virmon;
using model::Model;

// Panels on X axes 0, 5, 10, 15 (1001..1004) and Y axes -2, 0, 5, 6, 7,
// 10, 12 (2001..2007).
class MatCornerBranches : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        MatCorners = MatCornerLevelTable{};
        const float xs[] = {0, 5, 10, 15};
        const float ys[] = {-2, 0, 5, 6, 7, 10, 12};
        for (int i = 0; i < 4; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = xs[i];
        for (int j = 0; j < 7; ++j) common::Axes.YAxisTable[j + 1].Coefficient2 = ys[j];
    }
    void TearDown() override {
        for (int i = 1; i <= 7; ++i) common::Axes.XAxisTable[i].Coefficient2 = common::Axes.YAxisTable[i].Coefficient2 = 0;
    }
    static void Panel(int m, int x1, int x2, int y1, int y2, float level) {
        model::SlabFoundationEntry& e = Model.SlabFoundationTable[m];
        e.V1 = 50;
        e.V2 = static_cast<std::int16_t>(1000 + x1);
        e.V3 = static_cast<std::int16_t>(1000 + x2);
        e.V4 = static_cast<std::int16_t>(2000 + y1);
        e.V5 = static_cast<std::int16_t>(2000 + y2);
        e.V6 = level;
    }
};

TEST_F(MatCornerBranches, AnEdgeStrictlyInsideAHigherEdgeTakesTheHigherLevelAtItsStart) {
    // m: x 0..15, y 0..5 at 1.0; a: x 5..10, y 5..10 at 0. a's edge 4, from
    // corner 4 (10, 5) to corner 1 (5, 5), lies inside m's edge 2 (y = 5,
    // x 0..15): both ends give code 2, so a's corner 4 takes 1.0.
    Panel(1, 1, 4, 2, 3, 1.0f);
    Panel(2, 2, 3, 3, 6, 0.0f);
    ResolveMatCornerLevels();
    const float expected[4] = {0, 0, 0, 1};
    for (int q = 0; q < 4; ++q) EXPECT_FLOAT_EQ(MatCorners.Levels[2][static_cast<std::size_t>(q)], expected[q]) << q;
    for (float v : MatCorners.Levels[1]) EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(MatCornerBranches, ACornerWhoseWholeEdgeSeesALowerLevelTakesIt) {
    // m: x 5..10, y 0..10 at 1.0; its edge 1 runs x = 5, y 0 -> 10. a1
    // (x 0..5, y -2..6) holds its midpoint (5, 5) and start (5, 0); a2
    // (x 0..5, y 7..12) its end (5, 10). No one edge holds all three (F = 0),
    // all three see 0, 1.0 - 0 > 0.5: corner 1 takes 0.
    Panel(1, 2, 3, 2, 6, 1.0f);
    Panel(2, 1, 2, 1, 4, 0.0f);
    Panel(3, 1, 2, 5, 7, 0.0f);
    ResolveMatCornerLevels();
    const float expected[4] = {0, 1, 1, 1};
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(MatCorners.Levels[1][static_cast<std::size_t>(j)], expected[j]) << j;
}

}  // namespace
