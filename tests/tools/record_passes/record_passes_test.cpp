// The start-up record passes over a generated project: what they write into
// the result records, and nothing more.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "model/settings/helper_copies.h"
#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/passes/seismic_pass.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"

using namespace model;

namespace virmon {
namespace {

template <class R>
std::vector<R> ReadAll(int file, long count) {
    std::vector<R> out(static_cast<std::size_t>(count) + 1);
    for (long k = 1; k <= count; ++k) rt::Get(file, k, out[static_cast<std::size_t>(k)]);
    return out;
}

template <class R>
std::string Differences(const R& a, const R& b) {
    std::string s;
    for (std::size_t i = 0; i < R::size(); ++i)
        if (a.data()[i] != b.data()[i]) s += std::to_string(i) + " ";
    return s;
}

class RecordPassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        const demo::DemoResult r = demo::WriteDemoProject(dir.File("data"), spec);
        ASSERT_TRUE(r.ok) << r.message;
        if (Model.BeamTotal == 0) Model.BeamTotal = Model.BeamCount;
        if (Model.ColumnTotal == 0) Model.ColumnTotal = Model.ColumnCount;
        Options = OptionsState{};
        Options.Pi = 4 * std::atan(1.0);
        Options.Value[24][4] = 1;
        common::Materials = common::MaterialState{};
        RefreshHelperCopies();
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = r.basePath;
        ResultFiles = ResultFileState{};
        ResultFileContext context{r.basePath, 0, 0};
        ASSERT_EQ(OpenResultFileSet(context), ResultLengthStatus::Ok);
        ReadSeismicResults();
    }
    void TearDown() override {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }

    demo::BuildingSpec spec{3, 2, 2, 5.0, 4.0, 3.0};
    testing_support::TempFolder dir;
};

TEST_F(RecordPassesTest, BlockNumbersAreTheOnlyBytesTheBlockPassWrites) {
    const auto beams = ReadAll<BeamRecord>(BeamFileNo, Model.BeamTotal);
    const auto columns = ReadAll<VerticalMemberRecord>(ColumnFileNo, Model.ColumnTotal);
    ASSERT_EQ(SeismicResults.DiaphragmCount, 3);

    DiaphragmBlockPass();

    // The rows are linked storey to storey: one block.
    EXPECT_EQ(DiaphragmBlocks.BlockCount, 1);
    for (long b = 1; b <= Model.BeamTotal; ++b) {
        BeamRecord r;
        rt::Get(BeamFileNo, b, r);
        EXPECT_EQ(r.Get(BeamRecord::BlockNumber), 1) << b;
        EXPECT_EQ(Differences(r, beams[static_cast<std::size_t>(b)]), "791 ") << b;
    }
    for (long c = 1; c <= Model.ColumnTotal; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        EXPECT_EQ(r.Get(VerticalMemberRecord::BlockNumber), 1) << c;
        EXPECT_EQ(Differences(r, columns[static_cast<std::size_t>(c)]), "716 ") << c;
    }
}

TEST_F(RecordPassesTest, PreparationLeavesTheMemberRecordsAsTheyWere) {
    DiaphragmBlockPass();
    const auto beams = ReadAll<BeamRecord>(BeamFileNo, Model.BeamTotal);
    const auto columns = ReadAll<VerticalMemberRecord>(ColumnFileNo, Model.ColumnTotal);

    PrepareElementRecords();

    for (long b = 1; b <= Model.BeamTotal; ++b)
        EXPECT_EQ(Differences(ReadAll<BeamRecord>(BeamFileNo, b)[static_cast<std::size_t>(b)],
                              beams[static_cast<std::size_t>(b)]),
                  "")
            << b;
    for (long c = 1; c <= Model.ColumnTotal; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        EXPECT_EQ(r.Get(VerticalMemberRecord::ReachesWallHeight), 0);
        EXPECT_EQ(Differences(r, columns[static_cast<std::size_t>(c)]), "") << c;
    }
    // Joints: every storey has its own corner joint, met by two beams and the
    // column under them (at its top joint); the joints below are not counted twice.
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(BuildingClass.JointCount[(s - 1) * 9 + 1], 2 + 1) << s;
    EXPECT_EQ(PreparedMembers.Columns[1].LowestOfNode, -1);
    EXPECT_EQ(PreparedMembers.Columns[Model.ColumnTotal].LowestOfNode, 0);
}

// The demo's nodes stand on a 2 x 2 bay grid of 5 m by 4 m from (0, 0): the
// beam ends and the member points of every storey span (0, 0) to (10, 8);
// storey 0 holds no member and keeps its start values.
TEST_F(RecordPassesTest, StoreyExtentsSpanTheGrid) {
    DiaphragmBlockPass();
    PrepareElementRecords();

    for (int s = 1; s <= 3; ++s) {
        const StoreyBox& b = BuildingClass.StoreyExtents[s];
        EXPECT_NEAR(b.MinX, 0, 1e-5) << s;
        EXPECT_NEAR(b.MinY, 0, 1e-5) << s;
        EXPECT_NEAR(b.MaxX, 10, 1e-5) << s;
        EXPECT_NEAR(b.MaxY, 8, 1e-5) << s;
    }
    EXPECT_FLOAT_EQ(BuildingClass.StoreyExtents[0].MinX, 10000);
    EXPECT_FLOAT_EQ(BuildingClass.StoreyExtents[0].MaxY, -10000);
}

TEST_F(RecordPassesTest, ComputedOutlinesMeetTheColumnFacesAsTheStoredOnes) {
    PrepareElementRecords();
    std::vector<BeamDerived> stored(PreparedMembers.Beams.begin(), PreparedMembers.Beams.begin() + Model.BeamTotal);
    // Without stored outlines the faces are cut at the column outlines.
    for (long b = 1; b <= Model.BeamTotal; ++b) {
        BeamRecord r;
        rt::Get(BeamFileNo, b, r);
        r.Set(BeamRecord::OutlineStoredX1, 0.0f);
        r.Set(BeamRecord::OutlineStoredX2, 0.0f);
        r.Set(BeamRecord::OutlineStoredX3, 0.0f);
        r.Set(BeamRecord::OutlineStoredX4, 0.0f);
        rt::Put(BeamFileNo, b, r);
    }

    PrepareElementRecords();

    for (long b = 1; b <= Model.BeamTotal; ++b) {
        BeamDerived s = stored[static_cast<std::size_t>(b - 1)];
        const BeamDerived& c = PreparedMembers.Beams[b];
        SCOPED_TRACE(b);
        // A wall panel whose ends the start-up marks (the panels of the walls
        // reaching the wall height with a panel above) has the computed end
        // of a marked end set 1 cm in along its axis, which the stored
        // outline does not know of: the start end's points 1, 2 and 7 move by
        // +0.01 u, the far end's 3, 4 and 6 by -0.01 u.
        const int marks = Model.BeamTable[b].V30;
        if (BeamOutlineStyle.InsetMarkedDirectionEnds && (marks & 3) != 0) {
            const double dx = c.OutlineX[4] - c.OutlineX[1], dy = c.OutlineY[4] - c.OutlineY[1];
            const double len = std::hypot(dx, dy);
            const float ux = static_cast<float>(len > 0 ? 0.01 * dx / len : 0), uy = static_cast<float>(len > 0 ? 0.01 * dy / len : 0);
            for (const int i : {1, 2, 7})
                if (marks & 1) s.OutlineX[i] += ux, s.OutlineY[i] += uy;
            for (const int i : {3, 4, 6})
                if (marks & 2) s.OutlineX[i] -= ux, s.OutlineY[i] -= uy;
        }
        // The same two face lines, each cut at the same two points (the
        // faces may be named the other way round).
        const auto same = [](float ax, float ay, float bx, float by) {
            return std::fabs(ax - bx) < 1e-4 && std::fabs(ay - by) < 1e-4;
        };
        const bool direct = same(s.OutlineX[2], s.OutlineY[2], c.OutlineX[2], c.OutlineY[2]) &&
                            same(s.OutlineX[3], s.OutlineY[3], c.OutlineX[3], c.OutlineY[3]) &&
                            same(s.OutlineX[7], s.OutlineY[7], c.OutlineX[7], c.OutlineY[7]) &&
                            same(s.OutlineX[6], s.OutlineY[6], c.OutlineX[6], c.OutlineY[6]);
        const bool swapped = same(s.OutlineX[2], s.OutlineY[2], c.OutlineX[7], c.OutlineY[7]) &&
                             same(s.OutlineX[3], s.OutlineY[3], c.OutlineX[6], c.OutlineY[6]) &&
                             same(s.OutlineX[7], s.OutlineY[7], c.OutlineX[2], c.OutlineY[2]) &&
                             same(s.OutlineX[6], s.OutlineY[6], c.OutlineX[3], c.OutlineY[3]);
        EXPECT_TRUE(direct || swapped) << c.OutlineX[2] << "," << c.OutlineY[2] << " " << s.OutlineX[2] << ","
                                       << s.OutlineY[2];
        for (const int i : {1, 4}) {
            EXPECT_NEAR(c.OutlineX[i], s.OutlineX[i], 1e-5);
            EXPECT_NEAR(c.OutlineY[i], s.OutlineY[i], 1e-5);
        }
    }
}

}  // namespace
}  // namespace virmon
