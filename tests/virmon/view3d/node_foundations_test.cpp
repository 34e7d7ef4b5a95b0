// The foundation under each node.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "common/helpers/plan_model_port.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/startup/plan_model_adapter.h"
#include "virmon/view3d/scene_extents.h"

namespace {

using namespace virmon;
using model::Model;

class NodeFoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::PreparedMembers = model::PreparedMemberState{};
        NodeFoundations = NodeFoundationState{};
        ViewMembers = ViewMemberTables{};
        Model.ColumnDivisor = 100;
        Model.StoreyCount = 2;
        for (int s = 0; s <= 2; ++s) ViewMembers.StoreyLevels[s] = Model.StoreyTable[s].Level = 3.0f * s;
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 6;
        common::Axes.XAxisTable[3].Coefficient2 = 3;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = 5;
        Model.NodeCount = 1;
        Node(1, 1003, 2001);
    }
    void Node(int n, int x, int y) {
        Model.NodeTable[n].Kind = 1;
        Model.NodeTable[n].XAxisId = x;
        Model.NodeTable[n].YAxisId = y;
    }
    // A 40 cm square column, its top at its storey's level.
    void Column(int row, int number, float base) {
        model::ColumnEntry& c = Model.ColumnTable[row];
        c.Number = number;
        c.SizeX = c.SizeY = 40;
        c.V22 = 3.0f * static_cast<float>(number / 100);
        c.V23 = base;
        model::PreparedMembers.Columns[row].LowestOfNode = -1;
        Model.ColumnCount = Model.ColumnTotal = row;
    }
    // A strip 1 m wide along the Y axis at y = 0 from x = 0 to 6, its top
    // (its whole depth) 0.5 m above its base.
    void Strip(float base, int entry = 1, int depth = 50) {
        model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[entry];
        f.V2 = static_cast<std::int16_t>(depth);  // whole depth, cm
        f.V4 = 100;    // base width, cm
        f.V5 = 2001;   // along
        f.V6 = 1001;
        f.V7 = 1002;
        f.V11 = base;
    }
    // A mat between X axes x1, x2 and Y axes y3, y4, 0.5 m thick on -1.5 m: top -1.0.
    void Mat(int entry, int x1, int x2, int y3, int y4) {
        model::SlabFoundationEntry& m = Model.SlabFoundationTable[entry];
        m.V1 = 50;
        m.V2 = static_cast<std::int16_t>(x1);
        m.V3 = static_cast<std::int16_t>(x2);
        m.V4 = static_cast<std::int16_t>(y3);
        m.V5 = static_cast<std::int16_t>(y4);
        m.V6 = -1.5f;
    }
};

TEST_F(NodeFoundationTest, NoFoundationLeavesTheNodeWithoutACode) {
    Column(1, 101, 0.7f);
    Model.NodeTable[1].V6 = 0.2f;
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 0);
    EXPECT_EQ(NodeFoundations.NodeFoundationLevel[1], 1000);
    // The unsupported lowest column takes the node's bottom level as its base.
    EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[1], 0.2f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].V23, 0.7f);  // the model keeps its value
}

TEST_F(NodeFoundationTest, AStripUnderTheColumnIsFoundAndLowersItsBase) {
    Column(1, 101, 0);
    Strip(-1.5f);
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 1001);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], -1.0f);
    EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[1], -1.0f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].V23, 0.0f);
}

TEST_F(NodeFoundationTest, TheFirstStoreyLooksSixMetresDownHigherStoreysTwo) {
    Column(1, 101, 4.0f);  // base 5 m above the strip's top
    Strip(-1.5f);
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 1001);
    model::ResetProjectModel();
    SetUp();
    Column(1, 201, 4.0f);
    Strip(-1.5f);
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 0);
}

TEST_F(NodeFoundationTest, AProbeJustBeyondTheStripEdgeStillCounts) {
    for (const auto& [y, inside] : {std::pair{0.54f, true}, std::pair{0.56f, false}}) {
        SetUp();
        // The probe is the outline's mean point, which counts the closing
        // point of the 36 cm square: 4.5 cm short of the node point.
        common::Axes.YAxisTable[2].Coefficient2 = y + 0.045f;
        Node(1, 1003, 2002);
        Column(1, 101, 0);
        Strip(-1.5f);
        FindNodeFoundations();
        EXPECT_NEAR(NodeFoundations.PlanOutlineY[0], y, 1e-5);
        EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], inside ? 1001 : 0) << y;
    }
}

TEST_F(NodeFoundationTest, ASingleFootingWinsOverAStripUnderIt) {
    Column(1, 101, 0);
    Strip(-1.5f);
    model::SingleFootingEntry& f = Model.SingleFootingTable[1];
    f.V1 = 101;
    f.V6 = 60;     // height dimension, cm
    f.V7 = -2.0f;  // level
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 2001);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], -1.4f);
}

// The one-sided flag of a strip (its first value) is no part of its height:
// a strip whose base is flush with one side still has its top its whole
// depth, 0.5 m, above its base: -1.5 + 0.5 = -1.0.
TEST_F(NodeFoundationTest, AStripsTopIsItsWholeDepthAboveItsBase) {
    Column(1, 101, 0);
    Strip(-1.5f);
    Model.ContinuousFootingTable[1].V1 = 1;
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 1001);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], -1.0f);
}

// A foundation is taken only when the column's own top stands at least 1 m
// above it. The strip's and the mat's top is -1.0; the column's storey lies
// at 3 m. Top 3: 2 >= -1.0, taken. Top -0.2 (its own top, below its storey
// level): -1.2 < -1.0, not taken, whatever the storey's level.
TEST_F(NodeFoundationTest, TheColumnsOwnTopDecidesNotItsStoreyLevel) {
    common::Axes.XAxisTable[4].Coefficient2 = 2;
    common::Axes.XAxisTable[5].Coefficient2 = 4;
    common::Axes.YAxisTable[3].Coefficient2 = -1;
    common::Axes.YAxisTable[4].Coefficient2 = 1;
    const struct {
        bool strip;
        float top;
        int code;
    } cases[] = {{true, 3.0f, 1001}, {true, -0.2f, 0}, {false, 3.0f, 4001}, {false, -0.2f, 0}};
    for (const auto& c : cases) {
        SetUp();
        common::Axes.XAxisTable[4].Coefficient2 = 2;
        common::Axes.XAxisTable[5].Coefficient2 = 4;
        common::Axes.YAxisTable[3].Coefficient2 = -1;
        common::Axes.YAxisTable[4].Coefficient2 = 1;
        Column(1, 101, 0);
        Model.ColumnTable[1].V22 = c.top;
        if (c.strip)
            Strip(-1.5f);
        else
            Mat(1, 1004, 1005, 2003, 2004);
        FindNodeFoundations();
        EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], c.code) << c.strip << " " << c.top;
        EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[1], c.code != 0 ? -1.0f : 0.0f) << c.strip << " " << c.top;
    }
}

// The footing's layout decides which column it carries: a footing of
// column 101 where only column 201 stands at the node sets no levels (the
// code is still set, and the unsupported column takes the node's bottom
// level, 0); a steel column stands 0.3 m above its footing's top:
// -0.5 + 0.6 + 0.3 = 0.4.
TEST_F(NodeFoundationTest, ASingleFootingSetsTheLevelsOfTheColumnItCarries) {
    model::SingleFootingEntry& f = Model.SingleFootingTable[1];
    f.V1 = 101;
    f.V2 = f.V3 = 100;
    f.V6 = 60;
    f.V7 = -2.0f;
    Column(1, 201, 4.0f);
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 2001);
    EXPECT_EQ(NodeFoundations.NodeFoundationLevel[1], 1000);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeBottomLevel[1], 0.0f);
    EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[1], 0.0f);

    SetUp();
    Model.NodeTable[1].Kind = 0;
    model::SingleFootingEntry& g = Model.SingleFootingTable[1];
    g.V1 = 101;
    g.V2 = g.V3 = 100;
    g.V6 = 60;
    g.V7 = -0.5f;
    Column(1, 101, 1.0f);
    Model.ColumnTable[1].ProfileNumber = 1;
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 2001);
    EXPECT_NEAR(NodeFoundations.NodeFoundationLevel[1], 0.4, 1e-6);
    EXPECT_NEAR(NodeFoundations.ColumnBaseLevel[1], 0.4, 1e-6);
    EXPECT_NEAR(NodeFoundations.NodeBottomLevel[1], 0.4, 1e-6);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].V23, 1.0f);  // the model keeps its value
}

// A round column (node kind 2) of 100 cm: its outline is 36 points on a
// circle of 48 cm about the node (3, 0), at 10-degree steps from point 1 at
// 0 degrees, with point 37 closing it on point 1; the mean point sums the
// 37 points (point 1 twice) over 36: (3 + 0.48 / 36, 0) = (3.013, 0). It
// scores 4, each outline point 1.
//  - Mat x 3.005..3.6, y -0.02..0.02: the mean point and point 1 (3.48, 0),
//    score 5; mat x 2.4..2.6, y -0.1..0.1: points 18, 19, 20 (170, 180 and
//    190 degrees: x 2.527, 2.52, 2.527; y 0.083, 0, -0.083), score 3. The
//    5 wins though the 3 comes first.
//  - Mat x 3.0..3.05, y -0.02..0.02: the mean point alone, 4; mat x
//    2.4..2.6, y -0.1..0.2: points 17 to 20 (160 degrees: 2.549, 0.164),
//    4. The first of the two wins.
TEST_F(NodeFoundationTest, TheMatScoringMostOfTheFootprintWinsTheFirstOnATie) {
    const float xs[] = {0, 0, 6, 3, 3.005f, 3.6f, 2.4f, 2.6f, 3.0f, 3.05f};
    const float ys[] = {0, 0, 5, -0.02f, 0.02f, -0.1f, 0.1f, 0.2f};
    const struct {
        int first[4], second[4];
        int code;
    } cases[] = {{{1006, 1007, 2005, 2006}, {1004, 1005, 2003, 2004}, 4002},
                 {{1008, 1009, 2003, 2004}, {1006, 1007, 2005, 2007}, 4001}};
    for (const auto& c : cases) {
        SetUp();
        for (int k = 1; k <= 9; ++k) common::Axes.XAxisTable[k].Coefficient2 = xs[k];
        for (int k = 1; k <= 7; ++k) common::Axes.YAxisTable[k].Coefficient2 = ys[k];
        Model.NodeTable[1].Kind = 2;
        Column(1, 101, 0);
        Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 100;
        Mat(1, c.first[0], c.first[1], c.first[2], c.first[3]);
        Mat(2, c.second[0], c.second[1], c.second[2], c.second[3]);
        FindNodeFoundations();
        ASSERT_EQ(NodeFoundations.PlanOutlineCount, 37);
        EXPECT_NEAR(NodeFoundations.PlanOutlineX[0], 3 + 0.48 / 36, 1e-5);
        EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], c.code);
        EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], -1.0f);
    }
}

// A polygon column's node probes the strips with each outline point: the
// triangle (-30, 30), (30, 30), (0, -60) cm about the node (3, 1) reaches
// y = 0.4 with its third point, inside the strip (y -0.5..0.5); its mean
// point (-7.5, 7.5 cm off the node, the first point counted twice) lies at
// y = 1.075, outside. Kind 3 finds the strip; the same column probed by its
// mean point (kind 1) would not.
TEST_F(NodeFoundationTest, APolygonColumnsNodeProbesWithEveryOutlinePoint) {
    common::Axes.YAxisTable[3].Coefficient2 = 1;
    Node(1, 1003, 2003);
    Model.NodeTable[1].Kind = 3;
    const float px[] = {-30, 30, 0}, py[] = {30, 30, -60};
    for (int i = 0; i < 3; ++i) common::PolygonSections.PolygonPointList[i + 1] = {px[i], py[i], 101};
    model::PolygonColumnEntry& p = Model.PolygonColumnTable[1];
    p.Number = 101;
    p.OutlineTag = 101;
    p.V11 = 3.0f;  // top
    p.V12 = 0.0f;  // base
    model::PreparedMembers.Columns[1].LowestOfNode = -1;
    Strip(-1.5f);
    FindNodeFoundations();
    EXPECT_GT(NodeFoundations.PlanOutlineY[0], 0.5f);
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 1001);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], -1.0f);
    // Polygon column 1's base sits after the (no) column rows.
    EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[static_cast<std::size_t>(NodeFoundations.PolygonSlot + 1)], -1.0f);
}

// A lowest column standing on a beam (a column below it, or a support
// code) keeps its base; the node still gets the strip's code and level.
TEST_F(NodeFoundationTest, AColumnOnABeamKeepsItsBase) {
    Column(1, 101, 0.3f);
    model::PreparedMembers.Columns[1].MemberBelow = -3;
    Strip(-1.5f);
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], 1001);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], -1.0f);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeBaseLevel[1], -1.0f);
    EXPECT_FLOAT_EQ(NodeFoundations.ColumnBaseLevel[1], 0.3f);
    EXPECT_FLOAT_EQ(NodeFoundations.NodeBottomLevel[1], 0.0f);
}

// Strips hit one after another: the first (base -1.5, top -1.0) sets the
// band -1.5..-1.0; a second whose top -1.2 (base -3.0, depth 180 cm) lies
// inside that band is passed over, so the node keeps -1.0. A third with
// its top -1.6 (base -2.0, depth 40) lies below the band and, being lower,
// wins.
TEST_F(NodeFoundationTest, AStripWhoseTopLiesWithinTheStripsHitIsPassedOver) {
    for (const bool third : {false, true}) {
        SetUp();
        Column(1, 101, 0);
        Strip(-1.5f, 1, 50);
        Strip(-3.0f, 2, 180);
        if (third) Strip(-2.0f, 3, 40);
        FindNodeFoundations();
        EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], third ? 1003 : 1001);
        EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], third ? -1.6f : -1.0f);
    }
}

// A strip along the X axis x = 3 from y = 0 to 5, 100 cm wide, eccentric by
// its last value (mm): +800 puts 80 cm on the plus side (towards +x: 3 to
// 3.8) and 20 cm on the minus side (2.8 to 3); -800 the other way (2.2 to
// 3.2); 0 half each (2.5 to 3.5). The node lies at y = 2.5 (the probe 4.5 mm
// short of it in both directions).
TEST_F(NodeFoundationTest, EccentricStripsOfTheFirstFamily) {
    const struct {
        float x;
        std::int16_t eccentricity;
        bool inside;
    } cases[] = {{3.5f, 800, true}, {2.7f, 800, false}, {2.7f, 0, true}, {3.6f, -800, false}, {2.3f, -800, true}};
    for (const auto& c : cases) {
        SetUp();
        common::Axes.XAxisTable[4].Coefficient2 = c.x;
        common::Axes.YAxisTable[3].Coefficient2 = 2.5f;
        Node(1, 1004, 2003);
        Column(1, 101, 0);
        model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[1];
        f.V2 = 50;
        f.V4 = 100;
        f.V5 = 1003;
        f.V6 = 2001;
        f.V7 = 2002;
        f.V10 = c.eccentricity;
        f.V11 = -1.5f;
        FindNodeFoundations();
        EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], c.inside ? 1001 : 0) << c.x << " " << c.eccentricity;
    }
}

// Piles take the level of the foundation they stand in (its underside):
// the mat x 2..4, y -1..1 on -1.5; a pile outside every foundation keeps
// its own top.
TEST_F(NodeFoundationTest, PilesTakeTheLevelOfTheFoundationTheyStandIn) {
    PlanModelAdapter port;
    common::SetPlanModelPort(&port);
    common::Axes.XAxisTable[4].Coefficient2 = 2;
    common::Axes.XAxisTable[5].Coefficient2 = 4;
    common::Axes.YAxisTable[3].Coefficient2 = -1;
    common::Axes.YAxisTable[4].Coefficient2 = 1;
    Mat(1, 1004, 1005, 2003, 2004);
    Column(1, 101, 0);
    for (int k = 1; k <= 2; ++k) {
        model::PileEntry& p = Model.PileTable[k];
        p.PileValue = 40;
        p.V4 = k == 1 ? 3.0f : 8.0f;
        p.V5 = 0;
        p.HeadLevel = -0.7f;
    }
    FindNodeFoundations();
    common::SetPlanModelPort(nullptr);
    ASSERT_EQ(NodeFoundations.PileTopLevel.size(), 3u);
    EXPECT_FLOAT_EQ(NodeFoundations.PileTopLevel[1], -1.5f);
    EXPECT_FLOAT_EQ(NodeFoundations.PileTopLevel[2], -0.7f);
    EXPECT_FLOAT_EQ(Model.PileTable[1].HeadLevel, -0.7f);  // the model keeps its value
}

}  // namespace

namespace {

// A mat between y = -5 and 5 (its top -1.0) under the node (3, 0). A column
// on storey 2 (201) with its base at 3.0 and its top at 6.0: top - 1 = 5.0
// reaches the mat's top, but base - 1 = 2.0 lies above -1.0 on a storey above
// the first, so the mat is not taken. The same column on storey 1 (101, top
// 3.0) takes it: top - 1 = 2.0 >= -1.0, and the base rule holds on storey 1
// only above it.
TEST_F(NodeFoundationTest, AMatCarriesAColumnAboveTheFirstStoreyOnlyWithinAMetreOfItsBase) {
    const struct {
        int number;
        int code;
        float level;
    } cases[] = {{201, 0, 1000.0f}, {101, 4001, -1.0f}};
    for (const auto& c : cases) {
        SetUp();
        common::Axes.YAxisTable[3].Coefficient2 = -5;
        Column(1, c.number, 3.0f);
        Mat(1, 1001, 1002, 2003, 2002);
        FindNodeFoundations();
        EXPECT_EQ(NodeFoundations.NodeFoundationCode[1], c.code) << c.number;
        EXPECT_FLOAT_EQ(NodeFoundations.NodeFoundationLevel[1], c.level) << c.number;
    }
}

}  // namespace
