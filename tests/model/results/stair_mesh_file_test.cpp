#include "model/results/stair_mesh_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/rt/file_faults.h"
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

TEST_F(StairMeshFileTest, ShortBlocksAreNamedAndKeepWhatArrived) {
    // Three joints (156 bytes) and two elements of slab 1, group 1 (56 bytes):
    // 12 + 156 + 56 = 224 bytes in all.
    const std::string whole = StairBytes(3, {{1, 1}, {1, 1}});
    std::string negative = whole, huge = whole;
    const std::int32_t minus = -2, big = 0x7fffffff;
    std::memcpy(negative.data() + 4, &minus, 4);
    std::memcpy(huge.data(), &big, 4);
    struct Case {
        std::string bytes;
        std::vector<std::string> tables;
        int joints, meshes;  // table counts after the read
        int firstCorner;     // Corner1 of element 1 (1 when it arrived, 0 when zero)
        int secondCorner;    // Corner1 of element 2, likewise
        int slabGroup;       // group of slab 1
    };
    const Case cases[] = {
        // One byte short: element 2 is cut in its last byte and keeps the 27
        // that arrived (its corner among them); slab 1 takes its group.
        {whole.substr(0, 223), {"MeshMer"}, 3, 2, 1, 1, 1},
        // Joint 3 cut: both blocks are short, both elements stay zero.
        {whole.substr(0, 12 + 156 - 1), {"KoorMer", "MeshMer"}, 3, 2, 0, 0, 0},
        // Header only (8 bytes): both tables sized, every record zero.
        {whole.substr(0, 8), {"KoorMer", "MeshMer"}, 3, 2, 0, 0, 0},
        // A negative element count reads no element; the joints stand.
        {negative, {"MeshMer"}, 3, 0, 0, 0, 0},
        // A joint count above the file's 224 bytes is cut to 224 records.
        {huge, {"KoorMer", "MeshMer"}, 224, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const StairReadOutcome r = ReadStairMeshFile(dir.Write("D.Stair", c.bytes), 4, t);
        SCOPED_TRACE(c.tables.back() + " " + std::to_string(c.bytes.size()));
        EXPECT_EQ(r.Result, StairReadOutcome::Damaged);
        EXPECT_EQ(r.Tables, c.tables);
        EXPECT_EQ(r.Table, c.tables.front());
        EXPECT_EQ(t.StairJointCount, c.joints);
        EXPECT_EQ(t.StairMeshCount, c.meshes);
        EXPECT_EQ(t.KoorMer.size(), static_cast<std::size_t>(c.joints) + 1);
        EXPECT_EQ(t.MeshMer.size(), static_cast<std::size_t>(c.meshes) + 1);
        if (c.meshes > 0) {
            EXPECT_EQ(t.MeshMer[1].Corner(1), c.firstCorner);
        }
        if (c.meshes > 1) {
            EXPECT_EQ(t.MeshMer[2].Corner(1), c.secondCorner);
        }
        EXPECT_EQ(t.SlabStairGroup[1], c.slabGroup);
        EXPECT_EQ(t.MaxStairGroup, c.slabGroup);
    }
}

TEST_F(StairMeshFileTest, ARecordCutShortKeepsTheBytesThatArrived) {
    // Three joints, then element 1 of slab 1 (group 1) and element 2 of
    // slab 2 (group 3): 12 + 156 + 2 * 28 = 224 bytes. Element 2 starts at
    // byte 196; its slab sits at bytes 20-21 and its group at 24-25.
    const std::string whole = StairBytes(3, {{1, 1}, {2, 3}});
    struct Case {
        std::size_t size;
        int slab2Group, maxGroup, slabOfElement2;
    } cases[] = {
        {224, 3, 3, 2},            // whole
        {223, 3, 3, 2},            // the storey's high byte lost: slab and group stand
        {196 + 24, 0, 1, 2},       // the slab arrived, the group did not
        {196 + 21, 0, 1, 2},       // the slab's low byte 2 (its high byte 0 lost)
        {196 + 20, 0, 1, 0},       // nothing of the slab
    };
    for (const Case& c : cases) {
        const StairReadOutcome r = ReadStairMeshFile(dir.Write("C.Stair", whole.substr(0, c.size)), 4, t);
        SCOPED_TRACE(c.size);
        EXPECT_EQ(r.Result, c.size == 224 ? StairReadOutcome::Read : StairReadOutcome::Damaged);
        ASSERT_EQ(t.StairMeshCount, 2);
        EXPECT_EQ(t.MeshMer[2].Get(StairMeshRecord::SlabIndex), c.slabOfElement2);
        EXPECT_EQ(t.MeshMer[2].Corner(1), 1);  // bytes 4-7 always arrived
        EXPECT_EQ(t.SlabStairGroup[1], 1);
        EXPECT_EQ(t.SlabStairGroup[2], c.slab2Group);
        EXPECT_EQ(t.MaxStairGroup, c.maxGroup);
    }
}

// Three joints; element 1 of slab 1 (group 1) and element 2 of slab 2
// (group 2), 12 + 156 + 56 = 224 bytes. A corner above the 3 joints names no
// joint: it is read as 0 and the mesh table is named damaged, once; a corner
// of 3 or a negative one is kept as it stands, and the elements keep their
// slabs and groups.
TEST_F(StairMeshFileTest, ACornerBeyondTheJointsIsReadAsNoJoint) {
    using M = StairMeshRecord;
    const std::size_t second = 12 + 3 * 52 + 28;  // element 2
    const auto corners = [](std::string s, std::size_t at, std::array<std::int32_t, 4> c) {
        return s.replace(at + 4, 16, reinterpret_cast<const char*>(c.data()), 16);
    };
    const std::string plain = StairBytes(3, {{1, 1}, {2, 2}});
    struct Case {
        std::string bytes;
        StairReadOutcome::Kind result;
        std::vector<std::string> tables;
        std::array<std::int32_t, 4> first, second;  // the corners after the read
    };
    const std::string beyond = corners(corners(plain, 12 + 3 * 52, {1, 2, 3, -1}), second, {1, 4, 3, 9});
    const Case cases[] = {
        // Corners 4 and 9 of element 2 go to 0 (its fourth 0: a triangle);
        // corner 3 and element 1's -1 stand.
        {beyond, StairReadOutcome::Damaged, {"MeshMer"}, {1, 2, 3, -1}, {1, 0, 3, 0}},
        // The same cut by its last byte: the mesh block is short as well,
        // and is named once.
        {beyond.substr(0, 223), StairReadOutcome::Damaged, {"MeshMer"}, {1, 2, 3, -1}, {1, 0, 3, 0}},
        // Corners of 0 to 3 and below 0 only: nothing is damaged.
        {corners(plain, second, {3, 2, 1, 0}), StairReadOutcome::Read, {}, {1, 0, 0, 0}, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        const StairReadOutcome r = ReadStairMeshFile(dir.Write("D.Stair", c.bytes), 4, t);
        EXPECT_EQ(r.Result, c.result);
        EXPECT_EQ(r.Tables, c.tables);
        EXPECT_EQ(r.Table, c.tables.empty() ? "" : c.tables.front());
        ASSERT_EQ(t.StairJointCount, 3);
        ASSERT_EQ(t.StairMeshCount, 2);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(t.MeshMer[1].Corner(k), c.first[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(t.MeshMer[2].Corner(k), c.second[static_cast<std::size_t>(k - 1)]) << k;
        }
        EXPECT_EQ(t.MeshMer[2].Get(M::SlabIndex), 2);
        EXPECT_EQ(t.SlabStairGroup[1], 1);
        EXPECT_EQ(t.SlabStairGroup[2], 2);
        EXPECT_EQ(t.MaxStairGroup, 2);
    }
    // No joints: nothing to read for the joint block, and no complaint.
    EXPECT_EQ(ReadStairMeshFile(dir.Write("E.Stair", StairBytes(0, {{1, 3}})), 4, t).Result, StairReadOutcome::Read);
    EXPECT_EQ(t.SlabStairGroup[1], 3);
    // A missing file changes nothing.
    EXPECT_EQ(ReadStairMeshFile(dir.File("none.Stair"), 4, t).Result, StairReadOutcome::Missing);
    EXPECT_EQ(t.SlabStairGroup[1], 3);
}

// A file that is there but cannot be opened: empty tables, no stair group
// and no short block to tell.
TEST_F(StairMeshFileTest, AFileThatCannotBeOpenedLeavesTheTablesEmpty) {
    ASSERT_EQ(ReadStairMeshFile(dir.Write("F.Stair", StairBytes(2, {{1, 2}})), 4, t).Result, StairReadOutcome::Read);
    ASSERT_EQ(t.SlabStairGroup[1], 2);
    rt::FileFaultPlan plan;
    plan.UnreadableFile = dir.File("F.Stair");
    rt::ScopedFileFaults faults(plan);
    const StairReadOutcome r = ReadStairMeshFile(dir.File("F.Stair"), 4, t);
    EXPECT_EQ(r.Result, StairReadOutcome::Unopenable);
    EXPECT_TRUE(r.Tables.empty());
    EXPECT_FALSE(t.Loaded());
    EXPECT_EQ(t.StairJointCount, 0);
    EXPECT_EQ(t.StairMeshCount, 0);
    ASSERT_EQ(t.SlabStairGroup.size(), 5u);
    EXPECT_EQ(t.SlabStairGroup[1], 0);
    EXPECT_EQ(t.MaxStairGroup, 0);
}

}  // namespace
}  // namespace model
