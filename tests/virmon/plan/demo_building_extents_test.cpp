// The building extents of the demo whose continuous footing is a 40 cm web
// on a 120 cm base slab: the footing counts with the outline of its web, as
// the plan draws it, with its cantilevers beyond the end crossings.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "model/geometry/strip_corners.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_services.h"

namespace virmon {
namespace {

class DemoBuildingExtents : public plantest::PlanTest {
protected:
    void TearDown() override {
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoBuildingExtents, TheContinuousFootingCountsWithItsWeb) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--footing-cantilevers"}));
    const model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
    ASSERT_EQ(f.V3, 40);
    ASSERT_EQ(f.V4, 120);
    ASSERT_EQ(f.V10, 0);
    ComputeBuildingExtents();
    // The front line is y = 0; the web's faces stand 0.2 m either side of
    // it, the base slab's 0.6 m. Nothing else reaches further to the front
    // than the columns' faces.
    EXPECT_NEAR(PlanView.BuildingExtentMinY, -0.2, 1e-5);
    // The cantilevers reach beyond the first and the last crossing.
    const double x0 = common::AxisCrossX(f.V5, f.V6), x1 = common::AxisCrossX(f.V5, f.V7);
    EXPECT_NEAR(PlanView.BuildingExtentMinX, x0 - f.V8 / 100.0, 1e-5);
    EXPECT_GE(PlanView.BuildingExtentMaxX, x1 + f.V9 / 100.0 - 1e-5);
}

TEST_F(DemoBuildingExtents, TheWebCornersFollowTheFacesAndTheExtensions) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--footing-cantilevers"}));
    model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
    const double x0 = common::AxisCrossX(f.V5, f.V6), x1 = common::AxisCrossX(f.V5, f.V7);
    const double y = common::AxisCrossY(f.V5, f.V6);
    struct Case {
        int offset;          // web offset code, mm
        double low, high;    // the faces' y
    };
    for (const Case c : {Case{0, -0.2, 0.2}, Case{100, -0.3, 0.1}, Case{-100, -0.1, 0.3}}) {
        f.V10 = static_cast<std::int16_t>(c.offset);
        model::ElementCornerCoordinates(1);
        const auto& w = common::WorkPolygon;
        ASSERT_EQ(w.WorkPolygonCount, 5);
        double lo = 1e9, hi = -1e9, left = 1e9, right = -1e9;
        for (int k = 1; k <= 4; ++k) {
            lo = std::min<double>(lo, w.WorkPolygonY[k]);
            hi = std::max<double>(hi, w.WorkPolygonY[k]);
            left = std::min<double>(left, w.WorkPolygonX[k]);
            right = std::max<double>(right, w.WorkPolygonX[k]);
        }
        EXPECT_NEAR(lo - y, c.low, 1e-5) << c.offset;
        EXPECT_NEAR(hi - y, c.high, 1e-5) << c.offset;
        EXPECT_NEAR(left, x0 - f.V8 / 100.0, 1e-5);
        EXPECT_NEAR(right, x1 + f.V9 / 100.0, 1e-5);
        EXPECT_EQ(w.WorkPolygonX[5], w.WorkPolygonX[1]);
    }
    // A row without its end axis leaves the work polygon alone.
    common::WorkPolygon.WorkPolygonCount = 7;
    f.V7 = 0;
    model::ElementCornerCoordinates(1);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 7);
}

}  // namespace
}  // namespace virmon
