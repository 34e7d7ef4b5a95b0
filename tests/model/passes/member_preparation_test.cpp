#include "model/passes/member_preparation.h"

#include <gtest/gtest.h>

#include "common/helpers/polygon_section_state.h"
#include "model/passes/beam_outline_trim.h"
#include "model/record_pass_fixture.h"

namespace model::test {
namespace {

using VM = VerticalMemberRecord;

// A plan grid of X axes x = 0, 5, 10 (ids 1001..1003) and Y axes y = -4, 0, 4
// (ids 2001..2003); storey 1 at level 3.
class MemberPreparationTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        Model.StoreyCount = 1;
        Model.StoreyTable[1].Level = 3;
        Model.XAxisCount = 3;
        Model.YAxisCount = 3;
        for (int k = 1; k <= 3; ++k) {
            XAxis(k, 5.0f * (k - 1));
            YAxis(k, 4.0f * (k - 2));
        }
        OpenFiles();
    }

    // A storey-1 column on node k with its record.
    static VM& AddColumn(int c, int node, int sizeX, int sizeY, VM& rec) {
        StoreyOneColumn(c, node, sizeX, sizeY);
        Put(c, rec);
        return rec;
    }
    // A storey-1 beam on axis `line` from axis `from` to axis `to`.
    static void AddBeam(int b, int number, int line, int from, int to, const BeamRecord& rec, int width = 30) {
        PlanBeam(b, number, line, from, to, width).Depth = 60;
        Put(b, rec);
    }
    static void Point(const BeamDerived& d, int i, double x, double y) {
        EXPECT_NEAR(d.OutlineX[i], x, 5e-4) << "point " << i;
        EXPECT_NEAR(d.OutlineY[i], y, 5e-4) << "point " << i;
    }
};

TEST_F(MemberPreparationTest, FloorSpansAreMeansOfOppositeEdges) {
    XAxis(2, 5, 0.5f);  // x = 0.5 y + 5: the slab's second X edge leans
    FloorEntry& f = Model.FloorTable[1];
    f.V9 = 1001;
    f.V10 = 1002;
    f.V11 = 2002;
    f.V12 = 2003;
    Model.FloorCount = 1;

    PrepareElementRecords();

    const FloorDerived& d = PreparedMembers.Floors[1];
    EXPECT_FLOAT_EQ(d.Edge12, 5);
    EXPECT_FLOAT_EQ(d.Edge34, 7);
    EXPECT_FLOAT_EQ(d.Edge14, 4);
    EXPECT_NEAR(d.Edge23, std::sqrt(20.0), 1e-5);
    EXPECT_FLOAT_EQ(d.SpanA, 6);
    EXPECT_NEAR(d.SpanB, (4 + std::sqrt(20.0)) / 2, 1e-5);
}

TEST_F(MemberPreparationTest, FoundationBeamsMarkTheirColumnsAndARaftClearsTheBuildingBit) {
    struct Case {
        bool raft;
        int flags;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.raft);
        Model.SlabFoundationTable[1].V1 = c.raft ? 1 : 0;
        Model.SlabFoundationTable[1].V2 = c.raft ? 2 : 0;
        FoundationRecord footing, tie;
        footing.Set(FoundationRecord::FoundationKind, ContinuousFootingKind);
        footing.Set(FoundationRecord::ColumnA, 2);
        tie.Set(FoundationRecord::FoundationKind, TieBeamKind);
        tie.Set(FoundationRecord::ColumnA, 1);
        Put(1, footing);
        Put(2, tie);
        ResultFiles.FoundationRecordCount = 2;

        PrepareElementRecords();

        EXPECT_EQ(BuildingClass.FoundationBeamFlags & 1, c.flags);
        EXPECT_EQ(PreparedMembers.Columns[2].OnFoundationBeam, 1);
        EXPECT_EQ(PreparedMembers.Columns[1].OnFoundationBeam, 0);
    }
}

// The kind field of ".THE": 1 continuous footing and 2 single footing carry
// their columns, 3 a tie beam only names the columns it ties.
TEST_F(MemberPreparationTest, FootingKindsCarryTheirColumnsTieBeamsDoNot) {
    struct Case {
        int kind;
        int marked;
    };
    for (const Case c : {Case{ContinuousFootingKind, 1}, Case{SingleFootingKind, 1}, Case{TieBeamKind, 0}, Case{4, 0}}) {
        SCOPED_TRACE(c.kind);
        PreparedMembers.Columns[1].OnFoundationBeam = 0;
        PreparedMembers.Columns[2].OnFoundationBeam = 0;
        BuildingClass.FoundationBeamFlags = 0;
        // Neighbouring bytes hold other values: the group, the columns and the span type.
        FoundationRecord r = Noise<FoundationRecord>(c.kind);
        r.Set(FoundationRecord::FoundationKind, c.kind);
        r.Set(FoundationRecord::FoundationNumber, 3);
        r.Set(FoundationRecord::ColumnA, 1);
        r.Set(FoundationRecord::ColumnB, 2);
        r.Set(FoundationRecord::SpanType, 4);
        Put(1, r);
        ResultFiles.FoundationRecordCount = 1;

        PrepareElementRecords();

        EXPECT_EQ(PreparedMembers.Columns[1].OnFoundationBeam, c.marked);
        EXPECT_EQ(PreparedMembers.Columns[2].OnFoundationBeam, c.marked);
        EXPECT_EQ(BuildingClass.FoundationBeamFlags & 1, c.marked);
    }
}

// The rebar flag takes the two ZUR wrap bytes of ".SMX" (223 and 224), both
// non-zero; the bytes beside them, which readers quoting the padded offsets
// would take, do not count.
TEST_F(MemberPreparationTest, TheRebarFlagTakesBothWrapBytes) {
    struct Case {
        int product, layers, flag;
    };
    const Case cases[] = {{1, 2, 1}, {1, 0, 0}, {0, 2, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product * 10 + c.layers);
        VM col;
        AddColumn(1, 1, 30, 30, col);
        Node(1, 1001, 2002);
        VerticalRebarRecord bars = Noise<VerticalRebarRecord>(5);
        bars.Set(VerticalRebarRecord::ZurProduct, c.product);
        bars.Set(VerticalRebarRecord::ZurLayers, c.layers);
        bars.SetByte(222, 7);
        bars.SetByte(225, 9);
        bars.SetByte(226, 11);
        bars.SetByte(227, 13);
        rt::Put(VerticalRebarFileNo, 1, bars);

        PrepareElementRecords();

        EXPECT_EQ(PreparedMembers.Columns[1].RebarFlag, c.flag);
    }
}

TEST_F(MemberPreparationTest, StoredOutlinesAreUsedOnlyWhenMoreThanHalfTheBeamsHaveOne) {
    for (const int stored : {1, 2}) {
        SCOPED_TRACE(stored);
        for (int b = 1; b <= 2; ++b) {
            BeamRecord r;
            if (b <= stored) {
                r.Set(BeamRecord::OutlineStoredX1, 0.5f);
                r.Set(BeamRecord::OutlineStoredY1, -0.25f);
                r.Set(BeamRecord::OutlineStoredX4, 4.5f);
                r.Set(BeamRecord::OutlineStoredY4, 0.5f);
            }
            AddBeam(b, 100 + b, 2002, 1001, 1002, r);
        }

        PrepareElementRecords();

        const BeamDerived& d = PreparedMembers.Beams[1];
        if (stored == 2) {
            Point(d, 2, 0.5, -0.25);
            Point(d, 6, 4.5, 0.5);
        } else {  // exactly half: computed from the face axes
            Point(d, 2, 0, -0.15);
            Point(d, 6, 5, 0.15);
        }
        Point(d, 1, 0, 0);
        Point(d, 4, 5, 0);
        EXPECT_NEAR(d.AxisAngle, 0, 1e-6);
    }
}

TEST_F(MemberPreparationTest, SteelBeamEndsMoveInByTheirGaps) {
    struct Case {
        int support;   // V33 / V34
        int codes;     // V24: end code c0 + 100 c1
        double gap;    // the expected gap at both ends
    };
    const Case cases[] = {
        {0, 0, 0},          // no support number
        {30001, 0, 0},      // a support of 30001 and more with end code below 2
        {30001, 202, 0.2 + 0.005},
        {12, 0, 0.2 + 0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support * 1000 + c.codes);
        AddBeam(1, 101, 2002, 1001, 1002, BeamRecord{});
        BeamEntry& e = Model.BeamTable[1];
        e.ProfileNumber = 1;
        e.V24 = static_cast<int16_t>(c.codes);
        e.V33 = e.V34 = c.support;
        e.V35 = e.V36 = 0.2f;

        PrepareElementRecords();

        const BeamDerived& d = PreparedMembers.Beams[1];
        Point(d, 1, c.gap, 0);
        Point(d, 4, 5 - c.gap, 0);
        Point(d, 8, 0, 0);
        // Square ends: the face corners lie beside the moved ends.
        Point(d, 2, c.gap, -0.15);
        Point(d, 7, c.gap, 0.15);
        Point(d, 3, 5 - c.gap, -0.15);
        EXPECT_EQ(d.EndAngle1, 900);
        EXPECT_EQ(d.EndAngle2, 900);
    }
}

TEST_F(MemberPreparationTest, WallPanelBeamEndsMoveOutByTheirExtensions) {
    struct Case {
        int startSupport;
        int flags;      // V30
        bool inset;     // the outline rule: a marked end pulled in by 1 cm
        double start;   // expected start x
    };
    const Case cases[] = {
        {0, 0, true, -0.5},
        {0, 1, true, -0.49},   // bit 1: 0.01 less on screen
        {0, 1, false, -0.5},   // the printed plan keeps the marked end where it is
        {5, 1, true, 0},       // a support numbered 1..30000: no extension
        {30001, 0, true, -0.5},
    };
    const BeamOutlineRules kept = BeamOutlineStyle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startSupport * 10 + c.flags + (c.inset ? 0 : 100));
        BeamOutlineStyle.InsetMarkedDirectionEnds = c.inset;
        AddBeam(1, 101, 2002, 1001, 1002, BeamRecord{});
        BeamEntry& e = Model.BeamTable[1];
        e.V15 = 1;
        e.V30 = c.flags;
        e.V33 = c.startSupport;
        e.V37 = 500;

        PrepareElementRecords();

        const BeamDerived& d = PreparedMembers.Beams[1];
        Point(d, 0, c.start, 0);
        Point(d, 2, c.start, -0.15);
        Point(d, 7, c.start, 0.15);
        Point(d, 5, 5, 0);
    }
    BeamOutlineStyle = kept;
}

TEST_F(MemberPreparationTest, BeamFacesAreTrimmedToTheColumnsAtItsEnds) {
    Node(1, 1001, 2002);
    Node(2, 1002, 2002);
    VM c1, c2;
    AddColumn(1, 1, 40, 40, c1);
    AddColumn(2, 2, 40, 40, c2);
    BeamRecord r;
    r.Set(BeamRecord::StartColumn, 1);
    r.Set(BeamRecord::EndColumn, 2);
    AddBeam(1, 101, 2002, 1001, 1002, r);

    PrepareElementRecords();

    const BeamDerived& d = PreparedMembers.Beams[1];
    Point(d, 1, 0, 0);  // the axis line is left alone at a column
    Point(d, 4, 5, 0);
    Point(d, 2, 0.2, -0.15);
    Point(d, 7, 0.2, 0.15);
    Point(d, 3, 4.8, -0.15);
    Point(d, 6, 4.8, 0.15);
}

TEST_F(MemberPreparationTest, AColumnlessEndReachesTheFarFaceOfTheBeamItRestsOn) {
    BeamRecord r1, r2;
    r1.Set(BeamRecord::StartNode, 1);
    r1.Set(BeamRecord::EndNode, 7);
    r2.Set(BeamRecord::StartNode, 8);
    r2.Set(BeamRecord::EndNode, 7);
    AddBeam(1, 101, 2002, 1001, 1002, r1);
    AddBeam(2, 102, 1002, 2001, 2003, r2);

    PrepareElementRecords();

    const BeamDerived& d = PreparedMembers.Beams[1];
    Point(d, 4, 5.15, 0);
    Point(d, 3, 5.15, -0.15);
    Point(d, 6, 5.15, 0.15);
    Point(d, 1, 0, 0);
}

TEST_F(MemberPreparationTest, ContinuousBeamsKnowTheirFirstAndLastSpans) {
    const int numbers[] = {0, 101, 101, 101, 102};
    for (int b = 1; b <= 4; ++b) {
        BeamRecord r;
        r.Set(BeamRecord::PreviousSpan, 10 + b);
        r.Set(BeamRecord::NextSpan, 20 + b);
        AddBeam(b, numbers[b], 2002, 1001, 1002, r);
        Model.BeamTable[b].V16 = 1;
    }

    PrepareElementRecords();

    for (int b = 1; b <= 3; ++b) {
        const BeamDerived& d = PreparedMembers.Beams[b];
        EXPECT_EQ(d.FirstSpan, 1);
        EXPECT_EQ(d.LastSpan, 3);
        EXPECT_EQ(d.SpanBefore, 11);
        EXPECT_EQ(d.SpanAfter, 23);
    }
    EXPECT_EQ(PreparedMembers.Beams[4].FirstSpan, 4);
    EXPECT_EQ(PreparedMembers.Beams[4].SpanAfter, 24);
}

TEST_F(MemberPreparationTest, WallDirectionOfASectionFollowsItsProportions) {
    Model.Setting10_4 = 1;
    Options.EffectiveD = 5;
    struct Case {
        int sizeX, sizeY, own, above, expected;
    };
    const Case cases[] = {
        {150, 30, 2, 0, 1},   // 30 x 5 <= 150
        {30, 150, 1, 0, 2},
        {140, 30, 1, 0, 1},   // neither side decides: its own direction
        {140, 30, 1, 2, 2},   // or the one of the member above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeX * 1000 + c.sizeY * 10 + c.above);
        Node(1, 1001, 2002);
        Node(2, 1002, 2002);
        VM below = Noise<VM>(7), up;
        below.Set(VM::TopJoint, 1);
        below.Set(VM::BottomJoint, 2);
        below.Set(VM::MemberAbove, 2);
        below.Set(VM::MemberBelow, 0);
        below.Set(VM::PanelLink, 0);
        below.Set(VM::LinkedMember, 0);
        below.Set(VM::DiaphragmRow, 0);
        below.Set(VM::WallDirection, c.own);
        below.Set(VM::BlockNumber, 0);
        AddColumn(1, 1, c.sizeX, c.sizeY, below);
        up.Set(VM::WallDirection, c.above);
        AddColumn(2, 2, 30, 30, up);
        Model.ColumnTable[2].Number = 202;
        Model.StoreyCount = 2;

        PrepareElementRecords();

        const VM after = Column(1);
        EXPECT_EQ(after.Get(VM::WallDirection), c.expected);
        EXPECT_EQ(PreparedMembers.Columns[1].WallDirection, c.expected);
        // Nothing else changes but the wall height mark.
        VM expected = below;
        expected.Set(VM::WallDirection, c.expected);
        expected.Set(VM::ReachesWallHeight, after.Get(VM::ReachesWallHeight));
        EXPECT_EQ(Differences(after, expected), "");
    }
}

TEST_F(MemberPreparationTest, PolygonColumnWallDirectionFromItsOutline) {
    Options.EffectiveD = 5;
    struct Case {
        float width, depth;
        int expected;
    };
    for (const Case c : {Case{150, 120, 1}, Case{120, 160, 2}, Case{120, 120, 2}}) {
        SCOPED_TRACE(c.width * 1000 + c.depth);
        // An L-shaped outline (six corners) c.width wide and c.depth deep.
        const float pts[][2] = {{0, 0}, {c.width, 0}, {c.width, 20}, {20, 20}, {20, c.depth}, {0, c.depth}};
        for (int i = 0; i < 6; ++i) common::PolygonSections.PolygonPointList[i + 1] = {pts[i][0], pts[i][1], 101};
        Model.PolygonColumnTable[1].OutlineTag = 101;
        Model.PolygonColumnTable[1].Number = 101;
        Node(1, 1001, 2002, 3);
        VM r;
        r.Set(VM::WallDirection, 2);
        r.Set(VM::TransferValue1, 1.0f);
        r.Set(VM::TransferValue2, 1.0f);
        AddColumn(1, 1, 0, 0, r);
        Model.ColumnCount = 0;
        Model.PolygonColumnCount = 1;
        Options.Value[35][2] = 1;

        PrepareElementRecords();

        EXPECT_EQ(Model.ColumnTable[1].SizeX, static_cast<int>(c.width));
        EXPECT_EQ(Model.ColumnTable[1].SizeY, static_cast<int>(c.depth));
        EXPECT_EQ(PreparedMembers.Columns[1].WallDirection, c.expected);
    }
}

TEST_F(MemberPreparationTest, ASquatPolygonWallStillGetsItsShearAreas) {
    // A four-corner outline 100 wide and 40 deep whose record says wall.
    // Longest edge 100 (along x), so a = 40 and b = 100; with D = 5,
    // 5 x 40 = 200 > 100 and only 5 points: it fails the wall-shape test and
    // gets no wall direction, but its shear areas are still handled.
    struct Case {
        float v1, v2, option;
        float expected1, expected2;
    };
    // 5/6 x 100 x 40 = 3333.33 either way; the 20 strips of the section cut
    // give 3333.32. Both values non-zero with a sum > 0 and option 35.2 = 0:
    // both become 0. Both non-zero under option 35.2 = 1: kept.
    for (const Case c : {Case{0, 7, 0, 3333.32f, 3333.32f}, Case{2, 0, 1, 3333.32f, 3333.32f},
                         Case{3, 4, 0, 0, 0}, Case{3, 4, 1, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << c.v1 << " " << c.v2 << " option " << c.option);
        const float pts[][2] = {{0, 0}, {100, 0}, {100, 40}, {0, 40}};
        for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {pts[i][0], pts[i][1], 101};
        Model.PolygonColumnTable[1].OutlineTag = 101;
        Model.PolygonColumnTable[1].Number = 101;
        Options.EffectiveD = 5;
        Options.Value[35][2] = c.option;
        Node(1, 1001, 2002, 3);
        VM r;
        r.Set(VM::WallDirection, 1);
        r.Set(VM::TransferValue1, c.v1);
        r.Set(VM::TransferValue2, c.v2);
        AddColumn(1, 1, 0, 0, r);
        Model.ColumnCount = 0;
        Model.PolygonColumnCount = 1;

        PrepareElementRecords();

        EXPECT_EQ(Model.ColumnTable[1].SizeX, 100);
        EXPECT_EQ(Model.ColumnTable[1].SizeY, 40);
        EXPECT_EQ(PreparedMembers.PolygonWallDirection[1], 0);
        const VM after = Column(1);
        EXPECT_NEAR(after.Get(VM::TransferValue1), c.expected1, 0.05);
        EXPECT_NEAR(after.Get(VM::TransferValue2), c.expected2, 0.05);
    }
}

TEST_F(MemberPreparationTest, SeismicCasesMoveToTheLinkedMember) {
    Options.Value[22][3] = 6;
    Model.OptionBit1 = Model.OptionBit2 = 1;
    Node(1, 1001, 2002);
    Node(2, 1002, 2002);
    Node(3, 1003, 2002);
    VM a, b, self;
    a.Set(VM::LinkedMember, 2);
    b.Set(VM::LinkedMember, 0);
    self.Set(VM::LinkedMember, 3);
    for (VM* r : {&a, &b, &self}) {
        r->Set(VM::ShearX, 9, 3.0f);
        r->Set(VM::AxialForce, 12, 1.0f);
        r->Set(VM::AxialForce, 8, 5.0f);
        r->Set(VM::ShearY, 13, 7.0f);
    }
    b.Set(VM::ShearX, 9, 1.0f);
    AddColumn(1, 1, 30, 30, a);
    AddColumn(2, 2, 30, 30, b);
    AddColumn(3, 3, 30, 30, self);

    PrepareElementRecords();

    const VM ra = Column(1), rb = Column(2), rs = Column(3);
    EXPECT_EQ(ra.Get(VM::ShearX, 9), 0.0f);
    EXPECT_EQ(ra.Get(VM::AxialForce, 12), 0.0f);
    EXPECT_EQ(ra.Get(VM::AxialForce, 8), 5.0f);  // outside cases 9 to 12
    EXPECT_EQ(ra.Get(VM::ShearY, 13), 7.0f);
    EXPECT_EQ(rb.Get(VM::ShearX, 9), 4.0f);
    EXPECT_EQ(rb.Get(VM::AxialForce, 12), 2.0f);
    EXPECT_EQ(rb.Get(VM::AxialForce, 8), 5.0f);
    // A member linked to itself keeps its cases.
    EXPECT_EQ(rs.Get(VM::ShearX, 9), 3.0f);
    EXPECT_EQ(rs.Get(VM::AxialForce, 12), 1.0f);
}

TEST_F(MemberPreparationTest, JointsGetTheMeanPositionOfTheMemberEnds) {
    Node(1, 1001, 2002);
    Node(2, 1002, 2002);
    VM col, wall;
    col.Set(VM::TopJoint, 1);
    col.Set(VM::BottomJoint, 7);  // the joint below takes no point
    wall.Set(VM::TopJoint, 2);
    wall.Set(VM::BottomJoint, 3);
    wall.Set(VM::WallDirection, 1);
    AddColumn(1, 1, 30, 30, col);
    AddColumn(2, 2, 30, 300, wall);
    BeamRecord r;
    r.Set(BeamRecord::StartNode, 1);
    r.Set(BeamRecord::EndNode, 2);
    AddBeam(1, 101, 2003, 1001, 1002, r);  // from (0, 4) to (5, 4)
    Model.BeamTable[1].V16 = 1;
    Model.BeamTable[1].Depth = 50;

    PrepareElementRecords();

    const BuildingClassState& bc = BuildingClass;
    EXPECT_EQ(bc.JointColumns, 7 + 101);  // both joints of every member count for the size
    EXPECT_FLOAT_EQ(bc.JointCount[1], 2);
    EXPECT_FLOAT_EQ(bc.JointX[1], 0);
    EXPECT_FLOAT_EQ(bc.JointY[1], 2);  // (4 + 0) / 2
    EXPECT_FLOAT_EQ(bc.JointCount[2], 0);  // a wall's joint keeps no mean
    EXPECT_FLOAT_EQ(bc.JointX[2], 10);
    EXPECT_FLOAT_EQ(bc.JointCount[7], 0);
    EXPECT_FLOAT_EQ(bc.JointX[7], 0);
    EXPECT_EQ(PreparedMembers.Columns[1].MinBeamDepth, 50);
    EXPECT_EQ(PreparedMembers.Columns[2].MaxBeamDepth, 50);
    EXPECT_EQ(PreparedMembers.Columns[1].LowestOfNode, -1);
    EXPECT_EQ(bc.WallDirections, 1);
}

TEST_F(MemberPreparationTest, BeamDepthsAtTheTopJointInBeamOrder) {
    Node(1, 1001, 2002);
    VM col;
    col.Set(VM::TopJoint, 4);
    col.Set(VM::BottomJoint, 5);  // no beam ends there
    AddColumn(1, 1, 30, 30, col);
    const int depths[] = {0, 60, 0, 45, 70};
    for (int b = 1; b <= 4; ++b) {
        BeamRecord r;
        r.Set(BeamRecord::StartNode, b % 2 ? 4 : 9);
        r.Set(BeamRecord::EndNode, b % 2 ? 9 : 4);
        AddBeam(b, 100 + b, 2002, 1001, 1002, r);
        Model.BeamTable[b].Depth = static_cast<int16_t>(depths[b]);
        Model.BeamTable[b].V16 = 1;
    }
    Model.BeamTable[4].V15 = 1;  // a wall-panel beam does not count

    PrepareElementRecords();

    // 60, then 0 (smaller), then 45 (the smallest is 0: taken again).
    EXPECT_EQ(PreparedMembers.Columns[1].MinBeamDepth, 45);
    EXPECT_EQ(PreparedMembers.Columns[1].MaxBeamDepth, 60);
}

TEST_F(MemberPreparationTest, SystemBitsAndBasementsFromTheSeismicRows) {
    Model.SeismicLoadLevel = 3.2f;
    Model.Setting7_6 = 0;
    common::NumberText.SeismicStoreyCount = 3;
    for (int f = 1; f <= 3; ++f) SeismicResults.SeismicRowLevel[f] = 3.0 * f;
    Model.StoreyCount = 3;
    AddBeam(1, 301, 2002, 1001, 1002, BeamRecord{});
    Model.BeamTable[1].Depth = 35;
    Model.BeamTable[1].V16 = 1;
    AddBeam(2, 101, 2002, 1001, 1002, BeamRecord{});
    Model.BeamTable[2].V16 = 1;
    Model.BeamTotal = 3;  // one slab beam: more than 1.3 x the frame beams
    Model.BeamCount = 2;
    Model.BeamTable[3].Number = 301;
    Model.BeamTable[3].V16 = 1;
    Model.BeamTable[3].LineAxis = 2002;

    PrepareElementRecords();

    EXPECT_EQ(BuildingClass.BasementStoreysX, 1);
    EXPECT_EQ(BuildingClass.BasementStoreysY, 0);
    EXPECT_EQ(BuildingClass.SystemBits, 4 + 8);
}

// A beam end without a column resting on two cross beams marks both, when
// the first is no wall-panel beam; a beam with a panel record marks nothing.
TEST_F(MemberPreparationTest, AColumnlessEndMarksTheBeamsItRestsOn) {
    struct Case {
        bool atStart;
        int panelRecord, column, cross2, panelFlagOfCross1;
        uint8_t carries;
    };
    const Case cases[] = {
        {true, 0, 0, 3, 0, 1},
        {false, 0, 0, 3, 0, 1},
        {true, 0, 0, 3, 1, 0},  // cross beam 1 a wall-panel beam
        {true, 0, 0, 0, 0, 0},  // no second cross beam
        {true, 0, 5, 3, 0, 0},  // the end has a column
        {true, 4, 0, 3, 0, 0},  // a panel's beam
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        PreparedMembers = PreparedMemberState{};
        BeamRecord r;
        r.Set(BeamRecord::PanelRecord, c.panelRecord);
        r.Set(c.atStart ? BeamRecord::StartColumn : BeamRecord::EndColumn, c.column);
        r.Set(c.atStart ? BeamRecord::StartCrossBeam1 : BeamRecord::EndCrossBeam1, 2);
        r.Set(c.atStart ? BeamRecord::StartCrossBeam2 : BeamRecord::EndCrossBeam2, c.cross2);
        AddBeam(1, 101, 2002, 1001, 1002, r);
        AddBeam(2, 102, 1002, 2001, 2003, BeamRecord{});
        AddBeam(3, 103, 1002, 2001, 2003, BeamRecord{});
        for (int b = 1; b <= 3; ++b) Model.BeamTable[b].V16 = 1;
        Model.BeamTable[2].V15 = static_cast<uint8_t>(c.panelFlagOfCross1);

        PrepareElementRecords();

        EXPECT_EQ(PreparedMembers.Beams[2].CarriesBeam, c.carries);
        EXPECT_EQ(PreparedMembers.Beams[3].CarriesBeam, c.carries);
        EXPECT_EQ(PreparedMembers.Beams[1].CarriesBeam, 0);
    }
}

// Member 1 (storey 1, neither panel link nor wall direction) stands under
// member 2 (a wall): PlainLinks bit 2 only. Member 2 under member 3 (plain):
// bit 1 only. Member 3: bit 2. Member 4 has a panel link and nothing above: 0.
// V20 and V21 both at least 1 on members 1, 2 and 4: the last in member order
// is member 4, of storey 1. A wall whose ".SMX" reals at 205 and 209 add up
// to 0 gives FoundationBeamFlags bit 2; a plain member does not.
TEST_F(MemberPreparationTest, PlainLinksFlaggedStoreyAndTheWallRebarSum) {
    Model.StoreyCount = 3;
    Model.StoreyTable[2].Level = 6;
    Model.StoreyTable[3].Level = 9;
    Node(1, 1001, 2002);
    Node(2, 1002, 2002);
    struct Case {
        float first, second;
        int flags;
    };
    for (const Case c : {Case{1.5f, -1.5f, 2}, Case{1.5f, -1.0f, 0}}) {
        SCOPED_TRACE(c.second);
        BuildingClass = BuildingClassState{};
        VM m1, m2, m3, m4;
        m1.Set(VM::MemberAbove, 2);
        m2.Set(VM::MemberAbove, 3);
        m2.Set(VM::WallDirection, 1);
        m4.Set(VM::PanelLink, 3);
        AddColumn(1, 1, 30, 30, m1);
        AddColumn(2, 1, 30, 30, m2);
        AddColumn(3, 1, 30, 30, m3);
        AddColumn(4, 2, 30, 30, m4);
        Model.ColumnTable[2].Number = 201;
        Model.ColumnTable[3].Number = 301;
        for (const int k : {1, 2, 4}) Model.ColumnTable[k].V20 = Model.ColumnTable[k].V21 = 1;
        Model.ColumnTable[3].V20 = 1;
        for (int k = 1; k <= 4; ++k) {
            VerticalRebarRecord bars;
            if (k == 2) {
                bars.Set(VerticalRebarRecord::WallCapacityX, c.first);
                bars.Set(VerticalRebarRecord::WallCapacityY, c.second);
            }
            rt::Put(VerticalRebarFileNo, k, bars);
        }

        PrepareElementRecords();

        EXPECT_EQ(PreparedMembers.Columns[1].PlainLinks, 2);
        EXPECT_EQ(PreparedMembers.Columns[2].PlainLinks, 1);
        EXPECT_EQ(PreparedMembers.Columns[3].PlainLinks, 2);
        EXPECT_EQ(PreparedMembers.Columns[4].PlainLinks, 0);
        EXPECT_EQ(BuildingClass.LastFlaggedColumnStorey, 1);
        EXPECT_EQ(BuildingClass.FoundationBeamFlags, c.flags);
    }
}

// A frame beam on the X axis x = slope * y: atan 0.1 = 5.71 degrees is skew
// (above 5), atan 0.08 = 4.57 is not. Its end columns get Skew; option 25.7
// bit 1 counts it in SkewFlag; bit 128 makes every angle 30 degrees (every
// member skew) and sets SkewFlag; bit 2 = 2^1 counts the skew columns of
// node kind 1. A slab beam marks nothing.
TEST_F(MemberPreparationTest, SkewBeamsMarkTheirEndColumns) {
    struct Case {
        float slope;
        int option, frame;
        uint8_t skew, other, flag;
    };
    const Case cases[] = {
        {0.1f, 1, 1, 1, 0, 1},
        {0.1f, 0, 1, 1, 0, 0},
        {0.08f, 1, 1, 0, 0, 0},
        {0, 128, 1, 1, 1, 1},
        {0.1f, 2, 1, 1, 0, 1},
        {0.1f, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        PreparedMembers = PreparedMemberState{};
        Options.Value[25][7] = c.option;
        XAxis(1, 0, c.slope);
        for (int k = 1; k <= 3; ++k) Node(k, 1000 + k, 2002);
        VM col;
        for (int k = 1; k <= 3; ++k) AddColumn(k, k, 30, 30, col);
        BeamRecord r;
        r.Set(BeamRecord::StartColumn, 1);
        r.Set(BeamRecord::EndColumn, 2);
        AddBeam(1, 101, 1001, 2001, 2003, r);
        Model.BeamTable[1].V16 = 1;
        Model.BeamCount = c.frame;

        PrepareElementRecords();

        EXPECT_EQ(PreparedMembers.Columns[1].Skew, c.skew);
        EXPECT_EQ(PreparedMembers.Columns[2].Skew, c.skew);
        EXPECT_EQ(PreparedMembers.Columns[3].Skew, c.other);
        EXPECT_EQ(BuildingClass.SkewFlag, c.flag);
    }
}

// A steel beam from (0, 0) to (5, 0), 30 cm wide (faces 0.15 m off the
// axis), with skewed ends. t1 = (0, 0, 1) x (1, 0, 0) = (0, 1, 0), so a1 =
// asin (V42 = 0.5) = 30 and a2 = asin (V45 = 0.5) = 30 degrees: EndAngle1 =
// (30 + 90) x 10 = 1200, EndAngle2 = (90 - 30) x 10 = 600. a1' = 120 and a2'
// = 60 degrees in radians; w1 = 0.15 / cos (a1' - 1.57) = 0.173285 and w2 =
// 0.15 / cos (a2' - 1.57) = 0.173126. Point 2 = S + w1 (cos -a1', sin -a1')
// = (-0.086642, -0.150069); 3 = E + w1 (cos -a2', sin -a2') = (5.086642,
// -0.150069); 6 = E + w2 at -a2' + pi = (4.913437, 0.149931); 7 = S + w2 at
// -a1' + pi = (0.086563, 0.149931).
TEST_F(MemberPreparationTest, SkewedSteelBeamEndsScaleTheirFaces) {
    AddBeam(1, 101, 2002, 1001, 1002, BeamRecord{});
    BeamEntry& e = Model.BeamTable[1];
    e.ProfileNumber = 1;
    e.V42 = 0.5f;
    e.V45 = 0.5f;

    PrepareElementRecords();

    const BeamDerived& d = PreparedMembers.Beams[1];
    EXPECT_EQ(d.EndAngle1, 1200);
    EXPECT_EQ(d.EndAngle2, 600);
    Point(d, 1, 0, 0);
    Point(d, 4, 5, 0);
    Point(d, 2, -0.086642, -0.150069);
    Point(d, 3, 5.086642, -0.150069);
    Point(d, 6, 4.913437, 0.149931);
    Point(d, 7, 0.086563, 0.149931);
}

// The record's base value fills V22 (0 before, no profile) and the V23 of
// the member above; a member with nothing below takes its node's V6.
// Member 1 (storey 1, node 1 with V6 0.75): V22 2.5, V23 0.75. Member 2
// (storey 2, member 1 below): V22 5.5, V23 2.5. Member 3 keeps its V22 1.25;
// member 4 (a profile) keeps 0; member 5 (base value -1) keeps 0.
// Member 6 is a polygon column (below).
TEST_F(MemberPreparationTest, BaseValuesFillTheLevelsOfTheMembers) {
    Model.StoreyCount = 2;
    Model.StoreyTable[2].Level = 6;
    Node(1, 1001, 2002);
    Model.NodeTable[1].V6 = 0.75f;
    Node(2, 1002, 2002);
    Node(3, 1003, 2002);
    const float base[] = {0, 2.5f, 5.5f, 2.5f, 2.5f, -1};
    const int node[] = {0, 1, 1, 2, 3, 3};
    for (int k = 1; k <= 5; ++k) {
        VM r;
        r.Set(VM::BaseValue, base[k]);
        if (k == 2) r.Set(VM::MemberBelow, 1);
        AddColumn(k, node[k], 30, 30, r);
    }
    Model.ColumnTable[2].Number = 201;
    Model.ColumnTable[3].V22 = 1.25f;
    Model.ColumnTable[4].ProfileNumber = 3;
    // Member 6 is polygon column 1 on node 4 (V6 0.25), a 30 cm square:
    // its V11 takes the base value 3.5 and its V12 the member's V23, 0.25.
    const float square[][2] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {square[i][0], square[i][1], 101};
    Model.PolygonColumnTable[1].OutlineTag = 101;
    Model.PolygonColumnTable[1].Number = 104;
    Node(4, 1001, 2003, 3);
    Model.NodeTable[4].V6 = 0.25f;
    VM polygon;
    polygon.Set(VM::BaseValue, 3.5f);
    polygon.Set(VM::TransferValue1, 1.0f);
    polygon.Set(VM::TransferValue2, 1.0f);
    AddColumn(6, 4, 0, 0, polygon);
    Model.ColumnCount = 5;
    Model.PolygonColumnCount = 1;
    Options.Value[35][2] = 1;

    PrepareElementRecords();

    const float v22[] = {0, 2.5f, 5.5f, 1.25f, 0, 0, 3.5f};
    const float v23[] = {0, 0.75f, 2.5f, 0, 0, 0, 0.25f};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(Model.ColumnTable[k].V22, v22[k]) << k;
        EXPECT_FLOAT_EQ(Model.ColumnTable[k].V23, v23[k]) << k;
    }
    EXPECT_FLOAT_EQ(Model.PolygonColumnTable[1].V11, 3.5f);
    EXPECT_FLOAT_EQ(Model.PolygonColumnTable[1].V12, 0.25f);
}

// Basements: rows at 3, 6 and 9 m against base levels of 3.2 m: row 1
// (3 - 0.5 < 3.2) is the basement in X and Y. The first floor above both
// with V13 >= 1 gives SystemBits bit 4; one in the basement does not.
TEST_F(MemberPreparationTest, AFloorAboveTheBasementsWithV13SetsBitFour) {
    Model.StoreyCount = 3;
    Model.SeismicLoadLevel = 3.2f;
    Model.Setting7_6 = 3.2f;
    common::NumberText.SeismicStoreyCount = 3;
    for (int f = 1; f <= 3; ++f) SeismicResults.SeismicRowLevel[f] = 3.0 * f;
    Model.FloorCount = 3;
    struct Case {
        int v13[3];
        double bits;
    };
    for (const Case c : {Case{{1, 0, 2}, 4}, Case{{1, 0, 0}, 0}}) {
        SCOPED_TRACE(c.bits);
        for (int f = 1; f <= 3; ++f) {
            FloorEntry& e = Model.FloorTable[f];
            e.V9 = 1001, e.V10 = 1002, e.V11 = 2002, e.V12 = 2003;
            Model.FloorTable[f].Number = 100 * f + 1;
            Model.FloorTable[f].V13 = static_cast<int16_t>(c.v13[f - 1]);
        }

        PrepareElementRecords();

        EXPECT_EQ(BuildingClass.BasementStoreysX, 1);
        EXPECT_EQ(BuildingClass.BasementStoreysY, 1);
        EXPECT_EQ(BuildingClass.SystemBits, c.bits);
    }
}

// The plan extents of each storey: the beam ends and the vertical members'
// node points. Storey 1: a beam from (0, -4) to (5, -4) and a column at
// (10, 4); storey 2: a beam from (0, 0) to (5, 0); storey 0 keeps its start.
TEST_F(MemberPreparationTest, StoreyExtentsOfBeamEndsAndMemberPoints) {
    Model.StoreyCount = 2;
    Model.StoreyTable[2].Level = 6;
    AddBeam(1, 101, 2001, 1001, 1002, BeamRecord{});
    AddBeam(2, 201, 2002, 1001, 1002, BeamRecord{});
    Model.BeamTable[1].V16 = Model.BeamTable[2].V16 = 1;
    Node(3, 1003, 2003);
    VM col;
    AddColumn(1, 3, 30, 30, col);

    PrepareElementRecords();

    const auto box = [](int s) { return BuildingClass.StoreyExtents[s]; };
    EXPECT_FLOAT_EQ(box(1).MinX, 0);
    EXPECT_FLOAT_EQ(box(1).MinY, -4);
    EXPECT_FLOAT_EQ(box(1).MaxX, 10);
    EXPECT_FLOAT_EQ(box(1).MaxY, 4);
    EXPECT_FLOAT_EQ(box(2).MinX, 0);
    EXPECT_FLOAT_EQ(box(2).MinY, 0);
    EXPECT_FLOAT_EQ(box(2).MaxX, 5);
    EXPECT_FLOAT_EQ(box(2).MaxY, 0);
    EXPECT_FLOAT_EQ(box(0).MinX, 10000);
    EXPECT_FLOAT_EQ(box(0).MaxY, -10000);
}

}  // namespace
}  // namespace model::test
