// The page fitting of the lay-out plans: the worked cases of the transform,
// and the extents of the demo's storey and foundation plans read from its
// project.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using layout::FitExtents;
using layout::PlanExtents;

TEST(PlanFittingTest, WorkedCases) {
    struct Case {
        PlanExtents e;
        int turning;
        int rotated;
        double scale, originX, originY;
    } cases[] = {
        // 12 x 4 m, no choice: turned; across 227, down 160.
        {{0, 0, 12, 4}, -1, 1, 227.0 / 12, 5 / (227.0 / 12), 20 / (227.0 / 12)},
        // The same kept upright: 160 / 12; 160 is not below 110.
        {{0, 0, 12, 4}, 0, 0, 160.0 / 12, 20 / (160.0 / 12), 25 / (160.0 / 12)},
        // Deep and narrow from x = 3: the height limits, the plan ends at 160 mm.
        {{3, 1, 7, 21}, -1, 0, 227.0 / 20, 160 / 11.35 - 4 - 3, 25 / 11.35 - 1},
        // Turned by the dialog's choice.
        {{0, 0, 12, 4}, 1, 1, 227.0 / 12, 5 / (227.0 / 12), 20 / (227.0 / 12)},
        // No width: 0 to 20 m; no depth: 0 to 20 m.
        {{5, 5, 5, 5}, -1, 0, 160.0 / 20, 20 / 8.0, 25 / 8.0},
    };
    for (const Case& c : cases) {
        const layout::PlanPageTransform t = FitExtents(c.e, c.turning, 190, 277);
        EXPECT_EQ(t.PlanRotated, c.rotated) << c.e.MaxX;
        EXPECT_NEAR(t.PlanScale, c.scale, 1e-9) << c.e.MaxX;
        EXPECT_NEAR(t.PlanOriginX, c.originX, 1e-9) << c.e.MaxX;
        EXPECT_NEAR(t.PlanOriginY, c.originY, 1e-9) << c.e.MaxX;
    }
    EXPECT_NEAR(227.0 / 12, 18.9166666, 1e-6);
}

TEST_F(SlabBeamFixture, DemoPlanExtentsComeFromItsAxesAndMembers) {
    const model::ProjectModel& m = model::Model;
    // The demo's axes are straight: their outermost positions bound the plan.
    double minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (int i = 1; i <= m.XAxisCount; ++i) {
        minX = std::min<double>(minX, common::Axes.XAxisTable[i].Coefficient2);
        maxX = std::max<double>(maxX, common::Axes.XAxisTable[i].Coefficient2);
    }
    for (int i = 1; i <= m.YAxisCount; ++i) {
        minY = std::min<double>(minY, common::Axes.YAxisTable[i].Coefficient2);
        maxY = std::max<double>(maxY, common::Axes.YAxisTable[i].Coefficient2);
    }
    const PlanExtents storey = layout::PlanExtentsOf(1);
    EXPECT_DOUBLE_EQ(storey.MinX, minX);
    EXPECT_DOUBLE_EQ(storey.MaxX, maxX);
    EXPECT_DOUBLE_EQ(storey.MinY, minY);
    EXPECT_DOUBLE_EQ(storey.MaxY, maxY);
    // The foundation plan holds the storey's extents at least.
    const PlanExtents foundation = layout::PlanExtentsOf(-1);
    EXPECT_LE(foundation.MinX, storey.MinX);
    EXPECT_GE(foundation.MaxX, storey.MaxX);
    // Fewer than two axes in a family: 0 to 20 by 0 to 10.
    model::Model.YAxisCount = 1;
    const PlanExtents bare = layout::PlanExtentsOf(1);
    EXPECT_EQ(bare.MaxX, 20);
    EXPECT_EQ(bare.MaxY, 10);
    EXPECT_EQ(bare.MinX, 0);
}

}  // namespace
}  // namespace dralip::test
