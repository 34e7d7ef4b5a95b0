#include "model/results/existing_rebar_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/rt/file_faults.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/med_file_bytes.h"

namespace model {
namespace {

using Values = test::MedValues;

// Four beams (entries 5..7 one beam of three segments), three columns and two
// wall panels after them.
class ExistingRebarTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ResetProjectModel();
        ResultFiles = ResultFileState{};
        WorkBuffers = RecordWorkBuffers{};
        ExistingRebar = ExistingRebarState{};
        Model.BeamCount = Model.BeamTotal = 8;
        const int numbers[] = {0, 101, 102, 103, 104, 105, 105, 105, 106};
        for (int i = 1; i <= 8; ++i) Model.BeamTable[i].Number = numbers[i];
        Model.ColumnCount = Model.ColumnTotal = 3;
        ResultFiles.PanelRecordCount = 2;
    }
    void TearDown() override { rt::Files.CloseAll(); }

    void Open(const std::vector<Values>& records, std::string tail = {}) {
        bytes_ = test::MedFileBytes(records) + tail;
        dir.Write("P.MED", bytes_);
        rt::Open(ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
        LinkExistingRebarFile();
    }
    std::string FileBytes() {
        rt::Files.Flush(ExistingRebarFileNo);
        return testing_support::ReadFile(dir.File("P.MED"));
    }
    static MedRecord Record(int r) {
        MedRecord m;
        rt::Get(ExistingRebarFileNo, r, m);
        return m;
    }

    testing_support::TempFolder dir;
    std::string bytes_;
};

const BeamRebarRecord& Beam(int t = 0) { return WorkBuffers.BeamRebar[t]; }
const VerticalRebarRecord& Vertical(int t = 0) { return WorkBuffers.Rebar[t]; }

// Opening links every member to its records and removes the records of the
// members the tables do not hold: beam 99 from its first record on (its part
// 1 before it stays) and wall 7; the file is written again whole, all else
// byte for byte, the part of a record at its end included. (This test once
// pinned a file never written back.)
TEST_F(ExistingRebarTest, OpeningLinksMembersAndBlanksTheRecordsOfMissingMembers) {
    Open({
        {1, 0, 12, 2, 14, 3, 0, 0, 210},   // beam 1 part 0
        {1, 1, 0, 0, 0, 0, 0, 0, 15},
        {1, 2, 0, 0, 0, 0, 1500, 0, 0},
        {99, 1, 0, 0, 0, 0, 0, 0, 0},      // orphan beam part 1 before its part 0
        {99, 0, 0, 0, 0, 0, 0, 0, 0},      // beam 99: not in the table
        {10002, 0, 16, 4, 0, 0, 0, 8, 10},  // column 2
        {10002, 0, 18, 4, 0, 0, 0, 8, 10},  // column 2 again: the later one counts
        {20001, 0, 8, 20, 10, 0, 0, 0, 0},  // wall 1 = vertical entry 4
        {20007, 0, 8, 20, 10, 0, 0, 0, 0},  // wall 7: orphan
        {10005, 0, 1, 1, 1, 1, 1, 1, 1},    // vertical 5 = wall 2 through kind 1
        {5, 0, 10, 2, 0, 0, 0, 0, 0},       // beam entry 5, the first of three segments
    }, std::string(7, '\x55'));             // a part of a record at the end
    EXPECT_EQ(ExistingRebar.RecordCount, 11);
    std::string blanked = bytes_;
    for (int r : {5, 9}) blanked[static_cast<std::size_t>(r - 1) * 18] = blanked[static_cast<std::size_t>(r - 1) * 18 + 1] = '\0';
    EXPECT_EQ(FileBytes(), blanked);
    EXPECT_EQ(Record(4).Get(MedRecord::MemberKey), 99);
    EXPECT_EQ(Record(5).Get(MedRecord::MemberKey), 0);
    EXPECT_EQ(Record(9).Get(MedRecord::MemberKey), 0);
    EXPECT_FALSE(rt::FileExists(dir.File("P.MED") + ".new"));
    EXPECT_EQ(ExistingRebar.BeamLink[1], 1);
    EXPECT_EQ(ExistingRebar.BeamLink[2], 0);
    EXPECT_EQ(ExistingRebar.VerticalLink[2], 7);
    EXPECT_EQ(ExistingRebar.VerticalLink[4], 8);
    EXPECT_EQ(ExistingRebar.VerticalLink[5], 10);
    // Segments 6 and 7 of beam 105 read the records of segment 5; beam 106 does not.
    EXPECT_EQ(ExistingRebar.BeamLink[5], 11);
    EXPECT_EQ(ExistingRebar.BeamLink[6], 11);
    EXPECT_EQ(ExistingRebar.BeamLink[7], 11);
    EXPECT_EQ(ExistingRebar.BeamLink[8], 0);
    EXPECT_EQ(ResultFiles.ExistingRebarMode, 1);
}

// When the file cannot be written again (the rename of the new file over it
// fails) it stays as it was and open on its number; the records of the
// missing member are still never linked.
TEST_F(ExistingRebarTest, AFailedRewriteLeavesTheFileWhole) {
    rt::FileFaultPlan plan;
    plan.RenameFails = true;
    rt::ScopedFileFaults faults(plan);
    Open({
        {1, 0, 12, 2, 14, 3, 0, 0, 210},
        {99, 0, 0, 0, 0, 0, 0, 0, 0},
        {10002, 0, 16, 4, 0, 0, 0, 8, 10},
    });
    EXPECT_EQ(FileBytes(), bytes_);
    EXPECT_TRUE(rt::Files.IsOpen(ExistingRebarFileNo));
    EXPECT_EQ(ExistingRebar.BeamLink[1], 1);
    EXPECT_EQ(ExistingRebar.VerticalLink[2], 3);
    EXPECT_EQ(ExistingRebar.FirstRecordOfKey[99], 0);
    EXPECT_FALSE(rt::FileExists(dir.File("P.MED") + ".new"));
}

TEST_F(ExistingRebarTest, BeamPartsFillTheBuffersAndAMissingPartTwoKeepsTheDesign) {
    Open({
        {1, 0, 12, 2, 14, 3, 16, 1, 210},
        {1, 1, 20, 4, 10, 2, 12, 1, 15},
        {1, 2, 8, 2, 10, 3, 1512, 0, 25},
        {2, 0, 12, 2, 14, 3, 0, 0, 8},
        {2, 1, 0, 0, 0, 0, 0, 0, 20},
    });
    WorkBuffers.BeamRebar[0].Set(BeamRebarRecord::SecondBentUpCount, 2);
    WorkBuffers.BeamRebar[0].Set(BeamRebarRecord::WebBarCount, 4);
    int kind = 0;
    UseExistingRebar(kind, 1, 0);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::TopHangerDiameter), 12);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::TopHangerCount), 2);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::BottomStraightDiameter), 14);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::BentUpCount), 1);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSets), 3);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupDiameter), 10);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieDiameter), 10);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::MainBarDiameter), 20);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StartExtraBottomCount), 1);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSpacing), 15);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::SecondBentUpCount), 0);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::EndExtraBottomCount), 3);
    EXPECT_EQ(ExistingRebar.CorrosionPercent, 15);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::BottomContinuation), 1);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::TopContinuation), 2);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSpacing2), 25);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::WebBarCount), 4);  // keeps its designed value
    EXPECT_EQ(kind, 0);

    // Beam 2 has no part 2: the target's end extras stay as they were.
    WorkBuffers.BeamRebar[1].Set(BeamRebarRecord::EndExtraTopCount, 5);
    WorkBuffers.BeamRebar[1].Set(BeamRebarRecord::StirrupSpacing2, 9);
    UseExistingRebar(kind, 2, 1);
    EXPECT_EQ(Beam(1).Get(BeamRebarRecord::StirrupSets), 1);
    EXPECT_EQ(Beam(1).Get(BeamRebarRecord::StirrupDiameter), 8);
    EXPECT_EQ(Beam(1).Get(BeamRebarRecord::EndExtraTopCount), 5);
    EXPECT_EQ(Beam(1).Get(BeamRebarRecord::StirrupSpacing2), 9);
    EXPECT_EQ(Beam(0).Get(BeamRebarRecord::StirrupDiameter), 10);  // the primary buffer untouched
}

TEST_F(ExistingRebarTest, ColumnValuesUnpackAndPackBackUnchanged) {
    struct Case {
        int part, data5, data7;
        int spacing2, crossFirst, crossSecond, legCode, extra, tieSpacing, corrosion;
    };
    const Case cases[] = {
        {2520, 32, 1520, 20, 5, 1, 3, 2, 20, 15},
        {0, 0, 10, 0, 0, 0, 0, 0, 10, 0},
        {4115, 11, 215, 15, 1, 2, 1, 1, 15, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        rt::Files.CloseAll();
        Open({{10001, c.part, 16, 8, 12, 2, c.data5, 8, c.data7}});
        int kind = 1;
        // The designed tie arrangement is not part of the survey: it stays.
        WorkBuffers.Rebar[0].Set(VerticalRebarRecord::TiePattern, std::int16_t{3});
        UseExistingRebar(kind, 1, 0);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TiePattern), 3);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieSpacingConfined), c.spacing2);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::ExtraLegsX), c.crossFirst);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::ExtraLegsY), c.crossSecond);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieLegCode), c.legCode);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::LayoutSide), c.extra);  // the units digit
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieSpacing), c.tieSpacing);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::MainBarCount), 8);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::WebBarCode), 12);
        EXPECT_EQ(ExistingRebar.CorrosionPercent, c.corrosion);
        UpdateExistingRebarRecord(1, 1, 0);
        EXPECT_EQ(FileBytes(), bytes_);
    }
}

TEST_F(ExistingRebarTest, BeamRecordsPackBackByteForByte) {
    Open({
        {1, 0, 12, 2, 14, 3, 16, 1, 210},
        {1, 1, 20, 4, 10, 2, 12, 1, 15},
        {1, 2, 8, 2, 10, 3, 1512, 0, 25},
    });
    int kind = 0;
    UseExistingRebar(kind, 1, 0);
    UpdateExistingRebarRecord(0, 1, 0);
    EXPECT_EQ(FileBytes(), bytes_);
}

TEST_F(ExistingRebarTest, AMemberWithoutRecordsIsAppendedAndLinked) {
    Open({{10001, 0, 16, 8, 0, 0, 0, 8, 10}});
    WorkBuffers.BeamRebar[0].Set(BeamRebarRecord::StirrupSets, 0);
    WorkBuffers.BeamRebar[0].Set(BeamRebarRecord::StirrupDiameter, 8);
    UpdateExistingRebarRecord(0, 3, 0);
    EXPECT_EQ(ExistingRebar.RecordCount, 4);
    EXPECT_EQ(ExistingRebar.BeamLink[3], 2);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSets), 1);
    EXPECT_EQ(Record(2).Get(MedRecord::Data(7)), 8);
    EXPECT_EQ(Record(4).Get(MedRecord::MemberKey), 3);
    EXPECT_EQ(Record(4).Get(MedRecord::PartNo), 2);
    WorkBuffers.Rebar[1].Set(VerticalRebarRecord::TieSpacing, 12);
    UpdateExistingRebarRecord(1, 2, 1);
    EXPECT_EQ(ExistingRebar.RecordCount, 5);
    EXPECT_EQ(ExistingRebar.VerticalLink[2], 5);
    EXPECT_EQ(Record(5).Get(MedRecord::Data(7)), 12);
    EXPECT_EQ(FileBytes().size(), 5u * 18u);
}

// Segment 6 of beam 105 reads segment 5's records through the carried link;
// written back, it gets three records of its own after the last (records
// 4 to 6 with key 6), and segment 5's records keep their key 5.
TEST_F(ExistingRebarTest, ASegmentWrittenThroughACarriedLinkGetsRecordsOfItsOwn) {
    Open({
        {5, 0, 12, 2, 14, 3, 0, 0, 8},
        {5, 1, 0, 0, 0, 0, 0, 0, 15},
        {5, 2, 0, 0, 0, 0, 0, 0, 20},
    });
    ASSERT_EQ(ExistingRebar.BeamLink[6], 1);
    int kind = 0;
    UseExistingRebar(kind, 6, 0);
    UpdateExistingRebarRecord(0, 6, 0);
    EXPECT_EQ(ExistingRebar.RecordCount, 6);
    EXPECT_EQ(ExistingRebar.BeamLink[6], 4);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Record(r).Get(MedRecord::MemberKey), 5) << r;
    for (int r = 4; r <= 6; ++r) {
        EXPECT_EQ(Record(r).Get(MedRecord::MemberKey), 6) << r;
        EXPECT_EQ(Record(r).Get(MedRecord::PartNo), r - 4) << r;
    }
    EXPECT_EQ(Record(4).Get(MedRecord::Data(4)), 3);  // the straight count read through the link
    // Segment 7 still reads segment 5's records: straight 3ø14, montage 2ø12.
    WorkBuffers.BeamRebar[0].Clear();
    UseExistingRebar(kind, 7, 0);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::BottomStraightCount), 3);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::BottomStraightDiameter), 14);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::TopHangerCount), 2);
    EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSpacing), 15);
    EXPECT_EQ(ExistingRebar.BeamLink[7], 1);
}

// Beam 105 of four segments (entries 5 to 8), surveyed at 5 and 7 only:
// 6 reads 5's records and 8 reads 7's, the nearest surveyed segment before
// it, never the first of the beam.
//   entry 6: montage 2ø12, straight 3ø14, Data7 8 -> 0 + 1 = 1 set of ø8, spacing 15;
//   entry 8: montage 4ø16, straight 2ø20, Data7 110 -> floor(110/100) + 1 = 2 sets of
//            ø10, spacing 12, end top extra 2ø18.
TEST_F(ExistingRebarTest, ASegmentReadsTheNearestSurveyedSegmentBeforeIt) {
    Model.BeamTable[8].Number = 105;
    Open({
        {5, 0, 12, 2, 14, 3, 0, 0, 8},
        {5, 1, 0, 0, 0, 0, 0, 0, 15},
        {5, 2, 0, 0, 0, 0, 0, 0, 20},
        {7, 0, 16, 4, 20, 2, 0, 0, 110},
        {7, 1, 0, 0, 0, 0, 0, 0, 12},
        {7, 2, 18, 2, 0, 0, 0, 0, 0},
    });
    EXPECT_EQ(ExistingRebar.BeamLink[6], 1);
    EXPECT_EQ(ExistingRebar.BeamLink[7], 4);
    EXPECT_EQ(ExistingRebar.BeamLink[8], 4);
    struct Case {
        int entry;
        int montage, montageDiameter, straight, straightDiameter, sets, stirrup, spacing, endTop;
    };
    const Case cases[] = {
        {6, 2, 12, 3, 14, 1, 8, 15, 0},
        {8, 4, 16, 2, 20, 2, 10, 12, 2},
    };
    for (const Case& c : cases) {
        WorkBuffers.BeamRebar[0] = BeamRebarRecord{};
        int kind = 0;
        UseExistingRebar(kind, c.entry, 0);
        EXPECT_EQ(Beam().Get(BeamRebarRecord::TopHangerCount), c.montage) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::TopHangerDiameter), c.montageDiameter) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::BottomStraightCount), c.straight) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::BottomStraightDiameter), c.straightDiameter) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSets), c.sets) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupDiameter), c.stirrup) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSpacing), c.spacing) << c.entry;
        EXPECT_EQ(Beam().Get(BeamRebarRecord::EndExtraTopCount), c.endTop) << c.entry;
    }
}

TEST_F(ExistingRebarTest, WallGroupsBecomeSectionBars) {
    Open({
        {20001, 0, 8, 20, 10, 0, 0, 0, 1500},
        {20001, 1, 1, 14, 3, 200, 0, 0, 0},    // three bars from (0, 0) to (20, 0)
        {20001, 2, 1, 0, 4, 0, 0, 0, 0},       // diameter 0: no bars
        {20001, 3, 1, 12, 1, 50, 50, 30, 40},  // one bar at its start point
        {20001, 4, 1, 12, 0, 0, 0, 0, 0},      // no bars
        {20001, 150, 1, 12, 5, 0, 0, 0, 0},    // outside the groups: skipped
        {20002, 0, 8, 20, 10, 0, 0, 0, 1550},
    });
    int kind = 1;
    UseExistingRebar(kind, 4, 0);  // vertical entry 4 is wall 1
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(ExistingRebar.CorrosionPercent, 15);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieDiameter), 8);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieSpacingConfined), 10);
    EXPECT_EQ(ExistingRebar.WallGroupCount, 4);
    const auto& bars = ExistingRebar.SectionBars;
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_DOUBLE_EQ(bars[1].X, 10);
    EXPECT_DOUBLE_EQ(bars[2].X, 20);
    EXPECT_DOUBLE_EQ(bars[2].Diameter, 14);
    EXPECT_DOUBLE_EQ(bars[3].X, 3);
    EXPECT_DOUBLE_EQ(bars[3].Y, 4);
    EXPECT_EQ(bars[3].Group, 3);

    kind = 2;
    UseExistingRebar(kind, 2, 0);
    EXPECT_EQ(ExistingRebar.CorrosionPercent, 0);  // 1550 is no whole hundred
    EXPECT_TRUE(ExistingRebar.SectionBars.empty());
}

// Two plain columns and a polygon column after them: the polygon column's
// bars are the bar groups of wall 1, its material choice its own.
TEST_F(ExistingRebarTest, APolygonColumnReadsItsBarGroupsAsTheFirstWall) {
    Model.ColumnCount = 2;
    Model.ColumnTable[3].MaterialNumber = 1;
    Open({
        {10001, 0, 16, 2, 0, 0, 0, 8, 20},
        {20001, 0, 8, 15, 10, 0, 0, 0, 0},
        {20001, 1, 1, 16, 4, 300, 0, 0, 0},
        {20001, 2, 2, 12, 2, 300, 250, 300, 50},
    });
    EXPECT_EQ(ExistingRebar.VerticalLink[3], 2);
    int kind = 1;
    UseExistingRebar(kind, 3, 0);
    EXPECT_EQ(kind, 2);
    ASSERT_EQ(ExistingRebar.WallGroupCount, 2);
    EXPECT_DOUBLE_EQ(ExistingRebar.WallGroups[2].EndY, 25);
    EXPECT_DOUBLE_EQ(ExistingRebar.WallGroups[2].StartY, 5);
    EXPECT_EQ(ExistingRebar.SectionBars.size(), 6u);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::TieSpacing), 15);
    // Without records it is an existing member shown without groups.
    ExistingRebar.VerticalLink[3] = 0;
    ExistingRebar.WallGroupCount = 2;
    ClearMissingExistingRebar(kind, 1, 0);
    EXPECT_EQ(ExistingRebar.WallGroupCount, 0);
    // The plain column keeps its single record.
    kind = 1;
    UseExistingRebar(kind, 1, 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::MainBarDiameter), 16);
}

TEST_F(ExistingRebarTest, AWallWrittenWithFewerGroupsLeavesNoStaleGroups) {
    Open({
        {20001, 0, 8, 20, 10, 0, 0, 0, 0},
        {20001, 1, 1, 14, 3, 200, 0, 0, 0},
        {20001, 2, 1, 12, 2, 200, 100, 0, 100},
        {10001, 0, 16, 8, 0, 0, 0, 8, 10},
    });
    int kind = 2;
    UseExistingRebar(kind, 1, 0);
    ASSERT_EQ(ExistingRebar.WallGroupCount, 2);
    ExistingRebar.WallGroupCount = 1;
    ExistingRebar.WallGroups[1].Diameter = 16;
    UpdateExistingRebarRecord(2, 1, 0);
    UseExistingRebar(kind, 1, 0);
    EXPECT_EQ(ExistingRebar.WallGroupCount, 1);
    EXPECT_DOUBLE_EQ(ExistingRebar.WallGroups[1].Diameter, 16);
    EXPECT_EQ(Record(4).Get(MedRecord::MemberKey), 10001);

    // Three groups now: the third goes after the column's record.
    ExistingRebar.WallGroupCount = 3;
    ExistingRebar.WallGroups[2] = ExistingRebar.WallGroups[1];
    ExistingRebar.WallGroups[3] = ExistingRebar.WallGroups[1];
    ExistingRebar.WallGroups[3].EndX = 12.25;  // written as 122 (a half goes to the even neighbour)
    UpdateExistingRebarRecord(2, 1, 0);
    EXPECT_EQ(ExistingRebar.RecordCount, 6);
    EXPECT_EQ(Record(4).Get(MedRecord::MemberKey), 10001);
    EXPECT_EQ(Record(5).Get(MedRecord::PartNo), 2);
    EXPECT_EQ(Record(6).Get(MedRecord::PartNo), 3);
    EXPECT_EQ(Record(6).Get(MedRecord::Data(4)), 122);
}

TEST_F(ExistingRebarTest, NothingHappensOutOfModeOrWithAnEmptyFile) {
    Open({{10001, 0, 16, 8, 0, 0, 0, 8, 10}});
    ResultFiles.ExistingRebarMode = 0;
    int kind = 1;
    UseExistingRebar(kind, 1, 0);
    EXPECT_EQ(Vertical().Get(VerticalRebarRecord::MainBarCount), 0);
    UpdateExistingRebarRecord(1, 2, 0);
    EXPECT_EQ(FileBytes(), bytes_);

    rt::Files.CloseAll();
    Open({});
    UpdateExistingRebarRecord(0, 1, 0);
    EXPECT_EQ(FileBytes(), "");
}

// Clearing a member sets the corrosion to 0, whatever the member read before
// left and whether or not the member's bars are cleared, so that a member
// without records never takes another's corrosion.
TEST_F(ExistingRebarTest, ClearingSetsTheCorrosionToNone) {
    Open({{10001, 0, 16, 8, 0, 0, 0, 8, 1510}});
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        int read = 1;
        UseExistingRebar(read, 1, 0);
        ASSERT_EQ(ExistingRebar.CorrosionPercent, 15);
        ClearMissingExistingRebar(kind, 2, 0);
        EXPECT_EQ(ExistingRebar.CorrosionPercent, 0);
    }
}

// Reading a member without records gives it no corrosion, whatever the
// member read before had: a column, a beam and a wall after a column with
// 15 % (before, each kept the 15 % and its capacity hung on the read order).
TEST_F(ExistingRebarTest, AMemberWithoutRecordsHasNoCorrosion) {
    Open({{10001, 0, 16, 8, 0, 0, 0, 8, 1510}});
    for (const int kind : {1, 0, 2}) {
        SCOPED_TRACE(kind);
        int read = 1;
        UseExistingRebar(read, 1, 0);
        ASSERT_EQ(ExistingRebar.CorrosionPercent, 15);
        int other = kind;
        UseExistingRebar(other, 2, 0);
        EXPECT_EQ(ExistingRebar.CorrosionPercent, 0);
    }
}

// A wall's groups and section bars describe the wall asked for alone: with
// the existing bars out of use (or a wall the file cannot hold) they are
// empty, never the wall's read before.
TEST_F(ExistingRebarTest, AWallReadOutOfModeLeavesNoBarsOfTheWallBefore) {
    Open({
        {20001, 0, 8, 20, 10, 0, 0, 0, 0},
        {20001, 1, 1, 14, 3, 200, 0, 0, 0},
    });
    int kind = 2;
    UseExistingRebar(kind, 1, 0);
    ASSERT_EQ(ExistingRebar.SectionBars.size(), 3u);
    ResultFiles.ExistingRebarMode = 0;
    kind = 1;
    UseExistingRebar(kind, 5, 0);  // vertical entry 5, wall 2
    EXPECT_TRUE(ExistingRebar.SectionBars.empty());
    EXPECT_EQ(ExistingRebar.WallGroupCount, 0);

    ResultFiles.ExistingRebarMode = 1;
    kind = 2;
    UseExistingRebar(kind, 1, 0);
    ASSERT_EQ(ExistingRebar.SectionBars.size(), 3u);
    kind = 2;
    UseExistingRebar(kind, 20000, 0);  // no key for it
    EXPECT_TRUE(ExistingRebar.SectionBars.empty());
}

TEST_F(ExistingRebarTest, ClearingEmptiesOnlyExistingMembersWithoutRecords) {
    Open({{10001, 0, 16, 8, 0, 0, 0, 8, 10}});
    struct Case {
        int kind, index, material;
        bool everyExisting, cleared;
    };
    const Case cases[] = {
        {0, 1, 0, false, false},  // designed member
        {0, 1, 2, false, true},
        {0, 1, 0, true, true},
        {1, 1, 2, false, false},  // has its record
        {1, 2, 2, false, true},
        {1, 3, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.index << " " << c.material);
        WorkBuffers = RecordWorkBuffers{};
        WorkBuffers.BeamRebar[0].Set(BeamRebarRecord::TopHangerCount, 2);
        WorkBuffers.BeamRebar[0].Set(BeamRebarRecord::StirrupSets, 3);
        WorkBuffers.Rebar[0].Set(VerticalRebarRecord::MainBarCount, 6);
        Model.BeamTable[c.index].MaterialNumber = static_cast<std::uint8_t>(c.material);
        Model.ColumnTable[c.index].MaterialNumber = static_cast<std::uint8_t>(c.material);
        ExistingRebar.EveryMemberExisting = c.everyExisting;
        ClearMissingExistingRebar(c.kind, c.index, 0);
        EXPECT_EQ(Vertical().Get(VerticalRebarRecord::MainBarCount), c.cleared ? 0 : 6);
        if (c.kind == 0) {
            EXPECT_EQ(Beam().Get(BeamRebarRecord::TopHangerCount), c.cleared ? 0 : 2);
            EXPECT_EQ(Beam().Get(BeamRebarRecord::StirrupSets), c.cleared ? 1 : 3);
        }
    }
}

}  // namespace
}  // namespace model
