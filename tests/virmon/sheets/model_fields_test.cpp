// The sheet fields read each value from its one home: what the start-up's
// member record preparation derives, the slab result copies and the
// slab-system catalogues.
#include "model/geometry/model_fields.h"

#include <gtest/gtest.h>

#include "model/record_pass_fixture.h"
#include "virmon/sheets/footing_outline.h"

using namespace model;
using model::test::RecordPassTest;

namespace virmon::test {
namespace {

using namespace sheetfields;

// Adds the two global states these tests read to the base fixture's reset, so values left by one
// test cannot reach the next.
class ModelFieldsTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        Supplement = ModelSupplement{};
        LoadUse = LoadUseState{};
    }
};

TEST_F(ModelFieldsTest, BeamJointsAreTheRecordsNodesTheStartUpCopied) {
    Model.StoreyCount = 1;
    XAxis(1, 0);
    XAxis(2, 5);
    PlanBeam(1, 101, 2001, 1001, 1002);
    OpenFiles();
    BeamRecord r;
    r.Set(BeamRecord::StartNode, 10);
    // The test defines no nodes 10 and 20, so these numbers can reach the joints only through the
    // record, not from the beam's axes.
    r.Set(BeamRecord::EndNode, 20);
    Put(1, r);

    PrepareElementRecords();

    EXPECT_EQ(StartJoint(1), 10);
    EXPECT_EQ(EndJoint(1), 20);
}

// Nodes 1 (0, 0) and 2 (0.5, 0) with storey-1 columns 1 and 2; a 2 x 2 m
// footing under column 1, its top at -0.5 m.
TEST_F(ModelFieldsTest, AFootingTakesTheFoundationBeamColumnsTheStartUpMarked) {
    Model.StoreyCount = 1;
    XAxis(1, 0);
    XAxis(2, 0.5f);
    YAxis(1, 0);
    for (int k = 1; k <= 2; ++k) {
        Node(k, 1000 + k, 2001);
        StoreyOneColumn(k, k, 40, 40);
    }
    SingleFootingEntry& f = Model.SingleFootingTable[1];
    // 101 is storey 1, node 1. The underside at -1 m plus 50 cm of height puts the top at -0.5 m.
    f.V1 = 101;
    f.V2 = f.V3 = 200;
    f.V6 = 50;
    f.V7 = -1;
    OpenFiles();

    // Column 2 stands 0.5 m from column 1, inside the footing's 1 m reach in both passes, so the
    // link alone decides whether it is taken. The unlinked pass runs first, so its zeros for
    // column 2 cannot hide values left by the linked one.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        FoundationRecord beam;
        beam.Set(FoundationRecord::FoundationKind, 1);
        beam.Set(FoundationRecord::ColumnA, linked ? 2 : 0);
        Put(1, beam);
        ResultFiles.FoundationRecordCount = 1;
        Supplement = ModelSupplement{};

        // Must follow the Put and come before the outline: it turns the beam record's ColumnA into
        // the link that BuildFootingOutline then reads.
        PrepareElementRecords();
        EXPECT_EQ(FoundationLink(2), linked ? 1 : 0);
        EXPECT_EQ(FirstStoreyMark(2), -1);
        EXPECT_FLOAT_EQ(ColumnBaseLevel(2), 0);  // the node's base level

        const FootingOutline o = BuildFootingOutline(1);
        EXPECT_EQ(o.Column, 1);
        EXPECT_FLOAT_EQ(Model.ColumnTable[1].V23, -0.5f);
        EXPECT_FLOAT_EQ(Model.ColumnTable[2].V23, linked ? -0.5f : 0.0f);
        EXPECT_FLOAT_EQ(NodeFootingTop(2), linked ? -0.5f : 0.0f);
    }
}

TEST_F(ModelFieldsTest, FloorEdgesComeFromTheSlabResultRecords) {
    // The record length of 200 belongs to the file layout, and record 1 holds floor 1.
    rt::Open(SlabResultFileNo, Paths.ProjectBasePath + ".FLO", rt::OpenMode::Random, 200);
    SlabResultRecord r;
    for (int k = 1; k <= 4; ++k) {
        // Members get 11 to 14 and neighbours 21 to 24, so a swapped field or a wrong edge order
        // shows up as a wrong number.
        r.Set(SlabResultRecord::EdgeSupportMember(k), 10 + k);
        r.Set(SlabResultRecord::EdgeNeighbourSlab(k), static_cast<int16_t>(20 + k));
    }
    rt::Put(SlabResultFileNo, 1, r);
    Model.FloorCount = 1;

    ReadStrongColumnAndFloorValues();

    // Sides 4-1, 2-3, 1-2, 3-4 are the record's edges X1, X2, Y1, Y2.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(EdgeBeam(1, k), 10 + k) << k;
        EXPECT_EQ(SideCode(1, k), 20 + k) << k;
    }
}

TEST_F(ModelFieldsTest, RoundFormersAreThoseOfTheVoidFormerLibraries) {
    LoadUse.SlabSystemLibraries[4].Kind = 2;
    LoadUse.SlabSystemLibraries[5].Kind = 2;
    // Both libraries have Kind 2, so Field10 makes the difference: entry 4 keeps the 0 from SetUp
    // and is not round.
    LoadUse.SlabSystemLibraries[5].Field10 = 1;
    EXPECT_FALSE(FormerRound(4));
    EXPECT_TRUE(FormerRound(5));
    // Numbers outside the catalogue must answer false instead of being used as an index.
    for (const int outside : {-1, 0, 21}) EXPECT_FALSE(FormerRound(outside)) << outside;
}

}  // namespace
}  // namespace virmon::test
