/*
 * Gives a test empty model, axis, work polygon, arc and section state, with helpers to enter axes
 * and compare the work polygon. Reset runs both before and after a test because this state is
 * global and would otherwise carry over to the next one.
 */
#pragma once
// Fresh model, axis and work polygon state for the printed plan helpers.

#include <gtest/gtest.h>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"

namespace dralip::test {

class PlanTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        model::ResetProjectModel();
        common::Axes = common::AxisState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::ArcLists = common::ArcListState{};
        common::PolygonSections = common::PolygonSectionState{};
    }
    // X axis k: x = slope * y + offset; Y axis k: y = slope * x + offset.
    static std::int32_t XAxis(int k, float offset, float slope = 0) {
        common::Axes.XAxisTable[k] = {slope, offset, {}};
        return 1000 + k;
    }
    static std::int32_t YAxis(int k, float offset, float slope = 0) {
        // YAxis(2, 300, 0.5) stores y = 0.5 x + 300 and returns 2002; X axes number from 1000
        // instead.
        common::Axes.YAxisTable[k] = {slope, offset, {}};
        return 2000 + k;
    }
    static void ExpectPolygon(std::initializer_list<std::pair<double, double>> pts, double tol = 1e-4) {
        const common::WorkPolygonState& w = common::WorkPolygon;
        // The closing point counts, so a rectangle needs five points. A wrong count ends this
        // helper before the loop, but the calling test goes on.
        ASSERT_EQ(w.WorkPolygonCount, static_cast<std::int32_t>(pts.size()));
        int i = 1;
        for (const auto& p : pts) {
            EXPECT_NEAR(w.WorkPolygonX[i], p.first, tol) << "point " << i;
            EXPECT_NEAR(w.WorkPolygonY[i], p.second, tol) << "point " << i;
            ++i;
        }
    }
};

}  // namespace dralip::test
