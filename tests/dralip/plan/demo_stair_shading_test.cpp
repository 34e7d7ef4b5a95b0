// The printed storey plan's turning stairs of the demo (--plan-slab-figures
// with --reversed-stair), read through the project text reader: the step
// shading lies on the side the reverse flag of the slab's flight width and
// flags value (line 3, value 4) names.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/stair_steps.h"
#include "dralip/plan/storey_plan_slab.h"
#include "plan_fixture.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using gui::DrawKind;
using gui::RGB;

class DemoStairShading : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        PlanPicture = PlanPictureState{};
        StairStepList = StairStepListState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--plan-slab-figures", "--reversed-stair"}));
        picture.SetScaleMode(gui::vbPixels);
        picture.AttachRecorder(&rec);
    }
    void TearDown() override {
        picture.AttachRecorder(nullptr);
        rt::CloseAll();
        PlanPicture = PlanPictureState{};
        StairStepList = StairStepListState{};
        PlanTest::TearDown();
    }
    static std::int32_t SlabOf(std::int32_t number) {
        for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s)
            if (model::Model.FloorTable[s].Number == number) return s;
        return 0;
    }
    // The slab's corners (P1 = a1 x b1, P2 = a2 x b1, P3 = a2 x b2, P4 = a1 x
    // b2) in metres and pixels, and its outline, as the plan drawing prepares them.
    void Place(std::int32_t s, double scale, double offset) {
        PlanPictureState& st = PlanPicture;
        st.PlanScale = scale;
        st.PlanOffsetX = st.PlanOffsetY = offset;
        st.PlanPictureWidth = st.PlanPictureHeight = 1200;
        const model::FloorEntry& f = model::Model.FloorTable[s];
        const std::int32_t axes[4][2] = {{f.V9, f.V11}, {f.V10, f.V11}, {f.V10, f.V12}, {f.V9, f.V12}};
        common::WorkPolygonState& w = common::WorkPolygon;
        for (int k = 0; k < 4; ++k) {
            const double x = common::AxisCrossX(axes[k][0], axes[k][1]), y = common::AxisCrossY(axes[k][0], axes[k][1]);
            w.WorkPolygonX[k + 1] = static_cast<float>(x);
            w.WorkPolygonY[k + 1] = static_cast<float>(y);
            const std::int32_t px = static_cast<std::int32_t>(std::nearbyint((x + offset) * scale));
            const std::int32_t py = static_cast<std::int32_t>(std::nearbyint((y + offset) * scale));
            w.WorkPolygonX[k + 11] = static_cast<float>(px);
            w.WorkPolygonY[k + 11] = static_cast<float>(py);
            st.PlanPolygonPoints[k] = {px, py};
            st.PlanCornerIndex[k] = k;
        }
        w.WorkPolygonX[5] = w.WorkPolygonX[1], w.WorkPolygonY[5] = w.WorkPolygonY[1];
        w.WorkPolygonX[15] = w.WorkPolygonX[11], w.WorkPolygonY[15] = w.WorkPolygonY[11];
        st.PlanPolygonPoints[4] = st.PlanPolygonPoints[0];
    }
    testing_support::TempFolder folder;
    gui::Picture picture{1200, 1200};
    gui::DrawRecorder rec;
};

// By hand at 75 pixels a metre: k = 75 / 120 = 0.625, to 1, plus 1 = 2; the
// first shadow lies sigma * 2 from a step's leading edge (k = 2 is not above
// 2, so not halved), the second sigma * 2 further: 4 sigma pixels along n =
// (cos b, sin b), b the edge's direction less 1.57. Stair 104 (value 1200, straight)
// has sigma = -1, the reversed stair 106 (value 1201: 120 cm, flag 1) sigma = +1.
TEST_F(DemoStairShading, TheReversedStairIsShadedOnTheOtherSide) {
    const struct {
        std::int32_t number, flags, sigma;
    } stairs[] = {{104, 1200, -1}, {106, 1201, +1}};
    for (const auto& c : stairs) {
        const std::int32_t s = SlabOf(c.number);
        ASSERT_GT(s, 0) << c.number;
        ASSERT_EQ(floorfields::SlabClass(s), 3) << c.number;
        ASSERT_EQ(floorfields::FlightWidthFlags(s), c.flags) << c.number;
        EXPECT_EQ(floorfields::TurnFlags(s) & 1, c.sigma > 0 ? 1 : 0) << c.number;
        Place(s, 75, 0.5);
        rec.Clear();
        std::int32_t hatch = 0;
        DrawStoreyPlanSlab(picture, s, 4, 9, 1, hatch);
        std::size_t edges = 0;
        const gui::DrawRecord* shadow = nullptr;
        for (const gui::DrawRecord& r : rec.OfKind(DrawKind::Line)) {
            if (r.colour == RGB(17, 96, 147)) shadow = &r;
            if (r.colour != RGB(43, 146, 221)) continue;
            ASSERT_NE(shadow, nullptr);
            const double b = common::VectorAngle(r.coords[0], r.coords[2], r.coords[1], r.coords[3]) - 1.57;
            const double dx = (shadow->coords[0] + shadow->coords[2] - r.coords[0] - r.coords[2]) / 2;
            const double dy = (shadow->coords[1] + shadow->coords[3] - r.coords[1] - r.coords[3]) / 2;
            EXPECT_NEAR(dx * std::cos(b) + dy * std::sin(b), 4 * c.sigma, 1) << c.number << " edge " << edges;
            ++edges;
        }
        EXPECT_GE(edges, 3u) << c.number;
    }
}

// The rows take the stair's width from its flight width and flags value, as
// the viewer's do. By hand on the reversed stair 106 (value 1201: 120 cm,
// flag 1; turning about corner 3, so A = P3, B = P4, C = P1, D = P2 of its
// rectangular bay): the first row runs from B to a point 1.2 m from B
// towards A; the inner corner of the flights' band lies 1.2 m in from both
// edges through C, so 1.2 m from C along each axis.
TEST_F(DemoStairShading, TheFlightIsAsWideAsItsFlightWidthValue) {
    const std::int32_t s = SlabOf(106);
    ASSERT_GT(s, 0);
    const model::FloorEntry& f = model::Model.FloorTable[s];
    ASSERT_EQ(f.V15, 7);
    ASSERT_EQ(floorfields::FlightWidthFlags(s), 1201);
    BuildStairSteps(s, 1);
    const double cx = common::AxisCrossX(f.V9, f.V11), cy = common::AxisCrossY(f.V9, f.V11);
    const double bx = common::AxisCrossX(f.V9, f.V12), by = common::AxisCrossY(f.V9, f.V12);
    ASSERT_GE(StairStepList.Count, 2);
    const StairStepRecord& first = StairStepList.Records[0];
    EXPECT_NEAR(first.Side1X[0], bx, 1e-3);
    EXPECT_NEAR(first.Side1Y[0], by, 1e-3);
    EXPECT_NEAR(std::hypot(first.Side2X[0] - bx, first.Side2Y[0] - by), 1.2, 1e-3);
    int turns = 0;
    for (int i = 0; i <= StairStepList.Count; ++i) {
        const StairStepRecord& r = StairStepList.Records[i];
        for (int k = 0; k <= r.LastPoint; ++k) {
            if (std::fabs(r.Side1X[k] - cx) > 1e-3 || std::fabs(r.Side1Y[k] - cy) > 1e-3) continue;
            EXPECT_NEAR(std::fabs(r.Side2X[k] - cx), 1.2, 1e-3) << "row " << i;
            EXPECT_NEAR(std::fabs(r.Side2Y[k] - cy), 1.2, 1e-3) << "row " << i;
            ++turns;
        }
    }
    EXPECT_GE(turns, 1);
}

}  // namespace
}  // namespace dralip::test
