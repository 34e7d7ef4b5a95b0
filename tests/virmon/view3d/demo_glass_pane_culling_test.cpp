// The glass panes of the demo's panel window and of its wall with a door and
// a window on a beam, and its see-through walls, are drawn with the front
// faces culled, so that of the two panes of an opening the one seen through
// it is left: each block drawn while culling is on follows a glCullFace of
// the front faces in its list.

#include <gtest/gtest.h>

#include "model/libraries/profile_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;

// The blocks of quads drawn while culling is on, and of those the ones
// whose list had not chosen the front faces to cull.
struct CulledBlocks {
    int culled = 0, notFront = 0;
};

CulledBlocks CulledBlocksOf(const RecordingGlCalls& r) {
    CulledBlocks b;
    bool on = false;
    std::int64_t face = 0;  // none chosen in the list
    for (const GlCall& c : r.Calls) {
        if (c.Name == "NewList") {
            on = false;
            face = 0;
        } else if (c.Name == "Enable" && c.Ints[0] == glc::CullFace) {
            on = true;
        } else if (c.Name == "Disable" && c.Ints[0] == glc::CullFace) {
            on = false;
        } else if (c.Name == "CullFace") {
            face = c.Ints[0];
        } else if (c.Name == "Begin" && on) {
            ++b.culled;
            if (face != glc::Front) ++b.notFront;
        }
    }
    return b;
}

class DemoGlassPanes : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--variety"}));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
    }
    void TearDown() override {
        rt::CloseAll();
    }
    template <typename Build>
    static CulledBlocks Culled(int options, Build build) {
        Scene.View3DOptions = options;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        build(counter, 0);
        return CulledBlocksOf(rec.Recorder);
    }
};

TEST_F(DemoGlassPanes, PanelPanesCullTheFrontFaces) {
    const CulledBlocks b = Culled(OptBrickDrawing | OptPaneDrawing, BuildBeamPanelList);
    EXPECT_GE(b.culled, 1);
    EXPECT_EQ(b.notFront, 0);
    // Without pane drawing nothing is culled.
    EXPECT_EQ(Culled(OptBrickDrawing, BuildBeamPanelList).culled, 0);
}

TEST_F(DemoGlassPanes, WallOnBeamPanesCullTheFrontFaces) {
    const CulledBlocks b = Culled(OptBrickDrawing | OptPaneDrawing, BuildBeamWallList);
    EXPECT_GE(b.culled, 1);
    EXPECT_EQ(b.notFront, 0);
}

TEST_F(DemoGlassPanes, SeeThroughWallsOnBeamsCullTheFrontFaces) {
    // Transparent brick: no panes, every wall seen through.
    const CulledBlocks b = Culled(OptBrickDrawing | OptTransparentBrick, BuildBeamWallList);
    EXPECT_GE(b.culled, 1);
    EXPECT_EQ(b.notFront, 0);
}

}  // namespace
