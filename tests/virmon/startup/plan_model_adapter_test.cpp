#include "virmon/startup/plan_model_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/plan_outlines.h"
#include "model/record_pass_fixture.h"
#include "virmon/startup/viewer_ports.h"

using namespace model;
using model::test::RecordPassTest;

namespace virmon::test {
namespace {

// X axes x = 0 and x = 5 (1001, 1002), Y axes y = 0 and y = 4 (2001, 2002);
// storey-1 columns of 40 x 40 on nodes 1 (0, 0) and 2 (5, 0); the viewer's
// ports registered.
class PlanModelAdapterTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        XAxis(1, 0);
        XAxis(2, 5);
        YAxis(1, 0);
        YAxis(2, 4);
        Model.StoreyCount = 1;
        Model.XAxisCount = Model.YAxisCount = 2;
        for (int k = 1; k <= 2; ++k) {
            Node(k, 1000 + k, 2001);
            StoreyOneColumn(k, k, 40, 40);
        }
        RegisterViewerPorts();
    }
    void TearDown() override {
        common::SetPlanModelPort(nullptr);
        common::SetLoadCasePort(nullptr);
        RecordPassTest::TearDown();
    }

    // Beam 1 on y = 0 between the two columns, 30 cm wide, its faces 0.05
    // and 0.25 from the axis.
    static void BeamBetweenTheColumns() { PlanBeam(1, 101, 2001, 1001, 1002).FaceOffset = 50; }

    static std::set<float> Rounded(std::vector<float> v) {
        std::set<float> s;
        for (float x : v) s.insert(std::round(x * 1000) / 1000);
        return s;
    }
};

TEST_F(PlanModelAdapterTest, BeamOutlineMatchesTheOutlineTheStartUpStores) {
    BeamBetweenTheColumns();
    for (int k = 1; k <= 2; ++k) Model.ColumnTable[k].SizeX = Model.ColumnTable[k].SizeY = 60;
    OpenFiles();
    BeamRecord r;
    r.Set(BeamRecord::StartColumn, 1);
    r.Set(BeamRecord::EndColumn, 2);
    Put(1, r);
    PrepareElementRecords();
    const BeamDerived& d = PreparedMembers.Beams[1];

    common::BeamPlanOutline(1, 0);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 5);
    EXPECT_EQ(w.WorkPolygonX[5], w.WorkPolygonX[1]);
    EXPECT_EQ(w.WorkPolygonY[5], w.WorkPolygonY[1]);
    std::vector<float> xs, ys;
    for (int i = 1; i <= 4; ++i) {
        xs.push_back(w.WorkPolygonX[i]);
        ys.push_back(w.WorkPolygonY[i]);
    }
    // The same two face lines as the stored corners, ending on the stored
    // axis end points (the stored faces stop at the columns' faces instead).
    EXPECT_EQ(Rounded(ys), Rounded({d.OutlineY[2], d.OutlineY[7]}));
    EXPECT_EQ(Rounded(ys), Rounded({d.OutlineY[3], d.OutlineY[6]}));
    EXPECT_EQ(Rounded(ys), Rounded({-0.25f, 0.05f}));
    EXPECT_EQ(Rounded(xs), Rounded({d.OutlineX[1], d.OutlineX[4]}));
    EXPECT_EQ(Rounded(xs), Rounded({0, 5}));
    EXPECT_EQ(Rounded({d.OutlineX[2], d.OutlineX[7]}), Rounded({0.3f}));
    EXPECT_EQ(Rounded({d.OutlineX[3], d.OutlineX[6]}), Rounded({4.7f}));
}

TEST_F(PlanModelAdapterTest, BeamOutlineTakesTheEndExtensionsAndTheArc) {
    BeamBetweenTheColumns();
    Model.BeamTable[1].FaceOffset = 0;
    Model.BeamTable[1].V37 = 200;
    Model.BeamTable[1].V38 = 300;
    common::BeamPlanOutline(1, 0);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 5);
    const auto [minX, maxX] = std::minmax_element(&w.WorkPolygonX[1], &w.WorkPolygonX[1] + 5);
    EXPECT_NEAR(*minX, -0.2, 1e-5);
    EXPECT_NEAR(*maxX, 5.3, 1e-5);

    // A rise makes it follow its arc: 16 segments along each face.
    Model.BeamTable[1].V16 = 500;
    common::BeamPlanOutline(1, 0);
    EXPECT_EQ(w.WorkPolygonCount, 35);
}

TEST_F(PlanModelAdapterTest, FoundationLevelsFromEveryFoundationTable) {
    // A 200 x 100 cm single footing under the column at node 1, centred on it.
    SingleFootingEntry& f = Model.SingleFootingTable[1];
    f.V1 = 101;
    f.V2 = 200;
    f.V3 = 100;
    f.V6 = 50;
    f.V7 = -1.5f;
    // A continuous footing along y = 4, its centre line 0.2 m below the axis,
    // 50 cm beyond the start.
    ContinuousFootingEntry& c = Model.ContinuousFootingTable[1];
    c.V3 = 60;
    c.V4 = 60;
    c.V5 = 2002;
    c.V6 = 1001;
    c.V7 = 1002;
    c.V8 = 50;
    c.V10 = 100;
    c.V11 = -1.2f;
    // A tie beam along y = 0 and a raft over the whole grid.
    TieBeamEntry& t = Model.TieBeamTable[1];
    t.V1 = 30;
    t.V3 = 2001;
    t.V4 = 1001;
    t.V5 = 1002;
    t.V7 = -0.8f;
    SlabFoundationEntry& s = Model.SlabFoundationTable[1];
    s.V2 = 1001;
    s.V3 = 1002;
    s.V4 = 2001;
    s.V5 = 2002;
    s.V6 = -0.5f;

    struct Case {
        double x, y;
        float level;
    };
    const Case cases[] = {
        {0.9, 0.3, -1.5f},   // the footing
        {2, 3.55, -1.2f},    // the continuous footing's band
        {-0.4, 3.8, -1.2f},  // its start extension
        {2.5, 0.1, -0.8f},   // the tie beam
        {2.5, 2, -0.5f},     // the raft only
        {7, 2, 100},         // nothing
    };
    for (const Case& k : cases) {
        float level = 0;
        common::FoundationLevelAt(0, k.x, k.y, level);
        EXPECT_FLOAT_EQ(level, k.level) << k.x << ", " << k.y;
    }
    // Beyond the footing's end the raft is what remains.
    float level = 0;
    common::FoundationLevelAt(0, 1.05, 0.3, level);
    EXPECT_FLOAT_EQ(level, -0.5f);
}

TEST_F(PlanModelAdapterTest, EntriesOutsideTheTablesReadEmpty) {
    const PlanModelAdapter a;
    EXPECT_EQ(a.NodeXAxis(0), 0);
    EXPECT_EQ(a.NodeYAxis(10002), 0);
    EXPECT_EQ(a.Beam(0).Width, 0);
    EXPECT_EQ(a.Beam(30002).LineAxis, 0);
    EXPECT_EQ(a.SingleFooting(1002).Column, 0);
    EXPECT_EQ(a.ColumnNumberNode(302), 2);
}

}  // namespace
}  // namespace virmon::test
