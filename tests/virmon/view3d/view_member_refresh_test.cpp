// The refresh of the view-only column levels, lower columns, joint codes,
// polygon column levels and infill-wall members from the result records.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_extents.h"

namespace {

using namespace virmon;
using model::Model;
using VM = model::VerticalMemberRecord;

// The fields follow the order of the braces in the tests: {2, 0, 0, 0, 3.2f} has member 2 above,
// nothing below, no partner, no support code and a top of 3.2. Every field defaults to zero, so {}
// writes a record with no links and no level.
struct ColumnRecord {
    std::int16_t above = 0, below = 0, partner = 0, support = 0;
    float top = 0;
};

// The refresh reads and writes global tables, so a test fills the model's rows, writes the
// matching records, calls RefreshViewMemberTables and then reads the View accessors. Row numbers
// and record numbers must agree.
class ViewMemberRefreshTest : public ::testing::Test {
protected:
    // Some tests call this again inside their case loop, so it has to clear every global that an
    // earlier case may have changed.
    void SetUp() override {
        model::ResetProjectModel();
        model::PreparedMembers = model::PreparedMemberState{};
        model::ResultFiles = model::ResultFileState{};
        ViewMembers = ViewMemberTables{};
        NodeFoundations = NodeFoundationState{};
        Model.ColumnDivisor = 1000;
        for (int n = 1; n <= 4; ++n) {
            Model.NodeTable[n].Kind = 1;
            Model.NodeTable[n].V6 = -1.5f;  // base level of the position
        }
        Model.NodeCount = 4;
    }
    // Runs before the fixture's members are destroyed, so the record files are closed while the
    // temporary folder still exists.
    void TearDown() override {
        rt::Files.CloseAll();
    }

    // Column row `row` of storey `storey` at node `node`.
    void AddColumn(int row, int storey, int node) {
        // Matches the ColumnDivisor of 1000 from SetUp: storey 2 at node 1 gives 2001.
        Model.ColumnTable[row].Number = storey * 1000 + node;
        Model.ColumnTable[row].SizeX = Model.ColumnTable[row].SizeY = 40;
        // The maximum keeps the counts right if rows are added out of order. Both counts become
        // equal here, so a test with polygon rows must set them apart afterwards.
        Model.ColumnCount = Model.ColumnTotal = std::max(Model.ColumnTotal, row);
    }

    // Record i + 1 describes column row i + 1. The file stays open because the refresh reads it,
    // so a test that writes twice must close it in between.
    void WriteColumns(const std::vector<ColumnRecord>& records) {
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        for (std::size_t i = 0; i < records.size(); ++i) {
            VM r;
            r.Set(VM::MemberAbove, records[i].above);
            r.Set(VM::MemberBelow, records[i].below);
            r.Set(VM::LinkedMember, records[i].partner);
            r.Set(VM::WallOnBeamFlag, records[i].support);
            r.Set(VM::BaseValue, records[i].top);
            rt::Put(model::ColumnFileNo, static_cast<long>(i + 1), r);
        }
    }

    testing_support::TempFolder dir;
};

TEST_F(ViewMemberRefreshTest, TopLevelIsCopiedOnlyUnderAMemberAndNeverForASteelColumn) {
    struct Case {
        float recordTop;
        std::int16_t above, profile;
        float expected;
    };
    const Case cases[] = {
        {6.0f, 2, 0, 6.0f},  // a column with one above takes its record's top
        {6.0f, 0, 0, 5.0f},  // the top storey keeps the start-up's value
        {0.0f, 2, 0, 5.0f},  // no stored top
        {6.0f, 2, 3, 5.0f},  // a steel column keeps its own levels
    };
    for (const Case& c : cases) {
        // The test framework calls SetUp once per test, not once per case, so the tables are reset
        // by hand here.
        SetUp();
        AddColumn(1, 1, 1);
        AddColumn(2, 2, 1);
        // Differs from the stored top of 6.0, so the result shows which of the two sources was
        // used.
        Model.ColumnTable[1].V22 = 5.0f;
        Model.ColumnTable[1].ProfileNumber = c.profile;
        WriteColumns({{c.above, 0, 0, 0, c.recordTop}, {}});
        RefreshViewMemberTables();
        EXPECT_FLOAT_EQ(ViewColumnTop(1), c.expected) << c.recordTop << " " << c.above << " " << c.profile;
        // Frees the file number and P.COL for the next case, which opens both again.
        rt::Files.CloseAll();
    }
}

TEST_F(ViewMemberRefreshTest, BaseLevelAndLowerColumnComeFromTheRecordBelowOrTheSupport) {
    AddColumn(1, 1, 1);  // stands on the foundation
    AddColumn(2, 2, 1);  // stands on column 1
    AddColumn(3, 2, 2);  // stands on a beam (support code 17)
    AddColumn(4, 2, 3);  // steel: keeps its base
    Model.ColumnTable[4].ProfileNumber = 5;
    Model.ColumnTable[4].V23 = 2.5f;
    // Record 2 names column 1 below, so its base is record 1's top, 3.2. Record 3 has no column
    // below but support code 17, so its base stays at the node's -1.5 and its lower member is
    // stored as -17, the sign keeping support codes apart from column rows.
    WriteColumns({{2, 0, 0, 0, 3.2f}, {0, 1, 0, 0, 6.2f}, {0, 0, 0, 17, 6.0f}, {0, 0, 0, 0, 6.0f}});
    RefreshViewMemberTables();
    EXPECT_FLOAT_EQ(ViewColumnBase(1), -1.5f);  // the position's base level
    EXPECT_FLOAT_EQ(ViewColumnBase(2), 3.2f);   // the top of the column below
    EXPECT_FLOAT_EQ(ViewColumnBase(3), -1.5f);
    EXPECT_FLOAT_EQ(ViewColumnBase(4), 2.5f);
    EXPECT_EQ(ViewColumnBelow(1), 0);
    EXPECT_EQ(ViewColumnBelow(2), 1);
    EXPECT_EQ(ViewColumnBelow(3), -17);
}

TEST_F(ViewMemberRefreshTest, TheModelKeepsItsOwnLevels) {
    AddColumn(1, 1, 1);
    AddColumn(2, 2, 1);
    Model.ColumnTable[1].V22 = 3.0f;
    Model.ColumnTable[2].V23 = 0.0f;
    WriteColumns({{2, 0, 0, 0, 3.4f}, {0, 1, 0, 0, 6.4f}});
    RefreshViewMemberTables();
    EXPECT_FLOAT_EQ(ViewColumnTop(1), 3.4f);
    EXPECT_FLOAT_EQ(ViewColumnBase(2), 3.4f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].V22, 3.0f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[2].V23, 0.0f);
    // Record 2 names column 1 below, yet the prepared members stay at zero: the refreshed link
    // belongs to the view only.
    EXPECT_EQ(model::PreparedMembers.Columns[2].MemberBelow, 0);
}

TEST_F(ViewMemberRefreshTest, OfTwoCircularMembersTheWiderIsDrawnOverAndLendsItsLevels) {
    Model.NodeTable[1].Kind = 2;
    AddColumn(1, 1, 1);
    AddColumn(2, 1, 1);
    Model.ColumnTable[1].SizeX = 60;  // the wider one
    Model.ColumnTable[2].SizeX = 30;
    // The records name each other as partners. Neither has a member above, so the stored tops are
    // not copied and the levels come from V22: row 2 ends at row 1's 3.5 instead of its own 3.0.
    WriteColumns({{0, 0, 2, 0, 3.5f}, {0, 0, 1, 0, 3.0f}});
    Model.ColumnTable[1].V22 = 3.5f;
    Model.ColumnTable[2].V22 = 3.0f;
    RefreshViewMemberTables();
    EXPECT_EQ(ViewColumnJoint(1), 2);
    EXPECT_EQ(ViewColumnJoint(2), 1);
    EXPECT_FLOAT_EQ(ViewColumnTop(2), 3.5f);
    EXPECT_FLOAT_EQ(ViewColumnBase(2), -1.5f);
}

TEST_F(ViewMemberRefreshTest, JointCodeOfAPolygonPositionFollowsThePartnersMaterial) {
    struct Case {
        std::uint8_t material;
        std::uint8_t expected;
    };
    for (const Case c : {Case{0, 1}, Case{3, 2}}) {
        SetUp();
        Model.NodeTable[1].Kind = 3;
        AddColumn(1, 1, 1);
        AddColumn(2, 1, 1);
        // The material is set on row 2, while the joint code checked is that of row 1, which is
        // linked to it.
        Model.ColumnTable[2].MaterialNumber = c.material;
        WriteColumns({{0, 0, 2, 0, 0}, {}});
        RefreshViewMemberTables();
        EXPECT_EQ(ViewColumnJoint(1), c.expected) << int(c.material);
        rt::Files.CloseAll();
    }
}

TEST_F(ViewMemberRefreshTest, PolygonColumnsTakeTheLevelsOfTheirRowOrOfTheirPartner) {
    Model.NodeTable[2].Kind = Model.NodeTable[3].Kind = 3;
    AddColumn(1, 1, 1);  // a rectangle linked to polygon column 1 (row 3)
    AddColumn(2, 1, 4);
    Model.ColumnCount = 2;
    // Rows 3 and 4 lie past ColumnCount but within ColumnTotal; they hold the polygon columns'
    // copies, which carry the same Number as the polygon table's entries.
    Model.ColumnTotal = 4;
    Model.ColumnTable[3].Number = 1002;  // polygon column 1's copy
    Model.ColumnTable[4].Number = 1003;  // polygon column 2's copy
    Model.PolygonColumnTable[1].Number = 1002;
    Model.PolygonColumnTable[2].Number = 1003;
    // A level unlike any expected one: the view must show -1.5 for this column while the model
    // still holds 9.0 afterwards.
    Model.PolygonColumnTable[2].V12 = 9.0f;
    WriteColumns({{5, 0, 3, 0, 3.1f}, {}, {0, 0, 1, 0, 0}, {0, 0, 0, 23, 0}});
    RefreshViewMemberTables();
    EXPECT_EQ(ViewColumnJoint(1), 1);
    EXPECT_FLOAT_EQ(ViewPolygonTop(1), 3.1f);   // from its partner, row 1
    EXPECT_FLOAT_EQ(ViewPolygonBase(1), -1.5f);
    EXPECT_FLOAT_EQ(ViewPolygonBase(2), -1.5f);  // from its own row, 4
    EXPECT_EQ(ViewPolygonBelow(2), -23);
    EXPECT_FLOAT_EQ(Model.PolygonColumnTable[2].V12, 9.0f);
}

TEST_F(ViewMemberRefreshTest, TheFoundationPassStartsFromTheRefreshedBase) {
    AddColumn(1, 1, 1);
    AddColumn(2, 2, 1);
    Model.ColumnTable[2].V23 = 0;  // as loaded, before the records are read
    WriteColumns({{2, 0, 0, 0, 3.3f}, {0, 1, 0, 0, 6.3f}});
    RefreshViewMemberTables();
    // Must follow the refresh: column 2's base is 0 in the model, and only the refreshed view
    // holds 3.3, the top of the column below.
    FindNodeFoundations();
    // Stops the test before index 2 is read from a vector that is too short.
    ASSERT_GE(NodeFoundations.ColumnBaseLevel.size(), 3u);
    EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[2], 3.3f);
}

TEST_F(ViewMemberRefreshTest, WallMembersAreLinkedByKindAndOnlyWhenTheFileIsOpen) {
    Model.BeamTotal = 5;
    rt::Open(model::WallMemberFileNo, dir.File("P.Wmem"), rt::OpenMode::Random, 150);
    struct Rec {
        std::uint8_t kind;
        std::int16_t member;
    };
    // Kind 0 links a wall and kind 1 a beam, and the value stored is the record's number: record 1
    // goes to wall 3, record 2 to beam 2. The last two records name members outside the table, 900
    // and -2, and must be passed over.
    const Rec recs[] = {{0, 3}, {1, 2}, {7, 4}, {1, 900}, {0, -2}};
    for (std::size_t i = 0; i < std::size(recs); ++i) {
        model::WallMemberRecord r;
        r.Set(model::WallMemberRecord::PlacementKind, recs[i].kind);
        r.Set(model::WallMemberRecord::Member, recs[i].member);
        rt::Put(model::WallMemberFileNo, static_cast<long>(i + 1), r);
    }
    // The wall-effect switches are off: no count, nothing linked.
    RefreshViewMemberTables();
    EXPECT_EQ(ViewMembers.WallMemberOfWall[3], 0);

    // The file was already open with five records during the first refresh; this count, zero after
    // SetUp, is what lets them be read.
    model::ResultFiles.WallMemberRecordCount = static_cast<std::int32_t>(std::size(recs));
    RefreshViewMemberTables();
    EXPECT_EQ(ViewMembers.WallMemberOfWall[3], 1);
    EXPECT_EQ(ViewMembers.WallMemberOfBeam[2], 2);
    EXPECT_EQ(ViewMembers.WallMemberOfWall[4], 0);  // kind 7 is neither
    EXPECT_EQ(ViewMembers.WallMemberOfBeam[4], 0);
    // BeamTotal is 5 and the tables are indexed from 1, which makes six entries.
    EXPECT_EQ(ViewMembers.WallMemberOfBeam.size(), 6u);  // beam 900 is past the table
}

}  // namespace
