// A tie beam or strip footing of a demo project named from its far end (its
// start and end axes swapped) is drawn with the same corner winding as
// named the usual way, so the translucent first-storey look culls the same
// faces of it and its DXF faces keep their normals.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;

// Signed plan area of the first quad of the first block (vertices x, level, y).
double FirstQuadPlanArea(const RecordingGlCalls& rec) {
    const auto blocks = rec.Blocks();
    if (blocks.empty() || blocks[0].Vertices.size() < 4) return 0;
    const auto v = blocks[0].Vertices;
    double a = 0;
    for (int k = 0; k < 4; ++k) a += v[k][0] * v[(k + 1) % 4][2] - v[(k + 1) % 4][0] * v[k][2];
    return a / 2;
}

class DemoReversedTieBeam : public FrameSolidsTest {
protected:
    void TearDown() override { rt::CloseAll(); }
    static double TieBeamTop() {
        ScopedGlRecorder rec;
        std::int32_t id = 1;
        BuildTieBeamList(id, 1);
        return FirstQuadPlanArea(rec.Recorder);
    }
    static double StripFlangeTop() {
        ScopedGlRecorder rec;
        std::int32_t id = 1;
        BuildContinuousFootingList(id, 1);
        return FirstQuadPlanArea(rec.Recorder);
    }
};

// The demo's first tie beam is 50 cm wide between the crossings of its axis
// with two neighbouring axes: its top covers 0.5 x |P1 - P0| m2, of the same
// sign named either way.
TEST_F(DemoReversedTieBeam, SwappedEndAxesKeepTheTopsWinding) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--foundation-layout", "--variety"}));
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    model::Model.CurrentStorey = 1;

    model::TieBeamEntry& t = model::Model.TieBeamTable[1];
    ASSERT_NE(t.V3, 0);
    ASSERT_EQ(t.V1, 50);
    const common::AxisPoint p0 = common::AxisCrossing(t.V3, t.V4), p1 = common::AxisCrossing(t.V3, t.V5);
    const double area = 0.5 * std::hypot(p1.x - p0.x, p1.y - p0.y);
    ASSERT_GT(area, 0.5);
    const double forward = TieBeamTop();
    EXPECT_NEAR(std::fabs(forward), area, 1e-4);
    std::swap(t.V4, t.V5);
    EXPECT_NEAR(TieBeamTop(), forward, 1e-4);

    model::ContinuousFootingEntry& s = model::Model.ContinuousFootingTable[1];
    ASSERT_NE(s.V5, 0);
    const double strip = StripFlangeTop();
    ASSERT_NE(strip, 0);
    std::swap(s.V6, s.V7);
    EXPECT_GT(StripFlangeTop() * strip, 0);
}

}  // namespace
