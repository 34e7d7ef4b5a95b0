#include "virmon/design/slab_groups.h"

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "slab_extras_fixture.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

using SlabGroupsTest = SlabGridTest;

TEST_F(SlabGroupsTest, GroupCasesByKindAndFlagDigit) {
    struct Case {
        int kind1, kind2;
        int code1, code2;
        int expected;
    };
    const Case cases[] = {
        {3, 3, 12, 0, 2},   // last digit 2: the flag bit
        {3, 3, 11, 0, 1},   // last digit 1: a plain kind 3
        {3, 3, 17, 16, 2},  // 7 and 6 carry the bit as well
        {3, 3, 14, 15, 1},  // 4 and 5 do not
        {1, 1, 12, 12, 0},  // the digit counts on kind 3 only
        {1, 3, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        AddSlab(1, 1, 1, 1, c.kind1);
        AddSlab(2, 1, 2, 1, c.kind2);
        model::Model.FloorTable[1].V27 = c.code1;
        model::Model.FloorTable[2].V27 = c.code2;
        EXPECT_EQ(GroupCaseOf({1, 2}), c.expected) << c.kind1 << ' ' << c.code1 << ' ' << c.code2;
    }
}

TEST_F(SlabGroupsTest, JoinedSlabsShareNumberAndCase) {
    // 1 kind 1 alone and supported all round; 2 (kind 3, flag digit) and 3
    // (kind 3) joined; 4 kind 0 joined to 5 kind 1; 6 kind 3 on storey 2
    // linked to 3 across an open edge.
    AddSlab(1, 1, 1, 1, 1);
    AddSlab(2, 1, 2, 1, 3);
    AddSlab(3, 1, 3, 1, 3);
    AddSlab(4, 1, 4, 1, 0);
    AddSlab(5, 1, 5, 1, 1);
    AddSlab(6, 2, 3, 2, 3);
    model::Model.FloorTable[2].V27 = 12;
    model::Model.FloorTable[3].V27 = 11;
    for (int i = 1; i <= 6; ++i) SupportAll(i);
    Join(2, EdgeX2, 3, EdgeX1);
    Join(4, EdgeX2, 5, EdgeX1);
    Join(3, EdgeY2, 6, EdgeY1);
    GroupLinkedSlabs();
    const auto& t = SlabLinks.Slabs;
    EXPECT_EQ(t[1].GroupNumber, 1);
    EXPECT_EQ(t[1].GroupCase, 0);
    EXPECT_EQ(t[2].GroupNumber, 2);
    EXPECT_EQ(t[3].GroupNumber, 2);
    EXPECT_EQ(t[2].GroupCase, 2);
    EXPECT_EQ(t[3].GroupCase, 2);
    // The kind-0 slab is reached from its kind-1 neighbour and takes the case.
    EXPECT_EQ(t[4].GroupNumber, 3);
    EXPECT_EQ(t[5].GroupNumber, 3);
    EXPECT_EQ(t[4].GroupCase, 0);
    // Another storey is never joined; slab 6 starts its own group there.
    EXPECT_EQ(t[6].GroupNumber, 4);
    EXPECT_EQ(t[6].GroupCase, 1);
    EXPECT_EQ(SlabLinks.GroupCount, 4);

    // The edge case of the slab design: group case + 1 with an open edge,
    // else by the kind.
    EXPECT_EQ(SlabEdgeCase(2), 3);
    EXPECT_EQ(SlabEdgeCase(1), 1);
    EXPECT_EQ(SlabEdgeCase(4), 1);

    // A second call only recomputes the cases of the existing groups.
    model::Model.FloorTable[2].V27 = 11;
    GroupLinkedSlabs();
    EXPECT_EQ(SlabLinks.GroupCount, 4);
    EXPECT_EQ(t[2].GroupCase, 1);
    EXPECT_EQ(t[3].GroupCase, 1);
}

TEST_F(SlabGroupsTest, LongChainIsAbandonedAtItsHundredthSlab) {
    // 120 kind-3 slabs in a row, each joined to the next.
    for (int i = 1; i <= 120; ++i) {
        AddSlab(i, 1, i, 1, 3);
        SupportAll(i);
    }
    for (int i = 1; i < 120; ++i) Join(i, EdgeX2, i + 1, EdgeX1);
    GroupLinkedSlabs();
    const auto& t = SlabLinks.Slabs;
    // Slab 1's walk numbers 1..99 and stops; slab 100 starts group 2, whose
    // walk (100, 99, 101, 98, 102, ...) takes 80..120 and then 79 down to 22
    // before it stops in turn. Neither group gets a case.
    EXPECT_EQ(SlabLinks.GroupCount, 2);
    EXPECT_EQ(t[21].GroupNumber, 1);
    EXPECT_EQ(t[22].GroupNumber, 2);
    EXPECT_EQ(t[120].GroupNumber, 2);
    for (int i = 1; i <= 120; ++i) EXPECT_EQ(t[i].GroupCase, 0) << i;
}

TEST_F(SlabGroupsTest, LinksComeFromTheSlabResultsAndDeflectionsOfLoweredSlabsAreCleared) {
    using F = model::SlabResultRecord;
    testing_support::TempFolder dir;
    // Kind-1 slab 1 joined to the kind-0 slabs 2 (20 cm below its storey)
    // and 3 (21 cm below); slab 4 kind 0 outside any group, 30 cm below.
    AddSlab(1, 1, 2, 1, 1);
    AddSlab(2, 1, 1, 1, 0);
    AddSlab(3, 1, 3, 1, 0);
    AddSlab(4, 1, 5, 1, 0);
    model::Model.FloorTable[2].V6 = -20;
    model::Model.FloorTable[3].V6 = -21;
    model::Model.FloorTable[4].V6 = -30;
    rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, 200);
    F r[5];
    for (int i = 1; i <= 4; ++i) {
        for (int k = 1; k <= 4; ++k) r[i].Set(F::EdgeSupportMember(k), 7);
        r[i].Set(F::Deflection, 0.5f);
    }
    r[1].Set(F::EdgeNeighbourSlab(1), std::int16_t{2});
    r[1].Set(F::EdgeSupportMember(1), 0);
    r[1].Set(F::EdgeNeighbourSlab(2), std::int16_t{3});
    r[1].Set(F::EdgeSupportMember(2), 0);
    // A damaged link beyond the slab table is no neighbour.
    r[4].Set(F::EdgeNeighbourSlab(3), std::int16_t{9999});
    r[4].Set(F::EdgeSupportMember(3), 0);
    for (int i = 1; i <= 4; ++i) rt::Put(model::SlabResultFileNo, i, r[i]);

    BuildSlabGroups();
    EXPECT_EQ(SlabLinks.Slabs[1].Neighbour[EdgeX1], 2);
    EXPECT_EQ(SlabLinks.Slabs[4].Neighbour[EdgeY1], 0);
    EXPECT_EQ(SlabLinks.Slabs[2].GroupNumber, 1);
    EXPECT_EQ(SlabLinks.Slabs[3].GroupNumber, 1);
    EXPECT_EQ(SlabLinks.Slabs[4].GroupNumber, 0);

    ClearGroupDeflections();
    F back;
    const float expected[5] = {0, 0.5f, 0.5f, 0.0f, 0.5f};
    for (int i = 1; i <= 4; ++i) {
        rt::Get(model::SlabResultFileNo, i, back);
        EXPECT_EQ(back.Get(F::Deflection), expected[i]) << i;
    }
    rt::Files.CloseAll();
}

TEST_F(SlabGroupsTest, StairMeshGroupsAreKeptAndOnlyTheirCasesWorked) {
    // The ".Stair" file put slabs 2 and 3 in stair group 1 and slab 4 in
    // group 2; slab 1 (kind 1) has no mesh. Cases: group 1 = {2 kind 3 code
    // 12, 3 kind 3 code 11}: digit 2 carries the flag bit -> 2; group 2 =
    // {4 kind 3 code 11} -> 1. Slab 1 stays out of every group (a walk would
    // give each of the four its own group, count 4).
    AddSlab(1, 1, 1, 1, 1);
    AddSlab(2, 1, 2, 1, 3);
    AddSlab(3, 1, 3, 1, 3);
    AddSlab(4, 2, 1, 1, 3);
    model::Model.FloorTable[2].V27 = 12;
    model::Model.FloorTable[3].V27 = 11;
    model::Model.FloorTable[4].V27 = 11;
    model::StairMesh = model::StairMeshTables{};
    model::StairMesh.SlabStairGroup = {0, 0, 1, 1, 2};
    model::StairMesh.MaxStairGroup = 2;
    TakeStairMeshGroups();
    BuildSlabGroups();
    struct Row {
        int slab, group, groupCase;
    };
    const Row rows[] = {{1, 0, 0}, {2, 1, 2}, {3, 1, 2}, {4, 2, 1}};
    for (const Row& r : rows) {
        EXPECT_EQ(SlabLinks.Slabs[r.slab].GroupNumber, r.group) << r.slab;
        EXPECT_EQ(SlabLinks.Slabs[r.slab].GroupCase, r.groupCase) << r.slab;
    }
    EXPECT_EQ(SlabLinks.GroupCount, 2);
    model::StairMesh = model::StairMeshTables{};
}

}  // namespace
}  // namespace virmon::test
