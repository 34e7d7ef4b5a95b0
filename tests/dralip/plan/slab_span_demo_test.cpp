// The printed plans' slab span direction on the demo's ribbed slab that names
// a direction beam (--direction-beam), read through the project text reader
// and the slab result copies: the printer takes that beam as the viewer's
// rules do, and a cached beam position outside the beam table counts as not
// found instead of reading an empty table entry.

#include <gtest/gtest.h>

#include "common/geometry/axis_lines.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/slab_span.h"
#include "engineering/geometry/slab_span_core.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using namespace floorfields;

class DemoSlabSpan : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--direction-beam"}));
        const std::string base = model::Paths.ProjectBasePath;
        rt::Open(model::SlabResultFileNo, base + ".FLO", rt::OpenMode::Random,
                 static_cast<int>(model::SlabResultRecord::Size));
        rt::Open(model::ColumnFileNo, base + ".COL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
        model::ReadStrongColumnAndFloorValues();
        for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s)
            if (LinkedMember(s) != 0) slab = s;
        IndexBeamNumbers();
    }
    void TearDown() override {
        rt::CloseAll();
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        PlanTest::TearDown();
    }
    // Corners C1 = a1 x b1, C2 = a1 x b2, C3 = a2 x b2, C4 = a2 x b1.
    double Run() {
        const int pairs[5][2] = {{0, 0}, {1, 3}, {1, 4}, {2, 4}, {2, 3}};
        double x[5], y[5];
        for (int c = 1; c <= 4; ++c) {
            x[c] = common::AxisCrossX(SideAxis(slab, pairs[c][0]), SideAxis(slab, pairs[c][1]));
            y[c] = common::AxisCrossY(SideAxis(slab, pairs[c][0]), SideAxis(slab, pairs[c][1]));
        }
        return SlabSpanDirection(slab, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    }
    std::int32_t PositionOf(std::int32_t number) {
        for (std::int32_t j = 1; j <= model::Model.BeamTotal; ++j)
            if (model::Model.BeamTable[j].Number == number) return j;
        return 0;
    }
    testing_support::TempFolder folder;
    std::int32_t slab = 0;
};

TEST_F(DemoSlabSpan, TheRibbedSlabFollowsItsDirectionBeam) {
    ASSERT_GT(slab, 0);
    const std::int32_t beam = PositionOf(LinkedMember(slab));
    ASSERT_GT(beam, 0);
    EXPECT_EQ(LinkIndex(slab), 0);
    Run();
    EXPECT_EQ(SlabSpan.SlabSpanSupport, beam);
    EXPECT_EQ(SlabSpan.SlabSpanEdge, 0);
    EXPECT_EQ(LinkIndex(slab), beam);
    // The viewer's rules on the same records take the same beam.
    const engineering::SlabSpanSlab s = engineering::GatherSlabSpan(slab);
    engineering::SlabSpanSlab neighbours[5];
    engineering::GatherSlabSpanNeighbours(s, neighbours);
    const engineering::SlabSpanPoint corners[4] = {};
    const engineering::SlabSpanResult viewer = engineering::SlabSpanCore(
        s, neighbours, corners, model::Model, SlabSpan.BeamByNumber, engineering::ViewerSlabSpanRules());
    EXPECT_EQ(viewer.Beam, beam);
}

TEST_F(DemoSlabSpan, ACachedPositionOutsideTheBeamTableIsNotFound) {
    ASSERT_GT(slab, 0);
    LinkIndex(slab) = static_cast<std::int16_t>(model::Model.BeamTotal + 5);
    Run();
    // The empty entry past the table gives no direction: the edge rules decide.
    EXPECT_NE(SlabSpan.SlabSpanSupport, model::Model.BeamTotal + 5);
    EXPECT_EQ(LinkIndex(slab), 0);
}

}  // namespace
}  // namespace dralip::test
