// The page fitting of the lay-out plans: the worked cases of the transform,
// and the extents of the demo's storey and foundation plans read from its
// project.

#include <gtest/gtest.h>

#include <algorithm>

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

// The extents of the demo's plans beyond its axes (a plan 0 to X by 0 to Y
// on straight axes).
class PlanExtentsTest : public SlabBeamFixture {
protected:
    // The outermost straight axes of the two families.
    static PlanExtents Axes() {
        const model::ProjectModel& m = model::Model;
        PlanExtents e{1000, 1000, -1000, -1000};
        for (int i = 1; i <= m.XAxisCount; ++i) {
            e.MinX = std::min<double>(e.MinX, common::Axes.XAxisTable[i].Coefficient2);
            e.MaxX = std::max<double>(e.MaxX, common::Axes.XAxisTable[i].Coefficient2);
        }
        for (int i = 1; i <= m.YAxisCount; ++i) {
            e.MinY = std::min<double>(e.MinY, common::Axes.YAxisTable[i].Coefficient2);
            e.MaxY = std::max<double>(e.MaxY, common::Axes.YAxisTable[i].Coefficient2);
        }
        return e;
    }
    // The first beam of storey 1 on the axis.
    static std::int32_t BeamOn(std::int32_t axis) {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t b = 1; b <= m.BeamCount; ++b)
            if (m.BeamTable[b].LineAxis == axis && m.BeamTable[b].Number / m.BeamDivisor == 1) return b;
        return 0;
    }
};

// Curved beams of storey 1 whose apex (the chord's middle plus the rise)
// lies beyond the outermost axes: one on the last second-family axis
// (y = Y) with a rise of 2500 mm takes the plan to Y + 2.5; one on the
// first first-family axis (x = 0) with a rise of -1500 mm to x = -1.5.
TEST_F(PlanExtentsTest, ACurvedBeamsApexWidensThePlan) {
    model::ProjectModel& m = model::Model;
    const PlanExtents axes = Axes();
    const std::int32_t top = BeamOn(2000 + m.YAxisCount), left = BeamOn(1001);
    ASSERT_GT(top, 0);
    ASSERT_GT(left, 0);
    ASSERT_EQ(common::Axes.XAxisTable[1].Coefficient2, axes.MinX);
    m.BeamTable[top].V16 = 2500;
    m.BeamTable[left].V16 = -1500;
    const PlanExtents e = layout::PlanExtentsOf(1);
    EXPECT_DOUBLE_EQ(e.MaxY, axes.MaxY + 2.5);
    EXPECT_DOUBLE_EQ(e.MinX, axes.MinX - 1.5);
    EXPECT_DOUBLE_EQ(e.MaxX, axes.MaxX);
    EXPECT_DOUBLE_EQ(e.MinY, axes.MinY);
}

// One single footing alone on the foundation plan, 600 x 400 cm, at the
// position of the plan's corner (0, 0) whose column stands -500 mm and
// +250 mm off the crossing: its centre at (-0.50, 0.25), its sides at
// x = -0.50 -/+ 3.00 and y = 0.25 -/+ 2.00: the plan from x = -3.50 and
// y = -1.75 (its far sides at 2.50 and 2.25 lie inside the axes).
TEST_F(PlanExtentsTest, ASingleFootingBySizeAndEccentricity) {
    model::ProjectModel& m = model::Model;
    const PlanExtents axes = Axes();
    m.ContinuousFootingTable[1].V5 = 0;
    m.SlabFoundationTable[1].V2 = 0;
    std::int32_t corner = 0;
    for (std::int32_t k = 1; k <= m.NodeCount && corner == 0; ++k) {
        const model::NodeEntry& n = m.NodeTable[k];
        if (common::AxisCrossX(n.XAxisId, n.YAxisId) == axes.MinX && common::AxisCrossY(n.XAxisId, n.YAxisId) == axes.MinY) corner = k;
    }
    ASSERT_GT(corner, 0);
    ASSERT_NE(m.SingleFootingTable[1].V1, 0);
    model::SingleFootingEntry& f = m.SingleFootingTable[1];
    f.V1 = static_cast<std::int16_t>(m.ColumnDivisor + corner);
    f.V2 = 600;
    f.V3 = 400;
    m.SingleFootingTable[2].V1 = 0;
    model::NodeEntry& p = m.NodeTable[f.V1 % m.ColumnDivisor];
    p.V9 = -500;
    p.V10 = 250;
    ASSERT_GT(axes.MaxX, 2.5);
    ASSERT_GT(axes.MaxY, 2.25);
    const PlanExtents e = layout::PlanExtentsOf(-1);
    EXPECT_DOUBLE_EQ(e.MinX, axes.MinX - 3.5);
    EXPECT_DOUBLE_EQ(e.MinY, axes.MinY - 1.75);
    EXPECT_DOUBLE_EQ(e.MaxX, axes.MaxX);
    EXPECT_DOUBLE_EQ(e.MaxY, axes.MaxY);
    // A storey's plan takes no footing.
    EXPECT_DOUBLE_EQ(layout::PlanExtentsOf(1).MinX, axes.MinX);
}

// Every first-family axis at x = 3: every member of the plans lies on that
// line. The foundation plan (its footings of a size of their own taken
// away) then runs to x = 20 and y = 10 from x = 3 and its lowest y; a
// storey's plan keeps its line.
TEST_F(PlanExtentsTest, AFoundationOnOneLine) {
    model::ProjectModel& m = model::Model;
    for (int i = 1; i <= m.XAxisCount; ++i) {
        common::Axes.XAxisTable[i].Coefficient1 = 0;
        common::Axes.XAxisTable[i].Coefficient2 = 3;
    }
    const PlanExtents axes = Axes();
    m.ContinuousFootingTable[1].V5 = 0;
    m.SingleFootingTable[1].V1 = 0;
    const PlanExtents foundation = layout::PlanExtentsOf(-1);
    EXPECT_DOUBLE_EQ(foundation.MinX, 3);
    EXPECT_DOUBLE_EQ(foundation.MaxX, 20);
    EXPECT_DOUBLE_EQ(foundation.MinY, axes.MinY);
    EXPECT_DOUBLE_EQ(foundation.MaxY, 10);
    const PlanExtents storey = layout::PlanExtentsOf(1);
    EXPECT_DOUBLE_EQ(storey.MinX, 3);
    EXPECT_DOUBLE_EQ(storey.MaxX, 3);
    EXPECT_DOUBLE_EQ(storey.MaxY, axes.MaxY);
}

}  // namespace
}  // namespace dralip::test
