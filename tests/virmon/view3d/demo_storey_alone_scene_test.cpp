// The storey filter of the 3D view's scene on the demo building: the view of
// storey 1 alone builds the foundations (footings, tie beams, mats) with
// the storey's members, the view of storey 2 alone none of them; the view
// limited to the storeys up to the current one, at the foundation level,
// builds what the whole building does but the walls on the beams.

#include <gtest/gtest.h>

#include <map>

#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view_driver.h"

namespace {

using namespace virmon;

class DemoStoreyAloneScene : public FrameSolidsTest {
protected:
    void TearDown() override { rt::CloseAll(); }
    void Open(const std::vector<std::string>& variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, variant));
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
    }
    // The lists of each kind, and the beams' wall lists, of one build.
    struct Built {
        std::map<PickKind, int> kinds;
        int beamWalls = 0;
    };
    static Built Build(int limited, bool only, int storey) {
        View3D.StoreyLimitedView = limited;
        Scene.View3DOptions = (Scene.View3DOptions & ~OptOnlySelectedStorey) | (only ? OptOnlySelectedStorey : 0);
        model::Model.CurrentStorey = storey;
        Scene.Lists.clear();
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildScene(counter);
        Built b;
        for (std::int32_t id = 2; id <= counter; ++id) ++b.kinds[ListRecordOf(id).Kind];
        for (std::int32_t row = 1; row <= 30001 && model::Model.BeamTable[row].Number != 0; ++row)
            if (BeamSecondListId(row) > 0) ++b.beamWalls;
        return b;
    }
};

// The beams of the demo's table that carry a wall, of storey `storey`
// (0: of every storey).
int WallBeams(int storey) {
    const auto& m = model::Model;
    int n = 0;
    for (std::int32_t row = 1; row <= 30001 && m.BeamTable[row].Number != 0; ++row) {
        const auto& e = m.BeamTable[row];
        if (e.V17 != 0 && (storey == 0 || e.Number / m.BeamDivisor == storey)) ++n;
    }
    return n;
}

TEST_F(DemoStoreyAloneScene, FoundationsGoWithStoreyOneAloneAndWallsOnBeamsNotWithTheFoundationLevel) {
    Open({"--infill-walls"});
    Scene.View3DOptions = OptBrickDrawing;
    ASSERT_GT(WallBeams(1), 0);
    ASSERT_GT(WallBeams(2), 0);
    const Built whole = Build(0, false, 1);
    const PickKind foundations[] = {PickKind::ContinuousFooting, PickKind::SingleFooting, PickKind::TieBeam,
                                    PickKind::Mat};
    for (PickKind k : foundations) ASSERT_GT(whole.kinds.count(k), 0u) << int(k);
    EXPECT_EQ(whole.beamWalls, WallBeams(0));

    // Storey 1 alone: the foundations of the whole building, the walls on
    // storey 1's beams; no piles and no ground.
    const Built one = Build(1, true, 1);
    for (PickKind k : foundations) EXPECT_EQ(one.kinds.count(k) ? one.kinds.at(k) : 0, whole.kinds.at(k)) << int(k);
    EXPECT_EQ(one.kinds.count(PickKind::Pile), 0u);
    EXPECT_EQ(one.kinds.count(PickKind::Ground), 0u);
    EXPECT_EQ(one.beamWalls, WallBeams(1));

    // Storey 2 alone: no foundations, the walls on storey 2's beams.
    const Built two = Build(1, true, 2);
    for (PickKind k : foundations) EXPECT_EQ(two.kinds.count(k), 0u) << int(k);
    EXPECT_EQ(two.beamWalls, WallBeams(2));

    // The storeys up to the foundation level: the foundations as the whole
    // building has them, but no walls on the beams.
    const Built base = Build(1, false, 0);
    for (PickKind k : foundations) EXPECT_EQ(base.kinds.count(k) ? base.kinds.at(k) : 0, whole.kinds.at(k)) << int(k);
    EXPECT_EQ(base.beamWalls, 0);
    // ... and at storey 1 they are built.
    EXPECT_EQ(Build(1, false, 1).beamWalls, WallBeams(1));
}

}  // namespace
