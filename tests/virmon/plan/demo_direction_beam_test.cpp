// The demo's ribbed slab that names a direction beam (--direction-beam):
// read through the project text reader and the slab result copies, its span
// comes from that beam (position looked up and kept in the project's slab
// entry), not from the beam along its first edge that the edge rules take
// without it; the member marks and the rib layout get the same beam.

#include <gtest/gtest.h>

#include "common/geometry/axis_lines.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_marks.h"

namespace virmon {
namespace {

using namespace planfields;

class DemoDirectionBeam : public plantest::PlanTest {
protected:
    void SetUp() override {
        plantest::PlanTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--direction-beam"}));
        const std::string base = model::Paths.ProjectBasePath;
        rt::Open(model::SlabResultFileNo, base + ".FLO", rt::OpenMode::Random, static_cast<int>(model::SlabResultRecord::Size));
        rt::Open(model::ColumnFileNo, base + ".COL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
        model::ReadStrongColumnAndFloorValues();
        for (std::int32_t s = 1; s <= Model.FloorCount; ++s)
            if (SlabDirectionBeam(s) != 0) {
                EXPECT_EQ(slab, 0) << "one slab names a direction beam";
                slab = s;
            }
    }
    void TearDown() override {
        rt::CloseAll();
        plantest::PlanTest::TearDown();
    }
    using SpanRoutine = double (*)(std::int32_t, double, double, double, double, double, double, double, double);
    double Span(SpanRoutine routine = SlabGeometryValue) {
        double x[5], y[5];
        const int axes[5][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 4}, {1, 4}};
        for (int c = 1; c <= 4; ++c) {
            x[c] = common::AxisCrossX(SlabAxis(slab, axes[c][0]), SlabAxis(slab, axes[c][1]));
            y[c] = common::AxisCrossY(SlabAxis(slab, axes[c][0]), SlabAxis(slab, axes[c][1]));
        }
        return routine(slab, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    }
    std::int32_t PositionOf(std::int32_t number) {
        for (std::int32_t j = 1; j <= Model.BeamTotal; ++j)
            if (BeamNumber(j) == number) return j;
        return 0;
    }
    testing_support::TempFolder folder;
    std::int32_t slab = 0;
};

TEST_F(DemoDirectionBeam, TheRibbedSlabsSpanComesFromItsDirectionBeam) {
    ASSERT_GT(slab, 0);
    // A ribbed slab: both edge codes (rib width and spacing) above 0.
    EXPECT_EQ(SlabEdgeCode(slab, 1), 12);
    EXPECT_EQ(SlabEdgeCode(slab, 2), 50);
    EXPECT_EQ(SlabCachedBeam(slab), 0);
    const std::int32_t beam = PositionOf(SlabDirectionBeam(slab));
    ASSERT_GT(beam, 0);
    // The beam lies along the slab's far Y edge (C-D), the same line as
    // that edge; edge A-B has a beam of its own.
    EXPECT_EQ(SlabEdgeBeam(slab, 3), beam);
    ASSERT_NE(SlabEdgeBeam(slab, 1), 0);
    ASSERT_NE(SlabEdgeBeam(slab, 1), beam);

    EXPECT_DOUBLE_EQ(Span(), 0);  // along X on the screen
    EXPECT_EQ(PlanView.SlabSpanBeam, beam);
    EXPECT_EQ(PlanView.SlabSpanEdge, 0);
    EXPECT_EQ(SlabCachedBeam(slab), beam);  // kept for the next drawing
    // The slab sheet's ribs are laid from the same beam.
    Span(SlabSpanForRibs);
    EXPECT_EQ(SheetHost.RibBeam, beam);
    EXPECT_EQ(SheetHost.RibEdge, 0);

    // Without its direction beam the edge rules take the beam along A-B.
    SlabDirectionBeam(slab) = 0;
    SlabCachedBeam(slab) = 0;
    EXPECT_DOUBLE_EQ(Span(), 0);
    EXPECT_EQ(PlanView.SlabSpanEdge, 1);
    EXPECT_EQ(PlanView.SlabSpanBeam, SlabEdgeBeam(slab, 1));
}

TEST_F(DemoDirectionBeam, TheProjectTextKeepsTheDirectionBeamAndItsPosition) {
    ASSERT_GT(slab, 0);
    Span();
    const std::int32_t number = SlabDirectionBeam(slab), row = SlabCachedBeam(slab);
    ASSERT_GT(row, 0);
    const std::string again = folder.File("AGAIN.ZO4");
    model::WriteProjectText(again);
    model::ResetProjectModel();
    model::ReadProjectText(again);
    EXPECT_EQ(SlabDirectionBeam(slab), number);
    EXPECT_EQ(SlabCachedBeam(slab), row);
}

}  // namespace
}  // namespace virmon
