#include "model/results/stair_mesh_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// A stair file of nj joints and the given mesh elements (slab, group).
std::string StairBytes(std::int32_t nj, const std::vector<std::pair<int, int>>& meshes) {
    std::string s(12, '\0');
    const std::int32_t h[3] = {nj, static_cast<std::int32_t>(meshes.size()), 0};
    std::memcpy(s.data(), h, 12);
    s.append(static_cast<std::size_t>(52 * nj), '\0');
    for (const auto& [slab, group] : meshes) {
        StairMeshRecord m;
        m.Set(StairMeshRecord::Corner1, nj > 0 ? 1 : 0);
        m.Set(StairMeshRecord::SlabIndex, slab);
        m.Set(StairMeshRecord::StairGroup, group);
        s.append(reinterpret_cast<const char*>(m.data()), 28);
    }
    return s;
}

class StairMeshFileTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
    StairMeshTables t;
};

TEST_F(StairMeshFileTest, DemoStairReadsWithItsSlabGroup) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--stair-model"}));
    const StairReadOutcome r = ReadStairMeshFile(Paths.ProjectBasePath + ".Stair", Model.FloorCount, t);
    ASSERT_EQ(r.Result, StairReadOutcome::Read) << r.Table;
    EXPECT_EQ(t.StairJointCount, 15);
    EXPECT_EQ(t.StairMeshCount, 8);
    EXPECT_EQ(t.MaxStairGroup, 1);
    EXPECT_EQ(t.SlabStairGroup[1], 1);
    EXPECT_EQ(t.SlabStairGroup[2], 0);
    // The flight's middle joint carries the largest span moment under G.
    EXPECT_GT(t.KoorMer[8].Moment(2, 1), t.KoorMer[2].Moment(2, 1));
    EXPECT_EQ(t.KoorMer[1].Get(StairJointRecord::Flags), 4);
    EXPECT_EQ(t.MeshMer[1].Get(StairMeshRecord::FreeEdgeBits), 2 | 16);
}

TEST_F(StairMeshFileTest, FirstElementOfASlabDecidesAndSlabZeroRaisesTheMaximum) {
    const std::string path = dir.Write("S.Stair", StairBytes(2, {{5, 2}, {5, 3}, {0, 7}, {99, 4}}));
    ASSERT_EQ(ReadStairMeshFile(path, 6, t).Result, StairReadOutcome::Read);
    EXPECT_EQ(t.SlabStairGroup[5], 2);
    EXPECT_EQ(t.MaxStairGroup, 7);
    EXPECT_EQ(t.SlabStairGroup.size(), 7u);  // slab 99 lies outside and is ignored
}

TEST_F(StairMeshFileTest, ShortAndImpossibleFilesNameTheirTableAndLeaveNoMesh) {
    const std::string whole = StairBytes(3, {{1, 1}, {1, 1}});
    struct Case {
        std::string bytes;
        const char* table;
    };
    std::string negative = whole, huge = whole, corner = whole;
    const std::int32_t minus = -2, big = 0x7fffffff, far = 4;
    std::memcpy(negative.data() + 4, &minus, 4);
    std::memcpy(huge.data(), &big, 4);
    std::memcpy(corner.data() + 12 + 3 * 52 + 28 + 4, &far, 4);
    const Case cases[] = {{whole.substr(0, whole.size() - 1), "MeshMer"},
                          {whole.substr(0, 12 + 3 * 52 - 1), "KoorMer"},
                          {whole.substr(0, 8), "KoorMer"},
                          {negative, "MeshMer"},
                          {huge, "KoorMer"},
                          {corner, "MeshMer"}};
    for (const Case& c : cases) {
        t.KoorMer.resize(9);
        const StairReadOutcome r = ReadStairMeshFile(dir.Write("D.Stair", c.bytes), 4, t);
        EXPECT_EQ(r.Result, StairReadOutcome::Damaged) << c.table;
        EXPECT_EQ(r.Table, c.table);
        EXPECT_FALSE(t.Loaded());
        EXPECT_TRUE(t.MeshMer.empty());
        EXPECT_EQ(t.SlabStairGroup[1], 0);
        EXPECT_EQ(t.MaxStairGroup, 0);
    }
    // No joints: nothing to read for the joint block, and no complaint.
    EXPECT_EQ(ReadStairMeshFile(dir.Write("E.Stair", StairBytes(0, {{1, 3}})), 4, t).Result, StairReadOutcome::Read);
    EXPECT_EQ(t.SlabStairGroup[1], 3);
    // A missing file changes nothing.
    EXPECT_EQ(ReadStairMeshFile(dir.File("none.Stair"), 4, t).Result, StairReadOutcome::Missing);
    EXPECT_EQ(t.SlabStairGroup[1], 3);
}

}  // namespace
}  // namespace model
