#include "model/passes/wall_panels.h"

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "model/record_pass_fixture.h"

namespace model::test {
namespace {

using VM = VerticalMemberRecord;

// X axes x = 0, 1, 2, ... (ids 1001..1030), Y axes y = 0, 1, 2, ... (2001..2030);
// storeys 1..3 at levels 3, 6, 9; panel files open.
class WallPanelTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        Model.StoreyCount = 3;
        for (int s = 1; s <= 3; ++s) Model.StoreyTable[s].Level = 3.0f * s;
        Model.XAxisCount = Model.YAxisCount = 30;
        for (int k = 1; k <= 30; ++k) {
            XAxis(k, static_cast<float>(k - 1));
            YAxis(k, static_cast<float>(k - 1));
        }
        Model.NodeCount = 1;
        Model.NodeTable[1] = NodeEntry{1, 1001, 2001};
        OpenFiles(true);
    }

    // A storey-1 wall-panel beam on the Y axis y = 0 from x = from to x = to (m)
    // with its panel record (same number).
    void PanelBeam(int b, int from, int to, VM panel = VM{}, BeamRecord rec = BeamRecord{}) {
        BeamEntry& e = Model.BeamTable[b];
        e.Number = 100 + b;
        e.Width = 25;
        e.Depth = 300;
        e.LineAxis = 2001;
        e.StartAxis = static_cast<int16_t>(1001 + from);
        e.EndAxis = static_cast<int16_t>(1001 + to);
        e.V15 = 1;
        e.V16 = 1;  // no outline work
        rec.Set(BeamRecord::PanelRecord, b);
        Put(b, rec);
        panel.Set(VM::PanelLink, b);
        Put(b, panel, PanelFileNo);
        Model.BeamCount = Model.BeamTotal = std::max(Model.BeamTotal, b);
        ResultFiles.PanelRecordCount = std::max(ResultFiles.PanelRecordCount, b);
    }
    // A storey-s vertical member on node 1.
    static void Member(int c, int storey, const VM& rec, int wallDirection = 0) {
        Model.ColumnTable[c].Number = storey * 100 + 1;
        VM r = rec;
        r.Set(VM::WallDirection, wallDirection);
        Put(c, r);
        Model.ColumnCount = Model.ColumnTotal = std::max(Model.ColumnTotal, c);
    }
    static VerticalRebarRecord SwxRecord() {
        VerticalRebarRecord r;
        rt::Get(PanelRebarFileNo, 1, r);
        return r;
    }
};

TEST_F(WallPanelTest, PanelsUnderAnExternalLoadAreMarkedAndNothingElseChanges) {
    for (int b = 1; b <= 2; ++b) {
        VM panel = Noise<VM>(40 + b);
        for (const I16 f : {VM::MemberAbove, VM::MemberBelow, VM::DiaphragmRow, VM::ReachesWallHeight})
            panel.Set(f, 0);
        panel.Set(VM::BlockNumber, 0);
        PanelBeam(b, 2 * b, 2 * b + 1, panel);
    }
    Model.ExternalLoadTable[1] = ExternalLoadEntry{102, 0, 0, 0, 0, 0, 0, 2};
    Model.ExternalLoadTable[2] = ExternalLoadEntry{102, 0, 0, 0, 0, 0, 0, 1};
    Model.ExternalLoadTable[3] = ExternalLoadEntry{101, 0, 0, 0, 0, 0, 0, 3};
    Model.ExternalLoadCount = 3;
    const VM before1 = Panel(1), before2 = Panel(2);

    PrepareElementRecords();

    EXPECT_EQ(Panel(1).Get(VM::PanelExternalLoad), 0);
    EXPECT_EQ(Panel(2).Get(VM::PanelExternalLoad), 1);
    VM expected1 = before1, expected2 = before2;
    expected1.Set(VM::PanelExternalLoad, 0);
    expected2.Set(VM::PanelExternalLoad, 1);
    EXPECT_EQ(Differences(Panel(1), expected1), "");
    EXPECT_EQ(Differences(Panel(2), expected2), "");
}

// Panel beams 1..n in a row (1 m each, or 2 m), linked as one continuous beam.
class PanelGroupTest : public WallPanelTest {
protected:
    void Row(int first, int n, int length, int x0 = 0) {
        for (int i = 0; i < n; ++i) {
            const int b = first + i;
            BeamRecord rec;
            rec.Set(BeamRecord::PreviousSpan, i > 0 ? b - 1 : 0);
            rec.Set(BeamRecord::NextSpan, i + 1 < n ? b + 1 : 0);
            PanelBeam(b, x0 + length * i, x0 + length * (i + 1), VM{}, rec);
            Model.BeamTable[b].V30 = 1;
        }
    }
};

TEST_F(PanelGroupTest, GroupSizeIsLimitedByTheExtentAndTheStoreyCount) {
    struct Case {
        int storeys, beams, length;
        bool grouped;
    };
    const Case cases[] = {
        {3, 1, 1, false},   // a single beam never forms a group
        {3, 8, 1, true},    // fewer than 6 storeys: at most 8
        {3, 9, 1, false},
        {6, 9, 1, true},    // 6 storeys and a short extent: at most 20
        {6, 9, 2, false},   // an extent of 12 m or more: at most 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys * 10000 + c.beams * 100 + c.length);
        PreparedMembers = PreparedMemberState{};
        Model.StoreyCount = static_cast<int16_t>(c.storeys);
        Row(1, c.beams, c.length);
        int32_t group = 1;
        GroupPanelBeams(group, 1);
        EXPECT_EQ(group, c.grouped ? 1 : 0);
        for (int b = 1; b <= c.beams; ++b) EXPECT_EQ(PreparedMembers.Beams[b].PanelGroup, c.grouped ? 1 : 0) << b;
    }
}

TEST_F(PanelGroupTest, AGivenBackNumberGoesToTheNextGroupAndPanelsAboveJoinIt) {
    Row(1, 1, 1, 0);   // beam 1 alone
    Row(2, 2, 1, 5);   // beams 2 and 3
    PanelBeam(4, 5, 6);  // the panel above beam 2's panel
    Model.BeamTable[4].V30 = 1;
    VM p2 = Panel(2), p4 = Panel(4);
    p2.Set(VM::MemberAbove, 4);
    p4.Set(VM::MemberBelow, 2);
    Put(2, p2, PanelFileNo);
    Put(4, p4, PanelFileNo);
    // Beam 4 is no neighbour of beams 2 and 3: only the panel chain reaches it.
    Model.BeamTable[4].V15 = 0;

    int32_t group = 0;
    for (int32_t j = 1; j <= 3; ++j) {
        if (PreparedMembers.Beams[j].PanelGroup != 0) continue;
        ++group;
        GroupPanelBeams(group, j);
    }

    EXPECT_EQ(group, 1);
    EXPECT_EQ(PreparedMembers.Beams[1].PanelGroup, 0);
    EXPECT_EQ(PreparedMembers.Beams[2].PanelGroup, 1);
    EXPECT_EQ(PreparedMembers.Beams[3].PanelGroup, 1);
    EXPECT_EQ(PreparedMembers.Beams[4].PanelGroup, 1);  // reached through the panel chain
}

TEST_F(PanelGroupTest, APanelChainThatLoopsEnds) {
    Row(1, 2, 1);
    VM p1 = Panel(1);
    p1.Set(VM::MemberAbove, 1);  // linked to itself
    p1.Set(VM::MemberBelow, 2);
    Put(1, p1, PanelFileNo);
    VM p2 = Panel(2);
    p2.Set(VM::MemberBelow, 1);
    Put(2, p2, PanelFileNo);
    int32_t group = 1;
    GroupPanelBeams(group, 1);
    EXPECT_EQ(PreparedMembers.Beams[1].PanelGroup, 1);
    EXPECT_EQ(PreparedMembers.Beams[2].PanelGroup, 1);
}

TEST_F(WallPanelTest, WallsReachTheOverallHeightLimitWithFewerThanTwoGroups) {
    // H = (level of storey 3 - 0) x 0.49 = 4.41: a wall of storeys 1 and 2 reaches it.
    // Setting4_7 0 stands for the top storey, here storey 3 as well.
    for (const int heightStorey : {3, 0}) {
        SCOPED_TRACE(heightStorey);
        Model.Setting4_7 = heightStorey;
        Model.LinkedProjectTable[1].Name.clear();
        SeismicResults.NoSeismicResults = 0;
        SeismicResults.DiaphragmGroupCount = 1;
        SeismicResults.SeismicRowGroup[1] = 1;
        common::NumberText.SeismicStoreyCount = 1;
        common::NumberText.SeismicRowStorey[1] = 1;
        SeismicResults.SeismicRowShearX[1] = SeismicResults.SeismicRowShearY[1] = 100;
        VM r = Noise<VM>(9);
        for (const I16 f : {VM::TopJoint, VM::BottomJoint, VM::MemberBelow, VM::PanelLink, VM::LinkedMember})
            r.Set(f, 0);
        r.Set(VM::DiaphragmRow, 1);
        r.Set(VM::BlockNumber, 0);
        VM wallLow = r, wallHigh = r, lone = r, column = r;
        wallLow.Set(VM::MemberAbove, 2);
        wallHigh.Set(VM::MemberAbove, 0);
        lone.Set(VM::MemberAbove, 4);  // a column above: the wall ends here
        column.Set(VM::MemberAbove, 0);
        Member(1, 1, wallLow, 1);
        Member(2, 2, wallHigh, 1);
        Member(3, 1, lone, 2);
        Member(4, 2, column, 0);

        for (const bool linkedZo4 : {false, true}) {
            SCOPED_TRACE(linkedZo4);
            for (int c = 1; c <= 4; ++c) {
                VM x = Column(c);
                x.Set(VM::ReachesWallHeight, 7);
                Put(c, x);
            }
            if (linkedZo4) {
                Model.LinkedProjectTable[1].Name = "other.zo4";
                SeismicResults.NoSeismicResults = 1;
            }

            PrepareElementRecords();

            const int expected[] = {0, 1, 1, 0, 0};
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(Column(c).Get(VM::ReachesWallHeight), linkedZo4 ? 7 : expected[c]) << c;
        }
    }
}

// Two diaphragm groups: the group wall level decides. Storeys at 3, 6, 9 m,
// base levels 0. Group 1 holds one row of storey 3 with Vx = Vy = 10: Gx = Gy
// = 3 x 10 = 30 and T = 9; a storey-1 wall of group 1 (top 3 m) carries
// wall X = its case-9 shear X and wall Y = its case-11 shear Y (node angle 0).
// With 24 and 27: rx = 0.8, ry = 0.9, r = 0.8; W = min (9 x 0.5, (1 - 0.8) x 9
// = 1.8 (at least 0 + 1)) = 1.8 and 3 >= 1.8 reaches it, while the overall
// limit H = 9 x 0.49 = 4.41 alone would not. With 24 and 15: r = 0.5, W =
// min (4.5, 4.5) = 4.5: 3 < 4.5. With no shear X in the group rows rx = 0.6:
// W = min (4.5, 3.6) = 3.6: not reached. One group: H only.
TEST_F(WallPanelTest, TheGroupWallLevelDecidesWithTwoGroupsOrMore) {
    struct Case {
        int groups;
        float vx, wallX, wallY;
        int reaches;
    };
    const Case cases[] = {
        {2, 10, 24, 27, 1},
        {1, 10, 24, 27, 0},
        {2, 10, 24, 15, 0},
        {2, 0, 24, 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups * 1000 + c.vx * 100 + c.wallY);
        BuildingClass = BuildingClassState{};
        SeismicResults.DiaphragmGroupCount = c.groups;
        common::NumberText.SeismicStoreyCount = 2;
        common::NumberText.SeismicRowStorey[1] = 3;
        SeismicResults.SeismicRowGroup[1] = 1;
        SeismicResults.SeismicRowShearX[1] = c.vx;
        SeismicResults.SeismicRowShearY[1] = 10;
        common::NumberText.SeismicRowStorey[2] = 1;
        SeismicResults.SeismicRowGroup[2] = 2;
        SeismicResults.SeismicRowShearX[2] = SeismicResults.SeismicRowShearY[2] = 10;
        VM wall;
        wall.Set(VM::DiaphragmRow, 1);
        wall.Set(VM::ShearX, 9, c.wallX);
        wall.Set(VM::ShearY, 11, c.wallY);
        Member(1, 1, wall, 3);

        PrepareElementRecords();

        EXPECT_EQ(Column(1).Get(VM::ReachesWallHeight), c.reaches);
    }
}

// Short storeys of the wall table: storey heights 300 - 60 = 240 cm. A wall
// of V1 counts for storey V1 + 1 when V5 / 10000 is 1, or when the rest of V5
// plus V10 is above 240; the table ends at the first wall with V6 = 0.
TEST_F(WallPanelTest, ShortStoreyCountsOfWalls) {
    struct Wall {
        int v1, v5, v6, v10;
    };
    const Wall walls[] = {
        {1, 10000, 1, 0},    // code 1: storey 2
        {1, 200, 1, 41},     // 241 > 240: storey 2
        {1, 200, 1, 40},     // 240: not above
        {0, 20041, 1, 200},  // code 2, 41 + 200 = 241: storey 1
        {1, 10000, 0, 0},    // V6 = 0 ends the table
        {1, 10000, 1, 0},
    };
    for (int i = 0; i < 6; ++i) {
        WallEntry& e = Model.WallTable[i + 1];
        e.V1 = static_cast<uint8_t>(walls[i].v1);
        e.V5 = static_cast<int16_t>(walls[i].v5);
        e.V6 = static_cast<int16_t>(walls[i].v6);
        e.V10 = static_cast<int16_t>(walls[i].v10);
    }

    PrepareElementRecords();

    EXPECT_EQ(BuildingClass.StoreyMemberCounts[3][1], 1);
    EXPECT_EQ(BuildingClass.StoreyMemberCounts[3][2], 2);
    EXPECT_EQ(BuildingClass.StoreyMemberCounts[3][3], 0);
}

TEST_F(WallPanelTest, MasonryShareAndClass) {
    Options.Value[22][3] = 6;
    Model.OptionBit2 = 1;
    common::Materials.MaterialTable[1].SteelClass = 6;
    struct Case {
        float concrete, masonry;
        int percent, cls;
    };
    const Case cases[] = {
        {0, 0, 0, 0},     // no masonry at all
        {19, 1, 5, 1},    // exactly 0.05: no class 3
        {9, 1, 10, 3},
        {1, 19, 95, 2},   // exactly 0.95: masonry above concrete
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.concrete * 100 + c.masonry);
        VM col, panel;
        col.Set(VM::ShearX, 9, c.concrete);
        Member(1, 1, col);
        panel.Set(VM::ShearX, 9, c.masonry);
        PanelBeam(1, 0, 1, panel);
        Model.BeamTable[1].MaterialNumber = 1;
        VerticalRebarRecord swx = Noise<VerticalRebarRecord>(3);
        rt::Put(PanelRebarFileNo, 1, swx);

        PrepareElementRecords();

        EXPECT_EQ(BuildingClass.MasonryClass, c.percent == 0 ? 0 : c.cls);
        const VerticalRebarRecord after = SwxRecord();
        EXPECT_EQ(after.Get(VerticalRebarRecord::MasonryPercent), c.percent);
        EXPECT_EQ(after.Get(VerticalRebarRecord::MasonryClassCopy), c.percent == 0 ? 0 : c.cls);
        VerticalRebarRecord expected = swx;
        expected.Set(VerticalRebarRecord::MasonryPercent, c.percent);
        expected.Set(VerticalRebarRecord::MasonryClassCopy, c.percent == 0 ? 0 : c.cls);
        EXPECT_EQ(Differences(after, expected), "");
    }
}

TEST_F(WallPanelTest, SupportColumnUnderAPanelBeamWithoutColumns) {
    Model.NodeCount = 5;
    Model.ColumnCount = Model.ColumnTotal = 0;
    YAxis(1, 2, 0.5f);  // y = 0.5 x + 2
    PanelBeam(1, 0, 4);
    Model.BeamTable[1].FaceOffset = 70;
    FoundationRecord f;
    f.Set(FoundationRecord::FoundationKind, 1);
    f.Set(FoundationRecord::ColumnA, 11);
    Put(1, f);
    ResultFiles.FoundationRecordCount = 1;

    PrepareElementRecords();

    // Node 16 and member 11 at the middle of the beam, on a new X axis 41
    // square to it; the Y-axis beam's sizes: its length across, its width along.
    const NodeEntry& n = Model.NodeTable[16];
    EXPECT_EQ(n.Kind, 1);
    EXPECT_EQ(n.XAxisId, 41);
    EXPECT_EQ(n.YAxisId, 1);
    EXPECT_EQ(n.OffsetY, 70);
    EXPECT_NEAR(n.Angle, -std::atan(0.5) * 57.29577951308230, 1e-4);
    EXPECT_NEAR(common::AxisCrossX(41, 1), 2, 1e-5);
    EXPECT_NEAR(common::AxisCrossY(41, 1), 3, 1e-5);
    const ColumnEntry& c = Model.ColumnTable[11];
    EXPECT_EQ(c.Number, 16);
    EXPECT_EQ(c.SizeX, static_cast<int>(std::sqrt(16 + 4) * 100));
    EXPECT_EQ(c.SizeY, 25);
    EXPECT_EQ(c.V18, 1);
    EXPECT_EQ(PreparedMembers.Beams[1].SupportColumn, 11);
    EXPECT_EQ(PreparedMembers.Beams[1].FootingBelow, 1);  // the footing names the created member
    EXPECT_EQ(Model.NodeCount, 5);
    EXPECT_EQ(Model.ColumnTotal, 0);
}

TEST_F(WallPanelTest, ShortStoreyCountsOfBeams) {
    // Storey 2 is 3 m high: 240 cm of room.
    struct Case {
        float start, end;
        int v18, v17, counted;
    };
    const Case cases[] = {
        {200, 200, 41, 1, 1},      // 200 + 41 > 240
        {200, 200, 40, 1, 0},
        {200, 200, 41, 2000, 0},   // V17 a whole multiple of 1000
        {0, 0, 10000, 1001, 1},    // code 1 counts whatever the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v18);
        BuildingClass = BuildingClassState{};
        BeamEntry& e = Model.BeamTable[1];
        e.Number = 101;
        e.StartLevel = c.start;
        e.EndLevel = c.end;
        e.V18 = static_cast<int16_t>(c.v18);
        e.V17 = static_cast<int16_t>(c.v17);
        e.V16 = 1;
        e.LineAxis = 2001;
        Model.BeamCount = Model.BeamTotal = 1;

        PrepareElementRecords();

        EXPECT_EQ(BuildingClass.StoreyMemberCounts[3][2], c.counted);
    }
}

TEST_F(WallPanelTest, TopStoreyOfAFullStoreyTableHasNoStoreyAbove) {
    Model.StoreyCount = 99;
    for (int s = 1; s <= 99; ++s) Model.StoreyTable[s].Level = 3.0f * s;
    BeamEntry& e = Model.BeamTable[1];
    e.Number = 9901;
    e.V16 = 1;
    e.V17 = 1;
    e.LineAxis = 2001;
    Model.BeamCount = Model.BeamTotal = 1;
    EXPECT_NO_THROW(PrepareElementRecords());
}

TEST(WallPanelFilesTest, WithoutPanelFileTheClassificationStillRuns) {
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ResetProjectModel();
    Model.StoreyCount = 1;
    Model.SlabDivisor = Model.BeamDivisor = Model.ColumnDivisor = 100;
    Options = OptionsState{};
    ResultFiles = ResultFileState{};
    SeismicResults = SeismicResultsState{};
    common::Materials = common::MaterialState{};
    PreparedMembers = PreparedMemberState{};
    BuildingClass = BuildingClassState{};
    const std::string base = dir.File("P");
    rt::Open(BeamFileNo, base + ".BEA", rt::OpenMode::Random, 900);
    rt::Open(ColumnFileNo, base + ".COL", rt::OpenMode::Random, 900);
    rt::Open(VerticalRebarFileNo, base + ".SMX", rt::OpenMode::Random, 300);
    rt::Open(FoundationFileNo, base + ".THE", rt::OpenMode::Random, 700);
    VM col;
    col.Set(VM::PanelLink, 3);  // names a panel although there is no panel file
    col.Set(VM::ShearX, 9, 2.0f);
    rt::Put(ColumnFileNo, 1, col);
    Model.ColumnTable[1].Number = 101;
    Model.ColumnCount = Model.ColumnTotal = 1;

    EXPECT_NO_THROW(PrepareElementRecords());

    EXPECT_EQ(BuildingClass.MasonryClass, 0);
    EXPECT_FLOAT_EQ(BuildingClass.MasonryShare, 0);
    EXPECT_FALSE(rt::Files.IsOpen(PanelRebarFileNo));
    rt::Files.CloseAll();
}

TEST_F(WallPanelTest, MostMembersOnMasonryPanels) {
    common::Materials.MaterialTable[1].SteelClass = 6;
    PanelBeam(1, 0, 1);
    Model.BeamTable[1].MaterialNumber = 1;
    VM linked, plain;
    linked.Set(VM::PanelLink, 1);
    Member(1, 1, linked);
    Member(2, 1, linked);
    Member(3, 1, plain);

    PrepareElementRecords();

    EXPECT_EQ(BuildingClass.MasonryColumnMajority, 1);
}

}  // namespace
}  // namespace model::test
