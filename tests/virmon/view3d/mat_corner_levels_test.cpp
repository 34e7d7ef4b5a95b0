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
