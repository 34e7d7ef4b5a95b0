// A slab of the demo, read through the project readers, given a curved
// edge: its underside lies its thickness below its stored level, whichever
// way its top is moved for the beam top face view.

#include <gtest/gtest.h>

#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;

class DemoCurvedSlabLevels : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--variety"}));
    }
    void TearDown() override { rt::CloseAll(); }
};

TEST_F(DemoCurvedSlabLevels, TheUndersideOfACurvedSlabIsItsStoredLevelLessItsThickness) {
    // The one-way slab of the variety storey 2 (level 6.0), 12 cm thick.
    auto& m = model::Model;
    int row = 0;
    for (int k = 1; k <= m.FloorCount && row == 0; ++k) {
        const auto& e = m.FloorTable[k];
        if (e.Number / m.SlabDivisor == 2 && e.V5 == 1 && e.V2 == 12 && e.V25 == 0) row = k;
    }
    ASSERT_GT(row, 0);
    m.FloorTable[row].V17 = 500;  // its first edge bowed out by 0.5 m
    struct Case {
        int options;
        double top;
    } cases[] = {{OptFloorDrawing, 6.01}, {OptFloorDrawing | OptBeamTopFace, 5.99}};
    for (const Case& c : cases) {
        Scene.View3DOptions = c.options;
        ScopedGlRecorder rec;
        std::int32_t list = 1;  // a rebuild of the slab into list 1
        BuildSlabList(list, row);
        const auto blocks = rec.Recorder.Blocks();
        ASSERT_EQ(blocks.size(), 2u) << c.options;
        ASSERT_EQ(blocks[0].Mode, glc::Triangles) << c.options;
        const auto& v = blocks[0].Vertices;
        EXPECT_NEAR(v.front()[1], c.top, 1e-5) << c.options;
        EXPECT_NEAR(v.back()[1], 6.0 - 0.12, 1e-5) << c.options;
    }
}

}  // namespace
