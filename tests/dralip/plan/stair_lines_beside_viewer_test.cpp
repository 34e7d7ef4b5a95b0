// The stair step lines of the demo's turning stairs (--plan-slab-figures
// with --reversed-stair), read through the project text reader: the printed
// plan and the viewer lay them out with one routine, so both give the same
// lines, point for point, on the same slab.

#include <gtest/gtest.h>

#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/stair_steps.h"
#include "plan_fixture.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/view3d/slab_geometry.h"

namespace dralip::test {
namespace {

class StairLinesBesideViewer : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        StairStepList = StairStepListState{};
        virmon::SlabOutline = virmon::SlabOutlineState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--plan-slab-figures", "--reversed-stair"}));
    }
    void TearDown() override {
        rt::CloseAll();
        StairStepList = StairStepListState{};
        virmon::SlabOutline = virmon::SlabOutlineState{};
        PlanTest::TearDown();
    }
    static std::int32_t SlabOf(std::int32_t number) {
        for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s)
            if (model::Model.FloorTable[s].Number == number) return s;
        return 0;
    }
    testing_support::TempFolder folder;
};

// Stair 104 (1.2 m wide, straight flights) and the reversed stair 106 about
// corner 3: every line's points and level alike in both programs, on the
// slab's axes (the printed plan's mode 1, the viewer's mode 0).
TEST_F(StairLinesBesideViewer, BothProgramsLayTheSameStepLines) {
    for (const std::int32_t number : {104, 106}) {
        const std::int32_t s = SlabOf(number);
        ASSERT_GT(s, 0) << number;
        BuildStairSteps(s, 1);
        virmon::SlabGeometry(s, 0);
        const auto& v = virmon::SlabOutline;
        ASSERT_GE(StairStepList.Count, 2) << number;
        ASSERT_EQ(v.StairStepCount, StairStepList.Count) << number;
        for (int i = 0; i <= StairStepList.Count; ++i) {
            const StairStepRecord& p = StairStepList.Records[i];
            const virmon::StairStepLine& l = v.StairStepTable[i];
            ASSERT_EQ(l.LastPoint, p.LastPoint) << number << " line " << i;
            for (int k = 0; k <= p.LastPoint; ++k) {
                EXPECT_EQ(l.X1[k], p.Side1X[k]) << number << " line " << i << " point " << k;
                EXPECT_EQ(l.Y1[k], p.Side1Y[k]) << number << " line " << i << " point " << k;
                EXPECT_EQ(l.X2[k], p.Side2X[k]) << number << " line " << i << " point " << k;
                EXPECT_EQ(l.Y2[k], p.Side2Y[k]) << number << " line " << i << " point " << k;
            }
            EXPECT_EQ(l.Level, p.Elevation) << number << " line " << i;
        }
    }
}

}  // namespace
}  // namespace dralip::test
