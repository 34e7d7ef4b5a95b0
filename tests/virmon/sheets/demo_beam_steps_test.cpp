// The level steps between the demo's neighbour beams at their joints, with
// the joints the start-up takes from the ".BEA" records: the detailed beam
// line of storey 2 (a deep first span with a haunch at its start, a 50 cm
// middle span sloping down 20 cm, a last span staying down with a haunch at
// its end) and the crossing beams at its ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/sheets/beam_steps.h"

namespace virmon {
namespace {

using model::Model;

class DemoBeamSteps : public testing::Test {
protected:
    void SetUp() override {
        model::PreparedMembers = model::PreparedMemberState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(folder));
        // The start-up's order: the result files, the helper copies, the member pass.
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PrepareElementRecords();
    }
    void TearDown() override { rt::CloseAll(); }

    static std::int32_t Start(std::int32_t b) { return model::PreparedMembers.Beams[b].StartNode; }
    static std::int32_t End(std::int32_t b) { return model::PreparedMembers.Beams[b].EndNode; }

    // The spans of storey 2 that carry the 2.7 m wall, in table order.
    static std::vector<std::int32_t> DetailLine() {
        std::vector<std::int32_t> line;
        for (std::int32_t b = 1; b <= Model.BeamTotal; ++b)
            if (Model.BeamTable[b].Number / Model.BeamDivisor == 2 && Model.BeamTable[b].V18 == 10270) line.push_back(b);
        return line;
    }
    // A beam of the same storey off the line that ends at joint j.
    static std::int32_t CrossingEndingAt(std::int32_t j, const std::vector<std::int32_t>& line) {
        for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
            if (Model.BeamTable[b].Number / Model.BeamDivisor != 2 || End(b) != j) continue;
            if (std::find(line.begin(), line.end(), b) == line.end()) return b;
        }
        return 0;
    }

    testing_support::TempFolder folder;
};

TEST_F(DemoBeamSteps, StepsAlongTheDetailedLine) {
    const std::vector<std::int32_t> line = DetailLine();
    ASSERT_GE(line.size(), 3u);
    const std::int32_t s1 = line[0], s2 = line[1], s3 = line[2];
    ASSERT_EQ(End(s1), Start(s2));
    ASSERT_EQ(End(s2), Start(s3));
    const double d1 = Model.BeamTable[s1].Depth, d3 = Model.BeamTable[s3].Depth;
    ASSERT_EQ(Model.BeamTable[s2].Depth, 50);
    // Span 1 to span 2: both tops at the storey level; bottoms -d1 and -50.
    EXPECT_DOUBLE_EQ(BeamTopStep(s1, s2), 0);
    EXPECT_DOUBLE_EQ(BeamBottomStep(s1, s2), std::fabs(d1 - 50));
    // Span 2 ends 20 cm down where span 3 starts 20 cm down: flush tops,
    // bottoms -70 and -20 - d3.
    EXPECT_DOUBLE_EQ(BeamTopStep(s2, s3), 0);
    EXPECT_DOUBLE_EQ(BeamBottomStep(s2, s3), std::fabs(-70 - (-20 - d3)));
    // Taken the other way round the first beam's end level still counts:
    // span 3 then span 2 compares span 3's end level (-20) with span 2's
    // start level (0).
    EXPECT_DOUBLE_EQ(BeamTopStep(s3, s2), 20);
    // A missing neighbour is never flush.
    EXPECT_EQ(BeamTopStep(s1, 0), 50);
    EXPECT_EQ(BeamBottomStep(0, s1), 50);
}

TEST_F(DemoBeamSteps, TheLinesHaunchesCountOnlyAtTheirOwnJoints) {
    const std::vector<std::int32_t> line = DetailLine();
    ASSERT_GE(line.size(), 3u);
    const std::int32_t s1 = line.front(), s3 = line.back();
    ASSERT_GT(Model.BeamTable[s1].V10, 0);  // the start haunch
    ASSERT_EQ(Model.BeamTable[s1].V9, 20);
    // The crossing beam that ends at the line's first joint: the first span
    // starts there (case "start of b1 = end of b2"), so its start haunch
    // lowers its bottom by 20 cm; the crossing beam has no haunch.
    const std::int32_t y = CrossingEndingAt(Start(s1), line);
    ASSERT_GT(y, 0);
    const double d1 = Model.BeamTable[s1].Depth, dy = Model.BeamTable[y].Depth;
    const double yTop = End(s1) == End(y) ? Model.BeamTable[y].EndLevel : Model.BeamTable[y].StartLevel;
    EXPECT_DOUBLE_EQ(BeamBottomStep(s1, y), std::fabs((Model.BeamTable[s1].EndLevel - d1 - 20) - (yTop - dy)));
    // At the line's inner joint the first span's haunch is at its far end
    // and counts for nothing.
    EXPECT_DOUBLE_EQ(BeamBottomStep(s1, line[1]), std::fabs(d1 - Model.BeamTable[line[1]].Depth));
    // The last span ends at the line's last joint with its end haunch; a
    // crossing beam ending there too is the fourth case (both ends at the
    // joint): both beams' end levels and end haunches.
    const std::int32_t z = CrossingEndingAt(End(s3), line);
    ASSERT_GT(z, 0);
    ASSERT_GT(Model.BeamTable[s3].V11, 0);
    const double d3 = Model.BeamTable[s3].Depth, dz = Model.BeamTable[z].Depth;
    const double zHaunch = Model.BeamTable[z].V11 > 0 ? Model.BeamTable[z].V9 : 0;
    EXPECT_DOUBLE_EQ(BeamBottomStep(s3, z), std::fabs((Model.BeamTable[s3].EndLevel - d3 - Model.BeamTable[s3].V9) -
                                                      (Model.BeamTable[z].EndLevel - dz - zHaunch)));
    EXPECT_DOUBLE_EQ(BeamTopStep(s3, z), std::fabs(Model.BeamTable[s3].EndLevel - Model.BeamTable[z].EndLevel));
}

}  // namespace
}  // namespace virmon
