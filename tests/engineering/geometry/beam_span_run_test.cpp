// The run of beam segments between supports: a beam of three 5 m segments
// along the Y axis 2001 (y = 0) between the X axes x = 0, 5, 10 and 15,
// resting on columns at its two outer ends, each column reaching 0.1 m
// beyond the end crossing and 0.2 m into the span. Under the viewer's
// record count (the whole beam table) and the printer's (its beams) the
// same walk finds the same run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/helpers/axis_state.h"
#include "engineering/geometry/beam_span_run.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

using B = model::BeamRecord;

class BeamSpanRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        common::Axes = common::AxisState{};
        for (int k = 1; k <= 4; ++k) common::Axes.XAxisTable[k].Coefficient2 = 5.0f * (k - 1);
        path = (std::filesystem::temp_directory_path() / ("beam_span_run_" + std::to_string(::getpid()) + ".BEA")).string();
        rt::Open(model::BeamFileNo, path, rt::OpenMode::Random, B::Size);
        for (std::int16_t k = 1; k <= 3; ++k) {
            model::BeamEntry& e = model::Model.BeamTable[k];
            e.Number = 2001;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + k);
            e.EndAxis = static_cast<std::int16_t>(1001 + k);
            B r;
            r.Set(B::StartNode, k);
            r.Set(B::EndNode, static_cast<std::int16_t>(k + 1));
            r.Set(B::PreviousSpan, static_cast<std::int16_t>(k - 1));
            r.Set(B::NextSpan, static_cast<std::int16_t>(k < 3 ? k + 1 : 0));
            if (k == 1) {
                r.Set(B::StartColumn, std::int16_t{5});
                r.Set(B::StartSupportOuter, 0.1f);
                r.Set(B::StartSupportInner, 0.2f);
            }
            if (k == 3) {
                r.Set(B::EndColumn, std::int16_t{6});
                r.Set(B::EndSupportInner, 0.2f);
                r.Set(B::EndSupportOuter, 0.1f);
            }
            rt::Put(model::BeamFileNo, k, r);
        }
        model::Model.BeamCount = model::Model.BeamTotal = 3;
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        std::filesystem::remove(path);
    }
    std::string path;
};

TEST_F(BeamSpanRunTest, EverySegmentFindsTheWholeRun) {
    for (const std::int32_t limit : {std::int32_t{30001}, std::int32_t{3}}) {
        for (std::int32_t s = 1; s <= 3; ++s) {
            SCOPED_TRACE(std::to_string(limit) + " " + std::to_string(s));
            const engineering::BeamSpanRun run = engineering::FindBeamSpanRun(s, 0, limit);
            EXPECT_EQ(run.First, 1);
            EXPECT_EQ(run.Last, 3);
            EXPECT_NEAR(run.Length, 15, 1e-6);
            // 15 m less the two columns' 0.2 m inside the span.
            EXPECT_NEAR(run.Clear, 14.6, 1e-6);
            EXPECT_NEAR(run.StartSupportSize, 0.15, 1e-6);
            EXPECT_NEAR(run.EndSupportSize, 0.15, 1e-6);
            EXPECT_EQ(run.StartAxis, 1001);
            EXPECT_EQ(run.EndAxis, 1004);
            EXPECT_EQ(run.LastRecord.Get(B::EndColumn), 6);
        }
    }
}

TEST_F(BeamSpanRunTest, TheRecordCountAndTheJoinModeEndTheRun) {
    // Records beyond the count are no segments: the walk stops before them,
    // and a segment beyond it is a run of itself without length.
    const engineering::BeamSpanRun two = engineering::FindBeamSpanRun(1, 0, 2);
    EXPECT_EQ(two.Last, 2);
    EXPECT_NEAR(two.Length, 10, 1e-6);
    const engineering::BeamSpanRun outside = engineering::FindBeamSpanRun(3, 0, 2);
    EXPECT_EQ(outside.First, 3);
    EXPECT_EQ(outside.Last, 3);
    EXPECT_EQ(outside.Length, 0);

    // The third segment of another member joins only in join mode 1.
    model::Model.BeamTable[3].Number = 2002;
    EXPECT_EQ(engineering::FindBeamSpanRun(1, 0, 3).Last, 2);
    EXPECT_EQ(engineering::FindBeamSpanRun(1, 1, 3).Last, 3);
    // A joint that does not match ends the walk.
    model::Model.BeamTable[3].Number = 2001;
    B r;
    rt::Get(model::BeamFileNo, 2, r);
    r.Set(B::EndNode, std::int16_t{9});
    rt::Put(model::BeamFileNo, 2, r);
    const engineering::BeamSpanRun cut = engineering::FindBeamSpanRun(1, 0, 3);
    EXPECT_EQ(cut.Last, 2);
    // No end support: the clear length is the axis length.
    EXPECT_NEAR(cut.Clear, 10 - 0.2, 1e-6);
    EXPECT_EQ(cut.EndSupportSize, 0);
}

}  // namespace
