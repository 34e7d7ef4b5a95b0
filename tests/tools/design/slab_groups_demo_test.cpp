// The slab groups the start-up forms on the demo's slabs of kinds 1 and 3
// that meet across unsupported edges, and the deflections the slab run
// clears in them.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/stair_mesh_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_groups.h"
#include "virmon/design/slab_links.h"

namespace virmon::test {
namespace {

class SlabGroupsDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabGroups = true;
        return s;
    }
};

TEST_F(SlabGroupsDemo, StartupGroupsTheSlabsJoinedAcrossOpenEdges) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Storey 1 of the 3 x 2 grid: slabs 1..3 in the front row, 4..6 behind.
    struct Row {
        int slab, group, groupCase, edgeCase;
    };
    const Row rows[] = {
        {1, 1, 2, 3},  // kind 1, open X2 and Y2 edges
        {2, 1, 2, 3},  // kind 3 with the flag digit: case 2 for the whole group
        {3, 0, 0, 0},
        {4, 1, 2, 3},  // ordinary slab joined through slab 1
        {5, 0, 0, 0},
        {6, 2, 1, 3},  // kind 3 supported all round: its own group, edge case by its kind
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SlabLinks.Slabs[r.slab].GroupNumber, r.group) << r.slab;
        EXPECT_EQ(SlabLinks.Slabs[r.slab].GroupCase, r.groupCase) << r.slab;
        EXPECT_EQ(SlabEdgeCase(r.slab), r.edgeCase) << r.slab;
    }
    for (int s = 7; s <= model::Model.FloorCount; ++s) EXPECT_EQ(SlabLinks.Slabs[s].GroupNumber, 0) << s;
    EXPECT_EQ(SlabLinks.GroupCount, 2);
}

TEST_F(SlabGroupsDemo, SlabRunClearsTheDeflectionOfTheLoweredGroupedSlab) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignRuns.RedesignMask = 1;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    using F = model::SlabResultRecord;
    F r;
    rt::Get(model::SlabResultFileNo, 4, r);
    EXPECT_EQ(r.Get(F::Deflection), 0.0f);
    // The ungrouped slab beside it keeps its computed deflection.
    rt::Get(model::SlabResultFileNo, 5, r);
    EXPECT_GT(r.Get(F::Deflection), 0.0f);
}

// The same slabs with the first bay's slab meshed apart (".Stair", stair
// group 1): the start-up takes the mesh's groups and walks no links.
class SlabGroupsWithStairMeshDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabGroups = true;
        s.stairModel = true;
        return s;
    }
};

TEST_F(SlabGroupsWithStairMeshDemo, StartupTakesTheMeshGroupsAndWalksNoLinks) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(model::StairMesh.Loaded());
    struct Row {
        int slab, group, groupCase, edgeCase;
    };
    const Row rows[] = {
        {1, 1, 0, 1},  // the meshed kind-1 slab: case 0 of its own kind, + 1 for its open edges
        {2, 0, 0, 3},  // kind 3 outside the mesh: no group, edge case by its kind
        {4, 0, 0, 0},  // the ordinary slab is no longer joined
        {6, 0, 0, 3},  // kind 3: no group of its own
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SlabLinks.Slabs[r.slab].GroupNumber, r.group) << r.slab;
        EXPECT_EQ(SlabLinks.Slabs[r.slab].GroupCase, r.groupCase) << r.slab;
        EXPECT_EQ(SlabEdgeCase(r.slab), r.edgeCase) << r.slab;
    }
    EXPECT_EQ(SlabLinks.GroupCount, 1);
}

}  // namespace
}  // namespace virmon::test
