// The foundation under each node.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "virmon/view3d/node_foundations.h"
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
    void Column(int row, int number, float base) {
        model::ColumnEntry& c = Model.ColumnTable[row];
        c.Number = number;
        c.SizeX = c.SizeY = 40;
        c.V23 = base;
        model::PreparedMembers.Columns[row].LowestOfNode = -1;
        Model.ColumnCount = Model.ColumnTotal = row;
    }
    // A strip 1 m wide along the Y axis at y = 0 from x = 0 to 6, top 0.5 m above its base.
    void Strip(float base) {
        model::ContinuousFootingEntry& f = Model.ContinuousFootingTable[1];
        f.V1 = 50;     // top offset, cm
        f.V4 = 100;    // width, cm
        f.V5 = 2001;   // along
        f.V6 = 1001;
        f.V7 = 1002;
        f.V11 = base;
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

}  // namespace
