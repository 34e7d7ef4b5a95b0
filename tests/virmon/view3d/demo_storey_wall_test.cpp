// The demo's upper-storey wall in the 3D view: it stands on the level of
// the storey its first value names, is as thick as its fourth value and
// lies off its axis by its ninth (mm); its third value is its line load and
// moves nothing. The same wall's values are printed by the wall table of
// the printing program (tests/dralip/chapters/slab_beam).

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "tools/demo/demo_project.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using namespace virmon;

class DemoStoreyWall : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--storey-wall"}));
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
        for (int i = 1; i <= 10001 && model::Model.WallTable[i].V6 != 0; ++i)
            if (model::Model.WallTable[i].V1 == demo::StoreyWallStorey) wall = i;
        ASSERT_GE(wall, 1);
    }
    void TearDown() override { rt::CloseAll(); }
    int wall = 0;
};

TEST_F(DemoStoreyWall, StandsOnItsStoreyWithItsThicknessAndOffset) {
    const model::WallEntry& w = model::Model.WallTable[wall];
    // The values the demo wrote, as the project text brought them back.
    ASSERT_EQ(w.V3, demo::StoreyWallLineLoad);
    ASSERT_EQ(w.V4, demo::StoreyWallThickness);
    ASSERT_EQ(w.V9, demo::StoreyWallOffset);
    Scene.View3DOptions = OptBrickDrawing;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildWallList(counter, 0);
    ASSERT_EQ(counter, 1);  // the demo's only wall
    double lo = 1e9, hi = -1e9, across0 = 1e9, across1 = -1e9;
    for (const auto& b : rec.Recorder.Blocks())
        for (const auto& v : b.Vertices) {
            lo = std::min(lo, v[1]), hi = std::max(hi, v[1]);
            across0 = std::min(across0, v[2]), across1 = std::max(across1, v[2]);
        }
    ASSERT_LT(lo, hi);
    // By hand: on the level of storey 2, 2.60 m high.
    const double level = model::Model.StoreyTable[demo::StoreyWallStorey].Level;
    EXPECT_NEAR(lo, level, 1e-4);
    EXPECT_NEAR(hi, level + demo::StoreyWallHeight / 100.0, 1e-4);
    // Along the front line (a second-family axis running in +x): one face
    // 40 mm to its +y side, the other 15 - 4 = 11 cm to its -y side.
    const double y = common::AxisCrossY(2001, 1001);
    EXPECT_NEAR(across1 - y, demo::StoreyWallOffset / 1000.0, 1e-3);
    EXPECT_NEAR(y - across0, (demo::StoreyWallThickness - demo::StoreyWallOffset / 10.0) / 100.0, 1e-3);
    EXPECT_NEAR(across1 - across0, demo::StoreyWallThickness / 100.0, 1e-3);
}

}  // namespace
