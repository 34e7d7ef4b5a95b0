// The demo's ground outline (--ground-outline, with the piles of
// --geotechnical) in the scene of the 3D view: the project's polygon area is
// one ground list, built right after the piles and before the walls, in the
// views of the whole building and of a storey with those below it; the view
// of one storey alone builds no foundations, piles or ground, and without
// soil drawing there is no ground list.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view_driver.h"

namespace {

using namespace virmon;

class DemoGroundScene : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--ground-outline", "--geotechnical"}));
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
    }
    void TearDown() override { rt::CloseAll(); }

    struct Built {
        int ground = 0, groundId = 0, lastPileId = 0, firstWallId = 0, piles = 0;
    };
    static Built Scan(std::int32_t counter) {
        Built b;
        for (std::int32_t id = 2; id <= counter; ++id) {
            const PickKind k = ListRecordOf(id).Kind;
            if (k == PickKind::Ground) ++b.ground, b.groundId = id;
            if (k == PickKind::Pile) ++b.piles, b.lastPileId = id;
            if (k == PickKind::Wall && b.firstWallId == 0) b.firstWallId = id;
        }
        return b;
    }
};

TEST_F(DemoGroundScene, TheGroundIsOneListAfterThePilesInTheViewsThatShowFoundations) {
    ASSERT_GT(model::Model.GroundPointTable[4].Used, 0);
    Scene.View3DOptions = OptSoilDrawing | OptBrickDrawing;
    struct Case {
        const char* what;
        int limited, only, storey;
        int ground;
    };
    for (const Case& c : {Case{"the whole building", 0, 0, 1, 1}, Case{"storey 2 and those below", 1, 0, 2, 1},
                          Case{"storey 1 alone", 1, 1, 1, 0}, Case{"storey 2 alone", 1, 1, 2, 0}}) {
        View3D.StoreyLimitedView = c.limited;
        Scene.View3DOptions = (Scene.View3DOptions & ~OptOnlySelectedStorey) | (c.only ? OptOnlySelectedStorey : 0);
        model::Model.CurrentStorey = c.storey;
        Scene.Lists.clear();
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildScene(counter);
        const Built b = Scan(counter);
        EXPECT_EQ(b.ground, c.ground) << c.what;
        if (c.ground == 0) {
            EXPECT_EQ(b.piles, 0) << c.what;
            continue;
        }
        ASSERT_GT(b.piles, 0) << c.what;
        EXPECT_EQ(b.groundId, b.lastPileId + 1) << c.what;
        if (b.firstWallId > 0) {
            EXPECT_GT(b.firstWallId, b.groundId) << c.what;
        }
    }
}

TEST_F(DemoGroundScene, WithoutSoilDrawingTheSceneHasNoGround) {
    Scene.View3DOptions = OptBrickDrawing;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildScene(counter);
    const Built b = Scan(counter);
    EXPECT_EQ(b.ground, 0);
    EXPECT_GT(b.piles, 0);
}

}  // namespace
